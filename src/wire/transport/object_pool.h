#pragma once
// VxLockedQueue and VxObjectPool: the thread-safe queue and object pool of the network transport.
// The main thread takes pooled objects and the socket threads give them back, so every operation
// runs under the queue's own lock. Pooled objects implement VxPoolable.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class VxPoolable {
public:
    virtual ~VxPoolable() = default;
    // Called by Get before the object is handed out.
    virtual void Reset() = 0;
    // Called by Put before the object is queued again.
    virtual void Release() = 0;
};

template <class T>
class VxLockedQueue {
public:
    void Enqueue(T item) {
        std::lock_guard lock(m_lock);
        m_items.push_back(std::move(item));
    }
    // False when empty.
    bool TryDequeue(T& out) {
        std::lock_guard lock(m_lock);
        if (m_items.empty()) return false;
        out = std::move(m_items.front());
        m_items.pop_front();
        return true;
    }
    // Takes every queued item, oldest first.
    std::vector<T> DequeueAll() {
        std::lock_guard lock(m_lock);
        std::vector<T> all(std::make_move_iterator(m_items.begin()), std::make_move_iterator(m_items.end()));
        m_items.clear();
        return all;
    }
    std::size_t Count() const {
        std::lock_guard lock(m_lock);
        return m_items.size();
    }

private:
    mutable std::mutex m_lock;
    std::deque<T> m_items;
};

// No upper bound on the number of pooled objects.
template <class T>
class VxObjectPool {
public:
    // Creates n objects with their default constructor and queues them.
    void Preallocate(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) m_queue.Enqueue(std::make_unique<T>());
    }
    // The oldest queued object, or a new one when none is queued; Reset before it is returned.
    std::unique_ptr<T> Get() {
        std::unique_ptr<T> item;
        if (!m_queue.TryDequeue(item)) item = std::make_unique<T>();
        item->Reset();
        return item;
    }
    // A null is ignored.
    void Put(std::unique_ptr<T> item) {
        if (!item) return;
        item->Release();
        m_queue.Enqueue(std::move(item));
    }
    std::size_t Count() const { return m_queue.Count(); }

private:
    VxLockedQueue<std::unique_ptr<T>> m_queue;
};
