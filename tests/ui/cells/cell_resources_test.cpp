// Every resource the item cells name loads from the game's content folder: a missing template,
// material or sound effect fails here by name.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "../framework/general_texts.h"
#include "../framework/gui_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/audio/audio.h"
#include "engine/present/material.h"
#include "engine/resources.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_components.h"

namespace vx_test {
namespace {

class CellResourcesTest : public GuiFixture {};

TEST_F(CellResourcesTest, EveryNamedResourceLoadsFromTheContent) {
    for (const VxCellResource& resource : VX_CELL_RESOURCES) {
        const std::string name(resource.name);
        ASSERT_FALSE(name.empty());
        switch (resource.kind) {
            case VxCellResource::Kind::TEMPLATE: {
                engine::GameObject* clone = VxResourceManager::Instance()->GetClone(name);
                EXPECT_NE(clone, nullptr) << name;
                break;
            }
            case VxCellResource::Kind::MATERIAL:
                EXPECT_NE(engine::Resources::Load<engine::Material>(name), nullptr) << name;
                break;
            case VxCellResource::Kind::SOUND_FX: {
                auto clip = engine::Resources::Load<engine::audio::AudioClip>(
                    VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
                ASSERT_NE(clip, nullptr) << name;
                EXPECT_GT(clip->length, 0.0f) << name;
                break;
            }
        }
    }
}

// The general texts live in the notice language table: every id the cells format has a text with its
// placeholder in both languages.
TEST_F(CellResourcesTest, EveryFormattedTextIsInTheLanguageTable) {
    std::map<int, std::vector<std::string>> texts = ReadGeneralTexts();
    ASSERT_FALSE(texts.empty());
    for (int id : VX_CELL_TEXTS) {
        ASSERT_EQ(texts.count(id), 1u) << id;
        ASSERT_EQ(texts[id].size(), 2u) << id;
        for (const std::string& text : texts[id])
            EXPECT_NE(text.find("{0}"), std::string::npos) << id << ": " << text;
    }
}

}  // namespace
}  // namespace vx_test
