// The UI event system: hit tests touches and the mouse against colliders through the event
// cameras, and dispatches press, drag, click, selection and hover events (phase 1 of the frame).
//
// Hit test: cameras with an enabled EventCamera (and an enabled Camera) on an active object, in
// descending depth; candidates are enabled box colliders on objects active in hierarchy whose layer
// is in both the camera's culling mask and its event receiver mask, with the point inside the box;
// the highest key (explicit sorting order or 0, panel depth, widget depth, creation order) wins, and
// the first camera with a hit ends the search. A collider object without a widget takes the lowest
// depth of the widgets below it (0 when there is none).
//
// Dispatch per pointer: Began sends OnPress(true) to the hit object and moves the selection to it
// (OnSelect(false) to the old one, then OnSelect(true)); Moved sends OnDrag(delta in pixels) to the
// pressed object (and OnDragOut / OnDragOver when the pointer leaves or re-enters it); Ended sends
// OnPress(false), then OnClick when the pointer is still over the object and has moved at most 40
// pixels from where it went down. Canceled releases without a click. Touch ids are the finger ids;
// the mouse buttons are -1, -2 and -3 (left, right, middle).
//
// Decisions:
// - A point outside the clip area of its collider's panel does not hit it (rows scrolled out of a
//   clipped list are not clickable). Alpha does not matter: an invisible widget with a collider
//   still blocks.
// - When touches are present the mouse is ignored for that frame, since the first finger also
//   drives mouse button 0; hover follows the mouse only while no touch has been seen since the last
//   mouse press.
// - Typed text (Input::inputString) goes to the selected text input in phase 1.
// - The hover test runs when the mouse moved, the screen size changed or the scene changed since the
//   last one (objects created, destroyed, (de)activated, enabled or disabled, re-parented,
//   re-layered, and box colliders, event cameras or their parents moved, turned or scaled:
//   World::SceneChangeStamp); a widget's, collider's, camera's or panel's field written directly
//   counts from the next such change or mouse move. hoverTests() counts the tests run.
// - Cameras and colliders come from the world's live lists, so inactive objects cost nothing.
// - The system is an Engine subsystem, added on first use (a Root, an EventCamera or the test
//   driver asks for it) or by InstallUi; it also owns the Overlay the OnOverlay hooks draw on.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/present/camera.h"
#include "engine/ui/overlay.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class EventCamera : public MonoBehaviour {
    ENGINE_COMPONENT(EventCamera, MonoBehaviour)
    ENGINE_FIELDS(EventCamera, (eventReceiverMask))

public:
    int eventReceiverMask = -1;  // every layer

    Camera* camera() const { return GetComponent<Camera>(); }
    // Takes events now: enabled, active, with an enabled camera.
    bool isUsable() const;
    // Both the camera's culling mask and the event mask include the layer.
    bool TakesLayer(int layer) const;

    void Awake() override;

protected:
    bool DecidesHits() const override { return true; }
};

class EventSystem : public Subsystem {
public:
    static constexpr float kClickSlopPixels = 40.0f;

    EventSystem();
    ~EventSystem() override;

    // The running Engine's system (added when missing); nullptr without an Engine.
    static EventSystem* Current();

    // ---- static facade (no-ops without an Engine) ----
    // While off, UI events are ignored (Input is unaffected); held presses are released, without a
    // click, in the next phase 1.
    static void SetInputEnabled(bool enabled);
    static bool inputEnabled();
    // The pointer being dispatched (fingers >= 0; mouse -1, -2, -3).
    static int currentTouchId();
    // Its position in screen pixels.
    static Vector2 currentTouchPosition();
    // For drivers that dispatch events themselves (SendClick).
    static void SetCurrentTouch(int id, Vector2 position);
    // The world point of the last hit.
    static Vector3 lastHitPoint();
    static GameObject* hoveredObject();
    // Hover tests run so far (a test is one raycast of the resting or moving mouse).
    static std::uint64_t hoverTests();
    // The object pressed by the current pointer, else by any pointer.
    static GameObject* pressedObject();
    static GameObject* selectedObject();
    // Moves the selection (OnSelect(false) to the old object, OnSelect(true) to the new one).
    static void SetSelectedObject(GameObject* obj);
    // The object that would be hit at a screen point, or nullptr.
    static GameObject* Raycast(Vector2 screenPosition);
    // The usable event cameras, deepest first.
    static std::vector<EventCamera*> EventCameras();
    // The overlay of the current frame's OnOverlay hooks (nullptr without an Engine).
    static Overlay* overlay();
    // Feeds typed text to the selected input now (as phase 1 does with Input::inputString).
    static bool TypeText(std::string_view text);

    // The screen pixel at which obj's collider centre is seen by the first event camera that takes
    // its layer; false when no camera takes it.
    static bool ScreenPointOf(const GameObject& obj, Vector2& out);
    // The world point under a screen point as seen by the first event camera that takes obj's layer.
    static bool ScreenToWorld(const GameObject& obj, Vector2 screen, Vector3& world);

    // ---- subsystem hooks ----
    void OnInput() override;
    void OnEndOfFrame() override;
    void OnShutdown() override;
    std::string name() const override { return "ui.events"; }

    // Per-instance forms used by the facade.
    GameObject* RaycastNow(Vector2 screenPosition);
    void SelectNow(GameObject* obj);
    void Attach(Engine& engine);

private:
    struct Pointer {
        int id = 0;
        Ref<GameObject> pressed;
        bool over = true;  // the pointer is over the pressed object
        Vector2 pressPosition{};
        Vector2 lastPosition{};
    };

    void ProcessPointer(int id, TouchPhase phase, Vector2 position);
    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position, bool allowClick);
    void UpdateHover(Vector2 position);
    void ReleaseAll();
    void FeedText(std::string_view text);

    Engine* engine_ = nullptr;
    bool inputEnabled_ = true;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> hovered_;
    Ref<GameObject> selected_;
    int currentTouchId_ = -1;
    Vector2 currentPosition_{};
    Vector3 lastHit_{};
    bool touchSeen_ = false;
    // The last hover test: skipped while the mouse, the scene (World::SceneChangeStamp) and the
    // screen size stay as they were.
    bool hoverFresh_ = false;
    Vector2 hoverPosition_{};
    std::uint64_t hoverStamp_ = 0;
    std::uint64_t hoverTests_ = 0;
    Vector2 hoverScreen_{};
    Overlay overlay_;
};

// Adds the UI subsystem to an Engine (idempotent).
EventSystem& InstallUi(Engine& engine);

}  // namespace engine::ui
