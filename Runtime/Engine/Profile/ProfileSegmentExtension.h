/*
 * Sets a segment's owning profile through a segment pointer that may be null.
 */
#pragma once

#include "Runtime/Engine/Profile/ProfileSegment.h"

namespace Quorvik::Engine {

class ProfileSegmentExtension {
public:
    static void ExtUser(ProfileSegment* segment, ProfileUser<void>* user) {
        if (segment) segment->user = user;
    }
};

}  // namespace Quorvik::Engine
