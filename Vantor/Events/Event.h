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
// Subscribing and unsubscribing are safe from any thread, under a short lock: the handler list
// changes in place, or is copied first while a raise walks it. Raising belongs to the main thread and walks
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
        auto entry = std::make_shared<Entry>(std::move(handler));
        std::lock_guard lock(lock_);
        // Numbered under the lock: adds from two threads still leave the list in handle order,
        // which Remove's search needs.
        const EventHandle handle = entry->handle = EventHandle::Next();
        Writable().push_back(std::move(entry));
        return handle;
    }
    // False when `handle` is not subscribed here.
    bool Remove(EventHandle handle) {
        std::lock_guard lock(lock_);
        // Handles grow with every add, so the list stands in handle order.
        const auto& entries = entries_->entries;
        const auto at = std::lower_bound(entries.begin(), entries.end(), handle.Id(),
                                         [](const auto& e, uint64_t id) { return e->handle.Id() < id; });
        if (at == entries.end() || (*at)->handle != handle) return false;
        (*at)->removed = true;
        const auto index = at - entries.begin();
        auto& list = Writable();
        list.erase(list.begin() + index);
        return true;
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }
    bool operator-=(EventHandle handle) { return Remove(handle); }

    void Raise(const Args&... args) const {
        // The snapshot keeps each entry (and its handler) alive, even if removed while it runs,
        // and while it is held the list is copied before any change.
        const std::shared_ptr<const List> snapshot = Hold();
        const Release release{*snapshot};
        for (const auto& entry : snapshot->entries) {
            if (entry->removed) continue;
            try {
                entry->handler(args...);
            } catch (...) {
                FaultReport::Current("event handler");
            }
        }
    }

    std::size_t Count() const {
        std::lock_guard lock(lock_);
        return entries_->entries.size();
    }
    void Clear() {
        const auto taken = Take();
        for (const auto& entry : taken->entries) entry->removed = true;
    }

private:
    struct Entry {
        explicit Entry(Handler handler) : handler(std::move(handler)) {}
        EventHandle handle;
        Handler handler;
        std::atomic<bool> removed{false};
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        // Raises walking this list now.
        mutable std::atomic<int> raising{0};
    };
    struct Release {
        const List& list;
        ~Release() { list.raising.fetch_sub(1, std::memory_order_release); }
    };

    std::shared_ptr<const List> Hold() const {
        std::lock_guard lock(lock_);
        entries_->raising.fetch_add(1, std::memory_order_relaxed);
        return entries_;
    }
    std::shared_ptr<List> Take() {
        std::lock_guard lock(lock_);
        return std::exchange(entries_, Empty());
    }
    // The entries to change, under the lock: changed in place unless a raise walks them (or
    // they are the shared empty list), so adds and removes outside a raise copy nothing.
    std::vector<std::shared_ptr<Entry>>& Writable() {
        // Acquire: a raise that let go of the list has finished reading it.
        if (entries_ == Empty() || entries_->raising.load(std::memory_order_acquire) != 0) {
            auto copy = std::make_shared<List>();
            copy->entries = entries_->entries;
            entries_ = std::move(copy);
        }
        return entries_->entries;
    }
    static const std::shared_ptr<List>& Empty() {
        static const std::shared_ptr<List> empty = std::make_shared<List>();
        return empty;
    }

    mutable std::mutex lock_;
    std::shared_ptr<List> entries_ = Empty();
};

}  // namespace Vantor
