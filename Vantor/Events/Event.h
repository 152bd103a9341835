#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Vantor/Async/FaultReport.h"
#include "Vantor/Events/EventHandle.h"

namespace Vantor {

// A list of handlers called in subscription order. Main thread only.
//
// Raise works on the handlers subscribed when it starts: ones added meanwhile wait for the
// next raise; ones removed meanwhile that have not run yet are skipped (so are all of them once
// the event itself is destroyed or cleared). A handler that throws is reported (FaultReport)
// and the next one still runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept : entries_(std::move(other.entries_)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            entries_ = std::move(other.entries_);
        }
        return *this;
    }
    ~Event() { Clear(); }

    // An empty handler is not added (invalid handle).
    EventHandle Add(Handler handler) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>(Entry{EventHandle::Next(), std::move(handler), false});
        entries_.push_back(entry);
        return entry->handle;
    }
    // False when `handle` is not subscribed here.
    bool Remove(EventHandle handle) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->handle == handle; });
        if (it == entries_.end()) return false;
        (*it)->removed = true;
        entries_.erase(it);
        return true;
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }
    bool operator-=(EventHandle handle) { return Remove(handle); }

    void Raise(const Args&... args) const {
        if (entries_.empty()) return;
        // The snapshot keeps each entry (and its handler) alive, even if removed while it runs.
        auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            try {
                entry->handler(args...);
            } catch (...) {
                FaultReport::Current("event handler");
            }
        }
    }

    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

private:
    struct Entry {
        EventHandle handle;
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace Vantor
