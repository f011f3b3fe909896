#include "weblib/lum_https_object.h"

LumHttpsObject* LumHttpsObject::Instance() {
    return FindOrCreate(_instance, container, "LumHttpsObject");
}
