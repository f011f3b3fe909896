// Action script reading: every element makes its kind with its typed attributes and defaults, times in
// frames become seconds, linked missiles hang under an earlier parent, and a malformed script fails
// with one error naming the file, the element and the line, leaving no pool entry behind.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "action_fixture.h"
#include "engine/xml/xml.h"

namespace {

using namespace action_test;
using engine::Vector3;

// Builds actions from small scripts and inspects the event lists that come out. Inline bodies go
// through Read, which wraps them in one active section and replaces doc and m_action, so a pointer
// got from Event must not be used after the next Read. Header, chain and apply sections are tested
// with script files written by Script and loaded by path. Malformed scripts are played on a unit
// instead, because the pools that must stay empty belong to the action controller.
class ActionReaderTest : public ActionFixture {
protected:
    // Reads body as the active section of a script; the action is kept in m_action.
    bool Read(const std::string& body) {
        // The body goes straight after the active tag, without the line break that Script puts
        // before it, so line numbers differ between the two ways of writing a script.
        doc = engine::xml::Document::Parse("<action><active>" + body + "</active></action>");
        m_action = std::make_unique<VxAction>();
        // The path is only a label here: no file of that name is written, but the events are
        // expected to carry it.
        return m_action->LoadDocument(doc, "action/test/inline", 0, false);
    }
    // Gives null before any Read, for an index past the end and for an event of another kind, so
    // one ASSERT_NE after it checks position and kind together. The index counts the events that
    // were kept, not the elements in the script.
    template <class T>
    T* Event(std::size_t index = 0) {
        return m_action ? FirstEvent<T>(*m_action, index) : nullptr;
    }
    // Declared before m_action, so at teardown the action is destroyed first, while the document
    // it was read from still exists.
    engine::xml::Document doc;
    std::unique_ptr<VxAction> m_action;
};

// Checks the table from element name to event kind by itself, with no script involved.
TEST_F(ActionReaderTest, EveryElementNameMakesOneEventOfItsOwn) {
    const auto& all = VxActionElements::All();
    std::set<std::string_view> names;
    for (const auto& element : all) names.insert(element.name);
    // A set counts a repeated name once, so a name entered twice in place of another would give
    // 47. Adding or removing an element has to change this number.
    EXPECT_EQ(names.size(), 48u);
    // Spot checks that each name is bound to its kind, not a neighbour's.
    struct Case {
        const char* name;
        // The checks use dynamic_cast, which also accepts a derived kind. That is why the buff row
        // rules out VxDebuffEvent as well: a buff element bound to the debuff kind must not pass.
        std::function<bool(VxActionEvent*)> is;
    } cases[] = {
        {"move", [](VxActionEvent* e) { return dynamic_cast<VxMoveEvent*>(e) != nullptr; }},
        {"move_attack", [](VxActionEvent* e) { return dynamic_cast<VxMoveAttackEvent*>(e) != nullptr; }},
        {"debuff", [](VxActionEvent* e) { return dynamic_cast<VxDebuffEvent*>(e) != nullptr; }},
        {"buff",
         [](VxActionEvent* e) { return dynamic_cast<VxBuffEvent*>(e) && !dynamic_cast<VxDebuffEvent*>(e); }},
        {"judgeCircle", [](VxActionEvent* e) { return dynamic_cast<VxJudgeCircleEvent*>(e) != nullptr; }},
        {"target_parabola_move",
         [](VxActionEvent* e) { return dynamic_cast<VxTargetParabolaMoveEvent*>(e) != nullptr; }},
        {"weaponVFx", [](VxActionEvent* e) { return dynamic_cast<VxWeaponVFxEvent*>(e) != nullptr; }},
        {"ignoreCC", [](VxActionEvent* e) { return dynamic_cast<VxIgnoreCCEvent*>(e) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VxActionElement* element = VxActionElements::Find(c.name);
        ASSERT_NE(element, nullptr);
        // The event is created with no attributes read, so a failure below means a wrong binding
        // and not a reading problem.
        auto event = element->create();
        EXPECT_TRUE(c.is(event.get()));
    }
    EXPECT_EQ(VxActionElements::Find("ignoreCollision"), nullptr);  // the kind exists without an element
    EXPECT_EQ(VxActionElements::Find("Move"), nullptr);             // names are case-sensitive
}

// The fps attribute holds the event's time in frames, at 30 frames to the second: 15 becomes 15 /
// 30 = 0.5 s and 30 becomes 1 s.
TEST_F(ActionReaderTest, FramesBecomeSecondsAndUnknownElementsAreSkipped) {
    ASSERT_TRUE(Read(R"(<move_stop fps="0"/><!-- a note --><wobble fps="3"/><move_stop fps="15"/>
                        <weaponScale fps="30" scale="2" duration="6"/><judgeCircle fps="3" range="1"
                        duration="0.5" x="0" y="0" z="0"/>)"));
    // Five elements and an XML comment are in the body. The comment and the unknown wobble leave
    // no gap behind, so the second move_stop is at index 1 and weaponScale at index 2.
    ASSERT_EQ(m_action->m_activeEvents.size(), 4u);
    EXPECT_EQ(m_action->m_activeEvents[0]->m_time, 0.0f);
    EXPECT_FLOAT_EQ(m_action->m_activeEvents[1]->m_time, 0.5f);
    // The duration attribute has no single unit across elements. Here 6 is frames and gives 6 / 30
    // = 0.2 s, while the circle's 0.5 below is not divided.
    auto* scale = Event<VxWeaponScaleEvent>(2);
    ASSERT_NE(scale, nullptr);
    EXPECT_FLOAT_EQ(scale->m_time, 1.0f);
    EXPECT_FLOAT_EQ(scale->m_duration, 0.2f);  // frames
    auto* circle = Event<VxJudgeCircleEvent>(3);
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->m_duration, 0.5f);  // seconds, as written
    // Every listed event points back to its action and knows its script path. Missiles linked
    // under another one do not, as the missile test shows.
    for (const auto& e : m_action->m_activeEvents) {
        EXPECT_EQ(e->m_action, m_action.get());
        EXPECT_EQ(e->m_path, "action/test/inline");
    }
}

// Each element leaves out some optional attributes, and the indexes below follow the order of the
// body, from ani at 0 to sfx at 10. Inserting an element in the middle shifts all the later ones.
TEST_F(ActionReaderTest, DefaultsOfTheOptionalAttributes) {
    ASSERT_TRUE(Read(R"(
        <ani fps="0" name="Attack" loop="FALSE" speed="1.5"/>
        <judgeCircle fps="0" range="2" duration="0.3" x="0" y="0" z="1"/>
        <judgeBox fps="0" frontDist="3" range="1" duration="0.2" x="0" y="0" z="0"/>
        <end fps="0"/>
        <teleport fps="0" isTargetPosition="true"/>
        <targetAim fps="0" duration="3"/>
        <vfx fps="0" name="fx" node="" attach="true" duration="1" x="1" y="2" z="3" scale="2"/>
        <buff fps="0" type="STUN" duration="2" value2="7"/>
        <buff fps="0" type="265" duration="2"/>
        <camShake fps="0" duration="0.4"/>
        <sfx fps="0" name="hit" cnt="1" delay="0" life="0"/>)"));
    auto* ani = Event<VxAniEvent>(0);
    ASSERT_NE(ani, nullptr);
    EXPECT_FALSE(ani->m_loop);  // any letter case
    EXPECT_EQ(ani->m_blend, 0.0f);
    EXPECT_EQ(ani->m_layer, 0);
    EXPECT_FALSE(ani->m_reset);

    auto* circle = Event<VxJudgeCircleEvent>(1);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->m_damage, 100.0f);
    EXPECT_EQ(circle->m_element, VxElementType::PHYSICAL);
    EXPECT_EQ(circle->m_critical, VxCriticalType::NORMAL);
    EXPECT_FALSE(circle->m_isNoDamage);
    EXPECT_FALSE(circle->m_attach);
    EXPECT_EQ(circle->m_targetCount, 0);
    EXPECT_EQ(circle->m_offset, Vector3(0, 0, 1));

    auto* box = Event<VxJudgeBoxEvent>(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_frontDist, 3.0f);
    EXPECT_FALSE(box->m_isFreindly);
    EXPECT_EQ(box->m_applyID, 0);

    // With no state attribute the event holds MAX, the value that stands for no state chosen.
    auto* end = Event<VxEndEvent>(3);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_state, VxUnitState::MAX);
    // The number is pinned along with the name, so adding a state before MAX fails here and draws
    // attention to scripts that give states by number.
    EXPECT_EQ(static_cast<int>(end->m_state), 25);
    EXPECT_TRUE(end->m_ani.empty());

    auto* teleport = Event<VxTeleportEvent>(4);
    ASSERT_NE(teleport, nullptr);
    EXPECT_EQ(teleport->m_offset, Vector3(0, 0, 0));
    EXPECT_FALSE(teleport->m_isChangeTarget);

    auto* aim = Event<VxTargetAimEvent>(5);
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(aim->m_look);
    // This duration is in frames too: 3 / 30 = 0.1 s.
    EXPECT_FLOAT_EQ(aim->m_duration, 0.1f);

    auto* vfx = Event<VxVfxEvent>(6);
    ASSERT_NE(vfx, nullptr);
    EXPECT_EQ(vfx->m_angles, Vector3(0, 0, 0));
    EXPECT_FALSE(vfx->m_isTarget);
    EXPECT_EQ(vfx->m_position, Vector3(1, 2, 3));

    auto* buff = Event<VxBuffEvent>(7);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->m_type, VxBuffEffectType::STUN);
    // Only value2 is written, and it lands at index 0. Absent values leave no placeholder, so a
    // position in m_values does not tell which attribute it came from.
    EXPECT_EQ(buff->m_values, std::vector<double>{7.0});
    auto* byNumber = Event<VxBuffEvent>(8);
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(byNumber->m_type, VxBuffEffectType::STUN);  // 265 by number
    EXPECT_TRUE(byNumber->m_values.empty());

    auto* shake = Event<VxCamShakeEvent>(9);
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->m_amount, 0.0f);
    auto* sfx = Event<VxSfxEvent>(10);
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx->m_startDelay, 0.0f);
}

