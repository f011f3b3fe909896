#include "engine/ui/event_system.h"

#include <algorithm>
#include <climits>

#include "engine/hot_path.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/present/physics.h"
#include "engine/ui/controls.h"
#include "engine/utf8.h"

namespace engine::ui {

// ---- helpers from events.h ------------------------------------------------------------------------

namespace detail {

void ReportCallbackFailure(const std::exception* e) {
    if (e)
        Log::Exception(*e, "ui callback");
    else
        Log::Error("ui callback: unknown exception");
}

bool HandlerEnabled(const Component& c) {
    if (c.IsPendingDestroy() || !c.attached()) return false;
    if (const auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.gameObject().activeInHierarchy();
}

void InvokeHandler(Component& c, std::string_view what, const std::function<void()>& fn) {
    if (World* world = World::Current()) {
        world->Invoke(&c, what, fn);
        return;
    }
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, what);
    }
}

}  // namespace detail

EventListener* EventListener::Get(GameObject& obj) {
    if (EventListener* l = obj.GetComponent<EventListener>()) return l;
    return obj.AddComponent<EventListener>();
}

void Overlay::Label(engine::Rect rect, std::string_view text, Alignment alignment, Color color,
                    int fontSize) {
    labels_.push_back({rect, std::string(text), alignment, color, fontSize});
}

// ---- EventCamera ----------------------------------------------------------------------------------

bool EventCamera::isUsable() const {
    if (!isActiveAndEnabled() || IsPendingDestroy()) return false;
    const Camera* cam = camera();
    return cam && cam->enabled();
}

bool EventCamera::TakesLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    const Camera* cam = camera();
    if (!cam) return false;
    const int bit = 1 << layer;
    return (cam->cullingMask & bit) != 0 && (eventReceiverMask & bit) != 0;
}

void EventCamera::Awake() {
    EventSystem::Current();
}

// ---- hit test -------------------------------------------------------------------------------------

