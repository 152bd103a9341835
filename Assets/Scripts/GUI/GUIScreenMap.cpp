/*
 * Drives the lobby's home screen as chains of callbacks, where a finished step starts the next.
 * Prepare comes before ShowScreen: it sets the season bar to the points held before the level and
 * raises tempVictoryPrepare, which the show consumes. Victory then counts the won points into the
 * bar and offers rewards, Progress hands out a level gift, and Welcome refreshes the features and
 * queues popups. Late callbacks test the shared alive flag before touching the screen, and
 * removers collects the undo of the subscriptions made in a show.
 */
#include "Assets/Scripts/GUI/GUIScreenMap.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Extensions/CurveExtension.h"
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
    // An unset or dead part yields an empty action, which Unsubscribe skips.
    Part* at = part.get();
    if (at == nullptr) return nullptr;
    Vantor::EventHandle handle = (at->*event).Add(std::move(handler));
    return [part, event, handle] {
        if (Part* held = part.get()) (held->*event).Remove(handle);
    };
}
}  // namespace

// Pending callbacks hold only a weak_ptr to alive, so once destruction has begun they see either
// an expired pointer or false, and then skip the members.
GUIScreenMap::~GUIScreenMap() {
    *alive = false;
    Unsubscribe();
}

void GUIScreenMap::OnLifecycleDisable(bool refresh) {
    // A count cut short by the screen going away still lets the victory step go on.
    if (auto pending = std::exchange(seasonSwing, nullptr))
        if (Action next = std::exchange(*pending, nullptr)) next();
    GUIAbstractScreen::OnLifecycleDisable(refresh);
}

void GUIScreenMap::SwingSeason(bool forward, Action next) {
    using Quorvik::Engine::CurveExtension;
    // The action sits in a shared box so that the animation's end and OnLifecycleDisable can both
    // reach it. Whichever comes first empties the box before calling, so the other finds nothing
    // and next cannot run twice.
    auto pending = std::make_shared<Action>(std::move(next));
    seasonSwing = pending;
    const auto run = [pending] {
        if (Action go = std::exchange(*pending, nullptr)) go();
    };
    Quorvik::Engine::AbstractAnimation* animation = seasonAnimation.get();
    // Off screen (an inactive object, or the screen hidden) the step goes on at once.
    if (!CurveExtension::Exists(animation) || !animation->sceneObject()->activeInHierarchy() || !IsActive()) return run();
    if (forward) CurveExtension::ExtForward(animation, run);
    else CurveExtension::ExtBackward(animation, run);
}

void GUIScreenMap::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractScreen::OnLifecycleDestroy();
}

void GUIScreenMap::Unsubscribe() {
    // The list is emptied before the first remover runs, so a second call, or one made from inside
    // a remover, does not remove anything twice.
    for (auto& remove : std::exchange(removers, {}))
        if (remove) remove();
}

