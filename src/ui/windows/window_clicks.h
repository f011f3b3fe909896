#pragma once
// Click and press bindings from a control to a member of the window (or cell) that owns it. The owner
// is held by handle, so a click that arrives after the owner is gone does nothing; a missing control
// binds nothing.
#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/events.h"

template <class W>
void VxBindClick(W* owner, engine::GameObject* control, void (W::*handler)(engine::Ref<engine::GameObject>)) {
    if (!owner || !control) return;
    engine::Ref<W> self(owner);
    engine::ui::EventListener::Get(*control)->onClick.Add(
        [self, handler](engine::Ref<engine::GameObject> clicked) {
            if (W* o = self.get()) (o->*handler)(std::move(clicked));
        });
}

template <class W>
void VxBindClick(W* owner, engine::GameObject* control, void (W::*handler)()) {
    if (!owner || !control) return;
    engine::Ref<W> self(owner);
    engine::ui::EventListener::Get(*control)->onClick.Add([self, handler](engine::Ref<engine::GameObject>) {
        if (W* o = self.get()) (o->*handler)();
    });
}

// The object's whole name read as a decimal number (cells and buttons named with an id or index);
// false for none, an empty name, a sign the type cannot hold, or any other character.
template <class T>
bool VxParseName(const engine::GameObject* obj, T& out) {
    if (!obj) return false;
    const std::string& name = obj->name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), out);
    return error == std::errc() && end == name.data() + name.size() && !name.empty();
}
