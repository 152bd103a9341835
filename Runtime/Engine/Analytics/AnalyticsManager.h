#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Network/IAuthenticateManager.h"
#include "Runtime/Engine/Profile/IProfileProgress.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class LoginManager;

// The engine's analytics manager base: turns launch, login, profile life-cycle, level progress
// and advertisement events into action, user-property and progress events on the event bus. It
// never talks to a service; without the bus nothing is sent or stored.
class AnalyticsManager : public AbstractManager {
public:
    static constexpr const char* PREFS_TIMER_KEY = "analytics.sessions.timer";
    static constexpr const char* Launch = "app_launch";
    static constexpr const char* Login = "app_login";
    static constexpr const char* Logout = "app_logout";
    static constexpr const char* UserIdentity = "idUser";
    static constexpr const char* UserName = "nameUser";
    static constexpr const char* UserSound = "muteSound";
    static constexpr const char* UserAmbient = "muteAmbient";
    static constexpr const char* UserTaptic = "taptic";
    static constexpr const char* UserIdfa = "idfaUser";
    static constexpr const char* UserIdfv = "idfvUser";
    static constexpr const char* UserIdud = "idudUser";
    static constexpr const char* UserDebug = "debug";
    static constexpr const char* UserSessions = "sessions";
    static constexpr const char* UserTimeOffline = "offline";
    static constexpr const char* UserTimeOnline = "online";
    static constexpr const char* UserLevels = "levels";
    static constexpr const char* ProfileError = "profile_error";
    static constexpr const char* ProfileTimer = "profile_timer";
    static constexpr const char* ProfileStatus = "profile_status";
    static constexpr const char* ProfileStatusLoad = "load";
    static constexpr const char* ProfileStatusUnload = "unload";
    static constexpr const char* ProfileStatusPrepare = "prepare";
    static constexpr const char* ProfileStatusDestroy = "destroy";
    static constexpr const char* ProfileStatusPlay = "play";
    static constexpr const char* ProfileStatusRestart = "restart";
    static constexpr const char* ProfileStatusProgress = "progress";
    static constexpr const char* VideoAdvertisement = "reward_advertisement";
    static constexpr const char* InterAdvertisement = "inter_advertisement";
    static constexpr const char* BannerAdvertisement = "banner_advertisement";

    using Profile = ProfileUser<>;

    ~AnalyticsManager() override;

    // The last reported minute count, kept across runs.
    static int32_t SessionsMinutes();
    static void SessionsMinutes(int32_t value);

    virtual bool AnalyticsReady();
    virtual bool AnalyticsReady(Profile* profile);
    virtual bool AnalyticsReady(ProfileSegment* segment, Profile*& profile);
    // The current profile through the profile manager; an output pointer, as a profile
    // argument already names the gate above.
    virtual bool AnalyticsReady(Profile** profile);
    template <typename T>
    bool AnalyticsReady(Profile*& profile, T*& part);
    virtual bool AnalyticsUser(Profile* profile);
    virtual bool AnalyticsProgress(IProfileProgress*& progress);
    template <typename T>
    bool AnalyticsProgress(LevelManager*& manager, T*& obj);

    virtual void GameLauncher_OnGameDidLaunch();
    virtual void LoginManager_OnLogout(LoginManager* service, const IAuthenticateManager::User& user);
    virtual void LoginManager_OnLogin(LoginManager* service, const IAuthenticateManager::User& user);
    virtual void ProfileManager_OnErrorUser(Profile* profile);
    virtual void ProfileManager_OnUpdateUser(Profile* profile);
    virtual void ProfileManager_OnLoadUser(Profile* profile);
    virtual void ProfileManager_OnUnloadUser(Profile* profile);
    virtual void ProfileManager_OnPrepareUser(Profile* profile);
    virtual void ProfileManager_OnDidPlayUser(Profile* profile);
    virtual void ProfileManager_OnDidRestartUser(Profile* profile);
    virtual void ProfileManager_OnDidProgressUser(Profile* profile);
    virtual void Progress_ProfileManager_OnWillPlayUser(Profile* profile);
    virtual void Progress_ProfileManager_OnDidPlayUser(Profile* profile);
    virtual void Progress_ProfileManager_OnWillRestartUser(Profile* profile);
    virtual void Progress_ProfileManager_OnDidRestartUser(Profile* profile);
    virtual void Progress_ProfileManager_OnWillProgressUser(Profile* profile);
    virtual void Progress_ProfileManager_OnDidProgressUser(Profile* profile);
    virtual void AdvertisementManager_OnRewardAdvertisement(AdvertisementManager* manager,
                                                            const AdvertisementManager::TypesInfo& types,
                                                            const std::string& placement, bool status);
    virtual void AdvertisementManager_OnInterAdvertisement(AdvertisementManager* manager,
                                                           const AdvertisementManager::TypesInfo& types,
                                                           const std::string& placement);
    virtual void AdvertisementManager_OnBannerAdvertisement(AdvertisementManager* manager,
                                                            const AdvertisementManager::TypesInfo& types, bool status);
    void ProfileManager_OnDestroyUser(Profile* profile);

protected:
    void StartManager() override;
    void StopManager() override;

    // "profile_status" with the profile's uid, name and the status.
    void SendStatus(Profile* profile, const char* status);
    void SendProgress(Profile* profile, EventData::ProgressType type);
    // The profile's online seconds, 0 without a profile.
    static int64_t OnlineSeconds(const Profile* profile);

private:
    void Unsubscribe();

    std::vector<std::pair<Vantor::Event<Profile*>*, Vantor::EventHandle>> profileHandles;
    Vantor::EventHandle launchHandle;
    Vantor::EventHandle loginHandle;
    Vantor::EventHandle logoutHandle;
    Vantor::EventHandle rewardHandle;
    Vantor::EventHandle interHandle;
    Vantor::EventHandle bannerHandle;
};

template <typename T>
bool AnalyticsManager::AnalyticsReady(Profile*& profile, T*& part) {
    profile = nullptr;
    part = nullptr;
    ProfileManager* manager = nullptr;
    if (!AnalyticsReady() || !GameLauncher::Manager(manager) || !manager->TryUser(profile) || !manager->TryAs(part)) {
        profile = nullptr;
        part = nullptr;
        return false;
    }
    return true;
}

template <typename T>
bool AnalyticsManager::AnalyticsProgress(LevelManager*& manager, T*& obj) {
    manager = nullptr;
    obj = nullptr;
    if (!AnalyticsReady() || !GameLauncher::Manager(manager) || !manager->TryProfile(obj)) {
        manager = nullptr;
        obj = nullptr;
        return false;
    }
    return true;
}

}  // namespace Quorvik::Engine