// Sets the optional attributes explicitly, so that none of the checks can pass on a default.
TEST_F(ActionReaderTest, JudgeCircleReadsNoDamageAndEnumerationsByName) {
    ASSERT_TRUE(Read(R"(<judgeCircle fps="6" element="FIRE" damage="250" isNoDamage="true" critical="ALWAYS"
                        applyID="2" isFreindly="True" targetCount="3" range="4" duration="1" x="1" y="0" z="2"/>
                        <chain_link fps="0" type="FRAME" value="0"/><target fps="0" distType="2"/>)"));
    auto* circle = Event<VxJudgeCircleEvent>(0);
    ASSERT_NE(circle, nullptr);
    // Member names must match in letter case. The malformed cases below refuse "fire" for the same
    // attribute.
    EXPECT_EQ(circle->m_element, VxElementType::FIRE);
    EXPECT_EQ(circle->m_damage, 250.0f);
    EXPECT_TRUE(circle->m_isNoDamage);
    EXPECT_EQ(circle->m_critical, VxCriticalType::ALWAYS);
    EXPECT_EQ(circle->m_applyID, 2);
    // Written as "True" in the script: booleans, unlike member names, are read in any letter case.
    EXPECT_TRUE(circle->m_isFreindly);
    EXPECT_EQ(circle->m_targetCount, 3);
    auto* link = Event<VxChainLinkEvent>(1);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_kind, VxChainLinkKind::FRAME);
    auto* target = Event<VxTargetEvent>(2);
    ASSERT_NE(target, nullptr);
    // An enumeration also takes a number, so "2" gives ALL here, while the chain link above gives
    // its type by name.
    EXPECT_EQ(target->m_distType, VxTargetPickKind::ALL);
}

