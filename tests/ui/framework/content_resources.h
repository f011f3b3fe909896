#pragma once
// The content checks of the windows' resource lists: each entry (a kind of TEMPLATE or SOUND_FX and a
// name) loads from the game's content folder, a template as a clone and a sound effect as a clip with
// a length; and each general text (an id and how many arguments it is formatted with) is in the
// language table in both languages with placeholders {0} .. {n-1} and none beyond.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "general_texts.h"
#include "presentation/sound_manager.h"

namespace vx_test {

template <class List>
void ExpectResourcesLoad(const List& resources) {
    for (const auto& resource : resources) {
        using Kind = typename std::decay_t<decltype(resource)>::Kind;
        const std::string name(resource.name);
        if (resource.kind == Kind::TEMPLATE) {
            EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
        } else {
            auto clip = engine::Resources::Load<engine::audio::AudioClip>(
                VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0.0f) << name;
        }
    }
}

template <class List>
void ExpectGeneralTexts(const List& list) {
    std::map<int, std::vector<std::string>> texts = ReadGeneralTexts();
    for (const auto& t : list) {
        ASSERT_EQ(texts.count(t.id), 1u) << t.id;
        ASSERT_EQ(texts[t.id].size(), 2u) << t.id;
        for (const std::string& text : texts[t.id]) {
            for (int k = 0; k < t.arguments; ++k)
                EXPECT_NE(text.find("{" + std::to_string(k) + "}"), std::string::npos)
                    << t.id << ": " << text;
            for (int k = t.arguments; k < t.arguments + 2; ++k)
                EXPECT_EQ(text.find("{" + std::to_string(k) + "}"), std::string::npos)
                    << t.id << ": " << text;
        }
    }
}

}  // namespace vx_test
