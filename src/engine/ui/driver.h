// Driving and viewing the UI from outside: tests, the headless host's input scripts and dumps.
//
// The pointer helpers put a touch at the centre of a named object's collider (as the event camera
// that takes its layer sees it) and run frames on the Engine; when the hit test would miss they run
// nothing and say why: not found, inactive, collider off, no event camera for its layer, covered by
// another object, nothing hit there (outside the camera or the clip area), input off.
//
// The UI dump prints the tree under every UI root, one indented line per object in child order: the
// name (for the root, its path from its scene root, so a line's path is the path a click names), then a token
// per UI component in component order (widget kinds with depth, visibility, label text, sprite or texture,
// fill; panel depth and sorting order; slider, toggle and input values; button state, "blocked" when the
// object has no enabled collider); overlay labels come last. Only active objects, unless inactive is set
// (hidden ones are marked "(inactive)"). Numbers print with at most three decimals, so the text is stable for
// golden files.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

#define ENGINE_UI_FAILURES(X) \
    X(None)                   \
    X(NotFound)               \
    X(Inactive)               \
    X(ColliderOff) X(NoEventCamera) X(Covered) X(Missed) X(InputOff) X(NotPressed) X(NoSelectedInput)
ENGINE_ENUM(UiFailure, int, ENGINE_UI_FAILURES)

struct UiResult {
    UiFailure failure = UiFailure::None;
    std::string message;

    bool ok() const { return failure == UiFailure::None; }
    explicit operator bool() const { return ok(); }
};
std::ostream& operator<<(std::ostream& os, const UiResult& r);

struct UiDumpOptions {
    bool inactive = false;
};
std::string UiDump(UiDumpOptions options = {});

// The object's path from its scene root ("VxGui/ui_root/btn_ok"), as a path click names it.
std::string ObjectPath(const GameObject& obj);

// An object by name (the first of that name anywhere) or by "a/b" path (its path from its scene root
// ends with it at a name boundary: "ui_root/btn_ok" finds "VxGui/ui_root/btn_ok"; "/VxGui/..." must be
// the whole path), active ones first, then inactive ones; nullptr when none.
GameObject* FindUiObject(std::string_view nameOrPath, bool* active = nullptr);

// Whether a touch at the object's centre would reach it; the screen point when it would.
UiResult CheckTouchable(std::string_view nameOrPath, Vector2* point = nullptr);

// Press, release and click now, without the hit test and without frames (as the left mouse button).
UiResult SendClick(GameObject* obj);

// Types text into the selected text input this frame (the next Step reads it); NoSelectedInput when
// none is selected.
UiResult QueueText(Engine& engine, std::string_view text);

// Queues a touch that goes down and up at the object's centre, for a caller that runs the frames
// itself (the headless host's input scripts): the click lands in the second frame from now.
UiResult QueueClick(Engine& engine, std::string_view name);

class UiDriver {
public:
    explicit UiDriver(Engine& engine, float frameTime = 1.0f / 60.0f) : engine_(engine), dt_(frameTime) {}

    // Down in one frame, up in the next.
    UiResult Click(std::string_view name);
    // Down (one frame, then held) or up (one frame).
    UiResult Press(std::string_view name, bool down);
    // Down, held for `frames` frames in all, then up in one more.
    UiResult Hold(std::string_view name, int frames);
    // Down, moved by delta pixels, up: three frames.
    UiResult Drag(std::string_view name, Vector2 delta);
    // Into the selected text input, in one frame.
    UiResult TypeText(std::string_view text);
    UiResult SendClick(GameObject* obj) { return ui::SendClick(obj); }
    std::string Dump(UiDumpOptions options = {}) const { return UiDump(options); }

private:
    struct Held {
        int finger;
        Vector2 point;
    };
    void Frame();
    int NextFinger();

    Engine& engine_;
    float dt_;
    std::map<std::string, Held, std::less<>> held_;
    int nextFinger_ = 1;
};

}  // namespace engine::ui
