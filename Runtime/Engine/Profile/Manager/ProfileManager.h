#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Network/IProfileManager.h"
#include "Runtime/Engine/Profile/Manager/ProfileSession.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;
class NetworkManager;

// The owner of the player's profile: prepares it for the signed-in identity, launches it into
// play, advances and autosaves it each frame, backs it up when the application leaves, and
// restarts the game after the clock went back or a long absence. The game derives it once.
class ProfileManager : public AbstractManager, public IProfileManager::IInterface, protected ProfileSession {
public:
    using Profile = std::shared_ptr<ProfileUser<>>;
    using UserPair = IProfileManager::User;
    using Event = Vantor::Event<ProfileUser<>*>;
    // The game's final action, which may be none.
    using Final = std::function<void()>;
    // What the manager hands the game's step: call it with the game's final action.
    using Done = std::function<void(Final final)>;
    using LaunchCallback = std::function<void(ProfileUser<>* profile, Done done)>;
    // A closing step receives the finish action; the game calls finish with its final action.
    using Closing = std::function<void(Done finish)>;
    using StepDone = std::function<void(Closing closing)>;
    using Step = std::function<void(ProfileUser<>* profile, StepDone done)>;
    using Answer = std::function<void(bool keep, IProfileManager::Done done)>;
    using Ask = std::function<void(bool stored, const UserPair& user, Answer answer)>;
    using Reset = std::function<void(std::function<void()> action)>;

    static Event& OnPrepareUser();
    static Event& OnErrorUser();
    static Event& OnUpdateUser();
    static Event& OnLoadUser();
    static Event& OnUnloadUser();
    static Event& OnDestroyUser();
    static Event& OnWillPlayUser();
    static Event& OnDidPlayUser();
    static Event& OnWillProgressUser();
    static Event& OnDidProgressUser();
    static Event& OnWillRestartUser();
    static Event& OnDidRestartUser();

    std::string Name() override { return "ProfileManager"; }

    bool IsUserLoad() const;
    bool IsUserPlay() const;
    std::string UserId() const;
    std::string UserName() const;
    const Profile& CurrentUser() const { return userProfile; }

    template <typename T>
    bool TryUser(T*& value) const {
        value = userProfile ? dynamic_cast<T*>(userProfile.get()) : nullptr;
        return value != nullptr;
    }
    template <typename T>
    bool TrySegment(T*& value) const {
        value = nullptr;
        return userProfile && userProfile->TrySegment(value);
    }
    template <typename T>
    bool TryAs(T*& value) const {
        value = nullptr;
        return userProfile && userProfile->TryAs(value);
    }
    // Through the live launcher's profile manager; none without one.
    template <typename T>
    static T* User() {
        T* value = nullptr;
        User(value);
        return value;
    }
    template <typename T>
    static bool User(T*& value) {
        value = nullptr;
        ProfileManager* manager = Live();
        return manager && manager->TryUser(value);
    }
    template <typename T>
    static T* Segment() {
        T* value = nullptr;
        Segment(value);
        return value;
    }
    template <typename T>
    static bool Segment(T*& value) {
        value = nullptr;
        ProfileManager* manager = Live();
        return manager && manager->TrySegment(value);
    }
    template <typename T>
    static T* As() {
        T* value = nullptr;
        As(value);
        return value;
    }
    template <typename T>
    static bool As(T*& value) {
        value = nullptr;
        ProfileManager* manager = Live();
        return manager && manager->TryAs(value);
    }
    // Developer tools: the profile as T and the reset action, which clears the three launch
    // flags before it runs the action it is given.
    template <typename T>
    bool DebugUser(T*& value, Reset& reset) {
        reset = nullptr;
        if (!TryUser(value)) return false;
        reset = [this](std::function<void()> action) {
            launchGame = false;
            launchUser = false;
            launchSequence = false;
            if (action) action();
        };
        return true;
    }

