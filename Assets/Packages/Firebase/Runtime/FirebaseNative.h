#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Third {

// The small native bridge of the Firebase integration ("QKFirebaseManager").
class FirebaseNative {
public:
    static inline const std::string Name = "QKFirebaseManager";

    // Tells the native side the analytics debug mode ("state" with "1" or "0").
    static void Debug(bool enabled);
    // The native side's description ("info").
    static std::string Info();
    static std::shared_ptr<Quorvik::Engine::INative> NativeManager();
};

}  // namespace Quorvik::Third
