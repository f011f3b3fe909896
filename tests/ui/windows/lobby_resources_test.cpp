// Every resource the lobby, mail and chat windows name loads from the game's content folder, and every
// general text they show is in the language table in both languages with its placeholders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../framework/content_resources.h"
#include "../framework/general_texts.h"
#include "../framework/gui_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "presentation/sound_manager.h"
#include "ui/windows/lobby_resources.h"

namespace vx_test {
namespace {

class LobbyResourcesTest : public GuiFixture {};

TEST_F(LobbyResourcesTest, EveryNamedResourceLoadsFromTheContent) {
    ExpectResourcesLoad(VX_LOBBY_RESOURCES);
}

TEST_F(LobbyResourcesTest, EveryShownTextIsInTheLanguageTableWithItsPlaceholders) {
    ExpectGeneralTexts(VX_LOBBY_TEXTS);
}

}  // namespace
}  // namespace vx_test
