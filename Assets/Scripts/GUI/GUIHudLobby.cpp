/*
 * Runs the lobby's tab bar, feature buttons, settings button, profile overlay and the bubble that
 * explains a locked tab. ShowHud computes the locks, selects the tab of the active screen and
 * subscribes; HideHud undoes this. A tab click merely asks for a screen, and the highlight moves
 * when that screen announces itself through OnWillShow, so screens opened elsewhere move it too.
 * The bubble and fireTimer belong together: the timer advances in the update event and hides the
 * bubble when it fires.
 */
#include "Assets/Scripts/GUI/GUIHudLobby.h"

#include <utility>

#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::FireTimer;
using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::GUIScreen;
using TabType = GUITab::TabType;

namespace {
void Shown(Vantor::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->sceneObject()->SetActive(active);
}
void Shown(Quorvik::Engine::GUIBehaviour* element, bool active) {
    if (element != nullptr) element->sceneObject()->SetActive(active);
}
// Screens without a tab give None, which SelectTab treats as nothing to select.
TabType ScreenTab(GUIScreen* screen) {
    if (dynamic_cast<GUIScreenShop*>(screen) != nullptr) return TabType::Shop;
    if (dynamic_cast<GUIScreenHardmode*>(screen) != nullptr) return TabType::HardMode;
    if (dynamic_cast<GUIScreenMap*>(screen) != nullptr) return TabType::Map;
    if (dynamic_cast<GUIScreenLeaderboard*>(screen) != nullptr) return TabType::Leaderboard;
    if (dynamic_cast<GUIScreenGarage*>(screen) != nullptr) return TabType::Garage;
    return TabType::None;
}
FeatureType TabFeature(TabType type) {
    switch (type) {
        case TabType::HardMode: return FeatureType::HardMode;
        case TabType::Leaderboard: return FeatureType::LeaderboardChallenge;
        case TabType::Garage: return FeatureType::Garage;
        default: return FeatureType::None;
    }
}
}  // namespace

// Delayed bubble and timer callbacks check this flag through a weak pointer before touching the
// HUD, so it is lowered before the members are torn down.
GUIHudLobby::~GUIHudLobby() {
    *alive = false;
    Unsubscribe();
}

void GUIHudLobby::OnEditorBeforeSerialize() {
    GUIAbstractHud::OnEditorBeforeSerialize();
    // Without a tab root the existing tab list is kept, whereas the feature list below is rebuilt
    // each time.
    if (auto* tabs = rootTabs.get()) {
        guiTabs.clear();
        for (GUITab* tab : tabs->sceneObject()->GetComponentsInChildren<GUITab>(true)) guiTabs.emplace_back(tab);
    }
    features.clear();
    for (GUIFeatureButton* button : sceneObject()->GetComponentsInChildren<GUIFeatureButton>(true)) features.emplace_back(button);
    // A type already set on a button is kept. A Garage tab's untyped button becomes
    // FeatureType::Garage, while that of a Shop or Map tab stays None.
    for (const auto& tab : guiTabs)
        if (auto* button = tab ? tab->feature.get() : nullptr; button != nullptr && button->TypeFeature() == FeatureType::None)
            button->TypeFeature(TabFeature(tab->type));
}

// Update is added to the base's events because the bubble's timer is advanced from OnEventUpdate.
GUIHudLobby::Event GUIHudLobby::OnLifecycleAwake() { return GUIAbstractHud::OnLifecycleAwake() | Event::Update; }

void GUIHudLobby::OnLifecycleDestroy() {
    Unsubscribe();
    fireTimer = nullptr;
    GUIAbstractHud::OnLifecycleDestroy();
}

void GUIHudLobby::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIAbstractHud::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held here: firing drops the field.
    if (auto timer = fireTimer) timer->Append(unscaledDeltaTime);
}

// Removes handlers from the buttons that were subscribed, which may differ from the current
// fields. The handlers capture a raw this, and the tab and screen events are static, so they must
// be gone before the HUD is. Cleared handles make repeated calls harmless.
void GUIHudLobby::Unsubscribe() {
    if (auto* at = subscribedSettings.get(); at != nullptr && settingsHandle.Valid()) at->OnClick.Remove(settingsHandle);
    if (auto* at = subscribedOverlay.get(); at != nullptr && overlayHandle.Valid()) at->NonClick.Remove(overlayHandle);
    if (tabClickHandle.Valid()) GUITab::OnClick.Remove(tabClickHandle);
    if (tabNonClickHandle.Valid()) GUITab::NonClick.Remove(tabNonClickHandle);
    if (willShowHandle.Valid()) GUIScreen::Events().OnWillShow.Remove(willShowHandle);
    settingsHandle = overlayHandle = tabClickHandle = tabNonClickHandle = willShowHandle = {};
    subscribedSettings = nullptr;
    subscribedOverlay = nullptr;
}