    void PrepareAutomatic(const UserPair& user, IProfileManager::Done done) override;
    virtual void PrepareInteractive(const UserPair& user, Ask ask);
    virtual void LaunchUser(LaunchCallback callback);
    virtual void PlaySequence(LaunchCallback prepare);
    virtual void RestartSequence(Step step);
    virtual void ProgressSequence(Step step);
    // One frame of profile time; true when the profile was advanced.
    virtual bool UpdateUser(TimeSpan delta);
    // What changes now reaches the store only with the next progress sequence's save (a win's
    // pay with its level's booking): until that save has committed no autosave and no backup
    // writes the profile, so a stop before it keeps neither.
    void HoldSaves() { savesHeld = true; }
    bool IsSavesHeld() const { return savesHeld; }
    virtual Profile ProgressValidate(const UserPair& user, Profile profile);
    virtual Profile ProgressDamage(const UserPair& user, Profile profile);
    virtual Profile ProgressUpgrade(const UserPair& user, Profile profile);
    // Replaces only a damaged profile: one whose read logged errors keeps what was read.
    virtual Profile ProgressRepair(const UserPair& user, Profile profile);

    // The sequences with the profile as the game's root type T.
    template <typename T>
    void LaunchUser(std::function<void(T*, Done)> callback) {
        LaunchUser([callback](ProfileUser<>* profile, Done done) { callback(dynamic_cast<T*>(profile), done); });
    }
    template <typename T>
    void PlaySequence(std::function<void(T*, Done)> prepare) {
        PlaySequence([prepare](ProfileUser<>* profile, Done done) { prepare(dynamic_cast<T*>(profile), done); });
    }
    template <typename T>
    void RestartSequence(std::function<void(T*, StepDone)> step) {
        RestartSequence([step](ProfileUser<>* profile, StepDone done) { step(dynamic_cast<T*>(profile), done); });
    }
    template <typename T>
    void ProgressSequence(std::function<void(T*, StepDone)> step) {
        ProgressSequence([step](ProfileUser<>* profile, StepDone done) { step(dynamic_cast<T*>(profile), done); });
    }

protected:
    // The game's profile root: new and not initialised.
    virtual Profile NewUser() = 0;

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

    virtual void FireOnPrepareUser(ProfileUser<>* profile);
    virtual void FireOnLoadUser(ProfileUser<>* profile);
    virtual void FireOnErrorUser(ProfileUser<>* profile);
    virtual void FireOnUnloadUser(ProfileUser<>* profile);
    virtual void FireOnUpdateUser(ProfileUser<>* profile);
    virtual void FireOnDestroyUser(ProfileUser<>* profile);
    virtual void FireOnWillPlayUser(ProfileUser<>* profile);
    virtual void FireOnDidPlayUser(ProfileUser<>* profile);
    virtual void FireOnWillRestartUser(ProfileUser<>* profile);
    virtual void FireOnDidRestartUser(ProfileUser<>* profile);
    virtual void FireOnWillProgressUser(ProfileUser<>* profile);
    virtual void FireOnDidProgressUser(ProfileUser<>* profile);

    Profile userProfile;

private:
    friend class ProfileSession;
    static ProfileManager* Live();
    static NetworkManager* Network();
    void Save(const Profile& profile, std::function<void()> callback);
    void Backup();
    void LogErrors(const Profile& profile);
    // The launch's checks: false (after the error event and popup) for a missing, uninitialised
    // or damaged profile.
    bool CheckLaunch(const Profile& profile);
    // Makes `profile` the current one, unloading a loaded one it replaces.
    void ReplaceUser(const Profile& profile);
    // The restart and progress sequences: the save before the game's step, or between the step
    // and its closing part.
    void StepSequence(Step step, bool saveFirst, void (ProfileManager::*will)(ProfileUser<>*),
                      void (ProfileManager::*did)(ProfileUser<>*));
    // The end of a sequence: its did-event, the flag, then the game's final action.
    Done Finished(Profile profile, void (ProfileManager::*fire)(ProfileUser<>*));

    bool savesHeld = false;
};

}  // namespace Quorvik::Engine
