/*
 * Runs the settings window: its toggles, its info lines and the buttons that leave the level.
 * ShowPopup draws the current state first and attaches the handlers only when the base show
 * reports back; HidePopup detaches them before hiding. Toggle handlers change the manager and then
 * redraw from it, so the icons follow the manager's state and not a copy kept here. Game and Lobby
 * choose which group of buttons is visible. Callbacks that may outlast the popup check the alive
 * flag before touching it.
 */
#include "Assets/Scripts/GUI/GUIPopupSettings.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Pelvane/Sound/SoundManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Date/Global/LinkGlobal.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Device/Clipboard.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* KeyBuildVersion = "system_build_version";
constexpr const char* KeyUserId = "system_user_id";

// Tolerates a missing widget or scene object, so a layout may leave parts out.
template <class T>
void Shown(const Vantor::Ref<T>& part, bool active) {
    if (T* at = part.get(); at && at->sceneObject()) at->sceneObject()->SetActive(active);
}

void Text(const Vantor::Ref<GUIText>& text, const std::string& value) {
    if (GUIText* at = text.get()) at->Text(value);
}

// The key selects a template from the current language's table, and the value is put into it.
std::string Formatted(const char* key, const std::string& value) {
    return StringExtension::ExtFormat(LocaleGlobal::Table()[key], {value});
}

}  // namespace

// Copies widget references only. The handler list and language handle are left out, since they
// belong to subscriptions made by the source.
GUIPopupSettings::GUIPopupSettings(const GUIPopupSettings& other)
    : GUIAbstractPopup(other),
      playerId(other.playerId),
      buildVersion(other.buildVersion),
      rateButton(other.rateButton),
      emailButton(other.emailButton),
      soundButton(other.soundButton),
      musicButton(other.musicButton),
      tapticButton(other.tapticButton),
      copyButton(other.copyButton),
      languageButton(other.languageButton),
      restorePurchasesButton(other.restorePurchasesButton),
      soundsEnable(other.soundsEnable),
      soundsDisable(other.soundsDisable),
      musicEnable(other.musicEnable),
      musicDisable(other.musicDisable),
      tapticsEnable(other.tapticsEnable),
      tapticsDisable(other.tapticsDisable),
      copyButtonText(other.copyButtonText),
      copiedButtonText(other.copiedButtonText),
      buttonRestart(other.buttonRestart),
      buttonLobby(other.buttonLobby),
      contentFeatures(other.contentFeatures),
      features(other.features) {}

GUIPopupSettings::~GUIPopupSettings() {
    *alive = false;
    // The button handlers capture this without checking the flag, so they have to be off the
    // buttons before the object goes.
    Unsubscribe();
}

// Written from the table of the moment, so again after each language change while open.
void GUIPopupSettings::RefreshLines() {
    Text(buildVersion, Formatted(KeyBuildVersion, App::Info().VersionBuild()));
    const auto* profile = GameLauncher::Manager<::ProfileManager>();
    // Without a profile manager the line is still written, with an empty id.
    Text(playerId, Formatted(KeyUserId, profile != nullptr ? profile->UserId() : std::string()));
}

void GUIPopupSettings::ShowPopup(Action callback) {
    RefreshLines();
    RefreshSound();
    RefreshMusic();
    RefreshTaptic();
    // Undoes the copied label that CopyButton_OnDown leaves behind, so each opening starts with
    // the copy label.
    Shown(copyButtonText, true);
    Shown(copiedButtonText, false);
    std::weak_ptr<bool> weak = alive;
    GUIAbstractPopup::ShowPopup([this, weak, callback = std::move(callback)] {
        // Handlers go on only if the popup still exists, while the caller's callback runs either
        // way.
        if (auto live = weak.lock(); live && *live) Subscribe();
        if (callback) callback();
    });
}

void GUIPopupSettings::HidePopup(Action callback) {
    Unsubscribe();
    std::weak_ptr<bool> weak = alive;
    GUIAbstractPopup::HidePopup([this, weak, callback = std::move(callback)] {
        if (auto live = weak.lock(); live && *live) {
            Text(buildVersion, "");
            Text(playerId, "");
        }
        if (callback) callback();
    });
}

