#include "Runtime/Engine/Analytics/AnalyticsManager.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Network/LoginManager.h"
#include "Runtime/Engine/Profile/IProfileStatistics.h"
#include "Runtime/Engine/Taptic/TapticManager.h"

namespace Quorvik::Engine {
namespace {

int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(DateGlobal::UtcNow().time_since_epoch()).count();
}

int64_t WholeMinutes(TimeSpan span) { return std::chrono::duration_cast<std::chrono::minutes>(span).count(); }

}  // namespace

AnalyticsManager::~AnalyticsManager() { Unsubscribe(); }

int32_t AnalyticsManager::SessionsMinutes() { return PlayerPrefsUtils::GetInt(PREFS_TIMER_KEY, 0); }

void AnalyticsManager::SessionsMinutes(int32_t value) { PlayerPrefsUtils::SetInt(PREFS_TIMER_KEY, value, true); }

int64_t AnalyticsManager::OnlineSeconds(const Profile* profile) {
    if (profile == nullptr) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(profile->TimeSessionsOnline()).count();
}

bool AnalyticsManager::AnalyticsReady() {
    EventGlobal* bus = nullptr;
    return AppGlobal::TryInstance(bus);
}

bool AnalyticsManager::AnalyticsReady(Profile* profile) { return AnalyticsReady() && !Profile::IsNullOrUnload(profile); }

bool AnalyticsManager::AnalyticsReady(ProfileSegment* segment, Profile*& profile) {
    profile = nullptr;
    if (!AnalyticsReady() || segment == nullptr || !segment->TryUser(profile) || Profile::IsNullOrUnload(profile)) {
        profile = nullptr;
        return false;
    }
    return true;
}

bool AnalyticsManager::AnalyticsReady(Profile** profile) {
    Profile* found = nullptr;
    ProfileManager* manager = nullptr;
    const bool ready = AnalyticsReady() && GameLauncher::Manager(manager) && manager->TryUser(found);
    if (profile) *profile = ready ? found : nullptr;
    return ready;
}

bool AnalyticsManager::AnalyticsUser(Profile* profile) {
    if (!AnalyticsReady(profile)) return false;
    EventGlobal::SendUser({{UserIdentity, profile->UserId()}, {UserName, profile->UserName()}});
    std::optional<std::string> identifier;
    if (TrackNative::DeviceIdentifier(identifier) && identifier) EventGlobal::SendUser({{UserIdud, *identifier}});
    identifier.reset();
    if (TrackNative::VendorIdentifier(identifier) && identifier) EventGlobal::SendUser({{UserIdfv, *identifier}});
    identifier.reset();
    if (TrackNative::AdvertiseIdentifier(identifier) && identifier) EventGlobal::SendUser({{UserIdfa, *identifier}});
    AudioManager* audio = nullptr;
    if (GameLauncher::Manager(audio))
        EventGlobal::SendUser({{UserSound, audio->IsMuteSound()}, {UserAmbient, audio->IsMuteAmbient()}});
    TapticManager* taptic = nullptr;
    if (GameLauncher::Manager(taptic)) EventGlobal::SendUser({{UserTaptic, taptic->IsEnable()}});
    IProfileStatistics* statistics = nullptr;
    if (profile->TryAs(statistics))
        EventGlobal::SendUser({{UserSessions, static_cast<int64_t>(statistics->CountSessions())},
                               {UserTimeOffline, WholeMinutes(statistics->TimeSessionsOffline())},
                               {UserTimeOnline, WholeMinutes(statistics->TimeSessionsOnline())}});
    IProfileProgress* progress = nullptr;
    if (profile->TryAs(progress)) EventGlobal::SendUser({{UserLevels, progress->Number()}});
    return true;
}

bool AnalyticsManager::AnalyticsProgress(IProfileProgress*& progress) {
    LevelManager* manager = nullptr;
    return AnalyticsProgress<IProfileProgress>(manager, progress);
}

