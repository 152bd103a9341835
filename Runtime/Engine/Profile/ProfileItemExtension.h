/*
 * Sets the owning segment on one item or a whole list, skipping null items; it writes only the
 * back pointer and adds nothing to the segment's collection.
 */
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Profile/ProfileItem.h"

namespace Quorvik::Engine {

class ProfileItemExtension {
public:
    static void ExtSegment(ProfileItem* item, ProfileSegment* segment) {
        if (item) item->segment = segment;
    }
    template <typename T>
    static void ExtSegment(const std::vector<std::shared_ptr<T>>& items, ProfileSegment* segment) {
        for (const auto& item : items) ExtSegment(item.get(), segment);
    }
};

}  // namespace Quorvik::Engine
