#pragma once
// VxBodyStore: one kept body per message kind, read over in place each time its kind arrives, so a
// message that comes again at about the same size (mail lists, rankings, inventories) is decoded
// without allocating. One store per receiving connection; not shared between threads.
//
// Decisions:
// - A kept body still in use when its kind arrives again (an operation that dispatches in turn) is
//   left alone: the nested message is read into a body of its own.
// - A kept body keeps the storage of the largest message of its kind seen so far; a packet is at
//   most 64 KB, so that stays bounded.
// - A read that fails leaves the kept body half read; it is never handed out so, and the next read
//   overwrites every field.
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class VxPacketReader;

class VxBodyStore {
public:
    // Reads a Body from the reader into the kept body of its kind, then calls use(const Body&).
    template <class Body, class Use>
    void ReadAndUse(VxPacketReader& reader, Use&& use) {
        Slot<Body>& slot = SlotOf<Body>();
        if (slot.m_inUse) {
            const Body body(reader);
            use(body);
            return;
        }
        const InUse guard(slot);
        slot.m_body.Read(reader);
        use(std::as_const(slot.m_body));
    }

    // The number of kinds that have a kept body.
    std::size_t KeptKinds() const {
        std::size_t n = 0;
        for (const auto& slot : m_slots) n += slot ? 1 : 0;
        return n;
    }

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
        bool m_inUse = false;
    };
    template <class Body>
    struct Slot : SlotBase {
        Body m_body;
    };
    struct InUse {
        explicit InUse(SlotBase& slot) : m_slot(slot) { m_slot.m_inUse = true; }
        ~InUse() { m_slot.m_inUse = false; }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
        SlotBase& m_slot;
    };

    // A dense number per body type, taken on its first use in the process.
    static std::size_t NextIndex() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class Body>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    template <class Body>
    Slot<Body>& SlotOf() {
        const std::size_t index = IndexOf<Body>();
        if (index >= m_slots.size()) m_slots.resize(index + 1);
        std::unique_ptr<SlotBase>& slot = m_slots[index];
        if (!slot) slot = std::make_unique<Slot<Body>>();
        return static_cast<Slot<Body>&>(*slot);
    }

    std::vector<std::unique_ptr<SlotBase>> m_slots;
};
