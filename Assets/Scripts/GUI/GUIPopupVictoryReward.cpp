/*
 * Runs the life of a victory popup: showing the reward, offering to multiply it through an ad or
 * tickets, and playing the claim. ShowPopup needs the bank from Prepare, and opens the buttons
 * only after the show animation and an optional delay. A click leads to FireSequence, a chain of
 * steps in which each starts the next through its callback, so a step that drops its callback
 * stops the popup from closing. Derived popups plug in through ShowContent, ShowStarted,
 * ButtonsAtShowEnd and SequenceLeaderboard. Deferred callbacks check the shared alive flag before
 * touching the popup, and the delays advance only in OnEventUpdate.
 */
#include "Assets/Scripts/GUI/GUIPopupVictoryReward.h"

#include <string>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Runtime/Engine/Values/CallbackJoint.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* SoundOpen = "gui_popup_victory_open";
constexpr const char* SoundOpenSignal = "gui_popup_victory_open_signal";

// A currency missing from the cost counts as zero of that type, so a counter still gets a value to
// show.
MoneyValue Money(const CostValue& cost, MoneyType type) {
    MoneyValue value;
    if (!cost.TryGet(CurrencyValue::Type(type), value)) value = MoneyValue::New(type, 0);
    return value;
}

void Interactable(GUIButton* button, bool value) {
    if (button != nullptr) button->Interact(value);
}

void ShowButton(GUIButton* button, bool value) { GUIExtensions::GuiSetActive(button, value); }

// The interstitial the victory sequence shows before the victory is configured, loaded and there.
bool OpeningDelay(GUIProfileLayer* flow) {
    if (!::ProfileManager::InterstitialConfig().interBeforeVictory || flow == nullptr) return false;
    GUIProfileLayer::InterReport report;
    flow->AvailableInterstitial(report);
    return report.loaded && report.unit.Exist();
}

}  // namespace

// The alive flag is not taken from the source: if two popups shared it, destroying one would
// silence the callbacks of the other.
template <class T>
GUIPopupVictoryReward<T>::GUIPopupVictoryReward(const GUIPopupVictoryReward& other)
    : GUIAbstractPopup<T>(other),
      IPopupVictory(other),
      guiBankCoins(other.guiBankCoins),
      guiBankTickets(other.guiBankTickets),
      rootButtonReward(other.rootButtonReward),
      rootButtonNext(other.rootButtonNext),
      guiRewardValue(other.guiRewardValue),
      buttonNext(other.buttonNext),
      buttonAds(other.buttonAds),
      buttonSkip(other.buttonSkip),
      buttonSkipAnimation(other.buttonSkipAnimation) {}

// Lowering the flag turns the pending callbacks into no-ops. They test its value as well as the
// lock, since a callback that is running may still hold the flag while the popup is destroyed.
template <class T>
GUIPopupVictoryReward<T>::~GUIPopupVictoryReward() {
    *alive = false;
    Unsubscribe();
}

template <class T>
GUIBehaviour::Event GUIPopupVictoryReward<T>::OnLifecycleAwake() {
    // Adds the update event to those the base asks for; the two timers move only in OnEventUpdate.
    return GUIAbstractPopup<T>::OnLifecycleAwake() | Event::Update;
}

template <class T>
void GUIPopupVictoryReward<T>::OnLifecycleDestroy() {
    Unsubscribe();
    // Dropping a timer also drops its callback, so a delay still pending here never fires.
    timerSequenceDelay = nullptr;
    timerButtonSkip = nullptr;
    GUIAbstractPopup<T>::OnLifecycleDestroy();
}

// Unscaled, so the delays hold while the game's time scale is changed.
template <class T>
void GUIPopupVictoryReward<T>::OnEventUpdate(float, float unscaledDeltaTime) {
    // The local copy keeps the timer alive through its own callback, which may replace the member:
    // the end of one delay can lead to SequenceDelay storing the next.
    if (auto timer = timerSequenceDelay) timer->Append(unscaledDeltaTime);
    if (auto timer = timerButtonSkip) timer->Append(unscaledDeltaTime);
}