// A rinkId is looked up among the missiles already read, so script order matters: split finds
// arrow's id 1, but early asks for id 2 one element before late declares it. A missile whose
// parent is not found is left out without failing the read, so Read still returns true.
TEST_F(ActionReaderTest, MissileDefaultsAndLinkedMissiles) {
    ASSERT_TRUE(Read(R"(
        <missile fps="3" name="arrow" id="1" speed="12" x="0" y="1" z="0" dx="0" dy="0" dz="1" hitvfx="hit"/>
        <missile fps="3" name="split" speed="8" x="0" y="0" z="0" dx="0" dy="0" dz="1" hitvfx="hit"
                 rinkId="1" rinkTime="0.25"/>
        <missile fps="3" name="orphan" speed="8" x="0" y="0" z="0" dx="0" dy="0" dz="1" hitvfx="hit" rinkId="9"/>
        <missile fps="3" name="early" speed="8" x="0" y="0" z="0" dx="0" dy="0" dz="1" hitvfx="hit" rinkId="2"/>
        <missile fps="3" name="late" id="2" speed="8" x="0" y="0" z="0" dx="0" dy="0" dz="1" hitvfx="hit"/>)"));
    // The linked one lives under its parent; the one naming no id and the one naming a later id are dropped.
    ASSERT_EQ(m_action->m_activeEvents.size(), 2u);
    // The remaining checks on arrow cover the attributes it leaves out, apart from its id, its
    // launch offset and its children.
    auto* arrow = Event<VxMissileEvent>(0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->m_id, 1);
    EXPECT_EQ(arrow->m_element, VxElementType::PHYSICAL);
    EXPECT_EQ(arrow->m_damage, 100.0f);
    EXPECT_EQ(arrow->m_damageGuardian, 0.0f);
    EXPECT_EQ(arrow->m_vfxScale, 1.0f);
    EXPECT_EQ(arrow->m_curveWeight, 1.0f);
    EXPECT_EQ(arrow->m_curveWidth, 1.0f);
    EXPECT_EQ(arrow->m_hitVfxScale, 1.0f);
    EXPECT_EQ(arrow->m_moveType, VxMissileMoveType::GUIDED);
    EXPECT_EQ(arrow->m_hitRange, 0.5f);
    EXPECT_EQ(arrow->m_lifeTime, 0.0f);
    EXPECT_TRUE(arrow->m_isCollision);
    EXPECT_FALSE(arrow->m_isPiercing);
    EXPECT_EQ(arrow->m_timeSpeed, 1.0f);
    EXPECT_EQ(arrow->m_scale, 1.0f);
    EXPECT_EQ(arrow->m_castVFxScale, 1.0f);
    // The x, y and z attributes of a missile are its launch offset; dx, dy and dz are separate
    // attributes.
    EXPECT_EQ(arrow->m_launchOffset, Vector3(0, 1, 0));
    ASSERT_EQ(arrow->m_children.size(), 1u);
    auto* split = dynamic_cast<VxMissileEvent*>(arrow->m_children[0].get());
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->m_name, "split");
    EXPECT_EQ(split->m_linkTime, 0.25f);
    // A linked missile is held by its parent and not by the action's list, and it gets neither the
    // back pointer nor the path. Code that runs one cannot reach the action through m_action.
    EXPECT_EQ(split->m_action, nullptr);
    EXPECT_TRUE(split->m_path.empty());
    // Index 1 is the fifth element of the script, since the three between arrow and late are not
    // in the list.
    auto* late = Event<VxMissileEvent>(1);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->m_name, "late");
    EXPECT_TRUE(late->m_children.empty());

    // The link time copy is set again on every take.
    split->m_linkTimeLeft = 0;
    // Zero stands for a link time already used up. Reset must reach down into the children and
    // copy 0.25 back from m_linkTime, or an action played again would start with its linked
    // missile's wait already over.
    m_action->Reset();
    EXPECT_EQ(split->m_linkTimeLeft, 0.25f);
}

