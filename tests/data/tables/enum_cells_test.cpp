// Enumeration cells: a text names a member by its exact name, found through the member-name index,
// and anything else fails the parse with the text in the error. Texts that share the index's hashed
// bytes with a member, and names the index does not hold (an alias), are answered as the names rule
// says.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/kinds/buff_effect_type.h"
#include "data/reader/table_layout.h"
#include "engine/enum_names.h"

namespace {

#define VX_TEST_ALIAS_KINDS(X) X(FIRST, 0) X(SECOND, 1) X(OTHER_NAME_OF_SECOND, 1) X(THIRD, 2)
ENGINE_ENUM(VxTestAliasKind, int, VX_TEST_ALIAS_KINDS)

std::string ErrorOf(std::string_view text) {
    try {
        vxcol::detail::EnumOf<VxBuffEffectType>(text);
    } catch (const VxTableParseError& e) {
        return e.what();
    }
    return "(parsed)";
}

TEST(EnumCellsTest, MembersOfALongEnumerationAreFoundByTheirExactNames) {
    struct Case {
        std::string_view text;
        VxBuffEffectType value;
    };
    const Case cases[] = {
        {"NONE", VxBuffEffectType::NONE},  // the first member, value -1
        {"HEAL", VxBuffEffectType::HEAL},
        {"INCREASE_ATTACK_POWER", VxBuffEffectType::INCREASE_ATTACK_POWER},
        {"BULLET_ICE_PIECE", VxBuffEffectType::BULLET_ICE_PIECE},
    };
    for (const auto& c : cases) EXPECT_EQ(vxcol::detail::EnumOf<VxBuffEffectType>(c.text), c.value) << c.text;
    // Every member, whatever slot of the index it lands in.
    for (const VxBuffEffectType v : engine::EnumValues<VxBuffEffectType>())
        EXPECT_EQ(vxcol::detail::EnumOf<VxBuffEffectType>(ToString(v)), v) << ToString(v);
}

TEST(EnumCellsTest, TextsThatAreNoMemberNameFailWithTheText) {
    const std::string_view texts[] = {
        "",
        "heal",                   // case differs
        "HEA",                    // a prefix
        "HEALX",                  // one byte more
        "HEAL ",                  // white space is not trimmed here
        "INCREASE_ZZTACK_POWER",  // length, first eight and last eight bytes of a member
        "INCREASE_ATTACK_POWER_INCREASE_ATTACK_POWER",
    };
    for (const auto text : texts)
        EXPECT_EQ(ErrorOf(text), "'" + std::string(text) + "' names no member") << text;
}

TEST(EnumCellsTest, AnAliasNameParsesToItsValue) {
    struct Case {
        std::string_view text;
        VxTestAliasKind value;
    };
    const Case cases[] = {
        {"FIRST", VxTestAliasKind::FIRST},
        {"SECOND", VxTestAliasKind::SECOND},
        {"OTHER_NAME_OF_SECOND", VxTestAliasKind::SECOND},
        {"THIRD", VxTestAliasKind::THIRD},
    };
    for (const auto& c : cases) EXPECT_EQ(vxcol::detail::EnumOf<VxTestAliasKind>(c.text), c.value) << c.text;
    EXPECT_THROW(vxcol::detail::EnumOf<VxTestAliasKind>("FOURTH"), VxTableParseError);
}

}  // namespace
