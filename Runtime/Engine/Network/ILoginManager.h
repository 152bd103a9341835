#pragma once

#include <functional>

#include "Runtime/Engine/Network/IAuthenticateManager.h"

namespace Quorvik::Engine {

// The login facade: who the player is before the profile is prepared.
class ILoginManager {
public:
    static constexpr const char* Name = "ILoginManager";

    using User = IAuthenticateManager::User;
    using Callback = std::function<void(bool ok, const User& user)>;

    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void LoginAutomatic(Callback callback) = 0;
        virtual void Logout() = 0;
    };

    // Without a manager nothing happens and the callback is not called.
    static void LoginSilent(Callback callback);
    static void Logout();
};

}  // namespace Quorvik::Engine