void GUIPopupSettings::Subscribe() {
    // Makes repeated calls harmless: without it a second show would add every handler again, and
    // one press would flip a toggle twice, back to where it was.
    Unsubscribe();
    using Handle = void (GUIPopupSettings::*)(Vantor::PointerEventData*);
    // These act on press, while the two in the next table act on click. The flag stored with each
    // handler records which event it is on.
    const std::pair<Button*, Handle> downs[] = {
        {&rateButton, &GUIPopupSettings::RateButton_OnDown},
        {&emailButton, &GUIPopupSettings::EmailButton_OnDown},
        {&soundButton, &GUIPopupSettings::SoundButton_OnDown},
        {&musicButton, &GUIPopupSettings::MusicButton_OnDown},
        {&tapticButton, &GUIPopupSettings::TapticButton_OnDown},
        {&copyButton, &GUIPopupSettings::CopyButton_OnDown},
        {&languageButton, &GUIPopupSettings::LanguageButton_OnDown},
        {&restorePurchasesButton, &GUIPopupSettings::RestorePurchasesButton_OnDown},
    };
    const std::pair<Button*, Handle> clicks[] = {
        {&buttonRestart, &GUIPopupSettings::ButtonRestart_OnClick},
        {&buttonLobby, &GUIPopupSettings::ButtonLobby_OnClick},
    };
    // A button missing from the layout is skipped. The stored entry keeps the button, the event
    // kind and the handle, which is all Unsubscribe needs.
    auto add = [this](Button& button, Handle handle, bool click) {
        GUIButton* at = button.get();
        if (at == nullptr) return;
        auto call = [this, handle](Vantor::PointerEventData* data) { (this->*handle)(data); };
        handlers.push_back({button, click, click ? at->OnClick.Add(call) : at->OnDown.Add(call)});
    };
    for (const auto& [button, handle] : downs) add(*button, handle, false);
    for (const auto& [button, handle] : clicks) add(*button, handle, true);
    std::weak_ptr<bool> weak = alive;
    // The lines are built from the language table, so they would stay in the old language without
    // this.
    languageHandle = LocaleGlobal::OnLanguageChanged.Add([this, weak] {
        if (auto live = weak.lock(); live && *live) RefreshLines();
    });
}

void GUIPopupSettings::Unsubscribe() {
    for (auto& handler : handlers) {
        GUIButton* at = handler.button.get();
        // A button that is gone, or a handle that was never valid, has nothing to remove.
        if (at == nullptr || !handler.handle.Valid()) continue;
        // The handle must go back to the event that issued it, OnClick or OnDown.
        if (handler.click) at->OnClick.Remove(handler.handle);
        else at->OnDown.Remove(handler.handle);
    }
    handlers.clear();
    if (languageHandle.Valid()) LocaleGlobal::OnLanguageChanged.Remove(languageHandle);
    // Reset so that a second Unsubscribe, such as the destructor's after a hide, does not remove
    // it again.
    languageHandle = {};
}

void GUIPopupSettings::RefreshSound() {
    const auto* audio = GameLauncher::Manager<AudioManager>();
    // With no audio manager the sound is drawn as on; the taptic toggle below takes the opposite
    // default and is drawn as off.
    const bool muted = audio != nullptr && audio->IsMuteSound();
    Shown(soundsEnable, !muted);
    Shown(soundsDisable, muted);
}

void GUIPopupSettings::RefreshMusic() {
    const auto* audio = GameLauncher::Manager<AudioManager>();
    const bool muted = audio != nullptr && audio->IsMuteAmbient();
    Shown(musicEnable, !muted);
    Shown(musicDisable, muted);
}

void GUIPopupSettings::RefreshTaptic() {
    const auto* taptic = GameLauncher::Manager<TapticManager>();
    const bool on = taptic != nullptr && taptic->IsEnable();
    Shown(tapticsEnable, on);
    Shown(tapticsDisable, !on);
}

void GUIPopupSettings::Game() {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    // Restart and lobby stay hidden until the tutorial is passed. Missing statistics count as
    // passed, so the buttons show.
    const bool passed = statistics == nullptr || statistics->TutorialPass();
    Shown(buttonRestart, passed);
    Shown(buttonLobby, passed);
    Shown(contentFeatures, false);
    // A null layer hides every feature button.
    SetupFeatures(nullptr);
}

void GUIPopupSettings::Lobby() {
    Shown(buttonRestart, false);
    Shown(buttonLobby, false);
    Shown(contentFeatures, true);
    SetupFeatures(GUIProfileLayer::Instance());
}

void GUIPopupSettings::SetupFeatures(GUIProfileLayer* layer) {
    for (const auto& feature : features) {
        GUIFeatureButton* button = feature.get();
        if (button == nullptr) continue;
        // The layer serves only as a presence test, because the question itself goes to a static
        // method. A feature shows when there is a layer and it is open and available.
        Shown(feature, layer != nullptr && GUIProfileLayer::IsFeatureOpenAndAvailable(button->TypeFeature()));
    }
}

