#pragma once
// The guide scripts: short fixed sequences of guidance steps for one feature each (the guide says a
// line in the guide panel, a window's button is highlighted, the player is asked to drag a slider).
// VxGuideScript is the step queue; each named script takes its steps from the authored file
// "guide/guide_scripts" (content/guide/guide_scripts.xml). A caller makes a script, calls BuildSteps
// once and Next once; from then on the steps call Next themselves or wait for the slider or an
// outside Next.
//
// Decisions:
// - The sequences are authored data read once per run; a malformed file, an unknown step kind, a step
//   without its attribute or a second script of one name is an error naming the file and the line,
//   and the file then gives no scripts (a script without steps does nothing).
// - A step's callback (the speech button, the focused button) holds the script weakly: a script that
//   was dropped is never advanced.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One authored step.
struct VxGuideStep {
    enum class Kind { MESSAGE, FOCUS, PICTURE, EMPTY };
    Kind kind = Kind::EMPTY;
    std::string text;       // MESSAGE
    std::string picture;    // MESSAGE (shown with it) and PICTURE
    std::string window;     // FOCUS: "lobby", "achievement", "dungeon"
    std::string child;      // FOCUS
    bool thenNext = false;  // FOCUS: the child's click goes on
};

// The authored scripts by class name.
class VxGuideScriptBook {
public:
    static constexpr const char* PATH = "guide/guide_scripts";
    // What the authored scripts name besides the guide panel's own resources.
    static constexpr std::array<const char*, 2> RESOURCES = {PATH, "texture/tuto/tuto_1"};

    // Reads the text; false with a message naming the file and the line on a bad file (out empty).
    static bool Parse(std::string_view fileName, std::string_view text, VxGuideScriptBook& out,
                      std::string& error);
    // The book of the content folder, read on first use; errors are logged.
    static const VxGuideScriptBook& Shared();
    // For tests: the next Shared() reads the file again.
    static void ResetShared();

    // The steps of the script; none for an unknown name.
    const std::vector<VxGuideStep>* Find(std::string_view name) const;
    std::size_t Count() const { return m_scripts.size(); }

private:
    std::map<std::string, std::vector<VxGuideStep>, std::less<>> m_scripts;
};

class VxGuideScript {
public:
    using Step = std::function<void()>;

    VxGuideScript() = default;
    virtual ~VxGuideScript() = default;
    VxGuideScript(const VxGuideScript&) = delete;
    VxGuideScript& operator=(const VxGuideScript&) = delete;

    // Appends the script's steps; the base appends nothing. A second call appends them again.
    virtual void BuildSteps() {}
    // Takes the first step off the list and runs it; nothing with an empty list.
    virtual void Next();
    // No step left (true from the moment the last step starts).
    bool IsDone() const { return m_steps.empty(); }
    std::size_t StepsLeft() const { return m_steps.size(); }

protected:
    std::deque<Step> m_steps;
    Step m_current;
};

// A script whose steps are the authored ones of its name.
class VxAuthoredGuideScript : public VxGuideScript {
public:
    explicit VxAuthoredGuideScript(std::string name) : m_name(std::move(name)) {}
    void BuildSteps() override;
    const std::string& Name() const { return m_name; }

private:
    Step MakeStep(const VxGuideStep& step);
    // Next of this script while it lives.
    std::function<void()> NextLater();

    std::string m_name;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// A script whose player is asked to drag a slider to its end: the slider's change handler goes on.
class VxSliderGuideScript : public VxAuthoredGuideScript {
public:
    using VxAuthoredGuideScript::VxAuthoredGuideScript;
    // At 1 or more: Next; below: nothing.
    void OnSliderChange(float value) {
        if (value >= 1.0f) Next();
    }
};

#define VX_GUIDE_SCRIPT_(Name, Base) \
    class Name : public Base {       \
    public:                          \
        Name() : Base(#Name) {}      \
    };
VX_GUIDE_SCRIPT_(VxGuideAchievementOpen, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideAchievementReward, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideAdventure, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideForge, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideGuardianOpen, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideFreeWolf, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideGuardianChange, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideGuardianItem, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideDisassemble, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideChallengeOpen, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuideChallengeTasks, VxAuthoredGuideScript)
VX_GUIDE_SCRIPT_(VxGuidePassive, VxSliderGuideScript)
VX_GUIDE_SCRIPT_(VxGuideEquipEnchant, VxSliderGuideScript)
#undef VX_GUIDE_SCRIPT_

// Stands beside the scripts; holds and does nothing.
class VxGuideScriptStub {};