void GUIHudLobby::HideBubble() {
    if (auto* bubble = infoBubble.get()) bubble->Hide(true, nullptr);
    fireTimer = nullptr;
}

void GUIHudLobby::ShowHud() {
    GUIAbstractHud::ShowHud();
    HideBubble();
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    // Without statistics the level counts as 0, so tabs are judged as for a player with no
    // progress.
    const int32_t level = statistics != nullptr ? statistics->LevelsProgression() : 0;
    // Locks come before the selection below, since SelectTab refuses a locked tab.
    for (const auto& tab : guiTabs) {
        if (GUITab* at = tab.get()) {
            at->locked = !GUITabExtenstion::LevelOpen(at->type, level);
            at->ProcessLock(at->Locked(), true);
        }
    }
    GUIScreen* screen = nullptr;
    // The active screen was shown before this HUD listened to OnWillShow, so its tab is picked up
    // here.
    if (GUIScreen::Active(screen)) SelectTab(screen, true);
    OverlayProfile(false);
    SetupFeatures(GUIProfileLayer::Instance());
    // A second ShowHud without a HideHud in between would otherwise double the handlers.
    Unsubscribe();
    if (auto* at = buttonSettings.get()) {
        settingsHandle = at->OnClick.Add([this](Vantor::PointerEventData* data) { ButtonSettings_OnClick(data); });
        subscribedSettings = buttonSettings;
    }
    tabClickHandle = GUITab::OnClick.Add([this](GUITab* tab) { GUITab_OnClick(tab); });
    tabNonClickHandle = GUITab::NonClick.Add([this](GUITab* tab) { GUITab_NonClick(tab); });
    willShowHandle = GUIScreen::Events().OnWillShow.Add([this](GUIScreen* shown) { GUIScreen_OnWillShow(shown); });
    if (auto* at = overlayButton.get()) {
        overlayHandle = at->NonClick.Add([this](Vantor::PointerEventData* data) { OverlayButton_NonClick(data); });
        subscribedOverlay = overlayButton;
    }
}

void GUIHudLobby::HideHud() {
    Unsubscribe();
    if (auto* tab = selectedTab.get()) tab->ProcessUnselect(true);
    OverlayProfile(false);
    // Forgetting the tab matters for the next ShowHud: SelectTab rejects the tab it believes is
    // already selected, which would leave it drawn unselected.
    selectedTab = nullptr;
    HideBubble();
    GUIAbstractHud::HideHud();
}

bool GUIHudLobby::SelectTab(GUIScreen* screen, bool immediately) {
    const TabType type = ScreenTab(screen);
    if (type == TabType::None) return false;
    // The search runs backwards, so the last tab of a type wins: with Map, Shop, Map in the list,
    // a map screen selects the third. If that tab is locked, the earlier one is not tried.
    for (auto it = guiTabs.rbegin(); it != guiTabs.rend(); ++it)
        if (GUITab* tab = it->get(); tab != nullptr && tab->type == type) return SelectTab(tab, immediately);
    return false;
}

bool GUIHudLobby::SelectTab(GUITab* tab, bool immediately) {
    // A refusal happens before anything is unselected, so a screen with a locked tab leaves the
    // previous highlight in place.
    if (tab == nullptr || tab->Locked() || tab == selectedTab.get()) return false;
    UnselectTab(selectedTab.get(), immediately);
    tab->ProcessSelect(immediately);
    selectedTab = tab;
    return true;
}

bool GUIHudLobby::UnselectTab(GUITab* tab, bool immediately) {
    if (tab == nullptr) return false;
    tab->ProcessUnselect(immediately);
    return true;
}

void GUIHudLobby::UnselectAll(bool immediately) {
    // Goes through all tabs, not just the remembered one, so a highlight that selectedTab does not
    // know about is removed as well.
    for (const auto& tab : guiTabs)
        if (GUITab* at = tab.get()) at->ProcessUnselect(immediately);
    selectedTab = nullptr;
}

