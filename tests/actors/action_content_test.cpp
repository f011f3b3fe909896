// Every authored script in content/action/ loads with the reader and plays to its end on a test unit
// without an error: its main timeline on an attacker with a target, and each of its apply sections on
// the unit that was hit.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "actors/action.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/unit_stats.h"
#include "core/base/resource_manager.h"
#include "engine/xml/xml.h"

namespace {

namespace fs = std::filesystem;

class ActionContentTest : public action_test::ActionFixture {
protected:
    ActionContentTest() : ActionFixture(true) {}
    // Ticks until done holds; false after a minute of play.
    template <class Done>
    static bool PlayOut(VxActionController& ctrl, Done done) {
        constexpr float kFrame = 1.0f / 30.0f;
        for (int i = 0; i < 30 * 60; ++i) {
            if (done()) return true;
            ctrl.Tick(kFrame, kFrame);
        }
        return done();
    }
};

// "action/{folder}/{name}" of every script file below content/action/ (the folder list excluded).
std::vector<std::string> AuthoredScripts() {
    std::vector<std::string> out;
    const fs::path root = vxtest::SourceDir() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(root / "action")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        if (entry.path().filename() == "actionPaths.xml") continue;
        out.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    return out;
}

TEST_F(ActionContentTest, EveryAuthoredScriptLoadsAndPlaysToItsEndOnATestUnit) {
    VxResourceManager* resources = VxResourceManager::Instance();
    ASSERT_NE(resources, nullptr);
    ASSERT_TRUE(resources->CachingActionData());
    for (const std::string& path : AuthoredScripts()) {
        SCOPED_TRACE(path);
        // Every script is in a folder the list names, so the cache holds it.
        const engine::xml::Document* doc = resources->GetActionFile(path);
        ASSERT_NE(doc, nullptr);
        VxUnitActor* attacker = Unit(1, {0, 0, 0});
        VxUnitActor* target = Unit(2, {0, 0, 2}, VxUnitType::MONSTER);
        target->SetActionIndex("monster_mon_goblin");  // the crowd control it takes plays its reactions
        attacker->SetTargetUnit(target);
        const std::string folder = path.substr(0, path.rfind('/')).substr(std::string("action/").size());
        const std::string name = path.substr(path.rfind('/') + 1);
        ASSERT_TRUE(attacker->ActionCtrl().PlayAction(folder, name, 1, "0", false));
        EXPECT_TRUE(PlayOut(attacker->ActionCtrl(), [&] { return attacker->ActionCtrl().IsActionEnd(); }));

        for (const engine::xml::Node& section : doc->root().children()) {
            const std::string_view tag = section.name();
            int variant = 0;
            if (tag != "apply") {
                // "apply_{n}"; any other name is not a section the reader plays.
                if (tag.substr(0, 6) != "apply_") continue;
                const auto [end, ec] = std::from_chars(tag.data() + 6, tag.data() + tag.size(), variant);
                if (ec != std::errc() || end != tag.data() + tag.size()) continue;
            }
            SCOPED_TRACE(std::string(tag));
            ASSERT_TRUE(target->ActionCtrl().PlayApplyAction(path, {0, 0, 1}, variant,
                                                             attacker->Stats()->m_unitId, 1, 100, true));
            EXPECT_TRUE(
                PlayOut(target->ActionCtrl(), [&] { return target->ActionCtrl().Applied().empty(); }));
        }
    }
}

}  // namespace