namespace {

struct HitKey {
    Widget::OrderKey order;
};

Widget::OrderKey HitOrderOf(GameObject& obj) {
    if (Widget* w = obj.GetComponent<Widget>()) {
        Widget::OrderKey key = w->orderKey();
        key.creation = obj.creationIndex();
        return key;
    }
    Widget::OrderKey key;
    if (const Panel* p = Panel::Find(obj)) {
        key.sortingOrder = p->effectiveSortingOrder();
        key.panelDepth = p->depth;
    }
    int lowest = INT_MAX;
    for (Widget* w : obj.GetComponentsInChildren<Widget>()) lowest = std::min(lowest, w->depth);
    key.depth = lowest == INT_MAX ? 0 : lowest;
    key.creation = obj.creationIndex();
    return key;
}

bool ColliderContains(const BoxCollider& box, Vector3 world) {
    const Vector3 local = box.transform().InverseTransformPoint(world);
    const Vector3 half = box.size * 0.5f;
    const Vector3 d = local - box.center;
    return std::abs(d.x) <= std::abs(half.x) && std::abs(d.y) <= std::abs(half.y);
}

bool PixelRectContains(const Camera& cam, Vector2 p) {
    const engine::Rect r = cam.pixelRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace

std::vector<EventCamera*> EventSystem::EventCameras() {
    std::vector<EventCamera*> cams;
    World* world = World::Current();
    if (!world) return cams;
    for (EventCamera* ec : world->Live<EventCamera>())
        if (ec->isUsable()) cams.push_back(ec);
    std::stable_sort(cams.begin(), cams.end(),
                     [](EventCamera* a, EventCamera* b) { return a->camera()->depth > b->camera()->depth; });
    return cams;
}

GameObject* EventSystem::RaycastNow(Vector2 screen) {
    const std::vector<EventCamera*> cams = EventCameras();
    if (cams.empty()) return nullptr;
    std::vector<BoxCollider*> colliders;
    World::Current()->Live<BoxCollider>().CopyTo(colliders);
    for (EventCamera* ec : cams) {
        const Camera& cam = *ec->camera();
        if (!PixelRectContains(cam, screen)) continue;
        const Vector3 world = cam.ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
        const unsigned layers = static_cast<unsigned>(cam.cullingMask & ec->eventReceiverMask);  // TakesLayer
        GameObject* best = nullptr;
        Widget::OrderKey bestKey;
        for (BoxCollider* box : colliders) {
            if (!box->enabled()) continue;
            GameObject& obj = box->gameObject();
            const int layer = obj.layer();
            if (layer < 0 || layer > 31 || ((layers >> layer) & 1u) == 0) continue;
            if (Widget* w = obj.GetComponent<Widget>(); w && w->autoResizeCollider) w->ResizeCollider();
            if (!ColliderContains(*box, world)) continue;
            if (const Panel* p = Panel::Find(obj); p && !p->IsVisible(world)) continue;
            const Widget::OrderKey key = HitOrderOf(obj);
            if (!best || bestKey < key) {
                best = &obj;
                bestKey = key;
            }
        }
        if (best) {
            lastHit_ = world;
            return best;
        }
    }
    return nullptr;
}

bool EventSystem::ScreenPointOf(const GameObject& obj, Vector2& out) {
    const BoxCollider* box = obj.GetComponent<BoxCollider>();
    Vector3 world = obj.transform().position();
    if (box) {
        if (Widget* w = obj.GetComponent<Widget>(); w && w->autoResizeCollider) w->ResizeCollider();
        world = obj.transform().TransformPoint(box->center);
    } else if (const Widget* w = obj.GetComponent<Widget>()) {
        world = w->worldCenter();
    }
    for (EventCamera* ec : EventCameras()) {
        if (!ec->TakesLayer(obj.layer())) continue;
        const Vector3 s = ec->camera()->WorldToScreenPoint(world);
        out = Vector2(s.x, s.y);
        return true;
    }
    return false;
}

bool EventSystem::ScreenToWorld(const GameObject& obj, Vector2 screen, Vector3& world) {
    for (EventCamera* ec : EventCameras()) {
        if (!ec->TakesLayer(obj.layer())) continue;
        world = ec->camera()->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
        return true;
    }
    return false;
}

// ---- the system -----------------------------------------------------------------------------------

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() {
    if (engine_ && engine_->overlay() == &overlay_) engine_->SetOverlay(nullptr);
}

void EventSystem::Attach(Engine& engine) {
    engine_ = &engine;
    engine.SetOverlay(&overlay_);
}

EventSystem& InstallUi(Engine& engine) {
    if (EventSystem* existing = engine.GetSubsystem<EventSystem>()) return *existing;
    EventSystem& sys = engine.AddSubsystem(std::make_unique<EventSystem>());
    sys.Attach(engine);
    return sys;
}

EventSystem* EventSystem::Current() {
    Engine* engine = Engine::Instance();
    return engine ? &InstallUi(*engine) : nullptr;
}

void EventSystem::SetInputEnabled(bool enabled) {
    if (EventSystem* s = Current()) s->inputEnabled_ = enabled;
}
bool EventSystem::inputEnabled() {
    EventSystem* s = Current();
    return s ? s->inputEnabled_ : true;
}
int EventSystem::currentTouchId() {
    EventSystem* s = Current();
    return s ? s->currentTouchId_ : -1;
}
Vector2 EventSystem::currentTouchPosition() {
    EventSystem* s = Current();
    return s ? s->currentPosition_ : Vector2{};
}
void EventSystem::SetCurrentTouch(int id, Vector2 position) {
    if (EventSystem* s = Current()) {
        s->currentTouchId_ = id;
        s->currentPosition_ = position;
    }
}
Vector3 EventSystem::lastHitPoint() {
    EventSystem* s = Current();
    return s ? s->lastHit_ : Vector3{};
}
std::uint64_t EventSystem::hoverTests() {
    EventSystem* s = Current();
    return s ? s->hoverTests_ : 0;
}

GameObject* EventSystem::hoveredObject() {
    EventSystem* s = Current();
    return s ? s->hovered_.get() : nullptr;
}
GameObject* EventSystem::pressedObject() {
    EventSystem* s = Current();
    if (!s) return nullptr;
    auto it = s->pointers_.find(s->currentTouchId_);
    if (it != s->pointers_.end() && it->second.pressed) return it->second.pressed.get();
    for (auto& [id, p] : s->pointers_)
        if (p.pressed) return p.pressed.get();
    return nullptr;
}
GameObject* EventSystem::selectedObject() {
    EventSystem* s = Current();
    return s ? s->selected_.get() : nullptr;
}
void EventSystem::SetSelectedObject(GameObject* obj) {
    if (EventSystem* s = Current()) s->SelectNow(obj);
}
GameObject* EventSystem::Raycast(Vector2 screenPosition) {
    EventSystem* s = Current();
    return s ? s->RaycastNow(screenPosition) : nullptr;
}
Overlay* EventSystem::overlay() {
    EventSystem* s = Current();
    return s ? &s->overlay_ : nullptr;
}
bool EventSystem::TypeText(std::string_view text) {
    EventSystem* s = Current();
    if (!s || !s->selected_ || !s->selected_->GetComponent<TextInput>()) return false;
    s->FeedText(text);
    return true;
}

void EventSystem::SelectNow(GameObject* obj) {
    GameObject* old = selected_.get();
    if (old == obj) return;
    selected_ = Ref<GameObject>(obj);
    if (old) SendToHandlers<ISelectHandler>(*old, "OnSelect", [](ISelectHandler& h) { h.OnSelect(false); });
    // The old object's handler may have moved the selection on; only then is the new one told.
    if (obj && selected_.get() == obj)
        SendToHandlers<ISelectHandler>(*obj, "OnSelect", [](ISelectHandler& h) { h.OnSelect(true); });
}

void EventSystem::Press(Pointer& p, Vector2 position) {
    GameObject* hit = RaycastNow(position);
    p.pressed = Ref<GameObject>(hit);
    p.over = true;
    p.pressPosition = position;
    p.lastPosition = position;
    if (hit) SendToHandlers<IPressHandler>(*hit, "OnPress", [](IPressHandler& h) { h.OnPress(true); });
    if (p.id >= -1 && selected_.get() != hit) SelectNow(hit);
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    if (position.Equals(p.lastPosition)) return;
    const Vector2 delta = position - p.lastPosition;
    p.lastPosition = position;
    GameObject* pressed = p.pressed.get();
    if (!pressed) return;
    SendToHandlers<IDragHandler>(*pressed, "OnDrag", [delta](IDragHandler& h) { h.OnDrag(delta); });
    pressed = p.pressed.get();
    if (!pressed) return;
    const bool over = RaycastNow(position) == pressed;
    if (over != p.over) {
        p.over = over;
        if (over)
            SendToHandlers<IDragOverHandler>(*pressed, "OnDragOver",
                                             [](IDragOverHandler& h) { h.OnDragOver(); });
        else
            SendToHandlers<IDragOverHandler>(*pressed, "OnDragOut",
                                             [](IDragOverHandler& h) { h.OnDragOut(); });
    }
}

void EventSystem::Release(Pointer& p, Vector2 position, bool allowClick) {
    GameObject* pressed = p.pressed.get();
    p.pressed.reset();
    if (!pressed) return;
    SendToHandlers<IPressHandler>(*pressed, "OnPress", [](IPressHandler& h) { h.OnPress(false); });
    if (!allowClick) return;
    if ((position - p.pressPosition).magnitude() > kClickSlopPixels) return;
    if (RaycastNow(position) != pressed) return;
    SendToHandlers<IClickHandler>(*pressed, "OnClick", [](IClickHandler& h) { h.OnClick(); });
}

void EventSystem::ProcessPointer(int id, TouchPhase phase, Vector2 position) {
    currentTouchId_ = id;
    currentPosition_ = position;
    auto it = pointers_.find(id);
    switch (phase) {
        case TouchPhase::Began: {
            if (it != pointers_.end()) Release(it->second, it->second.lastPosition, false);
            Pointer& p = pointers_[id];
            p.id = id;
            Press(p, position);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (it != pointers_.end()) Move(it->second, position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it != pointers_.end()) {
                Move(it->second, position);
                Release(it->second, position, phase == TouchPhase::Ended);
                pointers_.erase(id);
            }
            break;
    }
}

void EventSystem::UpdateHover(Vector2 position) {
    GameObject* now = RaycastNow(position);
    GameObject* old = hovered_.get();
    if (now == old) return;
    hovered_ = Ref<GameObject>(now);
    if (old) SendToHandlers<IHoverHandler>(*old, "OnHover", [](IHoverHandler& h) { h.OnHover(false); });
    if (now) SendToHandlers<IHoverHandler>(*now, "OnHover", [](IHoverHandler& h) { h.OnHover(true); });
}

void EventSystem::ReleaseAll() {
    std::map<int, Pointer> held;
    held.swap(pointers_);
    for (auto& [id, p] : held) {
        currentTouchId_ = id;
        Release(p, p.lastPosition, false);
    }
    if (GameObject* old = hovered_.get()) {
        hovered_.reset();
        SendToHandlers<IHoverHandler>(*old, "OnHover", [](IHoverHandler& h) { h.OnHover(false); });
    }
}

void EventSystem::FeedText(std::string_view text) {
    GameObject* obj = selected_.get();
    if (!obj || text.empty()) return;
    TextInput* input = obj->GetComponent<TextInput>();
    if (!input || !input->isActiveAndEnabled()) return;
    input->Type(text);
}

ENGINE_HOT_PATH void EventSystem::OnInput() {
    if (!inputEnabled_) {
        hoverFresh_ = false;
        ReleaseAll();
        return;
    }
    // The engine's input, read directly: the same state the Input facade answers from.
    Engine* engine = Engine::Instance();
    if (!engine) return;
    const InputSystem& in = engine->input();
    const int touchCount = in.touchCount();
    if (touchCount > 0) {
        hoverFresh_ = false;
        touchSeen_ = true;
        for (int i = 0; i < touchCount; ++i) {
            const Touch t = in.GetTouch(i);
            ProcessPointer(t.fingerId, t.phase, t.position);
        }
    } else {
        const Vector2 mouse(in.mousePosition());
        for (int b = 0; b < 3; ++b) {
            const int id = -1 - b;
            if (in.GetMouseButtonDown(b)) {
                touchSeen_ = false;
                ProcessPointer(id, TouchPhase::Began, mouse);
            } else if (in.GetMouseButton(b)) {
                ProcessPointer(id, TouchPhase::Moved, mouse);
            }
            if (in.GetMouseButtonUp(b)) ProcessPointer(id, TouchPhase::Ended, mouse);
        }
        if (!touchSeen_ && pointers_.empty()) {
            // Hits change only when the pointer moves or the scene does.
            const std::uint64_t stamp = World::SceneChangeStamp();
            const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
            if (!hoverFresh_ || !mouse.Equals(hoverPosition_) || stamp != hoverStamp_ ||
                !screen.Equals(hoverScreen_)) {
                hoverFresh_ = true;
                hoverPosition_ = mouse;
                hoverStamp_ = stamp;
                hoverScreen_ = screen;
                ++hoverTests_;
                UpdateHover(mouse);
            }
        } else {
            hoverFresh_ = false;
        }
    }
    if (!in.inputString().empty()) {
        const std::string typed = in.inputString();  // a handler may type more
        FeedText(typed);
    }
    if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter)) {
        if (GameObject* obj = selected_.get()) {
            if (TextInput* input = obj->GetComponent<TextInput>(); input && input->isActiveAndEnabled())
                input->Submit();
        }
    }
}

ENGINE_HOT_PATH void EventSystem::OnEndOfFrame() {
    overlay_.Clear();
}

void EventSystem::OnShutdown() {
    pointers_.clear();
    hovered_.reset();
    selected_.reset();
    if (engine_ && engine_->overlay() == &overlay_) engine_->SetOverlay(nullptr);
}

}  // namespace engine::ui
