#pragma once

#include "Runtime/Engine/Native/NativePluginInert.h"

namespace Quorvik::Engine {

// A native variant that reaches no native code in this build (launch entry SharpToObjcLaunch).
class NativePluginObjc final : public NativePluginInert {
public:
    using NativePluginInert::NativePluginInert;
};

}  // namespace Quorvik::Engine
