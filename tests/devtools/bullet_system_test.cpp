/*
 * Checks two jobs of the bullet system: putting the bullet buff of the chosen element on the
 * player's hunter, and showing how many bullet items the selected character owns. The fixture
 * creates a character, selects it and registers the item row under the name the system looks for.
 * The element cases then go through SetElement and read the hunter's passive buffs back, or store
 * an element first and apply it later with InitElement. The count cases change the character's
 * item list between calls, because the system has to follow the list as it is at each call.
 */
#include "devtools/bullet_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <memory>

#include "../actors/hunter_fixture.h"
#include "../model/item_rows.h"
#include "combat/buff_container.h"
#include "model/my.h"

namespace {

// The order matters: BulletBuffs returns its counts in this order, and the expected lists below
// are written against it.
constexpr VxBuffEffectType kSix[] = {
    VxBuffEffectType::BULLET_FIRE_ARROW,      VxBuffEffectType::BULLET_ICE_PIECE,
    VxBuffEffectType::BULLET_CHAIN_LIGHTNING, VxBuffEffectType::BULLET_EARTH_PIECE,
    VxBuffEffectType::BULLET_DARK_FORCE,      VxBuffEffectType::BULLET_PIERCING_LIGHT,
};

class BulletSystemTest : public hunter_test::HunterFixture {
protected:
    // The base set-up comes first. The character must be in the list and its id selected before
    // the bullet system can find its items. m_ch is a plain pointer; the list in VxMy owns the
    // character.
    void SetUp() override {
        HunterFixture::SetUp();
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        m_ch = my->m_myInfo.m_characterInfos.back().get();
        m_ch->m_characterId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
        m_row = vx_test::AddItemRow(*VxDataManager::Instance(), 700, VxBulletSystem::BULLET_ITEM_NAME);
    }
    // The bullet buffs the hunter carries, as a count per kind of the six.
    static std::vector<int> BulletBuffs(const VxUnitActor& hunter) {
        std::vector<int> counts;
        for (const VxBuffEffectType kind : kSix) {
            int n = 0;
            // The cast is needed because the buff container is reached through a non-const call;
            // the loop itself only reads. Empty entries are skipped.
            for (const auto& effect : const_cast<VxUnitActor&>(hunter).AgentBuff()->Passives())
                if (effect && effect->m_kind == kind) ++n;
            counts.push_back(n);
        }
        return counts;
    }
    VxCharacterInfo* m_ch = nullptr;
    VxItemData* m_row = nullptr;
};

TEST_F(BulletSystemTest, EachElementLeavesExactlyItsOwnBulletBuff) {
    auto* hunter = Hunter<VxHunterActor>();
    m_actors->SetMyActor(hunter);
    VxBulletSystem bullets;
    struct Case {
        VxElementType element;
        std::vector<int> carried;
    };
    // THUNDER and PHYSICAL expect no bullet buff at all, so choosing them must still clear what
    // the hunter carried.
    const Case cases[] = {
        {VxElementType::FIRE, {1, 0, 0, 0, 0, 0}},    {VxElementType::WATER, {0, 1, 0, 0, 0, 0}},
        {VxElementType::HOLY, {0, 0, 0, 0, 0, 1}},    {VxElementType::DARK, {0, 0, 0, 0, 1, 0}},
        {VxElementType::THUNDER, {0, 0, 0, 0, 0, 0}}, {VxElementType::PHYSICAL, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Two foreign bullet buffs are added in each round, and the buff of the previous round is
        // still there as well. For WATER, SetElement thus has to remove the lightning, earth and
        // fire buffs before only the ice one is left.
        hunter->AgentBuff()->AddEffect(VxBuffEffectType::BULLET_CHAIN_LIGHTNING, hunter, -1, nullptr);
        hunter->AgentBuff()->AddEffect(VxBuffEffectType::BULLET_EARTH_PIECE, hunter, -1, nullptr);
        bullets.SetElement(c.element);
        EXPECT_EQ(BulletBuffs(*hunter), c.carried) << ToString(c.element);
        EXPECT_EQ(bullets.SelectedElement(), c.element);
    }
}

TEST_F(BulletSystemTest, WithoutAHunterTheElementIsStoredForInitElement) {
    VxBulletSystem bullets;
    bullets.SetElement(VxElementType::FIRE);
    auto* hunter = Hunter<VxHunterActor>();
    m_actors->SetMyActor(hunter);
    // Setting the actor does not apply the stored element by itself; the buff appears only with
    // InitElement, so that call has to follow once the hunter exists.
    EXPECT_EQ(BulletBuffs(*hunter), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    bullets.InitElement();
    EXPECT_EQ(BulletBuffs(*hunter), (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

TEST_F(BulletSystemTest, CountTextIsCappedAndFollowsAReplacedItem) {
    VxBulletSystem bullets;
    EXPECT_EQ(bullets.GetBulletCountString(), "x0");
    EXPECT_EQ(bullets.GetBulletCount(), 0);
    // 1,234,567 is above the cap of 999,999, so the text is cut while GetBulletCount still returns
    // the full number.
    vx_test::OwnItem(*m_ch, m_row, 1234567, 88);
    EXPECT_EQ(bullets.GetBulletCountString(), "x999999");  // Init runs again while none is stored
    EXPECT_EQ(bullets.GetBulletCount(), 1234567);
    // The server replaces the item object: the count is read from the new one.
    m_ch->m_items.clear();
    vx_test::OwnItem(*m_ch, m_row, 42, 88);
    EXPECT_EQ(bullets.GetBulletCountString(), "x42");
    m_ch->m_items.clear();
    // With the item gone the text goes back to zero and does not keep the last count of 42.
    EXPECT_EQ(bullets.GetBulletCountString(), "x0");
}

}  // namespace
#endif