// Wraps a callback so that it runs at most once and then empties its own slot. Whoever fires it
// must call a copy of the slot, because emptying the slot destroys the function stored there.
template <class T>
typename GUIPopupVictoryReward<T>::Action GUIPopupVictoryReward<T>::OneShot(Action GUIPopupVictoryReward::* slot,
                                                                          Callback callback) {
    std::weak_ptr<bool> weak = alive;
    return [this, weak, slot, callback = std::move(callback)] {
        auto live = weak.lock();
        if (!live || !*live) return;
        // Emptied before the call, so the callback may register a successor that is not wiped
        // afterwards.
        this->*slot = nullptr;
        const VictoryBank bank = victoryBank;
        if (callback) callback(bank);
    };
}

// Must come before ShowPopup, which reads the bank for its counters and its reward right away.
template <class T>
void GUIPopupVictoryReward<T>::Prepare(const VictoryBank& bank) {
    victoryBank = bank;
}

template <class T>
void GUIPopupVictoryReward<T>::WaitPrepare(Callback callback) {
    // On an open popup the callback runs at once. Otherwise it waits in the slot until the buttons
    // have been opened, and a second call before that replaces the first.
    if (this->isOpen) {
        if (callback) callback(victoryBank);
        return;
    }
    callbackPrepare = OneShot(&GUIPopupVictoryReward::callbackPrepare, std::move(callback));
}

template <class T>
void GUIPopupVictoryReward<T>::WaitSequence(Callback callback) {
    // Fired at the very end of the claim, after the closing delay.
    callbackSequence = OneShot(&GUIPopupVictoryReward::callbackSequence, std::move(callback));
}

template <class T>
void GUIPopupVictoryReward<T>::OnReadyReward(Callback callback) {
    // Fired at the start of the claim, before any animation. FireSequence logs a warning if nobody
    // has registered one.
    callbackReward = OneShot(&GUIPopupVictoryReward::callbackReward, std::move(callback));
}

template <class T>
void GUIPopupVictoryReward<T>::UpdateGuiBankValues(const CostValue& money, bool immediately, Action callback) {
    // The joint holds its steps weakly: each pending step keeps it.
    auto joint = std::make_shared<CallbackJoint>();
    // Counters that are not assigned take no step, so the callback does not wait for them.
    for (auto* counter : {guiBankCoins.get(), guiBankTickets.get()}) {
        if (counter == nullptr) continue;
        const MoneyValue value = Money(money, counter == guiBankCoins.get() ? MoneyType::Coins : MoneyType::Tickets);
        // If the counter is destroyed before its step runs, the step still reports done; otherwise
        // the joint would wait forever and the callback would never come.
        Vantor::Ref<::GUIMoney> held(counter);
        joint->Action([held, value, immediately, joint](CallbackValue::Done done) {
            if (::GUIMoney* live = held.get())
                live->UpdateValue(value, immediately, [joint, done] { done(); });
            else
                done();
        });
    }
    joint->Fire([callback = std::move(callback)] {
        if (callback) callback();
    });
}

template <class T>
void GUIPopupVictoryReward<T>::RefreshAdsButton() {
    // Without an offer the ad button is not in use, so its state is left alone.
    if (!isAdsAllow) return;
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    Interactable(buttonAds.get(), flow != nullptr && flow->AvailableReward());
}