TEST_F(ActionReaderTest, HeaderResourcesAndSectionsInDocumentOrder) {
    Script("sections",
           R"(<header><prefab idx="1" path="model/a"/><sound idx="2" path="sound/b"/><misc idx="1"/></header>
        <active><move_stop fps="0"/></active><chain><move_stop fps="1"/></chain><active><lookAtTarget fps="2"/></active>
        <apply><state fps="0" name="STAND"/></apply><apply_2><hitReset fps="0"/><hitReset fps="1"/></apply_2>)");
    VxAction action;
    ASSERT_TRUE(action.Load("action/test/sections"));
    // The misc entry is skipped before its idx counts. Otherwise its idx 1 would clash with the
    // prefab's, which is an error, as the repeated_idx case below shows.
    ASSERT_EQ(action.m_resources.size(), 2u);
    EXPECT_EQ(action.m_resources.at(1).m_path, "model/a");
    EXPECT_EQ(action.m_resources.at(2).m_path, "sound/b");
    // The two active sections are joined into one list although a chain section stands between
    // them: move_stop comes from the first and lookAtTarget from the second.
    ASSERT_EQ(action.m_activeEvents.size(), 2u);
    EXPECT_NE(FirstEvent<VxLookAtTargetEvent>(action, 1), nullptr);
    EXPECT_EQ(action.m_chainEvents.size(), 1u);
    // A full load takes a new serial, so right after it the action holds the last one given out.
    // The apply load below takes none and stays at 0.
    EXPECT_EQ(action.m_serial, VxAction::LastSerial());

    VxAction apply;
    // Only the section with the given number is read. The two events are the hitReset pair of
    // apply_2, and the header, active and chain sections of the same file add nothing.
    ASSERT_TRUE(apply.LoadApply("action/test/sections", 2));
    EXPECT_EQ(apply.m_activeEvents.size(), 2u);
    EXPECT_TRUE(apply.m_chainEvents.empty());
    EXPECT_TRUE(apply.m_resources.empty());
    EXPECT_EQ(apply.m_serial, 0);
    VxAction missing;
    ASSERT_TRUE(missing.LoadApply("action/test/sections", 5));  // no such section: no events
    EXPECT_TRUE(missing.m_activeEvents.empty());
}

