#include "engine/input.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/hot_path.h"
#include "engine/log.h"

namespace engine {

// ---- injection ------------------------------------------------------------------------------------

void InputSystem::InjectKey(KeyCode key, bool down) {
    Event e(Event::Kind::Key);
    e.code = static_cast<int>(key);
    e.down = down;
    queue_.push_back(std::move(e));
}

void InputSystem::InjectMouseButton(int button, bool down) {
    if (button < 0 || button > 2) {
        Log::Warning("InjectMouseButton: button " + std::to_string(button) + " is not 0, 1 or 2; ignored");
        return;
    }
    Event e(Event::Kind::MouseButton);
    e.code = button;
    e.down = down;
    queue_.push_back(std::move(e));
}

void InputSystem::InjectMousePosition(Vector2 position) {
    Event e(Event::Kind::MousePosition);
    e.position = position;
    queue_.push_back(std::move(e));
}

void InputSystem::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    if (phase == TouchPhase::Stationary) return;  // stationary is what a frame without events reads
    Event e(Event::Kind::Touch);
    e.code = fingerId;
    e.phase = phase;
    e.position = position;
    queue_.push_back(std::move(e));
}

void InputSystem::InjectText(std::string text) {
    Event e(Event::Kind::Text);
    e.text = std::move(text);
    queue_.push_back(std::move(e));
}

void InputSystem::ReleaseAll() {
    queue_.clear();
    queue_.push_back(Event(Event::Kind::ReleaseAll));
}

// ---- the frame ------------------------------------------------------------------------------------

void InputSystem::SetMouseButton(int button, bool down) {
    auto b = static_cast<std::size_t>(button);
    if (down && !mouseHeld_[b]) {
        mouseHeld_[b] = true;
        mouseDown_[b] = true;
    } else if (!down && mouseHeld_[b]) {
        mouseHeld_[b] = false;
        mouseUp_[b] = true;
    }
}

void InputSystem::ApplyTouch(const Event& e, std::vector<Event>& carry, std::set<int>& deferred) {
    if (deferred.count(e.code)) {
        carry.push_back(e);
        return;
    }
    auto it = fingers_.find(e.code);
    if (e.phase == TouchPhase::Began) {
        if (it != fingers_.end()) {
            if (it->second.endedThisFrame) {
                // Lifted and pressed again in one frame: the new press waits for the next frame.
                deferred.insert(e.code);
                carry.push_back(e);
                return;
            }
            // Already down: read as a move.
            Event moved = e;
            moved.phase = TouchPhase::Moved;
            ApplyTouch(moved, carry, deferred);
            return;
        }
        Finger f;
        f.id = e.code;
        f.position = e.position;
        f.phase = TouchPhase::Began;
        f.beganThisFrame = true;
        f.order = nextFingerOrder_++;
        bool othersDown = false;
        for (auto& [id, other] : fingers_)
            if (other.reported && !other.endedThisFrame) othersDown = true;
        f.reported = multiTouch_ || !othersDown;
        fingers_[e.code] = f;
        if (f.reported && primaryFinger_ < 0 && !othersDown) {
            primaryFinger_ = e.code;
            SetMouseButton(0, true);
            mousePosition_ = e.position;
        }
        return;
    }
    if (it == fingers_.end() || it->second.endedThisFrame) return;  // a finger that is not down
    Finger& f = it->second;
    if (e.phase == TouchPhase::Moved) {
        f.delta += e.position - f.position;
        f.position = e.position;
        if (f.phase != TouchPhase::Began) f.phase = TouchPhase::Moved;
        if (e.code == primaryFinger_) mousePosition_ = e.position;
        return;
    }
    // Ended or Canceled.
    if (f.beganThisFrame) {
        deferred.insert(e.code);
        carry.push_back(e);
        return;
    }
    f.delta += e.position - f.position;
    f.position = e.position;
    f.phase = e.phase;
    f.endedThisFrame = true;
    if (e.code == primaryFinger_) {
        mousePosition_ = e.position;
        SetMouseButton(0, false);
        primaryFinger_ = -1;
    }
}

