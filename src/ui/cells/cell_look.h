#pragma once
// VxCellLook: what every item cell draws the same way: the tier sprites, the icon (as a sprite name or
// as a texture with the silhouette material), tier colours, the have/need count, the owned amount of a
// code, the cell's own click and the item information window a tap opens. Widgets are found by child
// name below the cell (VxRowWidgets), so a template without an optional widget still draws the rest.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"

class VxItemData;

class VxCellLook {
public:
    static constexpr std::string_view ICON_MATERIAL = "material/vx_icon";
    static constexpr std::string_view SKILL_ICON_MATERIAL = "material/vx_icon_skill_3";
    static constexpr std::string_view SILHOUETTE_KEYWORD = "SILHOUETTE_ON";
    static constexpr std::string_view GRAYSCALE_KEYWORD = "GLAYSCALE_ON";
    static constexpr int GRADE_TEXT = 54;

    // The gradation sprite of the row's tier on `tierSprite`, the glow sprite on `glowSprite` (either
    // name may be empty), and the icon name as the sprite name of `iconSprite`.
    static void SetTierSprites(engine::GameObject* root, const VxItemData& row, std::string_view tierSprite,
                               std::string_view glowSprite, std::string_view iconSprite);
    // The tier colour on `colorSprite`, the tier name on `tierName` and the grade text on `grade` (each
    // name may be empty).
    static void SetTierInfo(engine::GameObject* root, const VxItemData& row, std::string_view colorSprite,
                            std::string_view tierName, std::string_view grade);
    // The colour of a widget (sprite or label).
    static void SetColor(engine::GameObject* root, std::string_view name, const engine::Color& color);
    static engine::Color ColorOf(engine::GameObject* root, std::string_view name);
    // The icon texture "texture/icon/{0}" of the row's icon name through the icon cache.
    static void SetIconTexture(engine::GameObject* root, std::string_view name, const VxItemData& row);
    // Gives the texture widget its own copy of `material` (once) and switches the silhouette keyword.
    static void SetIconMaterial(engine::GameObject* root, std::string_view name,
                                std::string_view material = ICON_MATERIAL);
    static void SetSilhouette(engine::GameObject* root, std::string_view name, bool on);
    static bool IsSilhouette(engine::GameObject* root, std::string_view name);
    // "[ff0000]{0:n0}/{1:n0}" while have < need, else "[00ff00]{0:n0}/{1:n0}".
    static std::string HaveNeedText(std::int64_t have, std::int64_t need);
    // Green (0, 1, 0, 1) when have >= need, else red (1, 0, 0, 1).
    static engine::Color HaveNeedColor(double have, double need);
    // General text 54 with the row's grade number.
    static std::string GradeText(const VxItemData& row);
    // The first owned item of the code's confirmed amount; 0 without one.
    static double FirstOwnedAmount(std::int32_t code);
    static bool IsOwned(std::int32_t code);
    // The summed confirmed amount of the current character's items of the code; 0 without one.
    static double OwnedAmount(std::int32_t code);
    // Replaces the object's click handler (one handler per object).
    static void SetClick(engine::GameObject* obj, std::function<void()> onClick);
    // Opens (or reuses) the item information window and shows the row in it.
    static void OpenItemInfo(const VxItemData& row);
    // The ITEM row of a code or a name; none (and a log line naming the cell) when the tables lack it.
    static const VxItemData* RowByCode(std::int32_t code, std::string_view cell);
    static const VxItemData* RowByName(const std::string& name, std::string_view cell);
    // The row's stack limit marks a stackable item (above 1, or -1 for no limit).
    static bool IsStackable(const VxItemData& row);
};
