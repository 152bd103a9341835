#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// A place in a tree as the child indices from its root, so that a copied component can find
// in its own tree what the original referred to in the original's.
class TransformPath {
public:
    // False (and an empty path) when target is not root or below it.
    static bool PathOf(const Vantor::Transform* root, const Vantor::Transform* target, std::vector<int32_t>& path) {
        path.clear();
        for (const Vantor::Transform* at = target; at != nullptr; at = at->parent()) {
            if (at == root) {
                std::vector<int32_t> reversed(path.rbegin(), path.rend());
                path = std::move(reversed);
                return true;
            }
            path.push_back(at->GetSiblingIndex());
        }
        path.clear();
        return false;
    }
    // The transform at that path below root; null when the tree has no such place.
    static Vantor::Transform* AtPath(Vantor::Transform* root, const std::vector<int32_t>& path) {
        Vantor::Transform* at = root;
        for (int32_t index : path) {
            if (at == nullptr || index < 0 || index >= at->childCount()) return nullptr;
            at = at->GetChild(index);
        }
        return at;
    }
};

}  // namespace Quorvik::Engine