void AnalyticsManager::StartManager() {
    AbstractManager::StartManager();
    Unsubscribe();
    launchHandle = GameLauncher::OnGameDidLaunch().Add([this] { GameLauncher_OnGameDidLaunch(); });
    loginHandle = LoginManager::OnLogin().Add(
        [this](LoginManager* service, IAuthenticateManager::User user) { LoginManager_OnLogin(service, user); });
    logoutHandle = LoginManager::OnLogout().Add(
        [this](LoginManager* service, IAuthenticateManager::User user) { LoginManager_OnLogout(service, user); });
    auto add = [this](ProfileManager::Event& event, void (AnalyticsManager::*handler)(Profile*)) {
        profileHandles.emplace_back(&event, event.Add([this, handler](Profile* profile) { (this->*handler)(profile); }));
    };
    // Status handlers first, so a step's "profile_status" comes before its progress event.
    add(ProfileManager::OnErrorUser(), &AnalyticsManager::ProfileManager_OnErrorUser);
    add(ProfileManager::OnUpdateUser(), &AnalyticsManager::ProfileManager_OnUpdateUser);
    add(ProfileManager::OnLoadUser(), &AnalyticsManager::ProfileManager_OnLoadUser);
    add(ProfileManager::OnUnloadUser(), &AnalyticsManager::ProfileManager_OnUnloadUser);
    add(ProfileManager::OnPrepareUser(), &AnalyticsManager::ProfileManager_OnPrepareUser);
    add(ProfileManager::OnDestroyUser(), &AnalyticsManager::ProfileManager_OnDestroyUser);
    add(ProfileManager::OnDidPlayUser(), &AnalyticsManager::ProfileManager_OnDidPlayUser);
    add(ProfileManager::OnDidRestartUser(), &AnalyticsManager::ProfileManager_OnDidRestartUser);
    add(ProfileManager::OnDidProgressUser(), &AnalyticsManager::ProfileManager_OnDidProgressUser);
    add(ProfileManager::OnWillPlayUser(), &AnalyticsManager::Progress_ProfileManager_OnWillPlayUser);
    add(ProfileManager::OnDidPlayUser(), &AnalyticsManager::Progress_ProfileManager_OnDidPlayUser);
    add(ProfileManager::OnWillRestartUser(), &AnalyticsManager::Progress_ProfileManager_OnWillRestartUser);
    add(ProfileManager::OnDidRestartUser(), &AnalyticsManager::Progress_ProfileManager_OnDidRestartUser);
    add(ProfileManager::OnWillProgressUser(), &AnalyticsManager::Progress_ProfileManager_OnWillProgressUser);
    add(ProfileManager::OnDidProgressUser(), &AnalyticsManager::Progress_ProfileManager_OnDidProgressUser);
    using Types = AdvertisementManager::TypesInfo;
    rewardHandle = AdvertisementManager::IReward::OnAdvertisement().Add(
        [this](AdvertisementManager* manager, const Types& types, const std::string& placement, bool status) {
            AdvertisementManager_OnRewardAdvertisement(manager, types, placement, status);
        });
    interHandle = AdvertisementManager::IInter::OnAdvertisement().Add(
        [this](AdvertisementManager* manager, const Types& types, const std::string& placement) {
            AdvertisementManager_OnInterAdvertisement(manager, types, placement);
        });
    bannerHandle = AdvertisementManager::IBanner::OnAdvertisement().Add(
        [this](AdvertisementManager* manager, const Types& types, bool status) {
            AdvertisementManager_OnBannerAdvertisement(manager, types, status);
        });
}

void AnalyticsManager::StopManager() {
    AbstractManager::StopManager();
    Unsubscribe();
}

void AnalyticsManager::Unsubscribe() {
    GameLauncher::OnGameDidLaunch().Remove(launchHandle);
    LoginManager::OnLogin().Remove(loginHandle);
    LoginManager::OnLogout().Remove(logoutHandle);
    launchHandle = loginHandle = logoutHandle = {};
    for (auto& [event, handle] : profileHandles) event->Remove(handle);
    profileHandles.clear();
    AdvertisementManager::IReward::OnAdvertisement().Remove(rewardHandle);
    AdvertisementManager::IInter::OnAdvertisement().Remove(interHandle);
    AdvertisementManager::IBanner::OnAdvertisement().Remove(bannerHandle);
    rewardHandle = interHandle = bannerHandle = {};
}

void AnalyticsManager::GameLauncher_OnGameDidLaunch() {
    if (!AnalyticsReady()) return;
    const bool debug = App::Platform().IsDebug();
    EventGlobal::SendAction({Launch, UnixSeconds()}, {debug});
    EventGlobal::SendUser({{UserDebug, debug}});
}

void AnalyticsManager::LoginManager_OnLogin(LoginManager*, const IAuthenticateManager::User& user) {
    if (AnalyticsReady()) EventGlobal::SendAction({Login, UnixSeconds()}, {user.first, user.second});
}

void AnalyticsManager::LoginManager_OnLogout(LoginManager*, const IAuthenticateManager::User& user) {
    if (AnalyticsReady()) EventGlobal::SendAction({Logout, UnixSeconds()}, {user.first, user.second});
}

void AnalyticsManager::ProfileManager_OnErrorUser(Profile* profile) {
    EventGlobal::SendAction({ProfileError, OnlineSeconds(profile)}, {});
}