void GUIPopupSettings::RateButton_OnDown(Vantor::PointerEventData*) {
    // The store page of a high rating is the profile manager's to open, as it listens to every
    // rating; opening it here too would open it twice.
    GUIPopup::Show<GUIPopupRateUs>([](GUIPopupRateUs* popup) {
        if (popup != nullptr) popup->Setup(nullptr);
    });
}

void GUIPopupSettings::EmailButton_OnDown(Vantor::PointerEventData*) {
    const auto* profile = GameLauncher::Manager<::ProfileManager>();
    if (profile == nullptr) return;
    std::string identity;
    auto* adjust = GameLauncher::Manager<Quorvik::Third::AdjustManager>();
    // The user id stands in when the manager is missing, the lookup fails or the identifier comes
    // back empty.
    if (adjust == nullptr || !adjust->TryIdentifier(identity) || identity.empty()) identity = profile->UserId();
    LinkGlobal::EmailUs(identity);
}

void GUIPopupSettings::SoundButton_OnDown(Vantor::PointerEventData*) {
    auto* audio = GameLauncher::Manager<AudioManager>();
    if (audio == nullptr) return;
    audio->MuteSound(!audio->IsMuteSound());
    // Takes the opposite sense of mute and is read after the flip. From unmuted, MuteSound gets
    // true, SoundEnabled gets false and the disabled icon shows.
    if (auto* sound = Pelvane::Sound::SoundManager::Instance()) sound->SoundEnabled(!audio->IsMuteSound());
    RefreshSound();
}

void GUIPopupSettings::MusicButton_OnDown(Vantor::PointerEventData*) {
    auto* audio = GameLauncher::Manager<AudioManager>();
    if (audio == nullptr) return;
    audio->MuteAmbient(!audio->IsMuteAmbient());
    // Same order as for sound: flip the mute, pass its inverse to the sound manager, then redraw.
    if (auto* sound = Pelvane::Sound::SoundManager::Instance()) sound->MusicEnabled(!audio->IsMuteAmbient());
    RefreshMusic();
}

void GUIPopupSettings::TapticButton_OnDown(Vantor::PointerEventData*) {
    auto* taptic = GameLauncher::Manager<TapticManager>();
    if (taptic == nullptr) return;
    // One name serves as both getter and setter; the inner call reads the state and the outer one
    // writes its opposite.
    taptic->IsEnable(!taptic->IsEnable());
    RefreshTaptic();
}

void GUIPopupSettings::CopyButton_OnDown(Vantor::PointerEventData*) {
    const auto* profile = GameLauncher::Manager<::ProfileManager>();
    if (profile == nullptr) return;
    Vantor::Clipboard::SetText(profile->UserId());
    Shown(copyButtonText, false);
    Shown(copiedButtonText, true);
}

void GUIPopupSettings::LanguageButton_OnDown(Vantor::PointerEventData*) {
    std::vector<SystemLanguage> support;
    // Fewer than two languages leave nothing to switch to.
    if (!LocaleGlobal::Support(support) || support.size() < 2) return;
    const auto at = std::find(support.begin(), support.end(), LocaleGlobal::Table().Language());
    // A current language outside the supported list has no successor, so nothing changes.
    if (at == support.end()) return;
    // Steps through the list and wraps round. With three languages, index 0 goes to 1 and index 2
    // goes back to 0.
    LocaleGlobal::Change(std::next(at) == support.end() ? support.front() : *std::next(at));
}

void GUIPopupSettings::RestorePurchasesButton_OnDown(Vantor::PointerEventData*) {
    auto* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) return;
    std::weak_ptr<bool> weak = alive;
    // The restore may finish after the popup is gone, hence the flag. A failed restore leaves the
    // settings open.
    flow->RestorePurchase([this, weak](bool success) {
        if (auto live = weak.lock(); live && *live && success) ClosePopup(nullptr);
    });
}

void GUIPopupSettings::ButtonRestart_OnClick(Vantor::PointerEventData*) {
    OnRestartClick.Raise();
    // The restart begins from the close callback. It captures nothing from the popup and looks the
    // layer up at that moment, so it does not depend on the popup still existing.
    ClosePopup([] {
        if (auto* flow = GUIProfileLayer::Instance()) flow->InitiateRestartToLevel(AnalyticsSettings::PlacementInterRestart(), nullptr);
    });
}

void GUIPopupSettings::ButtonLobby_OnClick(Vantor::PointerEventData*) {
    OnLobbyClick.Raise();
    ClosePopup([] {
        if (auto* flow = GUIProfileLayer::Instance())
            flow->InitiateLevelToLobby(AnalyticsSettings::PlacementInterMap(), [](std::function<void()> next) {
                // No extra step is put in between here: the continuation is run at once if there
                // is one.
                if (next) next();
            });
    });
}
