#pragma once

namespace Quorvik::Engine {

// Marks the root or segment that carries a profile's promotions.
class IProfilePromo {
public:
    virtual ~IProfilePromo() = default;
};

}  // namespace Quorvik::Engine
