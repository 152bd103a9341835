#include "Assets/Scripts/GUI/GUIScreenMap.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/LevelType.h"
#include "Assets/Scripts/Board/ProgressSettings.h"
#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::CameraVantor;
using Quorvik::Engine::CostValue;

namespace {
void Shown(Vantor::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->sceneObject()->SetActive(active);
}
// Subscribes a handler to an event of a part the screen holds by reference; the returned action
// removes it while the part lives.
template <class Part, class E, class F>
std::function<void()> Hold(const Vantor::Ref<Part>& part, E Part::*event, F handler) {
    Part* at = part.get();
    if (at == nullptr) return nullptr;
    Vantor::EventHandle handle = (at->*event).Add(std::move(handler));
    return [part, event, handle] {
        if (Part* held = part.get()) (held->*event).Remove(handle);
    };
}
}  // namespace

GUIScreenMap::~GUIScreenMap() {
    *alive = false;
    Unsubscribe();
}

void GUIScreenMap::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractScreen::OnLifecycleDestroy();
}

void GUIScreenMap::Unsubscribe() {
    for (auto& remove : std::exchange(removers, {}))
        if (remove) remove();
}

void GUIScreenMap::ShowScreen(Action callback) {
    Unsubscribe();
    playStarted = false;
    using Field = Quorvik::Engine::GUITouchField;
    removers.push_back(Hold(buttonNext, &Quorvik::Engine::GUIButton::OnClick, [this](Pointer data) { ButtonNext_OnClick(data); }));
    removers.push_back(Hold(touchField, &Field::OnDown, [this](Pointer a, Pointer b) { TouchField_OnDown(a, b); }));
    removers.push_back(Hold(touchField, &Field::OnHold, [this](Pointer a, Pointer b) { TouchField_OnHold(a, b); }));
    removers.push_back(Hold(touchField, &Field::OnUp, [this](Pointer a, Pointer b) { TouchField_OnUp(a, b); }));
    removers.push_back(Hold(touchField, &Field::OnScroll, [this](Vantor::Vector2 delta) { TouchField_OnScroll(delta); }));
    Vantor::EventHandle complete = AbstractStoreItem::OnComplete.Add(
        [this](AbstractStoreItem*, CostValue) { SetupFeatures(GUIProfileLayer::Instance()); });
    removers.push_back([complete] { AbstractStoreItem::OnComplete.Remove(complete); });
    Vantor::EventHandle month = ProfileMonthly::OnMonthProgress.Add([this](ProfileMonthly*) { SetupFeatures(GUIProfileLayer::Instance()); });
    removers.push_back([month] { ProfileMonthly::OnMonthProgress.Remove(month); });
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    SetupFeatures(layer);
    SetupStageRoot();
    if (GUIMapScroll* scroll = mapScroll.get()) {
        const bool strip = MigrateSetting::DecorConfig().backgroundType == BackgroundMapType::New;
        scroll->sceneObject()->SetActive(strip);
        if (strip) scroll->Setup(::ProfileManager::Segment<ProfileStatistics>());
    }
    if (!tempVictoryPrepare) SetupSeasonBarValues(layer);
    tempVictoryPrepare = false;
    GUIAbstractScreen::ShowScreen(std::move(callback));
}

void GUIScreenMap::HideScreen(Action callback) {
    Unsubscribe();
    SetupFeatures(nullptr);
    SetupSeasonBarValues(nullptr);
    Shown(stageRoot.get(), false);
    if (GUIMapScroll* scroll = mapScroll.get()) scroll->Setup(nullptr);
    GUIAbstractScreen::HideScreen(std::move(callback));
}

void GUIScreenMap::SetupFeatures(GUIProfileLayer* layer) {
    for (const auto& button : features)
        if (GUIFeatureButton* at = button.get())
            at->sceneObject()->SetActive(layer != nullptr && GUIProfileLayer::IsFeatureOpenAndAvailable(at->TypeFeature()));
}

void GUIScreenMap::GuideFeatures(GUIProfileLayer* layer) {
    if (layer == nullptr) return;
    for (const auto& button : features)
        if (GUIFeatureButton* at = button.get()) at->GuideFeature(layer);
}

bool GUIScreenMap::IsNextLevelStaged() {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    if (statistics == nullptr) return false;
    ProgressSettings::LevelSetupValue setup;
    return ProgressSettings::LevelSetup(statistics->LevelsProgression(), setup) && setup.builder.size() > 1;
}

void GUIScreenMap::SetupStageRoot() { Shown(stageRoot.get(), IsNextLevelStaged()); }

namespace {
// The current season of the seasons section; none without the section or a season.
ProfileSeason* CurrentSeason() {
    const auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
    ProfileSeason* season = nullptr;
    return seasons != nullptr && seasons->Season(season) ? season : nullptr;
}
bool SeasonAvailable(GUIProfileLayer* layer) {
    return layer != nullptr && CurrentSeason() != nullptr && GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::SeasonEvent);
}
}  // namespace

// The season area shows only while a current season is open and available; its bar and counter
// come with the season views.
void GUIScreenMap::SetupSeasonBarValues(GUIProfileLayer* layer) {
    const bool available = SeasonAvailable(layer);
    Shown(seasonBarContent.get(), available);
    Shown(seasonContent.get(), available);
}

