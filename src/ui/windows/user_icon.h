#pragma once
// VxUserIcon and VxUserSpriteIcon: a user's portrait drawn from two items of the user's item code
// list, the avatar ring (entry 4, the frame) and the avatar icon (entry 5). VxUserIcon draws them as
// textures, VxUserSpriteIcon as sprites of the atlas. Both are placed in templates; either widget may
// be absent.
//
// Decisions:
// - A list too short to hold an entry, or a code without an item row, leaves that widget as it was.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/sprite.h"

class VxItemData;

// The rows of the ring and icon entries of an item code list; none where the entry or its row is
// missing.
struct VxUserIconRows {
    static constexpr std::size_t RING_ENTRY = 4;
    static constexpr std::size_t ICON_ENTRY = 5;
    const VxItemData* ring = nullptr;
    const VxItemData* icon = nullptr;
    static VxUserIconRows From(std::span<const std::int32_t> codes);
};

class VxUserIcon : public VxBehaviour {
    ENGINE_COMPONENT(VxUserIcon, VxBehaviour)
    ENGINE_FIELDS(VxUserIcon, (m_texIconRing)(m_texIcon))

public:
    // The ring and icon textures through the resource manager's icon cache.
    void SetUserData(std::span<const std::int32_t> codes);
    void SetUserData(const std::vector<std::uint32_t>& codes);

    engine::Ref<engine::ui::Texture> m_texIconRing;
    engine::Ref<engine::ui::Texture> m_texIcon;
};

class VxUserSpriteIcon : public VxBehaviour {
    ENGINE_COMPONENT(VxUserSpriteIcon, VxBehaviour)
    ENGINE_FIELDS(VxUserSpriteIcon, (m_sprIconRing)(m_sprIcon))

public:
    // Each sprite takes its row's icon name.
    void SetUserData(std::span<const std::int32_t> codes);
    void SetUserData(const std::vector<std::uint32_t>& codes);
    // The player's own icon: the item codes of the current character's equipment preset; without a
    // character or preset the icon stays as it was.
    void SetCurrentPresetData();

    engine::Ref<engine::ui::Sprite> m_sprIconRing;
    engine::Ref<engine::ui::Sprite> m_sprIcon;
};