template <class T>
void GUIPopupVictoryReward<T>::ShowPopup(Action callback) {
    ::ProfileManager::LevelVictory();
    TapticManager::TryVibrate(VibrateNative::Type::LightImpact);
    AudioManager::TryPlay(SoundOpen);
    AudioManager::TryPlay(SoundOpenSignal);
    // The counters jump to the balance from before the victory, so that SequenceReward can later
    // count them up to the new one.
    UpdateGuiBankValues(victoryBank.BankInitial(), true, nullptr);
    if (GUIRewardValue* reward = guiRewardValue.get()) reward->UpdateMoney(victoryBank.ValueReward(), false, nullptr);

    ::ProfileManager::Action mark;
    // The proposal also hands back an action, which is called only if the offer is really made.
    // Exactly one of the two button roots is then shown.
    isAdsAllow = ::ProfileManager::ProposalDoubleReward(mark);
    GUIExtensions::GuiSetActive(rootButtonReward.get(), isAdsAllow);
    GUIExtensions::GuiSetActive(rootButtonNext.get(), !isAdsAllow);
    if (isAdsAllow && mark) mark();

    // The popup can be shown again, so a claim guard or a delay left from the last showing must
    // not carry over.
    inSequence = false;
    timerSequenceDelay = nullptr;
    timerButtonSkip = nullptr;

    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    Interactable(buttonAds.get(), flow != nullptr && isAdsAllow && flow->AvailableReward());
    Interactable(buttonNext.get(), true);
    Interactable(buttonSkip.get(), true);
    // Already interactable but hidden; ActivateActionButtons later shows the ones that fit the
    // offer.
    for (auto* button : {buttonNext.get(), buttonAds.get(), buttonSkip.get()}) ShowButton(button, false);
    if (AbstractAnimation* animation = buttonSkipAnimation.get()) animation->Begin(AbstractCurve::Direction::Forward);

    // The ad offer is settled by now, so a derived popup can rely on it here and in ShowStarted.
    ShowContent();

    // Removes handlers from an earlier showing, which would otherwise be subscribed twice.
    Unsubscribe();
    std::weak_ptr<bool> weak = alive;
    auto refresh = [this, weak] {
        if (auto live = weak.lock(); live && *live) RefreshAdsButton();
    };
    // The bank is watched as well as the ads, because the offer can also be paid for with tickets.
    handleBank = IProfileBank::OnValueChange().Add([refresh](IProfileBank*, MoneyValue, MoneyValue) { refresh(); });
    auto refreshAds = [refresh](AdvertisementManager*, const AdvertisementConst::TypesInfo&) { refresh(); };
    handleRewardReady = AdvertisementManager::IReward::OnReady().Add(refreshAds);
    handleRewardWaste = AdvertisementManager::IReward::OnWaste().Add(refreshAds);
    handleInterReady = AdvertisementManager::IInter::OnReady().Add(refreshAds);
    handleInterWaste = AdvertisementManager::IInter::OnWaste().Add(refreshAds);

    // Decided before the show animation starts; an interstitial that loads during the animation no
    // longer adds the delay.
    const bool delay = OpeningDelay(flow);
    ShowStarted();
    // The caller's callback and the one-off show action wait until the buttons are live.
    Action completion = this->Completion(true, std::move(callback));
    // The lambda is mutable so that the completion can be moved on into the next one. With no
    // delay to wait for, that one runs immediately.
    this->GUIPopup::ShowPopup([this, weak, delay, completion = std::move(completion)]() mutable {
        auto live = weak.lock();
        if (!live || !*live) return;
        SequenceDelay(GUISettings::VictoryDelayBeforeOpenInter(), delay, [this, weak, completion = std::move(completion)] {
            auto live = weak.lock();
            if (!live || !*live) return;
            // Buttons first, then the caller's completion, then the WaitPrepare callback, so both
            // find the buttons already bound.
            OpenButtons();
            if (completion) completion();
            if (Action prepare = callbackPrepare) prepare();
        });
    });
}

template <class T>
void GUIPopupVictoryReward<T>::OpenButtons() {
    AudioManager::TryPlay(SoundOpen);
    std::weak_ptr<bool> weak = alive;
    // Turns a member handler into a guarded click handler that does nothing once the popup is
    // gone.
    auto bind = [this, weak](void (GUIPopupVictoryReward::*handler)(Vantor::PointerEventData*)) {
        return [this, weak, handler](Vantor::PointerEventData* data) {
            if (auto live = weak.lock(); live && *live) (this->*handler)(data);
        };
    };
    // Click handlers are attached only here, so clicks made during the show animation start no
    // claim.
    if (GUIButton* button = buttonNext.get()) handleNext = button->OnClick.Add(bind(&GUIPopupVictoryReward::ButtonNext_OnClick));
    if (GUIButton* button = buttonAds.get()) {
        handleAds = button->OnClick.Add(bind(&GUIPopupVictoryReward::ButtonAds_OnClick));
        handleAdsNon = button->NonDown.Add(bind(&GUIPopupVictoryReward::ButtonAds_NonDown));
    }
    if (GUIButton* button = buttonSkip.get()) handleSkip = button->OnClick.Add(bind(&GUIPopupVictoryReward::ButtonSkip_OnClick));
    // A derived popup that answers no takes over the duty to call ActivateActionButtons itself.
    if (ButtonsAtShowEnd()) ActivateActionButtons();
}

