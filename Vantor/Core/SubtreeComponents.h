// The components below an object, gathered once and kept while its subtree stays as it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Object.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

namespace Vantor {

// What GetComponentsInChildren<T>(true) finds on a root, as handles, for passes that run over
// the same tree again and again: the list is gathered again only once the root's subtree stamp
// has moved on. Keeps the lists of the last `Slots` roots asked for. A change below an object
// renews the stamps of all its ancestors at once, so a list is known by its root and its stamp;
// an object made where a destroyed one was starts with a stamp never given before.
template <class T, std::size_t Slots = 1>
class SubtreeComponents {
public:
    using List = std::vector<Ref<T>>;

    SubtreeComponents() = default;
    // A copy starts empty: the lists belong to the trees the original was asked about.
    SubtreeComponents(const SubtreeComponents&) {}
    SubtreeComponents& operator=(const SubtreeComponents&) { return *this; }

    // Shared, so that a caller whose listeners change the tree keeps walking the list it took.
    std::shared_ptr<const List> Of(const SceneObject* root) {
        const uint64_t stamp = root->subtreeStamp();
        for (const Slot& slot : slots_)
            if (slot.root == root && slot.stamp == stamp) return slot.list;
        auto list = std::make_shared<List>();
        for (T* component : root->template GetComponentsInChildren<T>(true)) list->emplace_back(component);
        Slot& slot = slots_[next_];
        next_ = (next_ + 1) % Slots;
        slot = {root, stamp, std::move(list)};
        return slot.list;
    }
    void Clear() {
        slots_ = {};
        next_ = 0;
    }

private:
    struct Slot {
        const SceneObject* root = nullptr;
        uint64_t stamp = 0;
        std::shared_ptr<const List> list;
    };
    std::array<Slot, Slots> slots_{};
    std::size_t next_ = 0;
};

}  // namespace Vantor
