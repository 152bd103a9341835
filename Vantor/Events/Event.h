#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Vantor/Async/FaultReport.h"
#include "Vantor/Events/EventHandle.h"

namespace Vantor {

// A list of handlers called in subscription order.
//
// Subscribing and unsubscribing are safe from any thread: the handler list is copied on write
// and the new list swapped in under a short lock. Raising belongs to the main thread and walks
// the list that was current when it started: handlers added meanwhile wait for the next raise;
// ones removed meanwhile that have not run yet are skipped (so are all of them once the event
// itself is destroyed or cleared). A handler that throws is reported (FaultReport) and the next
// one still runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept : entries_(other.Take()) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            auto taken = other.Take();
            std::lock_guard lock(lock_);
            entries_ = std::move(taken);
        }
        return *this;
    }
    ~Event() { Clear(); }

    // An empty handler is not added (invalid handle).
    EventHandle Add(Handler handler) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>(EventHandle::Next(), std::move(handler));
        const EventHandle handle = entry->handle;
        std::lock_guard lock(lock_);
        auto next = std::make_shared<List>(*entries_);
        next->push_back(std::move(entry));
        entries_ = std::move(next);
        return handle;
    }
    // False when `handle` is not subscribed here.
    bool Remove(EventHandle handle) {
        std::lock_guard lock(lock_);
        const auto it = std::find_if(entries_->begin(), entries_->end(), [&](const auto& e) { return e->handle == handle; });
        if (it == entries_->end()) return false;
        (*it)->removed = true;
        auto next = std::make_shared<List>();
        next->reserve(entries_->size() - 1);
        for (const auto& entry : *entries_) {
            if (entry->handle != handle) next->push_back(entry);
        }
        entries_ = std::move(next);
        return true;
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }
    bool operator-=(EventHandle handle) { return Remove(handle); }

    void Raise(const Args&... args) const {
        // The snapshot keeps each entry (and its handler) alive, even if removed while it runs.
        const std::shared_ptr<const List> snapshot = Snapshot();
        for (const auto& entry : *snapshot) {
            if (entry->removed) continue;
            try {
                entry->handler(args...);
            } catch (...) {
                FaultReport::Current("event handler");
            }
        }
    }

    std::size_t Count() const { return Snapshot()->size(); }
    void Clear() {
        const auto taken = Take();
        for (const auto& entry : *taken) entry->removed = true;
    }

private:
    struct Entry {
        Entry(EventHandle handle, Handler handler) : handle(handle), handler(std::move(handler)) {}
        EventHandle handle;
        Handler handler;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(lock_);
        return entries_;
    }
    std::shared_ptr<const List> Take() {
        std::lock_guard lock(lock_);
        return std::exchange(entries_, Empty());
    }
    static std::shared_ptr<const List> Empty() {
        static const std::shared_ptr<const List> empty = std::make_shared<const List>();
        return empty;
    }

    mutable std::mutex lock_;
    std::shared_ptr<const List> entries_ = Empty();
};

}  // namespace Vantor
