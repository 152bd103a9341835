/*
 * Owns one user profile, loads its JSON from the database, advances and autosaves it while it is
 * played, and saves it when the application leaves. The play, restart and progress sequences are
 * chains of callbacks: the manager hands the game an action, and the next stage runs only when the
 * game calls it. Each sequence clears launchSequence at its start and sets it again at its end. A
 * sequence begun without a launched user goes through LaunchUser first.
 */
#include "Runtime/Engine/Profile/Manager/UserManager.h"

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Network/IDatabaseManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManagerExtension.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Static, so listeners subscribe without an instance. The FireOn methods raise them with a raw
// pointer that carries no ownership.
UserManager::Event UserManager::OnNewUser;
UserManager::Event UserManager::OnLaunchUser;
UserManager::Event UserManager::OnUpdateUser;
UserManager::Event UserManager::OnBackupUser;
UserManager::Event UserManager::OnWillPlayUser;
UserManager::Event UserManager::OnDidPlayUser;
UserManager::Event UserManager::OnWillProgressUser;
UserManager::Event UserManager::OnDidProgressUser;
UserManager::Event UserManager::OnWillRestartUser;
UserManager::Event UserManager::OnDidRestartUser;

void UserManager::Log(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Name(), text);
}

// ---- launcher steps ----

void UserManager::AwakeManager() {
    // A user object exists from this step on; LaunchUser later replaces it with another new one
    // before loading.
    userProfile = NewUser();
    AbstractManager::AwakeManager();
}

Vantor::Routine UserManager::LaunchManager() {
    SessionLaunch();
    co_await AbstractManager::LaunchManager();
}

void UserManager::StartManager() {
    Follow(this);
    AbstractManager::StartManager();
}

void UserManager::StopManager() {
    Unfollow();
    AbstractManager::StopManager();
}

// SessionDelta refuses before the launch and in the background, so the user stands still then, but
// the base update runs regardless.
void UserManager::UpdateManager() {
    TimeSpan delta{};
    if (SessionDelta(delta)) UpdateUser(delta);
    AbstractManager::UpdateManager();
}

void UserManager::DestroyManager() {
    // Drops only the manager's share: a save still waiting for its answer holds its own pointer to
    // the user.
    userProfile.reset();
    launchUser = false;
    AbstractManager::DestroyManager();
}

// ---- launcher events ----

void UserManager::GameLauncher_OnGameDidLaunch() { SessionDidLaunch(); }

void UserManager::GameLauncher_OnGameWillStop() { SessionWillStop(); }

void UserManager::SaveLeaving(const char* tag) {
    const DateTime now = DateGlobal::UtcNow();
    // Shares timeAutoSave with the frame autosave, so leaving soon after a save writes nothing:
    // with a period of 10, 4 seconds after the last save is skipped and 12 is saved.
    if (!IsUserPlay() || Seconds(now, timeAutoSave) <= setupAutoSave) return;
    SaveUser(userProfile, tag, nullptr);
    timeAutoSave = now;
}

void UserManager::GameLauncher_OnGameBackground() {
    foregroundGame = false;
    // SessionForeground measures the absence from this moment.
    timeAnchor = DateGlobal::UtcNow();
    SaveLeaving("BACKGROUND");
}

void UserManager::GameLauncher_OnGameMemoryWarning() { SaveLeaving("MEMORY"); }

void UserManager::GameLauncher_OnGameTerminate() {
    // Skips the period check of SaveLeaving, so changes made since the last autosave are written
    // too.
    if (IsUserPlay()) SaveUser(userProfile, "TERMINATE", nullptr);
}

void UserManager::GameLauncher_OnGameForeground() {
    // SessionForeground must run even when nobody plays, because it also restores the foreground
    // flag and renews the anchor.
    if (SessionForeground(IsUserPlay()))
        NetworkManagerExtension::ExtReloadUser(GameLauncher::Manager<NetworkManager>());
}

// Follow registers a call to this hook, so it has to exist even with nothing to do.
void UserManager::Dev_OnDebug(IDevDebug&) {}

// ---- saving ----

void UserManager::SaveUser(const std::shared_ptr<UserProfile>& user, const char* tag, Final saved) {
    // With no user there is nothing to write, yet the callback still runs so that a waiting
    // sequence can go on.
    if (!user) {
        if (saved) saved();
        return;
    }
    // The text is fixed here: changes made while the store is working wait for the next save.
    const std::string text = user->WriteJson();
    const size_t length = StringExtension::ExtLengthUtf16(text);
    // Copied into a string because the callback can run after this call has returned. A null tag
    // becomes an empty type, which suppresses the backup event.
    const std::string type = tag != nullptr ? tag : "";
    // A store may answer after this manager is gone.
    Vantor::Ref<UserManager> self(this);
    IDatabaseManager::SaveUser(user->UserUid(), text, [self, user, type, length, saved](bool ok) {
        if (!self) return;
        if (!type.empty()) self->FireOnBackupUser(user.get(), type, length, ok);
        // Runs whatever the store answered; the result itself goes only to FireOnBackupUser.
        if (saved) saved();
    });
}

// ---- per frame ----

bool UserManager::UpdateUser(TimeSpan delta) {
    const DateTime now = DateGlobal::UtcNow();
    if (!IsUserPlay()) {
        // Keeps the autosave period from running while nobody plays, so play does not open with an
        // immediate autosave.
        timeAutoSave = now;
        return false;
    }
    userProfile->Update(now, delta, false);
    // Checked after Update, so an autosave includes this frame's progress.
    if (Seconds(now, timeAutoSave) > setupAutoSave) {
        SaveUser(userProfile, "AUTOSAVE", nullptr);
        timeAutoSave = now;
    }
    FireOnUpdateUser(userProfile.get());
    return true;
}

