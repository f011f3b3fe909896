#pragma once
// The single draws of a draw answer: each gained entry repeated as many times as its amount says, each
// copy with amount 1, at most MAX_DRAWS in all (far above the 50 of the largest pack), so an oversized
// amount from the server can neither exhaust memory nor stall the frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wire/messages/records.h"

struct VxGambleDraws {
    static constexpr std::size_t MAX_DRAWS = 1000;

    static std::vector<VxGainedItemInfo> Expand(const std::vector<VxGainedItemInfo>& entries) {
        std::vector<VxGainedItemInfo> out;
        for (const VxGainedItemInfo& entry : entries)
            for (std::int64_t i = 0; i < entry.m_amount && out.size() < MAX_DRAWS; ++i) {
                VxGainedItemInfo single;
                single.m_uniqueId = entry.m_uniqueId;
                single.m_itemCode = entry.m_itemCode;
                single.m_amount = 1;
                out.push_back(single);
            }
        return out;
    }
};