ENGINE_HOT_PATH void InputSystem::ApplyPending(float unscaledDt) {
    frameDt_ = unscaledDt;
    keysDown_.clear();
    keysUp_.clear();
    for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
    inputString_.clear();
    if (queue_.empty() && fingers_.empty()) {
        touches_.clear();  // nothing was injected and no finger is down: a quiet frame
        return;
    }
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->second.endedThisFrame) {
            it = fingers_.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.delta = Vector2::zero;
        it->second.beganThisFrame = false;
        ++it;
    }

    std::vector<Event> carry;
    std::set<int> deferred;
    while (!queue_.empty()) {
        Event e = std::move(queue_.front());
        queue_.pop_front();
        switch (e.kind) {
            case Event::Kind::Key: {
                auto key = static_cast<KeyCode>(e.code);
                if (e.down && !keysHeld_.count(key)) {
                    keysHeld_.insert(key);
                    keysDown_.insert(key);
                } else if (!e.down && keysHeld_.count(key)) {
                    keysHeld_.erase(key);
                    keysUp_.insert(key);
                }
                break;
            }
            case Event::Kind::MouseButton:
                SetMouseButton(e.code, e.down);
                break;
            case Event::Kind::MousePosition:
                mousePosition_ = e.position;
                break;
            case Event::Kind::Touch:
                ApplyTouch(e, carry, deferred);
                break;
            case Event::Kind::Text:
                inputString_ += e.text;
                break;
            case Event::Kind::ReleaseAll: {
                for (KeyCode k : keysHeld_) keysUp_.insert(k);
                keysHeld_.clear();
                for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
                for (auto& [id, f] : fingers_) {
                    if (f.endedThisFrame) continue;
                    f.phase = TouchPhase::Canceled;
                    f.endedThisFrame = true;
                }
                primaryFinger_ = -1;
                carry.clear();
                deferred.clear();
                break;
            }
        }
    }
    for (auto& e : carry) queue_.push_back(std::move(e));

    touches_.clear();
    std::vector<const Finger*> order;
    for (auto& [id, f] : fingers_)
        if (f.reported) order.push_back(&f);
    std::sort(order.begin(), order.end(),
              [](const Finger* a, const Finger* b) { return a->order < b->order; });
    for (const Finger* f : order) {
        Touch t;
        t.fingerId = f->id;
        t.position = f->position;
        t.rawPosition = f->position;
        t.deltaPosition = f->delta;
        t.deltaTime = frameDt_;
        t.phase = f->phase;
        touches_.push_back(t);
    }
}

// ---- state ----------------------------------------------------------------------------------------

bool InputSystem::GetKey(KeyCode key) const {
    return keysHeld_.count(key) != 0 || keysDown_.count(key) != 0;
}

bool InputSystem::anyKey() const {
    return !keysHeld_.empty() || !keysDown_.empty() || mouseHeld_[0] || mouseHeld_[1] || mouseHeld_[2] ||
           mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
}

bool InputSystem::anyKeyDown() const {
    return !keysDown_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
}

ENGINE_HOT_PATH bool InputSystem::GetMouseButton(int button) const {
    if (button < 0 || button > 2) return false;
    auto b = static_cast<std::size_t>(button);
    return mouseHeld_[b] || mouseDown_[b];
}

ENGINE_HOT_PATH bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button <= 2 && mouseDown_[static_cast<std::size_t>(button)];
}

ENGINE_HOT_PATH bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button <= 2 && mouseUp_[static_cast<std::size_t>(button)];
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= static_cast<int>(touches_.size())) return Touch{};
    return touches_[static_cast<std::size_t>(index)];
}

bool InputSystem::QueryButton(std::string_view name, ButtonQuery q) const {
    auto key = [&](KeyCode k) {
        switch (q) {
            case ButtonQuery::Held:
                return GetKey(k);
            case ButtonQuery::Down:
                return GetKeyDown(k);
            case ButtonQuery::Up:
                return GetKeyUp(k);
        }
        return false;
    };
    auto mouse = [&](int b) {
        switch (q) {
            case ButtonQuery::Held:
                return GetMouseButton(b);
            case ButtonQuery::Down:
                return GetMouseButtonDown(b);
            case ButtonQuery::Up:
                return GetMouseButtonUp(b);
        }
        return false;
    };
    if (name == "Fire1") return mouse(0) || key(KeyCode::LeftControl);
    if (name == "Fire2") return mouse(1) || key(KeyCode::LeftAlt);
    if (name == "Submit") return key(KeyCode::Return) || key(KeyCode::KeypadEnter);
    if (name == "Cancel") return key(KeyCode::Escape);
    if (warnedButtons_.insert(std::string(name)).second)
        Log::Warning("Input: no virtual button named '" + std::string(name) + "'");
    return false;
}

bool InputSystem::GetButton(std::string_view name) const {
    return QueryButton(name, ButtonQuery::Held);
}
bool InputSystem::GetButtonDown(std::string_view name) const {
    return QueryButton(name, ButtonQuery::Down);
}
bool InputSystem::GetButtonUp(std::string_view name) const {
    return QueryButton(name, ButtonQuery::Up);
}

// ---- facade ---------------------------------------------------------------------------------------

namespace {
InputSystem* Sys() {
    Engine* e = Engine::Instance();
    return e ? &e->input() : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Sys() && Sys()->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Sys() && Sys()->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Sys() && Sys()->GetKeyUp(key);
}
bool Input::anyKey() {
    return Sys() && Sys()->anyKey();
}
bool Input::anyKeyDown() {
    return Sys() && Sys()->anyKeyDown();
}
bool Input::GetMouseButton(int button) {
    return Sys() && Sys()->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return Sys() && Sys()->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Sys() && Sys()->GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
    return Sys() ? Sys()->mousePosition() : Vector3{};
}
int Input::touchCount() {
    return Sys() ? Sys()->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    return Sys() ? Sys()->GetTouch(index) : Touch{};
}
bool Input::multiTouchEnabled() {
    return Sys() ? Sys()->multiTouchEnabled() : true;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    if (Sys()) Sys()->SetMultiTouchEnabled(enabled);
}
std::string Input::inputString() {
    return Sys() ? Sys()->inputString() : std::string{};
}
bool Input::GetButton(std::string_view name) {
    return Sys() && Sys()->GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return Sys() && Sys()->GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return Sys() && Sys()->GetButtonUp(name);
}

}  // namespace engine
