/*
 * Turns an XML file of guide scripts into queues of runnable steps. Shared loads and parses the
 * file on first use; BuildSteps looks a script up by name and has MakeStep turn each record into a
 * closure on m_steps. Next runs one closure at a time, and a message, or a focus marked to go on,
 * receives a callback that calls Next again. Other steps hand out no such callback, so the queue
 * then waits for another call of Next.
 */
#include "guide/guide_script.h"

#include <optional>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/xml/xml.h"
#include "guide/speech_bubble_system.h"

namespace {

// The optional separates a book not yet loaded from one that loaded with no scripts, which Shared
// must not load again.
std::optional<VxGuideScriptBook>& SharedBook() {
    static std::optional<VxGuideScriptBook> book;
    return book;
}

}  // namespace

// ---- the authored file ------------------------------------------------------------------------------------

bool VxGuideScriptBook::Parse(std::string_view fileName, std::string_view text, VxGuideScriptBook& out,
                              std::string& error) {
    out.m_scripts.clear();
    const engine::xml::Document doc = engine::xml::Document::Parse(text);
    // Clears the scripts already read, so a fault in the last script leaves an empty book rather
    // than half of one.
    const auto fail = [&](int line, const std::string& what) {
        error = std::string(fileName) + " line " + std::to_string(line) + ": " + what;
        out.m_scripts.clear();
        return false;
    };
    if (!doc.ok()) return fail(doc.errorLine(), doc.error());
    const engine::xml::Node root = doc.root();
    if (!root || root.name() != "guide_scripts")
        return fail(doc.LineOf(root), "the root element is not <guide_scripts>");
    for (const engine::xml::Node& script : root.children()) {
        const int line = doc.LineOf(script);
        if (script.name() != "script")
            return fail(line, "<" + std::string(script.name()) + "> is not a script");
        const auto name = script.attribute("name");
        if (!name || name->empty()) return fail(line, "a script without a name");
        if (out.m_scripts.count(*name)) return fail(line, "a second script \"" + std::string(*name) + "\"");
        std::vector<VxGuideStep> steps;
        for (const engine::xml::Node& node : script.children()) {
            const int at = doc.LineOf(node);
            const std::string kind(node.name());
            // Treats an absent attribute and an empty one alike, and leaves the target untouched
            // in both cases.
            const auto need = [&](const char* attr, std::string& into) {
                const auto value = node.attribute(attr);
                if (!value || value->empty()) return false;
                into = std::string(*value);
                return true;
            };
            VxGuideStep step;
            if (kind == "message") {
                step.kind = VxGuideStep::Kind::MESSAGE;
                if (!need("text", step.text)) return fail(at, "a message without its text");
                if (const auto picture = node.attribute("picture")) step.picture = std::string(*picture);
            } else if (kind == "focus") {
                step.kind = VxGuideStep::Kind::FOCUS;
                if (!need("window", step.window) || !need("child", step.child))
                    return fail(at, "a focus needs its window and child");
                // Window names are checked while the line number is still known; otherwise a
                // misspelt one would first show up when the step runs and asks links.window for
                // it.
                if (step.window != "lobby" && step.window != "achievement" && step.window != "dungeon")
                    return fail(at, "no window \"" + step.window + "\"");
                // Leaving the attribute out is valid and gives thenNext false; \"next\" gives
                // true, and any other value, even an empty one, rejects the file.
                const auto then = node.attribute("then");
                if (then && *then != "next")
                    return fail(at, "then=\"" + std::string(*then) + "\" is not \"next\"");
                step.thenNext = then.has_value();
            } else if (kind == "picture") {
                step.kind = VxGuideStep::Kind::PICTURE;
                if (!need("name", step.picture)) return fail(at, "a picture without its name");
            } else if (kind == "empty") {
                step.kind = VxGuideStep::Kind::EMPTY;
            } else {
                return fail(at, "unknown step <" + kind + ">");
            }
            steps.push_back(std::move(step));
        }
        out.m_scripts.emplace(std::string(*name), std::move(steps));
    }
    return true;
}

