#pragma once

namespace QX::Utilities::Time {

// The SDK's time-source contract; it has no operations of its own.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;
};

class RealTimeSource : public ITimeSource {};
class DebugTimeSource : public ITimeSource {};

}  // namespace QX::Utilities::Time
