#pragma once
// VxRowWidgets: the widget look-ups and writes every list row element does on its own row object:
// children found by name anywhere below the row, inactive ones included. A missing widget is skipped,
// so a row template without an optional widget still draws the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class VxRowWidgets {
public:
    static engine::GameObject* Find(engine::GameObject* root, std::string_view name);
    static engine::ui::Label* Label(engine::GameObject* root, std::string_view name);
    static engine::ui::Sprite* Sprite(engine::GameObject* root, std::string_view name);
    // The label's text with markup on (texts of the game's own formats).
    static void SetText(engine::GameObject* root, std::string_view name, std::string text);
    // The label's text with markup off: what another player typed shows exactly as typed.
    static void SetPlainText(engine::GameObject* root, std::string_view name, std::string text);
    static void SetActive(engine::GameObject* root, std::string_view name, bool active);
    static void SetSprite(engine::GameObject* root, std::string_view name, std::string spriteName);
    // A user's portrait sprite from the user's item code list: the icon of the avatar icon entry
    // (VxUserIconRows); a list too short for it, or a code without an item row, leaves it as it was.
    static void SetUserIcon(engine::GameObject* root, std::string_view name,
                            const std::vector<std::uint32_t>& codes);
    // Fill of a filled sprite, clamped to 0..1 (a bar with nothing to reach is full).
    static void SetFill(engine::GameObject* root, std::string_view name, double owned, double required);
    // Star objects "spr_star_1" .. "spr_star_5": above 4 only the last shows; otherwise the first
    // `level` show.
    static void SetStars(engine::GameObject* root, int level);
    // A clone of the template attached under parent; none, logged with the owner's name, when there is
    // no parent or the template does not load.
    static engine::GameObject* AddClone(engine::GameObject* parent, std::string_view path,
                                        std::string_view owner);
    // Text of a label, "" when missing (for the rows' own checks and their tests).
    static std::string TextOf(engine::GameObject* root, std::string_view name);

    static constexpr int STAR_COUNT = 5;
};
