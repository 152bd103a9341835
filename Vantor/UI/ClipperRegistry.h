#pragma once

#include <cstddef>

namespace Vantor {

// Something the interface's clipping pass calls once per canvas update.
class IClipper {
public:
    virtual ~IClipper() = default;
    virtual void PerformClipping() = 0;
};

// The clippers of the clipping pass, called in registration order. A clipper registers once
// however often it asks; one removed during the pass is not called. Main thread only.
class ClipperRegistry {
public:
    static void Register(IClipper* clipper);
    static void Unregister(IClipper* clipper);
    static bool IsRegistered(const IClipper* clipper);
    static std::size_t Count();
    // The clipping pass.
    static void Cull();
};

}  // namespace Vantor
