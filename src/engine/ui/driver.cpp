#include "engine/ui/driver.h"

#include <cstdio>
#include <vector>

#include "engine/present/physics.h"
#include "engine/ui/ui.h"

namespace engine::ui {
namespace {

std::string Number(float v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string Describe(const GameObject& obj) {
    return "'" + obj.name() + "'";
}

bool HasEnabledCollider(const GameObject& obj) {
    for (const Collider* c : obj.GetComponents<Collider>())
        if (c->enabled()) return true;
    return false;
}

std::string WidgetToken(const char* kind, const Widget& w, const std::string& extra) {
    std::string s = std::string(kind) + "(depth=" + std::to_string(w.depth) + extra;
    if (!w.isVisible()) s += " hidden";
    return s + ")";
}

std::string ComponentToken(Component& c) {
    const GameObject& obj = c.gameObject();
    if (auto* root = dynamic_cast<Root*>(&c))
        return "Root(height=" + std::to_string(root->activeHeight()) + ")";
    if (auto* ec = dynamic_cast<EventCamera*>(&c)) {
        const Camera* cam = ec->camera();
        std::string s = "EventCamera(depth=" + (cam ? Number(cam->depth) : std::string("none"));
        if (ec->eventReceiverMask == 0) s += " no events";
        if (!ec->isUsable()) s += " off";
        return s + ")";
    }
    if (auto* p = dynamic_cast<Panel*>(&c)) {
        std::string s = "Panel(depth=" + std::to_string(p->depth);
        if (p->useSortingOrder) s += " sort=" + std::to_string(p->sortingOrder);
        if (p->alpha() != 1) s += " alpha=" + Number(p->alpha());
        if (p->clips()) {
            const engine::Rect r = p->finalClipRect();
            s += " clip=" + Number(r.width) + "x" + Number(r.height);
        }
        return s + ")";
    }
    if (auto* l = dynamic_cast<Label*>(&c)) return WidgetToken("Label", *l, "") + " " + Quoted(l->text);
    if (auto* sp = dynamic_cast<Sprite*>(&c)) {
        std::string extra = " sprite=" + (sp->spriteName.empty() ? std::string("none") : sp->spriteName);
        if (!sp->isValid()) extra += " invalid";
        if (sp->fillAmount() < 1) extra += " fill=" + Number(sp->fillAmount());
        return WidgetToken("Sprite", *sp, extra);
    }
    if (auto* t = dynamic_cast<Texture*>(&c)) {
        std::string name = "none";
        if (t->mainTexture)
            name = t->mainTexture->name().empty() ? std::string("unnamed") : t->mainTexture->name();
        return WidgetToken("Texture", *t, " texture=" + name);
    }
    if (auto* w = dynamic_cast<Widget*>(&c)) return WidgetToken("Widget", *w, "");
    if (auto* b = dynamic_cast<Button*>(&c)) {
        std::string s = std::string("Button(") + (b->isEnabled() ? "enabled" : "disabled");
        if (b->IsPressed()) s += " pressed";
        if (!HasEnabledCollider(obj)) s += " blocked";
        return s + ")";
    }
    if (auto* t = dynamic_cast<Toggle*>(&c)) {
        std::string s = std::string("Toggle(") + (t->value() ? "on" : "off");
        if (t->group != 0) s += " group=" + std::to_string(t->group);
        return s + ")";
    }
    if (auto* s = dynamic_cast<Slider*>(&c)) return "Slider(value=" + Number(s->value()) + ")";
    if (auto* in = dynamic_cast<TextInput*>(&c)) {
        return "Input(" + Quoted(in->value()) + (in->isSelected() ? " selected" : "") + ")";
    }
    return {};
}

void DumpObject(GameObject& obj, int depth, const UiDumpOptions& options, std::string& out) {
    if (obj.IsPendingDestroy()) return;
    const bool active = obj.activeInHierarchy();
    if (!active && !options.inactive) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    // A root prints its whole path, so the dump's lines spell the paths a click names.
    out += depth == 0 ? ObjectPath(obj) : obj.name();
    if (!obj.activeSelf()) out += " (inactive)";
    for (std::size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.GetComponentAt(i);
        if (!c || c->IsPendingDestroy()) continue;
        const std::string token = ComponentToken(*c);
        if (!token.empty()) out += " " + token;
    }
    out += '\n';
    for (Transform* child : obj.transform().children())
        DumpObject(child->gameObject(), depth + 1, options, out);
}

std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> all;
    if (World* world = World::Current()) {
        for (const auto* roots : {&world->SceneRoots(), &world->KeptRoots()})
            for (GameObject* root : *roots) root->CollectSubtree(all, true);
    }
    return all;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const UiResult& r) {
    os << ToString(r.failure);
    if (!r.message.empty()) os << ": " << r.message;
    return os;
}

std::string ObjectPath(const GameObject& obj) {
    std::string path = obj.name();
    for (const GameObject* p = engine::detail::ParentObject(obj); p; p = engine::detail::ParentObject(*p))
        path = p->name() + "/" + path;
    return path;
}

std::string UiDump(UiDumpOptions options) {
    std::string out;
    bool any = false;
    for (GameObject* obj : AllObjects()) {
        if (!obj->GetComponent<Root>() || obj->IsPendingDestroy()) continue;
        const GameObject* parent = engine::detail::ParentObject(*obj);
        if (parent && Root::Find(*parent)) continue;  // printed with the outer root
        if (!obj->activeInHierarchy() && !options.inactive) continue;
        DumpObject(*obj, 0, options, out);
        any = true;
    }
    if (!any) out += "(no ui root)\n";
    if (Overlay* overlay = EventSystem::overlay()) {
        for (const Overlay::Entry& e : overlay->labels()) {
            out += "overlay " + Quoted(e.text) + " at (" + Number(e.rect.x) + ", " + Number(e.rect.y) + ", " +
                   Number(e.rect.width) + ", " + Number(e.rect.height) + ")\n";
        }
    }
    return out;
}

GameObject* FindUiObject(std::string_view nameOrPath, bool* active) {
    if (nameOrPath.empty()) return nullptr;
    if (GameObject* found = GameObject::Find(nameOrPath)) {
        if (active) *active = true;
        return found;
    }
    // A path names its place: the object's path from its scene root ends with it at a name boundary
    // (with a leading '/', is it), never an object of the same last name elsewhere.
    const bool anchored = nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    const auto placed = [&](const GameObject& obj) {
        if (slash == std::string_view::npos && !anchored) return true;
        const std::string path = ObjectPath(obj);
        if (path == nameOrPath) return true;
        return !anchored && path.size() > nameOrPath.size() &&
               path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
               path[path.size() - nameOrPath.size() - 1] == '/';
    };
    for (GameObject* obj : AllObjects()) {
        if (obj->IsPendingDestroy() || obj->name() != last || !placed(*obj)) continue;
        if (active) *active = obj->activeInHierarchy();
        return obj;
    }
    return nullptr;
}

UiResult CheckTouchable(std::string_view nameOrPath, Vector2* point) {
    bool active = false;
    GameObject* obj = FindUiObject(nameOrPath, &active);
    const std::string name = "'" + std::string(nameOrPath) + "'";
    if (!obj) return {UiFailure::NotFound, name + " is not found"};
    if (!active) return {UiFailure::Inactive, name + " is inactive"};
    if (!EventSystem::inputEnabled()) return {UiFailure::InputOff, "UI input is switched off"};
    const BoxCollider* box = obj->GetComponent<BoxCollider>();
    if (!box || !box->enabled()) return {UiFailure::ColliderOff, name + " has no enabled collider"};
    Vector2 p;
    if (!EventSystem::ScreenPointOf(*obj, p)) {
        return {UiFailure::NoEventCamera, "no event camera takes the layer of " + name};
    }
    GameObject* hit = EventSystem::Raycast(p);
    if (!hit) {
        return {UiFailure::Missed, "nothing is hit at the centre of " + name + " (" + Number(p.x) + ", " +
                                       Number(p.y) + "): outside the camera or the clip area"};
    }
    if (hit != obj) return {UiFailure::Covered, name + " is covered by " + Describe(*hit)};
    if (point) *point = p;
    return {};
}

UiResult SendClick(GameObject* obj) {
    if (!obj) return {UiFailure::NotFound, "no object"};
    const Ref<GameObject> keep(obj);
    EventSystem::SetCurrentTouch(-1, Vector2());
    SendToHandlers<IPressHandler>(*obj, "OnPress", [](IPressHandler& h) { h.OnPress(true); });
    if (keep) SendToHandlers<IPressHandler>(*obj, "OnPress", [](IPressHandler& h) { h.OnPress(false); });
    if (keep) SendToHandlers<IClickHandler>(*obj, "OnClick", [](IClickHandler& h) { h.OnClick(); });
    return {};
}

UiResult QueueClick(Engine& engine, std::string_view name) {
    Vector2 p;
    UiResult r = CheckTouchable(name, &p);
    if (!r) return r;
    // A finger that ends in the frame it began reads Began then, and Ended in the next frame.
    engine.input().InjectTouch(0, TouchPhase::Began, p);
    engine.input().InjectTouch(0, TouchPhase::Ended, p);
    return r;
}

// ---- UiDriver -------------------------------------------------------------------------------------

void UiDriver::Frame() {
    engine_.Step(dt_);
}

int UiDriver::NextFinger() {
    return nextFinger_++ % 8 + 1;
}

UiResult UiDriver::Click(std::string_view name) {
    UiResult r = QueueClick(engine_, name);
    if (!r) return r;
    Frame();
    Frame();
    return r;
}

UiResult UiDriver::Press(std::string_view name, bool down) {
    auto it = held_.find(name);
    if (!down) {
        if (it == held_.end()) return {UiFailure::NotPressed, "'" + std::string(name) + "' is not held"};
        const Held h = it->second;
        held_.erase(it);
        engine_.input().InjectTouch(h.finger, TouchPhase::Ended, h.point);
        Frame();
        return {};
    }
    if (it != held_.end()) return {};
    Vector2 p;
    UiResult r = CheckTouchable(name, &p);
    if (!r) return r;
    const int finger = NextFinger();
    held_.emplace(std::string(name), Held{finger, p});
    engine_.input().InjectTouch(finger, TouchPhase::Began, p);
    Frame();
    return r;
}

UiResult UiDriver::Hold(std::string_view name, int frames) {
    Vector2 p;
    UiResult r = CheckTouchable(name, &p);
    if (!r) return r;
    engine_.input().InjectTouch(0, TouchPhase::Began, p);
    for (int i = 0; i < std::max(1, frames); ++i) Frame();
    engine_.input().InjectTouch(0, TouchPhase::Ended, p);
    Frame();
    return r;
}

UiResult UiDriver::Drag(std::string_view name, Vector2 delta) {
    Vector2 p;
    UiResult r = CheckTouchable(name, &p);
    if (!r) return r;
    engine_.input().InjectTouch(0, TouchPhase::Began, p);
    Frame();
    engine_.input().InjectTouch(0, TouchPhase::Moved, p + delta);
    Frame();
    engine_.input().InjectTouch(0, TouchPhase::Ended, p + delta);
    Frame();
    return r;
}

UiResult QueueText(Engine& engine, std::string_view text) {
    GameObject* selected = EventSystem::selectedObject();
    if (!selected || !selected->GetComponent<TextInput>())
        return {UiFailure::NoSelectedInput, "no text input is selected"};
    engine.input().InjectText(std::string(text));
    return {};
}

UiResult UiDriver::TypeText(std::string_view text) {
    UiResult r = QueueText(engine_, text);
    if (r) Frame();
    return r;
}

}  // namespace engine::ui
