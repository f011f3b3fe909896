/*
 * Takes the object's local position at start as the shake's centre.
 */
#include "presentation/ui_navigation_shake.h"

#include "engine/transform.h"

void VxUiNavigationShake::Start() {
    m_restPosition = transform().localPosition();
}
