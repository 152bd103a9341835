/*
 * Gives a profile segment its default steps: load and unload succeed at once, and the update and
 * progress steps only check that the calling profile is the owner.
 */
#include "Runtime/Engine/Profile/ProfileSegment.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

namespace Quorvik::Engine {

void ProfileSegment::Load(Callback callback) {
    // An override must report too, now or later, since the profile's own load result is joined
    // from these answers.
    if (callback) callback(true);
}

void ProfileSegment::Unload(Callback callback) {
    if (callback) callback(true);
}

void ProfileSegment::Update(ProfileUser<void>* profile, TimeSpan, TimeSpan, bool) { CheckOwner(profile); }

void ProfileSegment::Progress(ProfileUser<void>* profile, std::vector<ProfileProgress>&, TimeSpan, bool) {
    CheckOwner(profile);
}

bool ProfileSegment::CheckOwner(const ProfileUser<void>* profile) const {
    if (profile == user) return true;
    auto text = [](const ProfileUser<void>* owner) { return owner ? "<" + owner->UserId() + ">" : std::string("null"); };
    if (auto* log = Dev::Log())
        log->Error(*this, StringExtension::ExtFormat("Check logic loading profiles {0} != {1}", {text(user), text(profile)}));
    // A mismatch is logged and nothing more: the base steps ignore this result.
    return false;
}

}  // namespace Quorvik::Engine
