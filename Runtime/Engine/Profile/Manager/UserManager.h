#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Profile/Manager/ProfileSession.h"
#include "Runtime/Engine/Profile/UserProfile.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// A second, self-contained owner of a profile over the storage facade: it loads and launches a
// user, advances and autosaves it each frame, saves it when the application leaves, and runs
// the play, restart and progress sequences. A game that wants it derives it with NewUser.
class UserManager : public AbstractManager, protected ProfileSession {
public:
    using Event = Vantor::Event<UserProfile*>;
    using Final = std::function<void()>;
    // A finishing step: call it with an optional final action.
    using Done = std::function<void(Final final)>;
    // Receives the sequence's closing step.
    using Next = std::function<void(Done step)>;
    // Saves, then calls next.
    using Save = std::function<void(Next next)>;
    using LaunchCallback = std::function<void(UserProfile* user, Done finish)>;
    using Prepare = std::function<void(UserProfile* user, Done done)>;
    using Progress = std::function<void(UserProfile* user, Save save)>;
    // The developer pair's action: clears the launch flags, then runs the finish action.
    using Reset = std::function<void(Final finish)>;

    static Event OnNewUser;
    static Event OnLaunchUser;
    static Event OnUpdateUser;
    static Event OnBackupUser;
    static Event OnWillPlayUser;
    static Event OnDidPlayUser;
    static Event OnWillProgressUser;
    static Event OnDidProgressUser;
    static Event OnWillRestartUser;
    static Event OnDidRestartUser;

    std::string Name() override { return "UserManager"; }

    bool IsUserLaunch() const { return userProfile && userProfile->IsLaunch(); }
    bool IsUserPlay() const { return IsUserLaunch() && launchUser && launchGame && launchSequence; }
    bool TryUser(UserProfile*& profile) const {
        profile = userProfile.get();
        return profile != nullptr;
    }

    // The launcher's user manager's user as T.
    template <typename T>
    static bool User(T*& value) {
        value = nullptr;
        UserManager* manager = GameLauncher::Manager<UserManager>();
        UserProfile* profile = nullptr;
        return manager && manager->TryUser(profile) && profile->TryAs(value);
    }
    template <typename T>
    static T* User() {
        T* value = nullptr;
        User(value);
        return value;
    }

    template <typename T>
    bool DebugUser(std::pair<T*, Reset>& pair) {
        pair = {nullptr, nullptr};
        T* value = nullptr;
        if (!userProfile || !userProfile->TryAs(value)) return false;
        pair = {value, [this](Final finish) {
                    launchGame = false;
                    launchUser = false;
                    launchSequence = false;
                    if (finish) finish();
                }};
        return true;
    }

    virtual void LaunchUser(LaunchCallback callback);
    // One frame of user time; true when the user was updated.
    virtual bool UpdateUser(TimeSpan delta);
    virtual void PlayUser(Prepare prepare);
    virtual void NextSequence(bool restart, Progress progress);

    // The sequences with the user as the game's type T.
    template <typename T>
    void LaunchUser(std::function<void(T*, Done)> callback) {
        LaunchUser([callback](UserProfile* user, Done finish) { callback(user ? user->As<T>() : nullptr, finish); });
    }
    template <typename T>
    void PlayUser(std::function<void(T*, Done)> prepare) {
        PlayUser([prepare](UserProfile* user, Done done) { prepare(user ? user->As<T>() : nullptr, done); });
    }
    template <typename T>
    void NextSequence(bool restart, std::function<void(T*, Save)> progress) {
        NextSequence(restart, [progress](UserProfile* user, Save save) { progress(user ? user->As<T>() : nullptr, save); });
    }

protected:
    void AwakeManager() override;
    Vantor::Routine LaunchManager() override;
    void StartManager() override;
    void UpdateManager() override;
    void StopManager() override;
    void DestroyManager() override;

    virtual void GameLauncher_OnGameDidLaunch();
    virtual void GameLauncher_OnGameWillStop();
    virtual void GameLauncher_OnGameBackground();
    virtual void GameLauncher_OnGameForeground();
    virtual void GameLauncher_OnGameMemoryWarning();
    virtual void GameLauncher_OnGameTerminate();
    virtual void Dev_OnDebug(IDevDebug& debug);
    // A fresh user.
    virtual std::shared_ptr<UserProfile> NewUser() = 0;

    virtual void FireOnNewUser(UserProfile* user);
    virtual void FireOnLaunchUser(UserProfile* user);
    virtual void FireOnUpdateUser(UserProfile* user);
    virtual void FireOnBackupUser(UserProfile* user, const std::string& type, size_t length, bool result);
    virtual void FireOnWillPlayUser(UserProfile* user);
    virtual void FireOnDidPlayUser(UserProfile* user);
    virtual void FireOnWillRestartUser(UserProfile* user);
    virtual void FireOnDidRestartUser(UserProfile* user);
    virtual void FireOnWillProgressUser(UserProfile* user);
    virtual void FireOnDidProgressUser(UserProfile* user);

    std::shared_ptr<UserProfile> userProfile;

private:
    friend class ProfileSession;

    // Stores the user's text; with a tag the result is reported. `saved` follows either way.
    void SaveUser(const std::shared_ptr<UserProfile>& user, const char* tag, Final saved);
    // The backup on leaving: only while playing and past the autosave period.
    void SaveLeaving(const char* tag);
    void Log(const std::string& text);
    // The end of a sequence: its did-event, the flag, then the final action.
    Done Finished(std::shared_ptr<UserProfile> user, void (UserManager::*did)(UserProfile*));
};

}  // namespace Quorvik::Engine
