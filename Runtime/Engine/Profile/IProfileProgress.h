#pragma once

#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// The player's progress as analytics reads it.
class IProfileProgress {
public:
    virtual ~IProfileProgress() = default;
    virtual std::string Identity() const = 0;
    virtual std::string Category() const = 0;
    virtual int32_t Number() const = 0;
    virtual std::string Info() const = 0;
};

}  // namespace Quorvik::Engine
