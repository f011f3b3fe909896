// Every resource the lobby, mail and chat windows name loads from the game's content folder, and every
// general text they show is in the language table in both languages with its placeholders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../framework/general_texts.h"
#include "../framework/gui_fixture.h"
#include "app/core/resource_manager.h"
#include "app/util/string_format.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "presentation/sound_manager.h"
#include "ui/windows/lobby_resources.h"

namespace vx_test {
namespace {

class LobbyResourcesTest : public GuiFixture {};

TEST_F(LobbyResourcesTest, EveryNamedResourceLoadsFromTheContent) {
    for (const VxLobbyResource& resource : VX_LOBBY_RESOURCES) {
        const std::string name(resource.name);
        if (resource.kind == VxLobbyResource::Kind::TEMPLATE) {
            EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
        } else {
            auto clip = engine::Resources::Load<engine::audio::AudioClip>(
                VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0.0f) << name;
        }
    }
}

TEST_F(LobbyResourcesTest, EveryShownTextIsInTheLanguageTableWithItsPlaceholders) {
    std::map<int, std::vector<std::string>> texts = ReadGeneralTexts();
    for (const VxLobbyText& t : VX_LOBBY_TEXTS) {
        ASSERT_EQ(texts.count(t.id), 1u) << t.id;
        ASSERT_EQ(texts[t.id].size(), 2u) << t.id;
        for (const std::string& text : texts[t.id]) {
            EXPECT_EQ(text.find("{0}") != std::string::npos, t.arguments > 0) << t.id << ": " << text;
            EXPECT_EQ(text.find("{1}"), std::string::npos) << t.id << ": " << text;
        }
    }
}

}  // namespace
}  // namespace vx_test
