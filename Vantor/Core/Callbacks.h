#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vantor {

// A list of callbacks; Invoke works on a snapshot, so callbacks may add or remove others.
template <class... Args>
class Callbacks {
public:
    using Callback = std::function<void(Args...)>;
    uint64_t Add(Callback callback) {
        uint64_t id = next_++;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    void Remove(uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e.callback) e.callback(args...);
    }
    std::size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        uint64_t id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    uint64_t next_ = 1;
};

}  // namespace Vantor
