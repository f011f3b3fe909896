// The user icons: the ring from entry 4 and the icon from entry 5 of an item code list, a missing
// entry or row leaving its widget, and the texture icon through the icon cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cell_test_support.h"
#include "core/base/resource_manager.h"
#include "data/tables/item_tables.h"
#include "engine/object.h"
#include "engine/present/texture.h"
#include "engine/ui/sprite.h"
#include "ui/windows/user_icon.h"

namespace {

using UserIconRowsTest = vx_test::CellTest;

// Checks how a list of item codes becomes the look of a user icon, where positions 4 and 5,
// counted from zero, name the ring and the face. Rows are registered first through the base
// fixture's Row, then SetUserData looks the codes up and writes the widgets. The sprite version is
// judged by sprite names, the texture version by which texture object it holds.
class UserIconTest : public UserIconRowsTest {
protected:
    // A sprite icon with both, or only the icon, widget.
    VxUserSpriteIcon* SpriteIcon(bool withRing) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("icon");
        auto* icon = go->AddComponent<VxUserSpriteIcon>();
        engine::Ref<engine::GameObject> face = engine::GameObject::Create("face");
        icon->m_sprIcon = face->AddComponent<engine::ui::Sprite>();
        face->transform().SetParent(&go->transform(), false);
        if (withRing) {
            engine::Ref<engine::GameObject> ring = engine::GameObject::Create("ring");
            icon->m_sprIconRing = ring->AddComponent<engine::ui::Sprite>();
            ring->transform().SetParent(&go->transform(), false);
        }
        return icon;
    }
    // Folds both widgets into one "ring/face" string, so a single comparison also notices a change
    // to the widget that should have been left alone.
    std::string Looks(const VxUserSpriteIcon* icon) const {
        return (icon->m_sprIconRing ? icon->m_sprIconRing->spriteName : std::string("<none>")) + "/" +
               icon->m_sprIcon->spriteName;
    }
};

TEST_F(UserIconTest, TheRingIsEntryFourAndTheIconEntryFiveAndAMissingOneLeavesItsWidget) {
    Row(9004, "ring_gold");
    Row(9005, "face_cat");
    struct Case {
        const char* what;
        bool withRing;
        std::vector<std::int32_t> codes;
        std::string looks;
    };
    // Code 1234 has no row. The list of five ends at position 4, so it still names a ring but has
    // nothing to read for the face.
    const Case cases[] = {
        {"both rows", true, {0, 0, 0, 0, 9004, 9005}, "ring_gold/face_cat"},
        {"no row for entry five", true, {0, 0, 0, 0, 9004, 1234}, "ring_gold/old"},
        {"a list too short for entry five", true, {0, 0, 0, 0, 9004}, "ring_gold/old"},
        {"an empty list", true, {}, "old/old"},
        {"no ring widget reads only entry five", false, {0, 0, 0, 0, 9004, 9005}, "<none>/face_cat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxUserSpriteIcon* icon = SpriteIcon(c.withRing);
        // Both widgets start as "old", so a widget that was not written can be told from one that
        // was set.
        if (icon->m_sprIconRing) icon->m_sprIconRing->spriteName = "old";
        icon->m_sprIcon->spriteName = "old";
        icon->SetUserData(c.codes);
        EXPECT_EQ(Looks(icon), c.looks);
    }
    VxUserSpriteIcon* icon = SpriteIcon(true);
    // The element type is spelled out to pass an unsigned list, where the cases above pass signed
    // ones.
    icon->SetUserData(std::vector<std::uint32_t>{0, 0, 0, 0, 9004, 9005});
    EXPECT_EQ(Looks(icon), "ring_gold/face_cat") << "the unsigned list reads the same entries";
}

TEST_F(UserIconTest, TheTextureIconTakesTheIconCachesTextureOfEachRowAndKeepsItsOwnWithoutOne) {
    Row(9004, "ring_gold");
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("icon");
    auto* icon = go->AddComponent<VxUserIcon>();
    icon->m_texIconRing = go->AddComponent<engine::ui::Texture>();
    engine::Ref<engine::GameObject> face = engine::GameObject::Create("face");
    icon->m_texIcon = face->AddComponent<engine::ui::Texture>();
    // One texture serves as the starting mark for both widgets. The checks compare pointers, so
    // they show whether the widget was given another object, not whether the pictures differ.
    auto before = std::make_shared<engine::Texture2D>(4, 4);
    icon->m_texIconRing->mainTexture = before;
    icon->m_texIcon->mainTexture = before;
    icon->SetUserData(std::vector<std::int32_t>{0, 0, 0, 0, 9004, 4321});
    VxResourceManager* resources = VxResourceManager::Instance();
    ASSERT_NE(resources, nullptr);
    EXPECT_NE(icon->m_texIconRing->mainTexture, before);
    // LoadIcon is called a second time here and must hand back the same object the icon received;
    // loading a fresh copy per call would fail this line.
    EXPECT_EQ(icon->m_texIconRing->mainTexture, resources->LoadIcon("ring_gold"));
    // Code 4321 was never registered, so the face has to keep the texture it started with.
    EXPECT_EQ(icon->m_texIcon->mainTexture, before) << "no row for the icon entry";
}

}  // namespace