const VxGuideScriptBook& VxGuideScriptBook::Shared() {
    std::optional<VxGuideScriptBook>& book = SharedBook();
    if (book) return *book;
    // The book exists before loading is tried, so a missing or malformed file is logged once and
    // later calls return the same empty book until ResetShared.
    book.emplace();
    auto asset = engine::Resources::Load<engine::TextAsset>(PATH);
    if (!asset) {
        engine::Log::Error(std::string("guide scripts: \"") + PATH + "\" is missing");
        return *book;
    }
    std::string error;
    if (!Parse(PATH, asset->text(), *book, error)) engine::Log::Error("guide scripts: " + error);
    return *book;
}

void VxGuideScriptBook::ResetShared() {
    SharedBook().reset();
}

// The pointer leads into the book and ends with it. A script without steps gives an empty list,
// not nullptr.
const std::vector<VxGuideStep>* VxGuideScriptBook::Find(std::string_view name) const {
    const auto it = m_scripts.find(name);
    return it == m_scripts.end() ? nullptr : &it->second;
}

// ---- the step queue ---------------------------------------------------------------------------------------

void VxGuideScript::Next() {
    if (m_steps.empty()) return;
    // The step runs from its own copy: a step that goes on at once replaces m_current while it runs.
    Step step = std::move(m_steps.front());
    // Removed before it runs, so a step that calls Next itself starts the following one instead of
    // itself again.
    m_steps.pop_front();
    m_current = step;
    if (step) step();
}

// The callback is handed to other systems and may outlive this script. It holds only a weak
// reference to m_alive, which does not prolong anything, and tests it before touching this.
std::function<void()> VxAuthoredGuideScript::NextLater() {
    std::weak_ptr<int> alive = m_alive;
    return [this, alive] {
        if (!alive.expired()) Next();
    };
}

void VxAuthoredGuideScript::BuildSteps() {
    const std::vector<VxGuideStep>* steps = VxGuideScriptBook::Shared().Find(m_name);
    if (!steps) {
        engine::Log::Error("guide scripts: no script \"" + m_name + "\"");
        return;
    }
    // Steps are added behind those already queued, and nothing runs until Next is called.
    for (const VxGuideStep& step : *steps) m_steps.push_back(MakeStep(step));
}

// The closures capture copies of the step's data, so queued steps keep working after ResetShared
// has dropped the book.
VxGuideScript::Step VxAuthoredGuideScript::MakeStep(const VxGuideStep& step) {
    switch (step.kind) {
        case VxGuideStep::Kind::MESSAGE:
            return [text = step.text, picture = step.picture, next = NextLater()] {
                VxSpeechBubbleSystem* bubbles = VxSpeechBubbleSystem::Instance();
                // Without the bubble system the callback is dropped too, so this step does not
                // advance the queue.
                if (!bubbles) return;
                bubbles->AddGuiderMessage(text, next);
                if (!picture.empty()) bubbles->AddTutoImage(picture);
            };
        case VxGuideStep::Kind::FOCUS:
            return [step, next = NextLater()] {
                const VxSpeechBubbleLinks& links = VxSpeechBubbleSystem::Links();
                // Without a window link the focus call still goes out, with a null window.
                engine::GameObject* window = links.window ? links.window(step.window) : nullptr;
                if (links.focusUI)
                    links.focusUI(window, step.child, true, true, VxSpeechBubbleSystem::FOCUS_TEMPLATE,
                                  step.thenNext ? next : std::function<void()>());
            };
        case VxGuideStep::Kind::PICTURE:
            return [picture = step.picture] {
                if (VxSpeechBubbleSystem* bubbles = VxSpeechBubbleSystem::Instance())
                    bubbles->AddTutoImage(picture);
            };
        // An empty step still takes a place in the queue: it uses up one call of Next and does
        // nothing.
        case VxGuideStep::Kind::EMPTY:
            break;
    }
    return [] {};
}
