#pragma once
// Which body test file exercises which message ids. The bodies are tested family by family, each file
// compiling the classes of its family only; the catalogue test checks that the families together hold
// every id exactly once and add up to the catalogue's totals.
#include <array>
#include <cstddef>
#include <ostream>

namespace bodytest {

// How many bodies of each direction a family has, and how many of its answers have named result codes.
struct DirectionCounts {
    std::size_t requests = 0;
    std::size_t answers = 0;
    std::size_t pushes = 0;
    std::size_t resultEnums = 0;
    bool operator==(const DirectionCounts&) const = default;
};

inline void PrintTo(const DirectionCounts& c, std::ostream* os) {
    *os << "requests " << c.requests << ", answers " << c.answers << ", pushes " << c.pushes
        << ", result enumerations " << c.resultEnums;
}

// A closed range of ids.
struct IdRange {
    int first = 0;
    int last = -1;  // an unused entry is empty
};

struct BodyFamily {
    const char* name;
    std::array<IdRange, 6> ranges;
    DirectionCounts counts;

    constexpr bool Contains(int id) const {
        for (const IdRange& r : ranges)
            if (r.first <= id && id <= r.last) return true;
        return false;
    }
};

enum FamilyIndex : std::size_t {
    kSession,
    kHunter,
    kDungeon,
    kDungeonInfo,
    kItem,
    kItemGrowth,
    kAchievement,
    kEvent,
    kCommunity,
    kShop,
    kReferral,
    kFamilyCount,
};

// By description file: bodies_session.def (session, hunter), bodies_dungeon.def, bodies_dungeon_info.def,
// bodies_item.def (item, item growth), bodies_achievement.def (achievement, event), bodies_community.def,
// bodies_shop.def (shop, referral).
inline constexpr std::array<BodyFamily, kFamilyCount> kFamilies = {{
    // Connection, account and hunter pushes. HS2C_AUTH_CHANGE_COMPLETE answers the account-link requests.
    {"session", {{{1, 19}, {501, 501}, {561, 564}, {567, 570}, {603, 604}}}, {11, 2, 17, 2}},
    // Hunter log-in to growth; HS2C_HUNTER_SELECT is the one answer without a result code.
    {"hunter", {{{5001, 5026}}}, {13, 13, 0, 12}},
    {"dungeon", {{{3001, 3023}}}, {13, 10, 0, 10}},
    {"dungeon_info", {{{511, 546}}}, {0, 0, 36, 0}},
    // Use, select, mount, unmount and lock; HS2C_ITEM_MOUNT and HS2C_ITEM_LOCK have no named codes.
    {"item", {{{5501, 5512}, {571, 576}, {601, 601}}}, {6, 6, 7, 4}},
    // Combination, transcendence, enchant, decomposition, identification, rewards, exchange, options.
    {"item_growth", {{{5513, 5536}}}, {12, 12, 0, 12}},
    // Achievements and ability awakening.
    {"achievement", {{{1501, 1512}, {502, 503}, {559, 559}, {565, 566}, {602, 602}}}, {6, 6, 6, 6}},
    // Season pass, events, draws and buffs.
    {"event",
     {{{2001, 2004}, {3501, 3502}, {4501, 4504}, {504, 506}, {547, 558}, {560, 560}}},
     {5, 5, 16, 5}},
    // Chat, coupons, mail and notices; HS2C_CUPON_REWARD answers two requests, HS2C_MAIL_READ has no
    // named codes.
    {"community", {{{2501, 2516}, {7501, 7502}, {507, 510}, {577, 579}}}, {9, 6, 10, 5}},
    // Presets, packages and the shop; HS2C_SHOP_ENTER has no named codes.
    {"shop", {{{9001, 9008}, {10501, 10504}, {10513, 10516}, {580, 585}, {594, 598}}}, {8, 8, 11, 7}},
    // Referrals and rankings; HS2C_RANK_GET has no named codes.
    {"referral", {{{10001, 10020}, {586, 593}}}, {10, 10, 8, 9}},
}};

}  // namespace bodytest