// ---- sequences ----

void UserManager::LaunchUser(LaunchCallback callback) {
    launchUser = false;
    std::shared_ptr<UserProfile> user = NewUser();
    // Set before the load is requested, so handlers of the new-user event already find this user
    // as the current one.
    userProfile = user;
    FireOnNewUser(user.get());
    const std::string uid = user ? user->UserUid() : std::string();
    Vantor::Ref<UserManager> self(this);
    IDatabaseManager::LoadUser(uid, [this, self, user, callback](const std::optional<std::string>& text) {
        if (!self || !user) return;
        user->ReadJson(text.value_or(""));
        FireOnLaunchUser(user.get());
        // The user is launched only when the game calls this. launchUser is set before the final
        // action, so that action already sees a launched user.
        Done finish = [this, user](Final final) {
            user->Launch(DateGlobal::UtcNow());
            launchUser = true;
            if (final) final();
        };
        if (callback) callback(user.get(), finish);
    });
}

// Closes a sequence for the user it began with, even if userProfile has changed since. The
// did-event comes first, then the flag, then the game's action, which may therefore start another
// sequence.
UserManager::Done UserManager::Finished(std::shared_ptr<UserProfile> user, void (UserManager::*did)(UserProfile*)) {
    return [this, user, did](Final final) {
        (this->*did)(user.get());
        launchSequence = true;
        if (final) final();
    };
}

void UserManager::PlayUser(Prepare prepare) {
    launchSequence = false;
    if (IsUserLaunch()) {
        std::shared_ptr<UserProfile> user = userProfile;
        // A launched user is saved before the will-play event, so the game's preparation starts
        // only after the store has answered.
        SaveUser(user, "PLAY", [this, user, prepare] {
            FireOnWillPlayUser(user.get());
            if (prepare) prepare(user.get(), Finished(user, &UserManager::FireOnDidPlayUser));
        });
        return;
    }
    LaunchUser([this, prepare](UserProfile* launched, Done finish) {
        std::shared_ptr<UserProfile> user = userProfile;
        FireOnWillPlayUser(launched);
        // On this path the did-event and the flag come before finish, which launches the user and
        // then runs the game's final action.
        Done done = [this, user, finish](Final final) {
            FireOnDidPlayUser(user.get());
            launchSequence = true;
            finish(final);
        };
        if (prepare) prepare(launched, done);
    });
}

// For a launched user the order is will-event, the game's step, save, the game's closing part,
// did-event, flag, final action. The save waits until the step calls the action it was given, so
// it includes what the step changed before that call.
void UserManager::NextSequence(bool restart, Progress progress) {
    launchSequence = false;
    if (IsUserLaunch()) {
        std::shared_ptr<UserProfile> user = userProfile;
        if (restart) {
            FireOnWillRestartUser(user.get());
        } else {
            FireOnWillProgressUser(user.get());
        }
        auto did = restart ? &UserManager::FireOnDidRestartUser : &UserManager::FireOnDidProgressUser;
        const char* tag = restart ? "RESTART" : "PROGRESS";
        Save save = [this, user, did, tag](Next next) {
            SaveUser(user, tag, [this, user, did, next] {
                if (next) next(Finished(user, did));
            });
        };
        if (progress) progress(user.get(), save);
        return;
    }
    // A user not launched yet only progresses, whatever restart says.
    LaunchUser([this, progress](UserProfile* launched, Done finish) {
        std::shared_ptr<UserProfile> user = userProfile;
        FireOnWillProgressUser(launched);
        Save save = [this, user, finish](Next next) {
            // Launches before saving, so the stored text includes what Launch changed. The null
            // tag means this save raises no backup event.
            finish([this, user, next] {
                SaveUser(user, nullptr, [this, user, next] {
                    if (next) next(Finished(user, &UserManager::FireOnDidProgressUser));
                });
            });
        };
        if (progress) progress(launched, save);
    });
}

// ---- events ----

void UserManager::FireOnNewUser(UserProfile* user) {
    // A null user skips the log line, but the event is still raised, so listeners have to accept
    // null.
    if (user) Log("<NEW>:<" + user->UserUid() + ">=<" + user->UserName() + ">");
    OnNewUser.Raise(user);
}

void UserManager::FireOnLaunchUser(UserProfile* user) {
    if (user) Log("<LAUNCH>:<" + user->UserUid() + ">=<" + user->UserName() + ">");
    OnLaunchUser.Raise(user);
}

void UserManager::FireOnUpdateUser(UserProfile* user) { OnUpdateUser.Raise(user); }

// Runs for failed saves as well. Only the log shows the result; listeners receive just the user.
void UserManager::FireOnBackupUser(UserProfile* user, const std::string& type, size_t length, bool result) {
    Log("<" + type + ">=<" + (result ? "True" : "False") + ">:<" + (user ? user->UserUid() : std::string()) + ">=<" +
        std::to_string(length) + "b>");
    OnBackupUser.Raise(user);
}

// The will-events precede the game's step, and the did-events follow once the game calls its
// finishing action.
void UserManager::FireOnWillPlayUser(UserProfile* user) { OnWillPlayUser.Raise(user); }
void UserManager::FireOnDidPlayUser(UserProfile* user) { OnDidPlayUser.Raise(user); }
void UserManager::FireOnWillRestartUser(UserProfile* user) { OnWillRestartUser.Raise(user); }
void UserManager::FireOnDidRestartUser(UserProfile* user) { OnDidRestartUser.Raise(user); }
void UserManager::FireOnWillProgressUser(UserProfile* user) { OnWillProgressUser.Raise(user); }
void UserManager::FireOnDidProgressUser(UserProfile* user) { OnDidProgressUser.Raise(user); }

}  // namespace Quorvik::Engine
