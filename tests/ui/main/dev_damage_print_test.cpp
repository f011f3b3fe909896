// The development damage read-out: the latest damages newest last, one per label, a blanking that keeps
// the values, text lines that leave the labels beyond them alone, and a read-out without labels.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "ui/main/dev_damage_print.h"

namespace {

class DevDamagePrintTest : public engine::test::EngineFixture {
protected:
    void Build(int labels) {
        engine::GameObject* root = engine::GameObject::Create("dev_damage_list").get();
        print = root->AddComponent<VxDevDamagePrint>();
        for (int i = 0; i < labels; ++i) {
            engine::GameObject* child = engine::GameObject::Create("lab_" + std::to_string(i)).get();
            child->transform().SetParent(&root->transform());
            auto* label = child->AddComponent<engine::ui::Label>();
            label->text = "x";
            print->m_labLastDamages.emplace_back(label);
        }
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& label : print->m_labLastDamages) out.push_back(label->text);
        return out;
    }
    VxDevDamagePrint* print = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(DevDamagePrintTest, TheLatestDamagesShowNewestLast) {
    Build(5);
    for (double d : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) print->AddDamage(d);
    EXPECT_EQ(Texts(), (Lines{"2", "3", "4", "5", "6"}));
    print->AddDamage(1234567.0);
    EXPECT_EQ(Texts(), (Lines{"3", "4", "5", "6", "1,234,567"}));
}

TEST_F(DevDamagePrintTest, ClearingBlanksTheLabelsButKeepsTheValues) {
    Build(5);
    for (double d : {10.0, 20.0, 30.0}) print->AddDamage(d);
    EXPECT_EQ(Texts(), (Lines{"10", "20", "30", "", ""}));
    print->ClearDamageList();
    EXPECT_EQ(Texts(), (Lines{"", "", "", "", ""}));
    print->AddDamage(40.0);
    EXPECT_EQ(Texts(), (Lines{"10", "20", "30", "40", ""}));
}

TEST_F(DevDamagePrintTest, TextLinesLeaveTheLabelsBeyondThem) {
    Build(3);
    print->AddDamage(5.0);
    print->AddDamage(6.0);
    print->AddDamage(7.0);
    print->AddText("a");
    EXPECT_EQ(Texts(), (Lines{"a", "6", "7"}));
    print->AddText("b");
    print->AddText("c");
    print->AddText("d");
    EXPECT_EQ(Texts(), (Lines{"b", "c", "d"}));
    print->ClearTextList();
    EXPECT_EQ(Texts(), (Lines{"", "", ""}));
    print->AddText("e");
    EXPECT_EQ(Texts(), (Lines{"e", "", ""})) << "the emptied list starts again";
}

TEST_F(DevDamagePrintTest, AReadOutWithoutLabelsKeepsNothing) {
    Build(0);
    print->AddDamage(3.0);
    print->AddText("line");
    EXPECT_EQ(print->DamageCount(), 0u);
}

}  // namespace
#endif
