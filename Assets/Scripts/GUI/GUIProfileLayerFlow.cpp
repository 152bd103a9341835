/*
 * Moves the player between start, lobby and level, and ties the layer to launcher, profile and
 * popup events. A move takes the transition flag, shows a transit layer, has ProfileManager change
 * the profile, and then builds the lobby or level arrival behind that cover. The arrival receives
 * the continuation made by Closing, which hides the transit layer and releases the flag, so the
 * callbacks in between have to pass control on. They hold a Ref to the layer and test it, because
 * the layer may be gone by the time they run.
 */
#include <memory>
#include <string>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUITransitLevelLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/ILoginManager.h"
#include "Runtime/Engine/Network/IProfileManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Profile/IProfileStore.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Runtime/Engine/Tutorial/Tutorial.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* KeyCore = "main_music_core";
constexpr const char* KeyLobby = "main_music_lobby";

// The tutorial state of the current profile: its first section that keeps one, else the root.
bool TutorialPending() {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    const auto& profile = profiles ? profiles->CurrentUser() : nullptr;
    // No profile counts as no pending tutorial, which sends InitiateWelcome and InitiateVictory to
    // the lobby.
    if (!profile) return false;
    Tutorial::ITutorialProfile* tutorial = nullptr;
    for (const auto& segment : profile->Segments())
        if ((tutorial = dynamic_cast<Tutorial::ITutorialProfile*>(segment.get())) != nullptr) break;
    if (tutorial == nullptr) tutorial = dynamic_cast<Tutorial::ITutorialProfile*>(profile.get());
    return tutorial != nullptr && !tutorial->TutorialPass();
}

// The lobby HUD leaves without waiting for anything.
void HideHudLobby() {
    // Hide names no type, so the check keeps it from removing some other HUD.
    if (GUIHud::Active<GUIHudLobby>()) GUIHud::Hide();
}

ProfileLevel* LevelSection(ProfileTrevalo* profile) { return profile ? profile->Segment<ProfileLevel>() : nullptr; }

}  // namespace

// Keeps two moves from running at once. On false the caller returns immediately, so the callback
// it was given is dropped. The name logged is the move being refused, not the one in progress.
bool GUIProfileLayer::BeginTransition(const char* name) {
    if (transitionRunning) {
        if (auto* log = Dev::Log()) log->Error(this, std::string("Check logic, transition in progress ") + name);
        return false;
    }
    transitionRunning = true;
    return true;
}

// Builds the step that uncovers a finished arrival. Transit has to be the layer type the move has
// shown, or that cover stays up. The welcome flag is true only for the two moves that start a
// session.
template <class Transit>
GUIProfileLayer::Continuation GUIProfileLayer::Closing(Action final, bool welcome) {
    Vantor::Ref<GUIProfileLayer> self(this);
    return [self, final = std::move(final), welcome](std::function<void()> next) {
        GUILayer::Hide<Transit>([self, final, welcome, next] {
            // The flag is released before final and next run, so either of them can begin another
            // move. If the layer is gone, both still run.
            if (GUIProfileLayer* layer = self.get()) layer->transitionRunning = false;
            if (final) final();
            if (next) next();
            if (welcome) ::AnalyticsManager::GameLaunch();
        });
    };
}

// Takes down the game screen, then the popup, then calls next: each step is started by the hide
// callback of the one before.
void GUIProfileLayer::Clear(Action next) {
    GUIScreen::Hide<GUIScreenGame>(nullptr, [next = std::move(next)] { GUIPopup::Hide(nullptr, next); });
}

// The level track is stopped before the lobby track starts, so the two do not overlap. MusicLevel
// does the reverse.
void GUIProfileLayer::MusicLobby() {
    AudioManager::TryStop(KeyCore);
    AudioManager::TryPlay(KeyLobby, true, nullptr);
}

void GUIProfileLayer::MusicLevel() {
    AudioManager::TryStop(KeyLobby);
    AudioManager::TryPlay(KeyCore, true, nullptr);
}

