/*
 * Watches a run from outside by polling: Read gathers a View from whichever singletons exist, and
 * Observe compares it with the previous one, prints what is new and decides whether the run ends.
 * The counters of seen notices and boxes move in Read, while the verdict flags and the clear count
 * move in Observe. Each reading should therefore be observed once, as Poll does. ExitStatus and
 * Summary use only what Observe has kept.
 */
#include "app/start/run_report.h"

#include <ostream>

#include "app/start/game_components.h"
#include "engine/object.h"
#include "engine/present/physics.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/session_connection.h"
#include "ui/framework/gui.h"
#include "ui/windows/order_popup_window.h"

namespace {

// The name every message box object carries, and the label of its text.
constexpr const char* kBoxName = "MSG";

// Keeps each report entry on one console line. Every line-break character becomes its own space,
// so "a\r\nb" turns into "a", two spaces and "b".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

bool IsBoxButton(const engine::GameObject& obj) {
    // Searching backwards from position 0 makes this a prefix test: "btn_ok" passes, "my_btn_ok"
    // does not.
    if (obj.name().rfind("btn_", 0) != 0 || !obj.activeInHierarchy()) return false;
    const auto* box = obj.GetComponent<engine::BoxCollider>();
    return box && box->enabled();
}

void CollectButtons(engine::GameObject& obj, std::vector<std::string>& out) {
    // An inactive object ends the search of its whole branch. Otherwise a parent is listed before
    // its children.
    if (!obj.activeInHierarchy()) return;
    if (IsBoxButton(obj)) out.push_back(engine::ui::ObjectPath(obj));
    for (engine::Transform* child : obj.transform().children()) CollectButtons(child->gameObject(), out);
}

// Depth first, starting with the object itself; the first match wins, and inactive objects count
// too.
engine::GameObject* FindNamed(engine::GameObject& obj, std::string_view name) {
    if (obj.name() == name) return &obj;
    for (engine::Transform* child : obj.transform().children())
        if (engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
    return nullptr;
}

std::string LabelText(engine::GameObject& box, const char* name) {
    engine::GameObject* obj = FindNamed(box, name);
    const auto* label = obj ? obj->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text : std::string();
}

}  // namespace

bool VxRunReport::Poll() {
    return Observe(Read());
}

// Reading consumes news: notices and boxes are reported against the counters kept here, so a
// second Read straight after finds none. Absent singletons leave the View's defaults, such as
// level 0.
VxRunReport::View VxRunReport::Read() {
    View view;
    view.scene = VxCurrentSceneName();
    view.stage = VxStageMode::CurrentStage();
    const VxMy* my = VxMy::IfExists();
    if (const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr)
        view.level = character->GetLevel();
    const VxGameModeManager* modes = VxGameModeManager::IfExists();
    const VxStageMode* mode = modes ? modes->StageMode() : nullptr;
    // The state counts only while the stage mode is the current one; in any other mode it stays
    // NONE.
    if (mode && modes->CurrentMode() == mode) view.stageState = mode->CurrentState();

    if (const VxNet* net = VxNet::IfExists()) {
        struct Named {
            const char* name;
            const VxSessionConnection* connection;
        };
        // The order is the priority for naming the session. With the host in WAIT and the front
        // STABLE, the text names the front.
        const Named connections[] = {{"host", net->m_hostNet.get()},
                                     {"front", net->m_frontNet.get()},
                                     {"agent", net->m_agentNet.get()}};
        for (const Named& c : connections) {
            if (!c.connection) continue;
            const VxConnectionState state = c.connection->Fsm().CurrentState();
            // The flags gather over all connections, including those after the one that gives the
            // name.
            view.kicked = view.kicked || state == VxConnectionState::KICKED;
            view.gaveUp = view.gaveUp || state == VxConnectionState::GIVE_UP;
            // The first connection under way names the session: the host once it is reached.
            if (view.connection.empty() && state != VxConnectionState::WAIT &&
                state != VxConnectionState::DISABLE) {
                view.connection = std::string(c.name) + " " + c.connection->EndpointHost() + ":" +
                                  std::to_string(c.connection->EndpointPort()) + " " +
                                  std::string(ToString(state));
            }
        }
    }

    // The board shows one notice at a time, so the last one is the one to tell.
    VxGui* gui = VxGui::IfExists();
    if (const VxOrderPopupWindow* popup = gui ? gui->OrderPopupWindow() : nullptr;
        popup && popup->SimpleCount() != m_seenNoticeCount) {
        // If the count goes from 3 to 5 between two frames, one notice is reported, the latest.
        m_seenNoticeCount = popup->SimpleCount();
        view.newNotices.push_back(popup->LastSimpleMessage());
    }

    // A box opened since the last look: only then is the UI searched.
    if (gui && gui->MsgBoxCount() != m_seenBoxCount) {
        // Closing a box moves the count as well and triggers a search; m_printedBoxes then keeps
        // the boxes still open from being reported again.
        m_seenBoxCount = gui->MsgBoxCount();
        if (engine::World* world = engine::World::Current()) {
            world->VisitFindable([&](engine::GameObject& obj) {
                if (obj.name() != kBoxName) return false;
                // Boxes are told apart by object, not by text, so two boxes with the same message
                // are both reported.
                for (const engine::Ref<engine::GameObject>& seen : m_printedBoxes)
                    if (seen.get() == &obj) return false;
                View::Box box;
                box.text = LabelText(obj, "lab_msg");
                CollectButtons(obj, box.buttons);
                view.newBoxes.push_back(std::move(box));
                m_printedBoxes.emplace_back(&obj);
                return false;
            });
        }
        // Drops the references whose box is gone, so the list holds only boxes that still exist.
        std::erase_if(m_printedBoxes, [](const engine::Ref<engine::GameObject>& box) { return !box; });
    }
    return view;
}

// Works from the View and its own memory alone, without touching the game.
bool VxRunReport::Observe(const View& view) {
    // Once set, this stays set, so a later return to the title does not undo it.
    if (!view.scene.empty() && view.scene != "TITLE") m_signedIn = true;
    // Counts the change into CLEAR, not the frames spent there: NONE, CLEAR, CLEAR, NONE, CLEAR
    // gives 2. It must run before m_last is replaced below.
    if (view.stageState == VxGameModeState::CLEAR && m_last.stageState != VxGameModeState::CLEAR) ++m_clears;
    const bool ending = view.kicked || view.gaveUp;
    for (const View::Box& box : view.newBoxes) {
        m_out << "box: \"" << OneLine(box.text) << "\"";
        if (ending) {
            m_out << " (its only way on ends the game)";
        } else if (box.buttons.empty()) {
            m_out << " (no button)";
        } else {
            m_out << " waits for:";
            // Two buttons A and B print as "waits for: click A | click B".
            for (std::size_t i = 0; i < box.buttons.size(); ++i)
                m_out << (i == 0 ? " click " : " | click ") << box.buttons[i];
        }
        m_out << std::endl;
    }
    for (const std::string& notice : view.newNotices)
        m_out << "notice: \"" << OneLine(notice) << "\"" << std::endl;
    m_last = view;
    // The news has been printed, so only the lasting state is kept for the next comparison.
    m_last.newBoxes.clear();
    m_last.newNotices.clear();
    // m_ended makes the final line and the true result come once, though the connection may stay
    // kicked or given up in later frames.
    if (!ending || m_ended) return false;
    m_ended = true;
    m_out << (view.kicked ? "vxclient: the server ended the session (kicked); the run ends"
                          : "vxclient: the connection to the server was given up; the run ends")
          << std::endl;
    return true;
}

int VxRunReport::ExitStatus() const {
    // The order ranks the verdicts: a session kicked while still at the title returns kKicked, not
    // kNeverSignedIn.
    if (m_last.kicked) return VxRunExit::kKicked;
    if (m_last.gaveUp) return VxRunExit::kServerLost;
    if (!m_signedIn) return VxRunExit::kNeverSignedIn;
    return VxRunExit::kPlayed;
}

std::string VxRunReport::Summary() const {
    // Only a count of exactly 1 takes the singular, so a run without clears reads "0 clears".
    std::string s = "stage " + std::to_string(m_last.stage) + ", level " + std::to_string(m_last.level) +
                    ", " + std::to_string(m_clears) + (m_clears == 1 ? " clear" : " clears");
    s += ", connection " + (m_last.connection.empty() ? std::string("none") : m_last.connection);
    if (!m_signedIn) s += ", never signed in";
    return s;
}
