#pragma once

namespace Quorvik::Engine {

// Marks types whose one-time class initialisation runs at start-up (the JSON record base, the
// JSON value converters). In C++ the initialisation is a registered function per type name,
// listed in StaticTypes.
class IStaticInitialize {
public:
    virtual ~IStaticInitialize() = default;
};

}  // namespace Quorvik::Engine