// A pending tutorial sends the player straight into a level, past the lobby.
void GUIProfileLayer::InitiateWelcome(Continuation callback) {
    if (TutorialPending()) InitiateWelcomeToLevel(std::move(callback));
    else InitiateWelcomeToLobby(std::move(callback));
}

// The callback is handed the rest of the move and has to call it; until then the transit layer
// stays up and the flag is held. It runs before the profile step here, while in the victory moves
// it runs after it.
void GUIProfileLayer::InitiateWelcomeToLobby(Continuation callback) {
    if (!BeginTransition("InitiateWelcomeToLobby")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUILayerTransit>([self, callback = std::move(callback)] {
        auto rest = [self] {
            MusicLobby();
            ::ProfileManager::WelcomeLobby([self](ProfileTrevalo* profile, Action final) {
                // The null level section tells ReturnStep that no level was just played, and the
                // first true marks the arrival as the entry to a session.
                if (GUIProfileLayer* layer = self.get())
                    layer->GuiWelcomeLobby(profile, nullptr, VictoryBank::None, true,
                                           layer->Closing<GUILayerTransit>(std::move(final), true), nullptr);
            });
        };
        if (callback) callback(rest);
        else rest();
    });
}

void GUIProfileLayer::InitiateWelcomeToLevel(Continuation callback) {
    if (!BeginTransition("InitiateWelcomeToLevel")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUILayerTransit>([self, callback = std::move(callback)] {
        auto rest = [self] {
            MusicLevel();
            ::ProfileManager::WelcomeLevel([self](ProfileTrevalo* profile, Action final) {
                HideHudLobby();
                if (GUIProfileLayer* layer = self.get())
                    layer->GuiWelcomeLevel(profile, VictoryBank::None,
                                           layer->Closing<GUILayerTransit>(std::move(final), true), nullptr);
            });
        };
        if (callback) callback(rest);
        else rest();
    });
}

// Here the callback is a plain Action: it runs when the level arrival ends and is not needed to
// keep the move going.
void GUIProfileLayer::InitiateLobbyToLevel(LevelType type, int32_t current, Action callback) {
    if (!BeginTransition("InitiateLobbyToLevel")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUITransitLevelLayer>([self, type, current, callback = std::move(callback)] {
        Clear([self, type, current, callback] {
            MusicLevel();
            ::ProfileManager::LobbyLevel(type, current, [self, callback](ProfileTrevalo* profile, Action final) {
                HideHudLobby();
                if (GUIProfileLayer* layer = self.get())
                    layer->GuiWelcomeLevel(profile, VictoryBank::None,
                                           layer->Closing<GUITransitLevelLayer>(std::move(final), false), callback);
            });
        });
    });
}

// With the tutorial pending, a victory leads directly to the next level arrival and the lobby is
// left out.
void GUIProfileLayer::InitiateVictory(const VictoryBank& victoryBank, Continuation callback) {
    if (TutorialPending()) InitiateVictoryToLevel(victoryBank, std::move(callback));
    else InitiateVictoryToLobby(victoryBank, std::move(callback));
}

void GUIProfileLayer::InitiateVictoryToLevel(const VictoryBank& victoryBank, Continuation callback) {
    if (!BeginTransition("InitiateVictoryToLevel")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    // The bank is copied into the callbacks, as the caller's reference may be gone by the time
    // they run.
    GUILayer::Show<GUITransitLevelLayer>([self, victoryBank, callback = std::move(callback)] {
        Clear([self, victoryBank, callback] {
            MusicLevel();
            ::ProfileManager::VictoryLevel([self, victoryBank, callback](ProfileTrevalo* profile, Action final) {
                auto rest = [self, victoryBank, profile, final] {
                    HideHudLobby();
                    if (GUIProfileLayer* layer = self.get())
                        layer->GuiWelcomeLevel(profile, victoryBank,
                                               layer->Closing<GUITransitLevelLayer>(final, false), nullptr);
                };
                // The callback runs between the profile's victory step and the arrival; the screen
                // stays covered until it calls rest.
                if (callback) callback(rest);
                else rest();
            });
        });
    });
}

void GUIProfileLayer::InitiateVictoryToLobby(const VictoryBank& victoryBank, Continuation callback) {
    if (!BeginTransition("InitiateVictoryToLobby")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUILayerTransit>([self, victoryBank, callback = std::move(callback)] {
        Clear([self, victoryBank, callback] {
            MusicLobby();
            ::ProfileManager::VictoryLobby([self, victoryBank, callback](ProfileTrevalo* profile, Action final) {
                auto rest = [self, victoryBank, profile, final] {
                    // The level section is looked up only now, after the callback, and lets
                    // ReturnStep lead back to the mode just played.
                    if (GUIProfileLayer* layer = self.get())
                        layer->GuiWelcomeLobby(profile, LevelSection(profile), victoryBank, false,
                                               layer->Closing<GUILayerTransit>(final, false), nullptr);
                };
                if (callback) callback(rest);
                else rest();
            });
        });
    });
}

// Leaves a level without a victory. The arrival gets an empty bank but still the level section, so
// a hard-mode or monthly level returns to its own view.
void GUIProfileLayer::InitiateLevelToLobby(const std::string& placement, Continuation callback) {
    if (!BeginTransition("InitiateLevelToLobby")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUILayerTransit>([self, placement, callback = std::move(callback)] {
        Clear([self, placement, callback] {
            MusicLobby();
            ::ProfileManager::RestartLobby([self, placement, callback](ProfileTrevalo* profile, Action final) {
                GUIProfileLayer* layer = self.get();
                // The ad is shown through the layer, so the move ends here without one.
                if (layer == nullptr) return;
                // The ad's result does not matter: the way to the lobby goes on either way.
                layer->WatchInterstitial(placement, [self, callback, profile, final](bool) {
                    ProfileLevel* level = LevelSection(profile);
                    auto rest = [self, profile, level, final] {
                        if (GUIProfileLayer* layer = self.get())
                            layer->GuiWelcomeLobby(profile, level, VictoryBank::None, false,
                                                   layer->Closing<GUILayerTransit>(final, false), nullptr);
                    };
                    if (callback) callback(rest);
                    else rest();
                });
            });
        });
    });
}

// The music is left as it plays, since the move goes from level to level. The ad comes after
// RestartLevel has run but before the game screen is shown again.
void GUIProfileLayer::InitiateRestartToLevel(const std::string& placement, Action callback) {
    if (!BeginTransition("InitiateRestartToLevel")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUILayerTransit>([self, placement, callback = std::move(callback)] {
        Clear([self, placement, callback] {
            ::ProfileManager::RestartLevel([self, placement, callback](ProfileTrevalo* profile, Action final) {
                GUIProfileLayer* layer = self.get();
                if (layer == nullptr) return;
                layer->WatchInterstitial(placement, [self, callback, profile, final](bool) {
                    if (GUIProfileLayer* layer = self.get())
                        layer->GuiWelcomeLevel(profile, VictoryBank::None,
                                               layer->Closing<GUILayerTransit>(final, false), callback);
                });
            });
        });
    });
}

// Follows the path of a restart, with its own profile step and no ad.
void GUIProfileLayer::InitiateStageToLevel(Action callback) {
    if (!BeginTransition("InitiateStageToLevel")) return;
    Vantor::Ref<GUIProfileLayer> self(this);
    GUILayer::Show<GUILayerTransit>([self, callback = std::move(callback)] {
        Clear([self, callback] {
            ::ProfileManager::StageLevel([self, callback](ProfileTrevalo* profile, Action final) {
                if (GUIProfileLayer* layer = self.get())
                    layer->GuiWelcomeLevel(profile, VictoryBank::None,
                                           layer->Closing<GUILayerTransit>(std::move(final), false), callback);
            });
        });
    });
}

// ---- launch, stop, profile and popup handlers ----

void GUIProfileLayer::GameLauncher_OnGameDidLaunch() {
    Vantor::Ref<GUIProfileLayer> self(this);
    // Launch is a chain of silent login, profile, store and first move. Each link starts in the
    // callback of the one before, so a link that fails keeps the rest from starting.
    ILoginManager::LoginSilent([self](bool ok, const ILoginManager::User& user) {
        if (!ok) {
            // Without a user there is no profile to prepare: the error is reported and no welcome
            // begins.
            NetworkManager::ErrorUser();
            return;
        }
        IProfileManager::PrepareAutomatic(user, [self](const ILoginManager::User&) {
            GUIProfileLayer* layer = self.get();
            if (layer == nullptr) return;
            StoreManager* store = nullptr;
            if (GameLauncher::Manager(store)) store->ConnectStore(true);
            layer->InitiateWelcome([self](std::function<void()> next) {
                // Runs once the transit layer is up, so removing the splash uncovers that layer
                // and not an unfinished scene.
                GUILayer::Hide<GUILayerSplash>(std::move(next));
                if (GUIProfileLayer* layer = self.get())
                    static_cast<Vantor::Behaviour*>(layer)->StartCoroutine(layer->CoroutineBackground());
            });
        });
    });
}

void GUIProfileLayer::GameLauncher_OnGameWillStop() {
    ILoginManager::Logout();
    StoreManager* store = nullptr;
    if (GameLauncher::Manager(store)) store->ConnectStore(false);
    AudioManager* audio = nullptr;
    if (GameLauncher::Manager(audio)) {
        // Which track is playing is not recorded, so both are stopped.
        audio->Stop(KeyLobby);
        audio->Stop(KeyCore);
    }
}

// The first section that can supply a catalogue is used. A profile with no such section still
// reaches PrepareStore, with null.
void GUIProfileLayer::ProfileManager_OnPrepareUser(ProfileUser<>* user) {
    StoreManager* store = nullptr;
    if (user == nullptr || !GameLauncher::Manager(store)) return;
    IProfileStore* section = nullptr;
    for (const auto& segment : user->Segments())
        if ((section = dynamic_cast<IProfileStore*>(segment.get())) != nullptr) break;
    store->PrepareStore(section ? section->StoreCatalog() : nullptr);
}

void GUIProfileLayer::ProfileManager_OnLoadUser(ProfileUser<>* user) {
    GUILayerTutorial::StartTutorial(user);
    if (user == nullptr) return;
    // The cast picks the store interface among the layer's bases; ProfileManager_OnUnloadUser
    // takes this link back with an empty value.
    user->External(static_cast<IProfileExternalStore*>(this));
    // The attached profile changes only when the loaded user is the manager's current one; loading
    // another user leaves it alone.
    if (auto* profiles = GameLauncher::Manager<::ProfileManager>(); profiles && profiles->CurrentUser().get() == user)
        attached = profiles->CurrentUser();
}

void GUIProfileLayer::ProfileManager_OnUnloadUser(ProfileUser<>* user) {
    GUILayerTutorial::StopTutorial(user);
    if (user != nullptr) user->External({});
}

void GUIProfileLayer::ProfileManager_OnDestroyUser(ProfileUser<>* user) {
    StoreManager* store = nullptr;
    // Null withdraws the catalogue handed over in ProfileManager_OnPrepareUser, which came from a
    // section of this profile.
    if (user != nullptr && GameLauncher::Manager(store)) store->PrepareStore(nullptr);
}

// The level stands still while a popup is up: this stops it and GUIPopup_OnDidHide starts it
// again. Both do nothing without a level manager.
void GUIProfileLayer::GUIPopup_OnWillShow(GUIPopup*) {
    ::LevelManager* level = nullptr;
    if (GameLauncher::Manager(level)) level->StopLevel();
}

void GUIProfileLayer::GUIPopup_OnDidHide(GUIPopup*) {
    ::LevelManager* level = nullptr;
    if (GameLauncher::Manager(level)) level->StartLevel();
}
