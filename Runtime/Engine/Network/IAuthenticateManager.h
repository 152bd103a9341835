/*
 * Defines the contract between code that needs a signed-in player and the manager that performs
 * the sign-in. Callers use the static methods, which look up an IInterface under Name and forward
 * to it, and the answer comes back through the callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// The sign-in facade: the launcher manager registered under "IAuthenticateManager".
class IAuthenticateManager {
public:
    static constexpr const char* Name = "IAuthenticateManager";

    enum class Provider : int32_t { Guest = 0, Facebook = 1, GameCenter = 2, GooglePlay = 3, Apple = 4, Google = 5 };
    // A player's identity: (uid, name).
    using User = std::pair<std::string, std::string>;
    using Callback = std::function<void(bool ok, const User& user)>;

    class IInterface {
    public:
        virtual ~IInterface() = default;
        // LoginManager stores the callback's user as the new identity when ok is true, and ignores
        // it when ok is false.
        virtual void SignInUser(bool automatic, const User& user, Provider provider, Callback callback) = 0;
        virtual void SignOutUser() = 0;
    };

    // Without a manager: false with the identity given.
    static void SignInUser(bool automatic, const User& user, Provider provider, Callback callback);
    static void SignOutUser();
};

template <>
struct EnumNames<IAuthenticateManager::Provider> {
    using T = IAuthenticateManager::Provider;
    static constexpr bool Flags = false;
    // LoginManager writes these names into its login record, so renaming one affects records that
    // are already stored.
    static constexpr EnumMember<T> Members[] = {{T::Guest, "Guest"},           {T::Facebook, "Facebook"},
                                                {T::GameCenter, "GameCenter"}, {T::GooglePlay, "GooglePlay"},
                                                {T::Apple, "Apple"},           {T::Google, "Google"}};
};

}  // namespace Quorvik::Engine
