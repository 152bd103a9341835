/*
 * Carries the user's profile from preparation through launch, play, autosave and restart, and
 * announces the stages on static events. Preparation loads a profile, validates it, saves it and
 * only then installs it as userProfile. The play, restart and progress sequences clear
 * launchSequence first and set it again in the action built by Finished; LaunchUser does the same
 * with launchUser. Frame updates run only while both flags and launchGame are set on a loaded
 * profile. Much of the work continues in callbacks, which hold a Ref to the manager and stop when
 * it is gone.
 */
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Network/ICategoryManager.h"
#include "Runtime/Engine/Network/IDatabaseManager.h"
#include "Runtime/Engine/Network/IDeeplinkManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManagerExtension.h"
#include "Runtime/Engine/Profile/ProfileExtension.h"

namespace Quorvik::Engine {

// Each event is a function-local static, built on first use, so code that subscribes during static
// initialisation still finds it ready.
#define QUORVIK_PROFILE_EVENT(Name)            \
    ProfileManager::Event& ProfileManager::Name() { \
        static Event event;                     \
        return event;                           \
    }
QUORVIK_PROFILE_EVENT(OnPrepareUser)
QUORVIK_PROFILE_EVENT(OnErrorUser)
QUORVIK_PROFILE_EVENT(OnUpdateUser)
QUORVIK_PROFILE_EVENT(OnLoadUser)
QUORVIK_PROFILE_EVENT(OnUnloadUser)
QUORVIK_PROFILE_EVENT(OnDestroyUser)
QUORVIK_PROFILE_EVENT(OnWillPlayUser)
QUORVIK_PROFILE_EVENT(OnDidPlayUser)
QUORVIK_PROFILE_EVENT(OnWillProgressUser)
QUORVIK_PROFILE_EVENT(OnDidProgressUser)
QUORVIK_PROFILE_EVENT(OnWillRestartUser)
QUORVIK_PROFILE_EVENT(OnDidRestartUser)
#undef QUORVIK_PROFILE_EVENT

void ProfileManager::FireOnPrepareUser(ProfileUser<>* profile) { OnPrepareUser().Raise(profile); }
void ProfileManager::FireOnLoadUser(ProfileUser<>* profile) { OnLoadUser().Raise(profile); }
void ProfileManager::FireOnErrorUser(ProfileUser<>* profile) { OnErrorUser().Raise(profile); }
void ProfileManager::FireOnUnloadUser(ProfileUser<>* profile) { OnUnloadUser().Raise(profile); }
void ProfileManager::FireOnUpdateUser(ProfileUser<>* profile) { OnUpdateUser().Raise(profile); }
void ProfileManager::FireOnDestroyUser(ProfileUser<>* profile) { OnDestroyUser().Raise(profile); }
void ProfileManager::FireOnWillPlayUser(ProfileUser<>* profile) { OnWillPlayUser().Raise(profile); }
void ProfileManager::FireOnDidPlayUser(ProfileUser<>* profile) { OnDidPlayUser().Raise(profile); }
void ProfileManager::FireOnWillRestartUser(ProfileUser<>* profile) { OnWillRestartUser().Raise(profile); }
void ProfileManager::FireOnDidRestartUser(ProfileUser<>* profile) { OnDidRestartUser().Raise(profile); }
void ProfileManager::FireOnWillProgressUser(ProfileUser<>* profile) { OnWillProgressUser().Raise(profile); }
void ProfileManager::FireOnDidProgressUser(ProfileUser<>* profile) { OnDidProgressUser().Raise(profile); }

ProfileManager* ProfileManager::Live() { return GameLauncher::Manager<ProfileManager>(); }

NetworkManager* ProfileManager::Network() { return GameLauncher::Manager<NetworkManager>(); }


bool ProfileManager::IsUserLoad() const { return userProfile && userProfile->IsLoad(); }

// A loaded profile is not enough: during a launch or a sequence one of the flags is down and this
// answers false.
bool ProfileManager::IsUserPlay() const { return IsUserLoad() && launchUser && launchGame && launchSequence; }

std::string ProfileManager::UserId() const { return userProfile ? userProfile->UserId() : std::string(); }

std::string ProfileManager::UserName() const { return userProfile ? userProfile->UserName() : std::string(); }

// A null profile is passed on with an empty identifier. savesHeld is not consulted here, so the
// saves that the sequences make go through even while backups are held.
void ProfileManager::Save(const Profile& profile, std::function<void()> callback) {
    NetworkManagerExtension::ExtSaveUser(Network(), profile ? profile->UserId() : std::string(), profile, false,
                                         std::move(callback));
}

void ProfileManager::Backup() {
    // While the hold is on, a backup would store progress that its step has not yet committed. The
    // save at the end of ProgressSequence lifts it.
    if (savesHeld) {
        Message("Backup held until the progress save");
        return;
    }
    if (NetworkManager* network = Network()) network->BackupUser(UserId(), userProfile);
}

void ProfileManager::LogErrors(const Profile& profile) {
    // The validation steps call this before they know whether a profile exists, so null is
    // accepted.
    if (!profile) return;
    for (const auto& line : profile->Errors()) Warning(line);
}

// ---- launcher steps ----

void ProfileManager::AwakeManager() {
    // Created before the base step, so code reached from there already finds a profile object,
    // though not a loaded one.
    userProfile = NewUser();
    AbstractManager::AwakeManager();
}

Vantor::Routine ProfileManager::LaunchManager() {
    // The session starts before the first co_await, so it is in place whenever the base routine
    // suspends.
    SessionLaunch();
    co_await AbstractManager::LaunchManager();
}

void ProfileManager::StartManager() {
    Follow(this);
    AbstractManager::StartManager();
}

void ProfileManager::StopManager() {
    Unfollow();
    AbstractManager::StopManager();
}

void ProfileManager::UpdateManager() {
    TimeSpan delta{};
    // The profile advances only on frames where SessionDelta answers true; the base update runs
    // either way.
    if (SessionDelta(delta)) UpdateUser(delta);
    AbstractManager::UpdateManager();
}

void ProfileManager::DestroyManager() {
    // Listeners are told while the profile still exists; the unload and the release follow, so a
    // raw pointer kept from this event must be dropped during it.
    FireOnDestroyUser(userProfile.get());
    if (userProfile) userProfile->Unload(nullptr);
    userProfile.reset();
    launchUser = false;
    savesHeld = false;
    AbstractManager::DestroyManager();
}

// ---- launcher events ----

void ProfileManager::GameLauncher_OnGameDidLaunch() { SessionDidLaunch(); }

void ProfileManager::GameLauncher_OnGameWillStop() { SessionWillStop(); }

void ProfileManager::GameLauncher_OnGameBackground() {
    const DateTime now = DateGlobal::UtcNow();
    foregroundGame = false;
    // The anchor is moved to the moment of leaving, whether or not a backup follows.
    timeAnchor = now;
    // The comparison is strict: with setupAutoSave at 60, a gap of exactly 60 seconds makes no
    // backup. This timer is shared with the memory warning and the frame autosave, so a save by
    // one postpones the others.
    if (launchUser && launchSequence && Seconds(now, timeAutoSave) > setupAutoSave) {
        Backup();
        timeAutoSave = now;
    }
}

void ProfileManager::GameLauncher_OnGameMemoryWarning() {
    const DateTime now = DateGlobal::UtcNow();
    if (launchUser && launchSequence && Seconds(now, timeAutoSave) > setupAutoSave) {
        Backup();
        timeAutoSave = now;
    }
}

void ProfileManager::GameLauncher_OnGameTerminate() {
    // No interval check here, because no later frame can be counted on to save.
    if (launchUser && launchSequence) Backup();
}

void ProfileManager::GameLauncher_OnGameForeground() {
    if (SessionForeground(launchUser && launchSequence)) NetworkManagerExtension::ExtReloadUser(Network());
}

void ProfileManager::Dev_OnDebug(IDevDebug&) {}

// ---- per frame ----

bool ProfileManager::UpdateUser(TimeSpan delta) {
    const DateTime now = DateGlobal::UtcNow();
    // Until play is running the autosave timer is pushed along with the clock, so time spent
    // loading does not count and the first played frame does not save at once.
    if (!userProfile || !userProfile->IsLoad() || !launchUser || !launchGame || !launchSequence) {
        timeAutoSave = now;
        return false;
    }
    // Only the frame's own time is time played. The rest is the clock's step, taken as a launch
    // takes one: set back, it is owed and gives nothing; forward (a return from the background,
    // a clock moved on), it pays the debt first.
    userProfile->UpdateFrame(now, delta, deltaFrame);
    if (!savesHeld && Seconds(now, timeAutoSave) > setupAutoSave) {
        // Set before the save starts, so the following frames do not start another one while it is
        // under way. The callback sets it again, which makes the next interval run from
        // completion.
        timeAutoSave = now;
        Vantor::Ref<ProfileManager> self(this);
        Save(userProfile, [self] {
            if (self) self->timeAutoSave = DateGlobal::UtcNow();
        });
    }
    FireOnUpdateUser(userProfile.get());
    return true;
}

// ---- preparation and validation ----

void ProfileManager::ReplaceUser(const Profile& profile) {
    // A profile prepared over a loaded one frees it: what still reads the loaded one (the
    // tutorial's check, say) lets go on its unload first.
    if (userProfile && userProfile != profile && userProfile->IsLoad()) FireOnUnloadUser(userProfile.get());
    // When the same object comes in again no unload event is raised, since nothing is being
    // replaced.
    userProfile = profile;
}

// Prepares a profile without asking anyone: load, then create or validate, then save, install and
// announce. The load fills a separate object, so the current userProfile stays untouched until the
// save has called back.
void ProfileManager::PrepareAutomatic(const UserPair& user, IProfileManager::Done done) {
    Profile profile = NewUser();
    Vantor::Ref<ProfileManager> self(this);
    NetworkManagerExtension::ExtLoadUser(Network(), user.first, profile, true, [self, user, profile, done]() mutable {
        if (!self) return;
        self->Message("Prepare automatic begin " + user.first);
        if (!profile->IsStored()) {
            // A player who has never saved: a new profile, with nothing damaged to report or keep.
            profile = self->NewUser();
            profile->Init(user.first, user.second);
            self->Message("Prepare automatic new " + user.first);
        } else {
            // What was stored did not read cleanly: the save below keeps a copy of it.
            if (profile->HasError()) IDatabaseManager::DamageUser(user.first);
            // Validation may hand back a different object, so the variable is reassigned and the
            // save below stores the result.
            profile = self->ProgressValidate(user, profile);
            self->Message("Prepare automatic validate " + user.first);
        }
        self->Save(profile, [self, user, profile, done] {
            if (!self) return;
            self->Message("Prepare automatic complete " + user.first);
            // Installed before the event and before done, so both find the new profile through the
            // manager.
            self->ReplaceUser(profile);
            self->FireOnPrepareUser(profile.get());
            if (done) done(user);
        });
    });
}

// Loads the stored profile, then leaves the choice to ask: its first argument is true when there
// is usable progress to keep, false when a new profile is the only outcome. Nothing is saved or
// installed until the answer comes, and with no ask the preparation ends there.
void ProfileManager::PrepareInteractive(const UserPair& user, Ask ask) {
    Message("Prepare interactive prepare " + user.first);
    Profile profile = NewUser();
    Vantor::Ref<ProfileManager> self(this);
    NetworkManagerExtension::ExtLoadUser(Network(), user.first, profile, false, [self, user, profile, ask] {
        if (!self) return;
        // Shared ending for both answers. It captures by value because the answer may arrive long
        // after this callback has returned.
        auto complete = [self, user](Profile chosen, IProfileManager::Done done, const char* line) {
            self->Save(chosen, [self, user, chosen, done, line] {
                if (!self) return;
                self->Message(line + user.first);
                self->ReplaceUser(chosen);
                self->FireOnPrepareUser(chosen.get());
                if (done) done(user);
            });
        };
        const bool stored = profile->IsStored();
        // This must precede the answer, since either choice ends in a save over the stored text.
        if (stored && profile->HasError()) IDatabaseManager::DamageUser(user.first);
        if (!stored || ProfileUser<>::IsNullOrDamage(profile.get())) {
            // Nothing stored is a new player, not damage: asked the same, without the warning.
            if (stored) self->Warning("Prepare interactive damage " + user.first);
            if (!ask) return;
            // The answer's flag is ignored, as there is nothing to keep; only its done action is
            // used.
            ask(false, user, [self, user, complete](bool, IProfileManager::Done done) {
                if (!self) return;
                Profile fresh = self->NewUser();
                fresh->Init(user.first, user.second);
                complete(fresh, std::move(done), "Prepare interactive new ");
            });
            return;
        }
        self->Message("Prepare interactive check " + user.first);
        if (!ask) return;
        ask(true, user, [self, user, profile, complete](bool keep, IProfileManager::Done done) {
            if (!self) return;
            Profile chosen;
            if (keep) {
                self->Message("Prepare interactive begin " + user.first);
                chosen = self->ProgressValidate(user, profile);
                self->Message("Prepare interactive validate " + user.first);
            } else {
                // Declining to keep the progress starts a new profile under the same identifier,
                // and the save then replaces the stored one.
                self->Message("Prepare interactive clear " + user.first);
                chosen = self->NewUser();
                chosen->Init(user.first, user.second);
            }
            complete(chosen, std::move(done), "Prepare interactive complete ");
        });
    });
}

ProfileManager::Profile ProfileManager::ProgressValidate(const UserPair& user, Profile profile) {
    // Runs from the inside out: damage first, then upgrade, then repair. The upgrade therefore
    // gets a profile that passed the damage check or a new one, and the repair checks what the
    // upgrade read back.
    return ProgressRepair(user, ProgressUpgrade(user, ProgressDamage(user, std::move(profile))));
}

ProfileManager::Profile ProfileManager::ProgressDamage(const UserPair& user, Profile profile) {
    Message("Progress damage check " + user.first);
    // Null falls through to the replacement below, so the result is a profile in every case.
    if (profile && !profile->HasDamage()) return profile;
    Message("Progress damage begin " + user.first);
    LogErrors(profile);
    Profile fresh = NewUser();
    fresh->Init(user.first, user.second);
    Warning("Progress damage complete " + user.first);
    return fresh;
}

ProfileManager::Profile ProfileManager::ProgressUpgrade(const UserPair& user, Profile profile) {
    Message("Progress upgrade " + user.first);
    LogErrors(profile);
    // The upgrade is a round trip: the profile is written to raw text and read into a new object,
    // which leaves the result in the form this build writes.
    const std::optional<std::string> text = profile ? profile->ToRaw() : std::nullopt;
    // A profile that cannot be written stays as it is rather than read back from nothing.
    if (!text) return profile;
    Profile upgraded = NewUser();
    upgraded->FromRaw(text);
    return upgraded;
}

ProfileManager::Profile ProfileManager::ProgressRepair(const UserPair& user, Profile profile) {
    Message("Progress repair check " + user.first);
    // Checked again because the profile read back by the upgrade is a different object from the
    // one ProgressDamage accepted.
    if (!ProfileUser<>::IsNullOrDamage(profile.get())) {
        // Sections that did not read start from their defaults; the rest of the profile stays.
        if (profile->HasError()) LogErrors(profile);
        return profile;
    }
    Message("Progress repair begin " + user.first);
    LogErrors(profile);
    Profile fresh = NewUser();
    fresh->Init(user.first, user.second);
    Warning("Progress repair complete " + user.first);
    return fresh;
}

// ---- launch and sequences ----

bool ProfileManager::CheckLaunch(const Profile& profile) {
    // Load errors alone do not stop the launch: the sections that failed run on their defaults,
    // and a restart would only read the same text again.
    if (!ProfileUser<>::IsNullOrDamage(profile.get())) return true;
    // The profile can be null here, so listeners to the error event must accept that.
    FireOnErrorUser(profile.get());
    NetworkManager::ErrorUser();
    return false;
}

// Unloads the current profile, reads it again from the store, sets its category, loads it and
// launches it, each step starting in the callback of the one before. CheckLaunch stands between
// them; when it fails the chain stops without calling back, both flags stay down and frame updates
// remain idle.
void ProfileManager::LaunchUser(LaunchCallback callback) {
    launchUser = false;
    // This shared pointer keeps one profile alive through the whole chain, even if userProfile is
    // replaced meanwhile.
    Profile profile = userProfile;
    FireOnUnloadUser(profile.get());
    Vantor::Ref<ProfileManager> self(this);
    ProfileExtension::ExtUnload(profile.get(), [self, profile, callback] {
        if (!self) return;
        NetworkManagerExtension::ExtLoadUser(Network(), profile ? profile->UserId() : std::string(), profile, false,
                                             [self, profile, callback] {
            // The check comes before ModeCategory because that call dereferences the profile,
            // which may be null.
            if (!self || !self->CheckLaunch(profile)) return;
            ICategoryManager::Category([self, profile, callback](const std::string& category) {
                if (!self) return;
                profile->ModeCategory(category);
                if (!self->CheckLaunch(profile)) return;
                ProfileExtension::ExtLoad(profile.get(), [self, profile, callback] {
                    if (!self) return;
                    profile->Launch(DateGlobal::UtcNow());
                    self->FireOnLoadUser(profile.get());
                    if (!self->CheckLaunch(profile)) return;
                    // The link handler can outlive the profile; a weak pointer lets the profile be
                    // freed and turns late links into no action.
                    std::weak_ptr<ProfileUser<>> weak = profile;
                    IDeeplinkManager::NotifyLink([weak](const Uri& uri) {
                        if (auto live = weak.lock()) live->Promotion(uri);
                    });
                    if (!callback) return;
                    callback(profile.get(), [self, profile](Final final) {
                        if (!self) return;
                        // Time away is settled before launchUser goes up, so the first frame
                        // update works on a profile that already includes it.
                        profile->Offline(DateGlobal::UtcNow());
                        self->launchUser = true;
                        if (final) final();
                    });
                });
            });
        });
    });
}

// Builds the action that ends a sequence. Calling it raises the given event, sets launchSequence
// and then runs the final action, so the event's listeners run before play resumes and the final
// action after.
ProfileManager::Done ProfileManager::Finished(Profile profile, void (ProfileManager::*fire)(ProfileUser<>*)) {
    Vantor::Ref<ProfileManager> self(this);
    return [self, profile, fire](Final final) {
        if (!self) return;
        ((*self).*fire)(profile.get());
        self->launchSequence = true;
        if (final) final();
    };
}

// Starts play. A loaded profile is saved and goes straight to prepare; otherwise LaunchUser loads
// it first. Either way play resumes only when prepare calls the action it was given.
void ProfileManager::PlaySequence(LaunchCallback prepare) {
    launchSequence = false;
    Vantor::Ref<ProfileManager> self(this);
    if (IsUserLoad()) {
        Profile profile = userProfile;
        // Done before the save, so whatever it changes is part of what is stored.
        profile->UpdateOffline(DateGlobal::UtcNow(), TimeSpan::zero());
        Save(profile, [self, profile, prepare] {
            if (!self) return;
            self->FireOnWillPlayUser(profile.get());
            if (prepare) prepare(profile.get(), self->Finished(profile, &ProfileManager::FireOnDidPlayUser));
        });
        return;
    }
    LaunchUser([self, prepare](ProfileUser<>* launched, Done launchDone) {
        if (!self) return;
        Done finish = self->Finished(self->userProfile, &ProfileManager::FireOnDidPlayUser);
        self->FireOnWillPlayUser(launched);
        if (!prepare) return;
        prepare(launched, [finish, launchDone](Final final) {
            // The sequence is closed first, without a final action, then the launch. Passing final
            // only to launchDone makes it run once, after both flags are up.
            finish(nullptr);
            launchDone(std::move(final));
        });
    });
}

// On a loaded profile the order is save, will event, step, closing part, did event: what was
// reached is stored before the step changes it.
void ProfileManager::RestartSequence(Step step) {
    StepSequence(std::move(step), true, &ProfileManager::FireOnWillRestartUser, &ProfileManager::FireOnDidRestartUser);
}

// On a loaded profile the order is will event, step, save, closing part, did event: the save takes
// in the step's changes.
void ProfileManager::ProgressSequence(Step step) {
    StepSequence(std::move(step), false, &ProfileManager::FireOnWillProgressUser, &ProfileManager::FireOnDidProgressUser);
}

// Common body of the restart and progress sequences. The step receives an action to call when its
// work is done, and passes it a closing part; that part in turn receives the finish action, whose
// call raises the did event and lets play go on.
void ProfileManager::StepSequence(Step step, bool saveFirst, void (ProfileManager::*will)(ProfileUser<>*),
                                  void (ProfileManager::*did)(ProfileUser<>*)) {
    launchSequence = false;
    Vantor::Ref<ProfileManager> self(this);
    // The closing part gets the finish action; after the progress step a save comes first.
    auto close = [self, saveFirst, did](Profile profile, Closing closing) {
        if (!self) return;
        auto run = [self, profile, did, closing] {
            // Without a closing part the finish action is never handed out, so launchSequence
            // stays false.
            if (self && closing) closing(self->Finished(profile, did));
        };
        // A restart stored its state before the step, so its closing part runs at once.
        if (saveFirst) return run();
        profile->UpdateOffline(DateGlobal::UtcNow(), TimeSpan::zero());
        self->Save(profile, [self, run] {
            // Committed: what the hold kept back is in the store with this step's changes.
            if (self) self->savesHeld = false;
            run();
        });
    };
    if (IsUserLoad()) {
        Profile profile = userProfile;
        auto begin = [self, profile, step, will, close] {
            if (!self) return;
            ((*self).*will)(profile.get());
            if (step) step(profile.get(), [profile, close](Closing closing) { close(profile, std::move(closing)); });
        };
        if (!saveFirst) return begin();
        profile->UpdateOffline(DateGlobal::UtcNow(), TimeSpan::zero());
        // The will event and the step wait for this save to call back.
        Save(profile, begin);
        return;
    }
    LaunchUser([self, step, will, close](ProfileUser<>* launched, Done launchDone) {
        if (!self) return;
        // Taken once the launch has reached this point, so the closing part works on the installed
        // profile.
        Profile profile = self->userProfile;
        ((*self).*will)(launched);
        if (!step) return;
        // The launch ends first; its final action goes on with the closing part.
        step(launched, [profile, close, launchDone](Closing closing) {
            // Here the launch ends before the sequence, the reverse of PlaySequence: launchUser is
            // already true when the closing part runs and when the did event is raised.
            launchDone([profile, close, closing] { close(profile, closing); });
        });
    });
}

}  // namespace Quorvik::Engine
