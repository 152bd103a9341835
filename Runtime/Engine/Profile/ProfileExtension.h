/*
 * Forwards calls to a profile through a pointer that may be null, so callers can chain steps
 * without a check of their own.
 */
#pragma once

#include "Runtime/Engine/Profile/ProfileUser.h"

namespace Quorvik::Engine {

// Null-safe forms of the profile operations: a missing profile answers at once or false.
class ProfileExtension {
public:
    static void ExtLoad(ProfileUser<>* profile, ProfileUser<>::Callback callback) {
        if (profile) return profile->Load(std::move(callback));
        if (callback) callback();
    }
    static void ExtUnload(ProfileUser<>* profile, ProfileUser<>::Callback callback) {
        if (profile) return profile->Unload(std::move(callback));
        if (callback) callback();
    }
    template <typename T>
    static bool ExtTrySegment(const ProfileUser<>* profile, T*& value) {
        // Cleared first, so a null profile leaves no stale pointer with the caller.
        value = nullptr;
        return profile && profile->TrySegment(value);
    }
    template <typename T>
    static bool ExtTryExternal(const ProfileUser<>* profile, T& value) {
        // On a miss the value stays untouched, so a default set by the caller survives.
        return profile && profile->TryExternal(value);
    }
    // Null answers true here, as does a profile on which Init has not run yet.
    static bool ExtIsNullOrDamage(const ProfileUser<>* profile) { return ProfileUser<>::IsNullOrDamage(profile); }
    static bool ExtIsNullOrError(const ProfileUser<>* profile) { return ProfileUser<>::IsNullOrError(profile); }
};

}  // namespace Quorvik::Engine
