// The result codes of the item, achievement, awakening, season-pass, event, draw, community, coupon,
// preset, package, referral and shop answers: every member by name and number, as the message tables
// give them. (The session, hunter and dungeon answers are checked beside their golden bytes.)
#include <gtest/gtest.h>

#include <string>

#include "engine/enum_names.h"
#include "net/messages/bodies.h"

namespace {

// "NAME value, NAME value, ..." in declaration order.
template <class Body>
std::string ResultMembers() {
    // Builds the text compared with each expected entry, so its format must match the table
    // exactly: name, one space, number, then ", " between members. An enum with no members would
    // give an empty text, which matches no row of the table.
    std::string out;
    // The values are walked in the order EnumValues yields them and are not sorted by number here,
    // so moving a member within its enum changes the text even if it keeps its number. `typename`
    // is needed because Result is a nested type of the template parameter.
    for (const auto code : engine::EnumValues<typename Body::Result>()) {
        // `out` is empty on the first pass alone, since every pass appends at least a space and a
        // digit. That puts a separator before each later member and none at the end: "SUCCESS 0",
        // then "SUCCESS 0, FAIL_COST 1".
        if (!out.empty()) out += ", ";
        // ToString is called unqualified with an argument whose type depends on Body, so
        // argument-dependent lookup can pick the overload from the enum's own namespace when the
        // template is instantiated. The cast to int is what lets std::to_string take a scoped
        // enum, which does not convert to a number by itself.
        out += ToString(code) + " " + std::to_string(static_cast<int>(code));
    }
    return out;
}

// Each row compares the whole member list as one string, so a member added, removed, renamed,
// reordered or renumbered makes that row differ. Names are compared letter by letter, so the
// spelling in the table has to follow the enum exactly, and a rename in a message body must be
// made here in the same change.
TEST(AnswerResultCodes, EveryMemberOfTheOtherAnswersByNameAndNumber) {
    struct Case {
        const char* message;
        std::string (*members)();
        const char* expected;
    };
    // Each row holds a pointer to its own instantiation of ResultMembers, which converts to a
    // plain function pointer, and nothing runs until the loop below. Naming the instantiation also
    // makes the build fail if a body loses its nested Result type. Long lists are split into
    // adjacent literals that the compiler joins without adding anything, so the space before a
    // closing quote counts: "FAIL_NOT_SELF " and "5" become "FAIL_NOT_SELF 5".
    const Case cases[] = {
        {"HS2C_ITEM_USE", ResultMembers<VxPkt_HS2C_ITEM_USE>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_USE_SELECT", ResultMembers<VxPkt_HS2C_ITEM_USE_SELECT>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_MOUNT_SKILL", ResultMembers<VxPkt_HS2C_ITEM_MOUNT_SKILL>,
         "SUCCESS 0, FAIL_MOUNT_DUPULICATE 1, FAIL_MOUNT_FULL_SLOT 2"},
        {"HS2C_ITEM_UNMOUNT", ResultMembers<VxPkt_HS2C_ITEM_UNMOUNT>, "SUCCESS 0, FAIL_CANT_UNEQUIP 1"},
        {"HS2C_ITEM_COMBINATION", ResultMembers<VxPkt_HS2C_ITEM_COMBINATION>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_COMBINATION_MULTI", ResultMembers<VxPkt_HS2C_ITEM_COMBINATION_MULTI>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_COMBINATION_RESEARCH", ResultMembers<VxPkt_HS2C_ITEM_COMBINATION_RESEARCH>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_TRANCEND", ResultMembers<VxPkt_HS2C_ITEM_TRANCEND>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2"},
        {"HS2C_ITEM_TRANSCEND_HOLY", ResultMembers<VxPkt_HS2C_ITEM_TRANSCEND_HOLY>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2"},
        {"HS2C_ITEM_ENCHANT", ResultMembers<VxPkt_HS2C_ITEM_ENCHANT>,
         "SUCCESS 0, FAIL_ENCHANT 1, FAIL_COST 2, FAIL_MAX_ENCHANT 3"},
        {"HS2C_ITEM_DECOMPOSITION", ResultMembers<VxPkt_HS2C_ITEM_DECOMPOSITION>,
         "SUCCESS 0, FAIL_COLLECTION 1, FAIL_ACCOUNT_ITEM 2, FAIL_EQUIPED_ITEM 3, FAIL_LOCKED_ITEM 4, "
         "FAIL_MAX_OVER 5"},
        {"HS2C_ITEM_IDENTIFY", ResultMembers<VxPkt_HS2C_ITEM_IDENTIFY>,
         "SUCCESS 0, FAIL_COST 1, FAIL_MAX_OVER 2"},
        {"HS2C_ITEM_DISCOVERY_REWARD", ResultMembers<VxPkt_HS2C_ITEM_DISCOVERY_REWARD>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_EXCHANGE", ResultMembers<VxPkt_HS2C_ITEM_EXCHANGE>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_ITEM_OPTION_ALLOC", ResultMembers<VxPkt_HS2C_ITEM_OPTION_ALLOC>,
         "SUCCESS 0, FAIL_COST 1, FAIL_EMPTY 2"},
        {"HS2C_ITEM_OPTION_LOCK", ResultMembers<VxPkt_HS2C_ITEM_OPTION_LOCK>, "SUCCESS 0"},
        {"HS2C_ACHIEVEMENT_COMPLETE", ResultMembers<VxPkt_HS2C_ACHIEVEMENT_COMPLETE>,
         "SUCCESS 0, DUPULICATE_COMPLETE 1"},
        {"HS2C_ACHIEVEMENT_REWARD", ResultMembers<VxPkt_HS2C_ACHIEVEMENT_REWARD>,
         "SUCCESS 0, DUPULICATE_REWARD 1, FAIL_COUNT 2, FAIL_BAN 3"},
        {"HS2C_ACHIEVEMENT_KNOCK", ResultMembers<VxPkt_HS2C_ACHIEVEMENT_KNOCK>, "SUCCESS 0"},
        {"HS2C_ABILITY_AWAKENING_OPEN", ResultMembers<VxPkt_HS2C_ABILITY_AWAKENING_OPEN>, "SUCCESS 0"},
        {"HS2C_ABILITY_AWAKENING_EXCUTE", ResultMembers<VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE>, "SUCCESS 0"},
        {"HS2C_ABILITY_AWAKENING_RESET", ResultMembers<VxPkt_HS2C_ABILITY_AWAKENING_RESET>, "SUCCESS 0"},
        {"HS2C_BATTLE_PASS_BUY", ResultMembers<VxPkt_HS2C_BATTLE_PASS_BUY>,
         "SUCCESS 0, BILL_FIRST 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_SAME_ITEM 4, FAIL_CONDITION_ITEM 5, "
         "FAIL_LIMITE_COUNT 6, FAIL_FULL_INVENTORY 7, FAIL_WAIT_REFRESH 8"},
        {"HS2C_BATTLE_PASS_REWARD", ResultMembers<VxPkt_HS2C_BATTLE_PASS_REWARD>,
         "SUCCESS 0, FAIL_FIRST_DEFAULT 1, FAIL_CONDITION 2"},
        {"HS2C_EVENT_REWARD", ResultMembers<VxPkt_HS2C_EVENT_REWARD>,
         "SUCCESS 0, FAIL_END_TIME 1, FAIL_DUPULICATE_RECV_TODAY 2"},
        {"HS2C_GAMBLE_ITEM", ResultMembers<VxPkt_HS2C_GAMBLE_ITEM>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_SLOT 3, FIRST_NO_COST_GAMBLE 4"},
        {"HS2C_GAMBLE_REWARD", ResultMembers<VxPkt_HS2C_GAMBLE_REWARD>, "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_COMMUNITY_SELECT", ResultMembers<VxPkt_HS2C_COMMUNITY_SELECT>,
         "SUCCESS 0, FULL_COMMUNITY 1, WAITING_ENTER_COMMUNITY 2"},
        {"HS2C_COMMUNITY_BLOCK_LIST_GET", ResultMembers<VxPkt_HS2C_COMMUNITY_BLOCK_LIST_GET>, "SUCCESS 0"},
        {"HS2C_COMMUNITY_BLOCK_INSERT", ResultMembers<VxPkt_HS2C_COMMUNITY_BLOCK_INSERT>,
         "SUCCESS 0, FULL_BLOCK 1, DUPULICATE 2"},
        {"HS2C_COMMUNITY_BLOCK_REMOVE", ResultMembers<VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE>,
         "SUCCESS 0, NOT_FOUND 1"},
        {"HS2C_CUPON_REWARD", ResultMembers<VxPkt_HS2C_CUPON_REWARD>,
         "SUCCESS 0, FAIL_UNKNOWN 1, FAIL_DUPULICATE_GROUP 2, FAIL_DUPULICATE_USED 3, FAIL_DAY_STAMP 4, "
         "FAIL_RECV_COUNT 5"},
        {"HS2C_PRESET_EXPANSION", ResultMembers<VxPkt_HS2C_PRESET_EXPANSION>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_SLOT 3"},
        {"HS2C_PRESET_EXPANSION_SLOT", ResultMembers<VxPkt_HS2C_PRESET_EXPANSION_SLOT>,
         "SUCCESS 0, FAIL_COST 1, FAIL_CONDITION 2, FAIL_MAX_SLOT 3"},
        {"HS2C_PRESET_SELECT", ResultMembers<VxPkt_HS2C_PRESET_SELECT>, "SUCCESS 0"},
        {"HS2C_PACKAGE_REWARD", ResultMembers<VxPkt_HS2C_PACKAGE_REWARD>,
         "SUCCESS 0, FAIL_DUPULICATE_RECV_TODAY 1"},
        {"HS2C_RECOMMAND_SLAVE_INSERT", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_INSERT>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_FULL 2, FAIL_FIST_CANCEL 3, FAIL_BIDIRECTIONAL 4, FAIL_NOT_SELF "
         "5"},
        {"HS2C_RECOMMAND_SLAVE_CANCEL", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_CANCEL>,
         "SUCCESS 0, FAIL_CONNECTED 1"},
        {"HS2C_RECOMMAND_SLAVE_REWARD", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_REWARD>, "SUCCESS 0"},
        {"HS2C_RECOMMAND_SLAVE_RESET", ResultMembers<VxPkt_HS2C_RECOMMAND_SLAVE_RESET>,
         "SUCCESS 0, FAIL_COST 1"},
        {"HS2C_RECOMMAND_MASTER_ACCEPT", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_FULL 2, FAIL_EXISTS_USER 3, FAIL_DUPULICATE_USER 4"},
        {"HS2C_RECOMMAND_MASTER_REJECT", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_REJECT>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_CONNECTED 2"},
        {"HS2C_RECOMMAND_MASTER_REWARD", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_REWARD>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_SLOT_EMPTY 2, FAIL_DUPULICATE_REWARD 3"},
        {"HS2C_RECOMMAND_MASTER_DELETE", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_DELETE>,
         "SUCCESS 0, FAIL_NOT_FOUND 1, FAIL_COMPLETE 2"},
        {"HS2C_RECOMMAND_MASTER_SLAVE_LIST", ResultMembers<VxPkt_HS2C_RECOMMAND_MASTER_SLAVE_LIST>,
         "SUCCESS 0"},
        {"HS2C_SHOP_BUY", ResultMembers<VxPkt_HS2C_SHOP_BUY>,
         "SUCCESS 0, BILL_FIRST 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_SAME_ITEM 4, FAIL_CONDITION_ITEM 5, "
         "FAIL_LIMITE_COUNT 6, FAIL_FULL_INVENTORY 7, FAIL_WAIT_REFRESH 8, FAIL_WAIT_TIME 9"},
        {"HS2C_SHOP_REQUEST_AD", ResultMembers<VxPkt_HS2C_SHOP_REQUEST_AD>,
         "SUCCESS 0, AD_SKIP 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_ONE_DAY_LIMITE 4, FAIL_COOL_TIME 5"},
        {"HS2C_SHOP_BUY_AD_ALL", ResultMembers<VxPkt_HS2C_SHOP_BUY_AD_ALL>,
         "SUCCESS 0, FAIL_AD_SKIP 1, FAIL_COST 2, FAIL_SAME_BUFF 3, FAIL_ONE_DAY_LIMITE 4, FAIL_WAIT_REFRESH "
         "5"},
    };
    // The loop below checks just the rows that are present, so a deleted row would otherwise go
    // unnoticed. The number has to change together with the table when an answer is added or
    // removed. The `u` suffix keeps the comparison with the unsigned size free of mixed signs.
    EXPECT_EQ(std::size(cases), 48u);
    // members() returns a std::string, so EXPECT_EQ compares contents even though `expected` is a
    // char pointer; two char pointers would be compared by address. EXPECT, unlike ASSERT, lets
    // the loop go on after a mismatch, so one run reports every answer that differs. The `message`
    // field takes no part in the check and just labels a failure, since the rows share a single
    // source line.
    for (const Case& c : cases) EXPECT_EQ(c.members(), c.expected) << c.message;
}

}  // namespace
