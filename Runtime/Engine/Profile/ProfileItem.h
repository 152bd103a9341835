#pragma once

namespace Quorvik::Engine {

class ProfileSegment;

// The base of every item a profile segment holds; it records the one segment it belongs to.
class ProfileItem {
public:
    virtual ~ProfileItem() = default;

    ProfileSegment* segment = nullptr;

    ProfileSegment* Segment() const { return segment; }
    template <typename T>
    bool TrySegment(T*& value) const {
        value = dynamic_cast<T*>(segment);
        return value != nullptr;
    }
};

}  // namespace Quorvik::Engine