void AnalyticsManager::ProfileManager_OnUpdateUser(Profile* profile) {
    if (!AnalyticsReady(profile)) return;
    const int64_t minutes = WholeMinutes(profile->TimeSessionsOnline());
    const int32_t m = static_cast<int32_t>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
    if (m == SessionsMinutes()) return;
    SessionsMinutes(m);
    if (m > 60) return;
    EventGlobal::SendAction({ProfileTimer, m}, {m});
}

void AnalyticsManager::SendStatus(Profile* profile, const char* status) {
    EventGlobal::SendAction({ProfileStatus, OnlineSeconds(profile)},
                            {profile->UserId(), profile->UserName(), std::string(status)});
}

void AnalyticsManager::ProfileManager_OnLoadUser(Profile* profile) {
    if (AnalyticsReady(profile)) SendStatus(profile, ProfileStatusLoad);
}
void AnalyticsManager::ProfileManager_OnUnloadUser(Profile* profile) {
    if (AnalyticsReady(profile)) SendStatus(profile, ProfileStatusUnload);
}
void AnalyticsManager::ProfileManager_OnPrepareUser(Profile* profile) {
    if (AnalyticsUser(profile)) SendStatus(profile, ProfileStatusPrepare);
}
void AnalyticsManager::ProfileManager_OnDestroyUser(Profile* profile) {
    if (AnalyticsUser(profile)) SendStatus(profile, ProfileStatusDestroy);
}
void AnalyticsManager::ProfileManager_OnDidPlayUser(Profile* profile) {
    if (AnalyticsUser(profile)) SendStatus(profile, ProfileStatusPlay);
}
void AnalyticsManager::ProfileManager_OnDidRestartUser(Profile* profile) {
    if (AnalyticsReady(profile)) SendStatus(profile, ProfileStatusRestart);
}
void AnalyticsManager::ProfileManager_OnDidProgressUser(Profile* profile) {
    if (AnalyticsReady(profile)) SendStatus(profile, ProfileStatusProgress);
}

void AnalyticsManager::SendProgress(Profile* profile, EventData::ProgressType type) {
    IProfileProgress* progress = nullptr;
    if (!AnalyticsProgress(progress)) {
        if (auto* log = Dev::Log()) log->Warning(*this, "Can't send progress " + EnumUtils::Name(type));
        return;
    }
    const std::string identity = progress->Identity();
    if (!EventGlobal::SupportProgress(identity, "")) return;
    EventGlobal::SendProgress({identity, type, OnlineSeconds(profile)}, progress->Category(),
                              std::to_string(progress->Number()), progress->Info());
}

void AnalyticsManager::Progress_ProfileManager_OnWillPlayUser(Profile* profile) {
    SendProgress(profile, EventData::ProgressType::Fail);
}
void AnalyticsManager::Progress_ProfileManager_OnDidPlayUser(Profile* profile) {
    SendProgress(profile, EventData::ProgressType::Start);
}
void AnalyticsManager::Progress_ProfileManager_OnWillRestartUser(Profile* profile) {
    SendProgress(profile, EventData::ProgressType::Fail);
}
void AnalyticsManager::Progress_ProfileManager_OnDidRestartUser(Profile* profile) {
    SendProgress(profile, EventData::ProgressType::Start);
}
void AnalyticsManager::Progress_ProfileManager_OnWillProgressUser(Profile* profile) {
    SendProgress(profile, EventData::ProgressType::Finish);
}
void AnalyticsManager::Progress_ProfileManager_OnDidProgressUser(Profile* profile) {
    SendProgress(profile, EventData::ProgressType::Start);
}

// The reward status is not sent: the event itself says the watch completed.
void AnalyticsManager::AdvertisementManager_OnRewardAdvertisement(AdvertisementManager*,
                                                                  const AdvertisementManager::TypesInfo& types,
                                                                  const std::string& placement, bool) {
    Profile* profile = nullptr;
    if (AnalyticsReady(&profile))
        EventGlobal::SendAction({VideoAdvertisement, OnlineSeconds(profile)}, {types.Info(), placement});
}

void AnalyticsManager::AdvertisementManager_OnInterAdvertisement(AdvertisementManager*,
                                                                 const AdvertisementManager::TypesInfo& types,
                                                                 const std::string& placement) {
    Profile* profile = nullptr;
    if (AnalyticsReady(&profile))
        EventGlobal::SendAction({InterAdvertisement, OnlineSeconds(profile)}, {types.Info(), placement});
}

void AnalyticsManager::AdvertisementManager_OnBannerAdvertisement(AdvertisementManager*,
                                                                  const AdvertisementManager::TypesInfo& types,
                                                                  bool status) {
    Profile* profile = nullptr;
    if (AnalyticsReady(&profile))
        EventGlobal::SendAction({BannerAdvertisement, OnlineSeconds(profile)}, {types.Info(), status});
}

}  // namespace Quorvik::Engine
