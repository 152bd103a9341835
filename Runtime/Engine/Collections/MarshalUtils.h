#pragma once

#include <span>
#include <vector>

namespace Quorvik::Engine {

// A growable list's storage handed out without copying.
class MarshalUtils {
public:
    // The list's items in its own storage, cut to its count; empty with null data for a missing list.
    template <typename T>
    static std::span<T> AsArray(std::vector<T>* list) {
        if (list == nullptr) {
            return {};
        }
        return std::span<T>(list->data(), list->size());
    }
};

}  // namespace Quorvik::Engine
