#pragma once
// VxPendingGrowth: what a growth request changed on the client before its answer. The enchant page
// steps the item's growth count and the material amounts locally and then sets both copies to the
// stepped values as it sends; it first hands the item and each material here, which keeps their
// figures as the server last confirmed them. A refusal puts those figures back (both copies), so the
// client never shows or computes stats from growth the server does not have; an acceptance forgets
// them, the server's pushes carrying the new figures.
//
// Decisions:
// - One request at a time: Begin forgets what an earlier, unanswered request kept.
// - The kept objects are shared handles, so an item the server removed in between is restored
//   harmlessly on its own detached object.
// - Restore answers only for the item the answer names; another unique id changes nothing.
#include <cstdint>
#include <memory>
#include <vector>

class VxItemInfo;

class VxPendingGrowth {
public:
    // Keeps the item's confirmed growth count; forgets any earlier request.
    void Begin(std::shared_ptr<VxItemInfo> item);
    // Keeps the material's confirmed amount (once per material; a second call keeps the first figure).
    void AddMaterial(std::shared_ptr<VxItemInfo> material);
    bool IsPending() const { return m_item != nullptr; }
    std::uint64_t ItemUid() const { return m_itemUid; }
    // The answer for itemUid refused the request: both copies of every kept figure go back to it.
    // False (and nothing changes) when nothing is kept for that item.
    bool Restore(std::uint64_t itemUid);
    void Clear();

private:
    struct Material {
        std::shared_ptr<VxItemInfo> item;
        double amount = 0.0;
    };
    std::shared_ptr<VxItemInfo> m_item;
    std::uint64_t m_itemUid = 0;
    std::int32_t m_growthCount = 0;
    std::vector<Material> m_materials;
};