template <class T>
void GUIPopupVictoryReward<T>::ActivateActionButtons() {
    // With an offer the ad button comes alone and the skip button follows after its delay. Without
    // one the next button is the only way on.
    ShowButton(isAdsAllow ? buttonAds.get() : buttonNext.get(), true);
    if (!isAdsAllow) return;
    std::weak_ptr<bool> weak = alive;
    // Replaces a timer still running, so a repeated call starts the wait for the skip button over.
    timerButtonSkip = std::make_shared<FireTimer>(GUISettings::ButtonSkipAdDelay(), nullptr, [this, weak](FireTimer&) {
        auto live = weak.lock();
        if (!live || !*live) return;
        ShowButton(buttonSkip.get(), true);
        if (AbstractAnimation* animation = buttonSkipAnimation.get()) animation->Forward(nullptr);
    });
}

template <class T>
void GUIPopupVictoryReward<T>::HidePopup(Action callback) {
    // Clicks are cut off before the hide animation begins.
    Unsubscribe();
    std::weak_ptr<bool> weak = alive;
    GUIAbstractPopup<T>::HidePopup([this, weak, callback = std::move(callback)] {
        // The claim guard is lifted only when the hide is over. The caller's callback runs even if
        // the popup has been destroyed meanwhile.
        if (auto live = weak.lock(); live && *live) inSequence = false;
        if (callback) callback();
    });
}

// Called on show, hide and destroy and from the destructor, so it has to cope with being repeated:
// the handles are emptied after removal. The bank and ad events are static and outlive the popup,
// so its handlers must not stay in them.
template <class T>
void GUIPopupVictoryReward<T>::Unsubscribe() {
    if (GUIButton* button = buttonNext.get()) button->OnClick.Remove(handleNext);
    if (GUIButton* button = buttonAds.get()) {
        button->OnClick.Remove(handleAds);
        button->NonDown.Remove(handleAdsNon);
    }
    if (GUIButton* button = buttonSkip.get()) button->OnClick.Remove(handleSkip);
    handleNext = handleAds = handleAdsNon = handleSkip = {};
    IProfileBank::OnValueChange().Remove(handleBank);
    AdvertisementManager::IReward::OnReady().Remove(handleRewardReady);
    AdvertisementManager::IReward::OnWaste().Remove(handleRewardWaste);
    AdvertisementManager::IInter::OnReady().Remove(handleInterReady);
    AdvertisementManager::IInter::OnWaste().Remove(handleInterWaste);
    handleBank = handleRewardReady = handleRewardWaste = handleInterReady = handleInterWaste = {};
}

template <class T>
void GUIPopupVictoryReward<T>::SequenceDelay(float delay, bool enable, Action callback) {
    // Without the delay the callback runs before this method returns, so callers must have their
    // state ready.
    if (!enable) {
        if (callback) callback();
        return;
    }
    // There is one slot for delays: a new one discards a pending one together with its callback.
    timerSequenceDelay = std::make_shared<FireTimer>(delay, nullptr, [callback = std::move(callback)](FireTimer&) {
        if (callback) callback();
    });
}

template <class T>
void GUIPopupVictoryReward<T>::ButtonNext_OnClick(Vantor::PointerEventData*) {
    // The first click wins. The guard covers the ad button too, so a reward cannot be claimed
    // through both.
    if (inSequence) return;
    inSequence = true;
    for (auto* button : {buttonNext.get(), buttonAds.get(), buttonSkip.get()}) Interactable(button, false);
    FireSequence(false);
}

template <class T>
void GUIPopupVictoryReward<T>::ButtonSkip_OnClick(Vantor::PointerEventData* eventData) {
    // Turning the ad down is the same plain claim as the next button.
    ButtonNext_OnClick(eventData);
}

template <class T>
void GUIPopupVictoryReward<T>::ButtonAds_OnClick(Vantor::PointerEventData*) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (inSequence || flow == nullptr) return;
    // Set before the ad opens, so that further clicks are ignored while it plays.
    inSequence = true;
    std::weak_ptr<bool> weak = alive;
    flow->WatchReward(true, AnalyticsSettings::PlacementRewardVictory(), [this, weak](bool adPath, bool granted) {
        auto live = weak.lock();
        if (!live || !*live) return;
        if (granted) {
            ::AnalyticsManager::ButtonVictoryReward(adPath ? "ads" : "ticket");
            const std::string source = adPath ? ::AnalyticsManager::EventGainVictoryMultipliedAds()
                                              : ::AnalyticsManager::EventGainVictoryMultipliedTickets();
            // Only the reward of the multiplied claim is used further. Its initial balance is just
            // the fallback for when the layer is gone.
            const VictoryBank multiplied =
                VictoryBank::NewClaim(victoryBank, AdsSettings::VictoryRewardMultiplier(), source);
            // A paid skip price has left the bank: the bank counters count from what it holds now.
            GUIProfileLayer* now = GUIProfileLayer::Instance();
            const CostValue bank = now ? now->BankValue() : multiplied.BankInitial();
            // If the player had 10 tickets and paid 1, the new bank starts from 9, and the reward
            // is added to that instead of to the old 10.
            victoryBank = VictoryBank::NewReward(bank, multiplied.ValueReward(), source);
            UpdateGuiBankValues(bank, true, nullptr);
        }
        // Runs whether or not the reward was granted: a cancelled ad still leads to the claim,
        // with the plain reward.
        FireSequence(granted);
    });
}