void GUIScreenMap::ShowScreen(Action callback) {
    // A repeated show without a hide would otherwise leave two sets of handlers, and one tap would
    // run twice.
    Unsubscribe();
    playStarted = false;
    using Field = Quorvik::Engine::GUITouchField;
    removers.push_back(Hold(buttonNext, &Quorvik::Engine::GUIButton::OnClick, [this](Pointer data) { ButtonNext_OnClick(data); }));
    removers.push_back(Hold(touchField, &Field::OnDown, [this](Pointer a, Pointer b) { TouchField_OnDown(a, b); }));
    removers.push_back(Hold(touchField, &Field::OnHold, [this](Pointer a, Pointer b) { TouchField_OnHold(a, b); }));
    removers.push_back(Hold(touchField, &Field::OnUp, [this](Pointer a, Pointer b) { TouchField_OnUp(a, b); }));
    removers.push_back(Hold(touchField, &Field::OnScroll, [this](Vantor::Vector2 delta) { TouchField_OnScroll(delta); }));
    // This event and the two below are static and outlive the screen, and their handlers capture a
    // bare this, so their removers have to run before the screen goes.
    Vantor::EventHandle closed = ProfileSeason::OnClose.Add([this](ProfileSeason*) { SetupFeatures(GUIProfileLayer::Instance()); });
    removers.push_back([closed] { ProfileSeason::OnClose.Remove(closed); });
    Vantor::EventHandle complete = AbstractStoreItem::OnComplete.Add(
        [this](AbstractStoreItem*, CostValue) { SetupFeatures(GUIProfileLayer::Instance()); });
    removers.push_back([complete] { AbstractStoreItem::OnComplete.Remove(complete); });
    Vantor::EventHandle month = ProfileMonthly::OnMonthProgress.Add([this](ProfileMonthly*) { SetupFeatures(GUIProfileLayer::Instance()); });
    removers.push_back([month] { ProfileMonthly::OnMonthProgress.Remove(month); });
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    SetupFeatures(layer);
    SetupStageRoot();
    // Only the New background type uses the scroll; with another type it is switched off and not
    // set up.
    if (GUIMapScroll* scroll = mapScroll.get()) {
        const bool strip = MigrateSetting::DecorConfig().backgroundType == BackgroundMapType::New;
        scroll->sceneObject()->SetActive(strip);
        if (strip) scroll->Setup(::ProfileManager::Segment<ProfileStatistics>());
    }
    // After a Prepare that raised the flag the bar must stay at the old points, since setting
    // current progress here would spoil the count-up in Victory. The flag serves one show and is
    // then dropped.
    if (!tempVictoryPrepare) SetupSeasonBarValues(layer);
    tempVictoryPrepare = false;
    GUIAbstractScreen::ShowScreen(std::move(callback));
}

void GUIScreenMap::HideScreen(Action callback) {
    Unsubscribe();
    // A null layer counts as nothing available, so the same setup calls switch off the feature
    // buttons and the season area.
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

// A level counts as staged when its setup has more than one builder entry: one entry gives false,
// two give true. Missing statistics or a failed setup lookup also give false.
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
// All three must hold: a layer, a current season and an open feature. A caller that gets true may
// therefore use CurrentSeason without a null check.
bool SeasonAvailable(GUIProfileLayer* layer) {
    return layer != nullptr && CurrentSeason() != nullptr && GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::SeasonEvent);
}
}  // namespace

int32_t SeasonAmount(const CostValue& bank) { return bank[Quorvik::Engine::EnumUtils::Name(MoneyType::Season)].Precision(); }

void GUIScreenMap::ShowSeason(bool available) {
    Shown(seasonBarContent.get(), available);
    Shown(seasonContent.get(), available);
    if (GUIFeatureSeasonBar* bar = seasonBarProgress.get()) bar->sceneObject()->SetActive(available);
}

void GUIScreenMap::SetupSeasonBarValues(GUIProfileLayer* layer) {
    // The counter is shown only while a victory is being counted, so an ordinary setup puts it
    // away, even when no season is available.
    if (GUISeasonCounter* counter = seasonEffectCounter.get()) counter->sceneObject()->SetActive(false);
    const bool available = SeasonAvailable(layer);
    ShowSeason(available);
    if (!available) return;
    ProfileSeason* season = CurrentSeason();
    if (GUIFeatureSeasonBar* bar = seasonBarProgress.get()) bar->UpdateProgress(season->Progress(), season, false);
}

void GUIScreenMap::Prepare(const VictoryBank& victoryBank) {
    bank = victoryBank;
    if (victoryBank.IsEmpty() || ::ProfileManager::Segment<ProfileSeasons>() == nullptr) {
        // The show then sets the bar as usual.
        ShowSeason(false);
        return;
    }
    const bool available = SeasonAvailable(GUIProfileLayer::Instance());
    ShowSeason(available);
    if (!available) return;
    // The bar keeps the points held before the level for the count-up.
    if (GUIFeatureSeasonBar* bar = seasonBarProgress.get()) bar->UpdateProgress(SeasonAmount(victoryBank.BankInitial()), CurrentSeason(), false);
    tempVictoryPrepare = true;
}

// Runs in order: block touches, count the points, release the block, offer the season rewards, set
// the bar to current progress, call back. A missing layer or closed feature goes straight to the
// callback.
void GUIScreenMap::Victory(const VictoryBank& victoryBank, Action callback) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr || !GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::SeasonEvent)) {
        if (callback) callback();
        return;
    }
    // The block goes on before the fill starts, because a fill with nothing to count calls back at
    // once and releases it within that call.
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