TEST_F(ActionReaderTest, AMalformedScriptFailsNamingFileElementAndLineAndLeavesNoPoolEntry) {
    struct Case {
        const char* name;
        const char* body;
        const char* error;
    } cases[] = {
        {"missing_required",
         "<active>\n<move_stop fps=\"0\"/>\n<judgeBox fps=\"1\" frontDist=\"2\" duration=\"1\" x=\"0\" "
         "y=\"0\" z=\"0\"/></active>",
         "action \"action/test/missing_required\": element \"judgeBox\" (line 4): required attribute "
         "\"range\" is missing"},
        {"missing_fps", "<active><move_stop/></active>",
         "element \"move_stop\" (line 2): required attribute \"fps\""},
        {"bad_enum", "<active><judge fps=\"0\" critical=\"SOMETIMES\"/></active>",
         "element \"judge\" (line 2): attribute \"critical\" = \"SOMETIMES\" is not a member name or number"},
        {"bad_enum_number", "<active><state fps=\"0\" name=\"99\"/></active>", "attribute \"name\" = \"99\""},
        {"bad_enum_case", "<active><rim fps=\"0\" element=\"fire\"/></active>",
         "attribute \"element\" = \"fire\""},
        {"bad_number",
         "<active><move fps=\"0\" speed=\"fast\" duration=\"1\" x=\"0\" y=\"0\" z=\"0\"/></active>",
         "attribute \"speed\" = \"fast\" is not a finite number"},
        {"nan_time", "<active><move_stop fps=\"NaN\"/></active>",
         "attribute \"fps\" = \"NaN\" is not a finite number"},
        {"endless_time", "<active><move_stop fps=\"Infinity\"/></active>",
         "attribute \"fps\" = \"Infinity\""},
        {"bad_bool", "<active><movelock fps=\"0\" lock=\"yes\"/></active>",
         "attribute \"lock\" = \"yes\" is not true or false"},
        {"bad_int", "<active><summon fps=\"0\" minonIdx=\"1.5\" x=\"0\" y=\"0\" z=\"0\"/></active>",
         "attribute \"minonIdx\" = \"1.5\" is not a 32-bit integer"},
        {"repeated_idx",
         "<header>\n<prefab idx=\"3\" path=\"a\"/>\n<effect idx=\"3\" path=\"b\"/></header><active/>",
         "element \"effect\" (line 4): repeated header idx 3"},
        {"not_xml", "<active><move_stop fps=\"0\"></active>", "action \"action/test/not_xml\": line"},
    };
    // One unit plays all the cases in turn, so each failed play has to leave it free for the next.
    VxUnitActor* unit = Unit(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script(c.name, c.body);
        // The expected error is announced before the play that raises it.
        ExpectError(c.error);
        EXPECT_FALSE(Play(unit, c.name));
        EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
        // The pool is looked up under the path made from the same folder and name that Play uses.
        // An entry left here would be an action that was only partly read.
        EXPECT_TRUE(VxActionController::ActionPool(VxAction::MakePath("test", c.name)).empty());
    }
    // A script that does not exist fails like a malformed one, with its own message and no pool
    // entry.
    ExpectError("action \"action/test/absent\": no such script");
    EXPECT_FALSE(Play(unit, "absent"));
    EXPECT_TRUE(VxActionController::ActionPool("action/test/absent").empty());

    // A malformed apply section fails the same way and leaves its apply pool empty.
    Script("bad_apply", R"(<active/><apply_1><debuff fps="0" type="NOPE" duration="1"/></apply_1>)");
    // The active section of this script is valid and only apply_1 is wrong, so the error has to
    // come from reading the apply section.
    ExpectError("element \"debuff\"");
    EXPECT_FALSE(unit->ActionCtrl().PlayApplyAction("action/test/bad_apply", {}, 1, 0, 0, 0, true));
    // Apply actions are pooled by script path and section number together, so apply_1 of bad_apply
    // is kept under "bad_apply_1".
    EXPECT_TRUE(VxActionController::ApplyPool("action/test/bad_apply_1").empty());
    EXPECT_TRUE(unit->ActionCtrl().Applied().empty());
}

}  // namespace