void GUIScreenMap::Prepare(const VictoryBank& victoryBank) {
    bank = victoryBank;
    if (victoryBank.IsEmpty() || ::ProfileManager::Segment<ProfileSeasons>() == nullptr) {
        // The show then sets the bar as usual.
        Shown(seasonBarContent.get(), false);
        Shown(seasonContent.get(), false);
        return;
    }
    const bool available = SeasonAvailable(GUIProfileLayer::Instance());
    Shown(seasonBarContent.get(), available);
    Shown(seasonContent.get(), available);
    // The bar keeps the points held before the level for the count-up.
    if (available) tempVictoryPrepare = true;
}

void GUIScreenMap::Victory(const VictoryBank& victoryBank, Action callback) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr || !GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::SeasonEvent)) {
        if (callback) callback();
        return;
    }
    layer->GuiTouchBlock(true);
    std::weak_ptr<bool> weak = alive;
    FillSeasonRewards(victoryBank, [this, weak, callback = std::move(callback)] {
        // The block is released whatever became of the screen meanwhile.
        if (auto* flow = GUIProfileLayer::Instance()) flow->GuiTouchBlock(false);
        if (auto live = weak.lock(); !live || !*live) {
            if (callback) callback();
            return;
        }
        ClaimSeasonsRewards([this, weak, callback] {
            if (auto live = weak.lock(); live && *live) SetupSeasonBarValues(GUIProfileLayer::Instance());
            if (callback) callback();
        });
    });
}

// Without a current season there is nothing to count.
void GUIScreenMap::FillSeasonRewards(const VictoryBank&, Action callback) {
    if (callback) callback();
}

// Without a current season there is no reward to claim.
void GUIScreenMap::ClaimSeasonsRewards(Action callback) {
    if (callback) callback();
}

void GUIScreenMap::Progress(Action callback) {
    auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    GiftsSettings::GiftProgress gift;
    const int32_t level = statistics != nullptr ? statistics->LevelsProgression() : 0;
    if (statistics == nullptr || layer == nullptr || !statistics->LevelHasGift(level) || !GiftsSettings::LevelGift(level, gift)) {
        if (callback) callback();
        return;
    }
    const CostValue value = gift.RewardValue();
    const VictoryBank reward = VictoryBank::NewReward(layer->BankValue(), value, AnalyticsManager::EventGainGiftProgress());
    layer->VictoryBankReward(reward);
    statistics->ClaimedProgressGifts(level);
    Shown(touchBlock.get(), true);
    std::weak_ptr<bool> weak = alive;
    GUIBankLayer::PopupGiftMoney(value, [this, weak, value, callback = std::move(callback)] {
        GUIProfileLayer::EffectRewardClaim(value);
        if (auto live = weak.lock(); live && *live) Shown(touchBlock.get(), false);
        if (callback) callback();
    });
}

void GUIScreenMap::Welcome(bool sessionEntry, Action callback) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    SetupFeatures(layer);
    SetupSeasonBarValues(layer);
    SetupStageRoot();
    if (layer == nullptr) {
        if (callback) callback();
        return;
    }
    for (const char* badge : {"hardmode", "race", "wheel", "season_event", "garage"}) NotificationsManager::UpdateNotification(badge);
    // One new avatar at most per welcome.
    if (GUIProfileLayer::IsFeatureOpenAndSeen(FeatureType::PlayerProfile))
        if (auto* player = ::ProfileManager::Segment<ProfilePlayer>()) {
            std::shared_ptr<ProfileAvatar> avatar;
            if (player->FirstAvailableAvatar(avatar) && avatar && player->TryOpenAvatar(*avatar))
                NotificationsManager::UpdateNotification("avatar");
        }
    std::weak_ptr<bool> weak = alive;
    // A season keeps no league board until that feature is built: the season-result step goes
    // straight on.
    Action next = [this, weak, callback = std::move(callback)] {
        GUIProfileLayer::TryNewMonthlyChallenge();
        GUIProfileLayer::CheckCloseFeature(FeatureType::SeasonEvent, [this, weak, callback] {
            if (auto live = weak.lock(); live && *live) {
                GUIProfileLayer* flow = GUIProfileLayer::Instance();
                SetupFeatures(flow);
                GuideFeatures(flow);
                SetupSeasonBarValues(flow);
            }
            if (callback) callback();
        });
    };
    // A month's reward waiting at the session's start is offered first.
    const auto* monthly = ::ProfileManager::Segment<ProfileMonthly>();
    if (sessionEntry && GUIProfileLayer::IsFeatureOpenAndSeen(FeatureType::MonthlyChallenge) && monthly != nullptr &&
        monthly->HasAvailableReward()) {
        Quorvik::Engine::GUIPopup::Show<GUIPopupMonthly>([next](GUIPopupMonthly* popup) { popup->OnHide(next); });
        return;
    }
    next();
}

void GUIScreenMap::ButtonNext_OnClick(Pointer) {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (statistics == nullptr || layer == nullptr || playStarted) return;
    playStarted = true;
    layer->InitiateLobbyToLevel(LevelType::Progress, statistics->LevelsProgression(), nullptr);
}

void GUIScreenMap::TouchField_OnDown(Pointer pointer1, Pointer pointer2) {
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) camera->TouchBegin(pointer1, pointer2);
}

void GUIScreenMap::TouchField_OnHold(Pointer pointer1, Pointer pointer2) {
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) camera->TouchHold(pointer1, pointer2);
}

void GUIScreenMap::TouchField_OnUp(Pointer pointer1, Pointer pointer2) {
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) camera->TouchEnd(pointer1, pointer2);
}

void GUIScreenMap::TouchField_OnScroll(Vantor::Vector2 delta) {
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) camera->TouchScroll(delta);
}