void GUIHudLobby::OverlayProfile(bool active) {
    HideBubble();
    Shown(rootTop.get(), !active);
    if (auto* overlay = overlayButton.get()) {
        Shown(overlay, active);
        // While shown, the overlay button is made non-interactable, so a tap on it arrives as
        // NonClick, the event this HUD listens to.
        overlay->Interact(!active);
    }
    for (const auto& tab : guiTabs)
        if (GUITab* at = tab.get()) at->OverlayProfile(active);
}

void GUIHudLobby::SetupFeatures(GUIProfileLayer* layer) {
    for (const auto& button : features)
        if (GUIFeatureButton* at = button.get())
            Shown(at, layer != nullptr && GUIProfileLayer::IsFeatureOpenAndAvailable(at->TypeFeature()));
}

void GUIHudLobby::Welcome(std::function<void()> callback) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    SetupFeatures(layer);
    for (const auto& button : features)
        if (GUIFeatureButton* at = button.get()) at->GuideFeature(layer);
    // Runs before Welcome returns, straight after the guide calls, even when there are no feature
    // buttons.
    if (callback) callback();
}

void GUIHudLobby::GUIScreen_OnWillShow(GUIScreen* screen) { SelectTab(screen, false); }

void GUIHudLobby::GUITab_OnClick(GUITab* tab) {
    if (tab == nullptr) return;
    GUIBubble* bubble = infoBubble.get();
    // An unlocked tab dismisses the requirement bubble, even if it is the selected tab. The timer
    // goes first so that it cannot hide a bubble opened later.
    if (!tab->Locked() && bubble != nullptr && (bubble->IsShow() || bubble->IsTransit())) {
        fireTimer = nullptr;
        bubble->Hide(false, nullptr);
    }
    if (tab == selectedTab.get()) return;
    switch (tab->type) {
        case TabType::Shop:
            GUIScreen::Show<GUIScreenShop>([](GUIScreenShop* shop) {
                if (shop != nullptr)
                    shop->PrepareShopOpenEvent(ShopOpenEventData(ShopOpenSource::MainMenuButton, ShopOpenTrigger::UserAction));
            });
            break;
        case TabType::HardMode: GUIScreen::Show<GUIScreenHardmode>(); break;
        case TabType::Map: GUIScreen::Show<GUIScreenMap>(); break;
        case TabType::Leaderboard: GUIScreen::Show<GUIScreenLeaderboard>(); break;
        case TabType::Garage: GUIScreen::Show<GUIScreenGarage>(); break;
        default: break;
    }
}

void GUIHudLobby::GUITab_NonClick(GUITab* tab) {
    GUIBubble* bubble = infoBubble.get();
    // Taps during a bubble transition are dropped, so that a show and a hide do not overlap.
    if (tab == nullptr || !tab->Locked() || (bubble != nullptr && bubble->IsTransit())) return;
    if (bubble != nullptr && bubble->IsShow()) {
        std::weak_ptr<bool> weak = alive;
        Vantor::Ref<GUITab> held(tab);
        // The open bubble is hidden first and the new requirement appears from the hide callback.
        // By then the HUD or the tab may be gone, so both are checked again.
        bubble->Hide(false, [this, weak, held] {
            if (auto live = weak.lock(); live && *live && held.get() != nullptr) ShowRequirement(held.get());
        });
        return;
    }
    ShowRequirement(tab);
}

void GUIHudLobby::ShowRequirement(GUITab* tab) {
    if (auto* bubble = infoBubble.get()) bubble->Show(false, nullptr);
    GUIFormattedText::Write(textBubble.get(), [type = tab->type] { return GUITabExtenstion::FormatRequirementLevel(type); });
    std::weak_ptr<bool> weak = alive;
    // Assigning a new timer replaces the previous one, and only the stored timer is advanced, so
    // each requirement gets the full bubbleTimer. The callback clears the field before hiding the
    // bubble.
    fireTimer = std::make_shared<FireTimer>(bubbleTimer, nullptr, [this, weak](FireTimer&) {
        if (auto live = weak.lock(); !live || !*live) return;
        fireTimer = nullptr;
        if (auto* bubble = infoBubble.get()) bubble->Hide(false, nullptr);
    });
}

void GUIHudLobby::ButtonSettings_OnClick(Vantor::PointerEventData*) {
    HideBubble();
    GUIPopup::Show<GUIPopupSettings>([](GUIPopupSettings* popup) {
        if (popup != nullptr) popup->Lobby();
    });
}

void GUIHudLobby::OverlayButton_NonClick(Vantor::PointerEventData*) {
    // The overlay is closed before the map is requested, so the top bar is back even if the map is
    // already the active screen.
    OverlayProfile(false);
    GUIScreen::Show<GUIScreenMap>();
}