template <class T>
void GUIPopupVictoryReward<T>::ButtonAds_NonDown(Vantor::PointerEventData*) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (inSequence || flow == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // Nothing to report if a reward is available after all. Otherwise the failed attempt goes to
    // analytics and the player gets a message.
    if (flow->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardVictory());
    GUIProfileLayer::MessageAdsNotLoaded();
}

// The order is the claim callback, a delay, the multiplied count, the fly-ins, the standings,
// another delay and finally the sequence callback.
template <class T>
void GUIPopupVictoryReward<T>::FireSequence(bool multiplied) {
    // Called through a copy, because the wrapped callback empties the member while it runs.
    if (Action reward = callbackReward) {
        reward();
    } else if (auto* log = Dev::Log()) {
        log->Warning(Dev::TypeName(typeid(T)), "Check victory sequence");
    }
    std::weak_ptr<bool> weak = alive;
    // Wraps a step so that the chain ends quietly if the popup is destroyed between two steps. The
    // inner lambdas capture it by value, since this method has returned long before they run.
    auto step = [weak](auto next) {
        return [weak, next] {
            if (auto live = weak.lock(); live && *live) next();
        };
    };
    SequenceDelay(GUISettings::VictoryDelayClaimReward(), true, step([this, step, multiplied] {
        GUIRewardValue* reward = guiRewardValue.get();
        SequenceMultiply(reward, multiplied, step([this, step, reward] {
            SequenceReward(reward, step([this, step, reward] {
                SequenceLeaderboard(reward, step([this, step] {
                    SequenceDelay(GUISettings::VictoryDelayClosePopup(), true, step([this] {
                        if (Action sequence = callbackSequence) sequence();
                    }));
                }));
            }));
        }));
    }));
}

template <class T>
void GUIPopupVictoryReward<T>::SequenceMultiply(GUIRewardValue* reward, bool multiplied, Action callback) {
    if (auto* audio = GameLauncher::Manager<AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
    // Only a granted multiplier changes the shown amount, and the chain waits until it has counted
    // up. A plain claim goes straight on.
    if (multiplied && reward != nullptr) {
        reward->UpdateMoney(victoryBank.ValueReward(), false, std::move(callback));
        return;
    }
    if (callback) callback();
}

template <class T>
void GUIPopupVictoryReward<T>::SequenceReward(GUIRewardValue* reward, Action callback) {
    // The bank counters start together with the fly-ins but are not waited for; the fly-ins alone
    // decide when this step ends.
    UpdateGuiBankValues(victoryBank.BankVictory(), false, nullptr);
    if (reward == nullptr) {
        if (callback) callback();
        return;
    }
    auto joint = std::make_shared<CallbackJoint>();
    Vantor::Ref<GUIRewardValue> held(reward);
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) {
        // A reward element that has gone still counts as done, so the other currency can finish
        // the step.
        joint->Action([held, type, joint](CallbackValue::Done done) {
            if (GUIRewardValue* live = held.get())
                live->PlayRewardEffect(type, nullptr, [joint, done] { done(); }, true);
            else
                done();
        });
    }
    joint->Fire([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// The base has no standings and moves on at once. An override must call the callback in the end,
// or the closing delay never starts.
template <class T>
void GUIPopupVictoryReward<T>::SequenceLeaderboard(GUIRewardValue*, Action callback) {
    if (callback) callback();
}

// The template bodies are in this source file, so each popup built on it needs its own line here
// or it will not link. Their headers are included because typeid needs the complete class.
template class GUIPopupVictoryReward<GUIPopupVictoryBoardNew>;
template class GUIPopupVictoryReward<GUI::Popups::GUIPopupVictoryMechanicPreview>;
