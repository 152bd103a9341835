#pragma once

#include <functional>

#include "Runtime/Engine/Network/IAuthenticateManager.h"

namespace Quorvik::Engine {

// The profile facade: prepares the profile of a signed-in identity.
class IProfileManager {
public:
    static constexpr const char* Name = "IProfileManager";

    using User = IAuthenticateManager::User;
    using Done = std::function<void(const User& user)>;

    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void PrepareAutomatic(const User& user, Done done) = 0;
    };

    // Through the launcher's ProfileManager; nothing without one.
    static void PrepareAutomatic(const User& user, Done done);
};

}  // namespace Quorvik::Engine