// Counts the won points one per particle callback. With 120 before and 125 after, amount is 5: the
// counter text starts at 5 and falls as particles begin, while the bar starts at 120 and rises to
// 125 as they end.
void GUIScreenMap::FillSeasonRewards(const VictoryBank& victoryBank, Action callback) {
    const int32_t from = SeasonAmount(victoryBank.BankInitial());
    const int32_t target = SeasonAmount(victoryBank.BankVictory());
    ProfileSeason* season = CurrentSeason();
    GUISeasonCounter* counter = seasonEffectCounter.get();
    GUIFeatureSeasonBar* bar = seasonBarProgress.get();
    // Nothing won (or less than nothing) counts nothing.
    if (target <= from || season == nullptr || counter == nullptr || bar == nullptr) {
        if (callback) callback();
        return;
    }
    const int32_t amount = target - from;
    // Both counts live in shared storage, since the particle callbacks outlive this call and each
    // must see the steps of the earlier ones.
    auto down = std::make_shared<int32_t>(amount);
    auto up = std::make_shared<int32_t>(from);
    counter->sceneObject()->SetActive(true);
    bar->UpdateProgress(from, season, false);
    counter->EnableTextCounter(true);
    counter->UpdateTextCounter(amount);
    std::weak_ptr<bool> weak = alive;
    Vantor::Ref<GUISeasonCounter> heldCounter(counter);
    Vantor::Ref<GUIFeatureSeasonBar> heldBar(bar);
    if (auto* audio = Quorvik::Engine::GameLauncher::Manager<Quorvik::Engine::AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
    // The season area comes in, the points fly, the area goes away, then the caller goes on.
    Action end = [this, weak, target, callback = std::move(callback)] {
        if (auto live = weak.lock(); !live || !*live) {
            if (callback) callback();
            return;
        }
        // Sets the final total directly, so the bar ends on target even if some particles did not
        // report their end.
        if (GUIFeatureSeasonBar* at = seasonBarProgress.get()) at->UpdateProgress(target, CurrentSeason(), false);
        SwingSeason(false, [this, weak, callback] {
            if (auto live = weak.lock(); live && *live)
                if (GUISeasonCounter* at = seasonEffectCounter.get()) {
                    at->EnableTextCounter(false);
                    at->sceneObject()->SetActive(false);
                }
            if (callback) callback();
        });
    };
    SwingSeason(true, [heldCounter, heldBar, down, up, end = std::move(end)] {
        GUISeasonCounter* playing = heldCounter.get();
        // A counter lost during the swing skips the flight but still runs end, so the caller's
        // chain goes on and Victory can release its touch block.
        if (playing == nullptr) return end();
        playing->Play(
            *down,
            [heldCounter, heldBar, down, up] {
                GUISeasonCounter* live = heldCounter.get();
                if (live == nullptr) return;
                live->CallbackParticleBegin([heldCounter, down] {
                    GUISeasonCounter* at = heldCounter.get();
                    if (at == nullptr) return;
                    // The old value is compared: with 5 points the text shows 4, 3, 2, 1 and, when
                    // the last particle begins, is switched off instead of showing 0.
                    if ((*down)-- == 1) at->EnableTextCounter(false);
                    else at->UpdateTextCounter(*down);
                });
                live->CallbackParticleEnd([heldBar, up] {
                    ++*up;
                    if (GUIFeatureSeasonBar* at = heldBar.get()) at->UpdateProgress(*up, CurrentSeason(), true);
                    Quorvik::Engine::AudioManager::TryPlay(AudioSettings::GuiGoalCounting);
                    Quorvik::Engine::TapticManager::TryVibrate(Quorvik::Engine::VibrateNative::Type::SelectionGUI);
                });
            },
            end);
    });
}

// The reward is claimed when the popup hides, or at once when it could not be shown, so a failed
// popup does not hold it back. With nothing to claim the callback runs straight away.
void GUIScreenMap::ClaimSeasonsRewards(Action callback) {
    ProfileSeason* season = CurrentSeason();
    if (season == nullptr || !season->HasAvailableRewards()) {
        if (callback) callback();
        return;
    }
    auto once = std::make_shared<Action>(std::move(callback));
    const Action next = [once] {
        if (GUIProfileLayer* flow = GUIProfileLayer::Instance()) flow->ClaimSeasonAvailableReward(false);
        // Taken out before it is called, so the caller's step runs once though next is reachable
        // from both the hide and the failed show.
        if (Action run = std::exchange(*once, nullptr)) run();
    };
    Quorvik::Engine::GUIPopup::Show<GUIPopupSeasonReward>(
        [season, next](GUIPopupSeasonReward* popup) {
            popup->OnHide(next);
            popup->Prepare(season);
        },
        [next](GUIPopupSeasonReward* shown) {
            if (shown == nullptr) next();
        });
}

// Gives the gift of the current progression level, if it has one. A failed check ends in the
// callback, so the lobby's chain goes on.
void GUIScreenMap::Progress(Action callback) {
    auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    GiftsSettings::GiftProgress gift;
    // The 0 is never looked up: without statistics the test below stops before the level is used.
    const int32_t level = statistics != nullptr ? statistics->LevelsProgression() : 0;
    if (statistics == nullptr || layer == nullptr || !statistics->LevelHasGift(level) || !GiftsSettings::LevelGift(level, gift)) {
        if (callback) callback();
        return;
    }
    const CostValue value = gift.RewardValue();
    // The reward and the claimed mark are handed over before the popup opens, so neither waits on
    // the player closing it.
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

// Refreshes the view, then offers up to two popups in turn, the season's result and a waiting
// monthly reward, and ends with the checks in finish. The steps are built in reverse, since each
// captures the one that follows it.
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
    Action finish = [this, weak, callback = std::move(callback)] {
        GUIProfileLayer::TryNewMonthlyChallenge();
        // Buttons, guides and bar wait for the check's callback, so they show the feature state
        // that it leaves.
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
    // A month's reward waiting at the session's start is offered after the season's result.
    Action monthlyStep = [sessionEntry, finish = std::move(finish)] {
        const auto* monthly = ::ProfileManager::Segment<ProfileMonthly>();
        if (sessionEntry && GUIProfileLayer::IsFeatureOpenAndSeen(FeatureType::MonthlyChallenge) && monthly != nullptr &&
            monthly->HasAvailableReward()) {
            Quorvik::Engine::GUIPopup::Show<GUIPopupMonthly>([finish](GUIPopupMonthly* popup) { popup->OnHide(finish); });
            return;
        }
        finish();
    };
    ProfileSeason* season = CurrentSeason();
    const auto& board = season != nullptr ? season->Leaderboard() : nullptr;
    // The result is held back while the season is still available and not yet won. A claimable
    // board is shown once the season is no longer available, won or not, or while it is available
    // but already won.
    if (season == nullptr || !board || !board->CanClaim() || (season->IsAvailable() && !season->IsWin())) {
        monthlyStep();
        return;
    }
    // The popup's hide and a failed show can both reach next; emptying the holder first lets the
    // monthly step start only once.
    auto once = std::make_shared<Action>(std::move(monthlyStep));
    const Action next = [once] {
        if (Action run = std::exchange(*once, nullptr)) run();
    };
    Quorvik::Engine::GUIPopup::Show<GUIPopupSeasonEventVictory>(
        [season, next](GUIPopupSeasonEventVictory* popup) {
            popup->OnHide(next);
            popup->Prepare(season);
        },
        [next](GUIPopupSeasonEventVictory* shown) {
            if (shown == nullptr) next();
        });
}

void GUIScreenMap::ButtonNext_OnClick(Pointer) {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    // playStarted is set only after these checks pass, so a tap that found no layer does not use
    // up the show's one start.
    if (statistics == nullptr || layer == nullptr || playStarted) return;
    playStarted = true;
    layer->InitiateLobbyToLevel(LevelType::Progress, statistics->LevelsProgression(), nullptr);
}

// The four touch handlers pass their input on unchanged and ask for the camera on each event, so
// input is dropped while there is none.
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
