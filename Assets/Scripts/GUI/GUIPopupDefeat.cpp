/*
 * Runs the defeat screen from show to close, offering a revive for coins, through the ad button
 * (an ad or tickets) or by a bought offer, next to a retry that is held back at first. BeforeShow
 * fills the buttons and listens to bank and ad changes, AfterShow wires the clicks and starts the
 * wait for retry, Update feeds both timers, and BeforeHide undoes it all. Subscribed callbacks
 * test the shared alive flag before they touch the popup. Successful revives end in CloseRevive,
 * while retry closes the popup and then restarts the level.
 */
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

#include <cmath>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
ProfileLevel* CurrentLevel() { return ::ProfileManager::Segment<ProfileLevel>(); }

// Without a layer the result is zero coins, so the counter can be filled in either case.
MoneyValue Coins(GUIProfileLayer* layer) {
    MoneyValue value = MoneyValue::New(MoneyType::Coins, 0);
    if (layer != nullptr) layer->BankValue().TryGet(CurrencyValue::Type(MoneyType::Coins), value);
    return value;
}
}  // namespace

// The alive flag is left out of the list on purpose: the copy gets its own, since with a shared
// one destroying either popup would silence the callbacks of both.
GUIPopupDefeatCore::GUIPopupDefeatCore(const GUIPopupDefeatCore& other)
    : textCostBuy(other.textCostBuy),
      buttonRetry(other.buttonRetry),
      buttonBuy(other.buttonBuy),
      buttonAds(other.buttonAds),
      contentButtonBuy(other.contentButtonBuy),
      animationButtonRetry(other.animationButtonRetry),
      hudTopupButtons(other.hudTopupButtons),
      loseScreenOffer(other.loseScreenOffer),
      textButtonRetry(other.textButtonRetry),
      coinsCounter(other.coinsCounter) {}

GUIPopupDefeatCore::~GUIPopupDefeatCore() {
    *alive = false;
    // The flag is cleared first, so a callback that still holds it finds false and leaves the
    // popup alone.
    Unsubscribe();
}

void GUIPopupDefeatCore::Awake() {
    ::GUIMoney* counter = coinsCounter.get();
    // The counter must be manual because this class pushes the balance into it itself, on show and
    // on every bank change.
    if (counter == nullptr || counter->TypeUpdate() == ::GUIMoney::UpdateType::Manual) return;
    if (auto* log = Dev::Log())
        log->Error("GUIPopup", counter->sceneObject()->name() + " should be set to Manual update type. Setting it automatically.");
    counter->TypeUpdate(::GUIMoney::UpdateType::Manual);
}

void GUIPopupDefeatCore::Setup(GUIProfileLayer* layer) {
    // Buy starts disabled and only SetupBuyButton turns it on again, so without a layer it stays
    // off.
    if (GUIButton* buy = ButtonBuy()) buy->Interact(false);
    GUIExtensions::GuiSetActive(contentButtonBuy.get(), SetupBuyButton(layer));
    if (GUIButtonAdRevive* ads = ButtonAds()) ads->Setup(layer);
}

bool GUIPopupDefeatCore::SetupBuyButton(GUIProfileLayer* layer) {
    if (layer != nullptr) {
        const ReviveConfig& config = MigrateSetting::LoseScreenReviveConfig();
        const CostValue coins = config.CoinsReviveCost();
        const CostValue tickets = config.TicketsReviveCost();
        if (GUIText* text = TextCostBuy()) text->Text(coins.Format(GUISettings::TextSpriteAsset(), false, false, false));
        if (GUIButton* buy = ButtonBuy()) buy->Interact(layer->BankEnoughBuy(coins));
        // Enough tickets for the revive let the ad button offer to skip the ad; this is worked out
        // anew on each Setup, as the balance may have changed.
        const bool skip = layer->BankEnoughBuy(tickets);
        if (GUIButtonAdRevive* ads = ButtonAds()) {
            ads->SetTicketsCost(tickets);
            ads->SetSkipAvailable(skip);
        }
        SetupDescription(config);
    }
    // The result is the visibility of the buy block: with the ads-only switch on it is false and
    // Setup hides the block, although price and ad button were still refreshed above.
    return !AdsOnlyConfig();
}

void GUIPopupDefeatCore::IProfileBank_OnValueChange() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    // The balance decides both the buy button and the ticket skip, so a change repeats the whole
    // Setup and not just the counter.
    Setup(layer);
    if (::GUIMoney* counter = coinsCounter.get()) counter->UpdateValue(Coins(layer), true, nullptr);
}

void GUIPopupDefeatCore::AdvertisementManager_OnUpdate() {
    if (GUIButtonAdRevive* ads = ButtonAds()) ads->Setup(GUIProfileLayer::Instance());
}

void GUIPopupDefeatCore::BeforeShow() {
    ::ProfileManager::LevelDefeat();
    TapticManager::TryVibrate(VibrateNative::Type::LightImpact);
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    Setup(layer);
    // Retry is hidden and disabled until the popup has opened; AfterShow brings it back at once or
    // RevealRetry does so after the delay.
    GUIExtensions::GuiSetActive(buttonRetry.get(), false);
    if (GUIButton* retry = buttonRetry.get()) retry->Interact(false);
    if (AbstractAnimation* animation = animationButtonRetry.get()) animation->Begin(AbstractCurve::Direction::Forward);
    buttonTimer = nullptr;
    countdown = nullptr;
    countdownLeft = 0;
    if (::GUIMoney* counter = coinsCounter.get()) counter->UpdateValue(Coins(layer), true, nullptr);

    // Old subscriptions go first, so showing the popup again without a hide in between does not
    // make one event run its handler twice.
    Unsubscribe();
    // The weak pointer covers both ends of life: lock fails once the popup object is gone, and a
    // false value means it was destroyed but still exists in memory.
    std::weak_ptr<bool> weak = alive;
    handleBank = IProfileBank::OnValueChange().Add([this, weak](IProfileBank*, MoneyValue, MoneyValue) {
        if (auto live = weak.lock(); live && *live) IProfileBank_OnValueChange();
    });
    // One handler serves four events, because an ad becoming ready or being used up, rewarded or
    // interstitial, calls for the same refresh of the ad button.
    auto ads = [this, weak](AdvertisementManager*, const AdvertisementConst::TypesInfo&) {
        if (auto live = weak.lock(); live && *live) AdvertisementManager_OnUpdate();
    };
    handleRewardReady = AdvertisementManager::IReward::OnReady().Add(ads);
    handleRewardWaste = AdvertisementManager::IReward::OnWaste().Add(ads);
    handleInterReady = AdvertisementManager::IInter::OnReady().Add(ads);
    handleInterWaste = AdvertisementManager::IInter::OnWaste().Add(ads);
    GUIExtensions::GuiSetActive(hudTopupButtons.get(), true);
    if (GUILoseScreenOffer* offer = loseScreenOffer.get()) {
        offer->Setup();
        handleOffer = offer->OnLoseScreenOfferBought.Add([this, weak] {
            if (auto live = weak.lock(); live && *live) LoseScreenOffer_OnBought();
        });
    }
}

// Clicks are wired only once the show has completed, so a tap during the opening reaches none of
// these handlers.
void GUIPopupDefeatCore::AfterShow() {
    AudioManager::TryPlay(AudioSettings::GuiPopupDefeatOpen);
    std::weak_ptr<bool> weak = alive;
    auto bind = [this, weak](void (GUIPopupDefeatCore::*handler)(Vantor::PointerEventData*)) {
        return [this, weak, handler](Vantor::PointerEventData* data) {
            if (auto live = weak.lock(); live && *live) (this->*handler)(data);
        };
    };
    if (GUIButton* retry = buttonRetry.get()) handleRetry = retry->OnClick.Add(bind(&GUIPopupDefeatCore::ButtonRetry_OnClick));
    if (GUIButtonAdRevive* ads = ButtonAds()) {
        // The ad button's events carry no pointer data, so the shared handler signature is met
        // with a null argument, which the handlers ignore.
        handleAds = ads->OnClick.Add([bound = bind(&GUIPopupDefeatCore::ButtonAds_OnClick)] { bound(nullptr); });
        handleAdsNon = ads->NonDown.Add([bound = bind(&GUIPopupDefeatCore::ButtonAds_NonDown)] { bound(nullptr); });
    }
    if (GUIButton* buy = ButtonBuy()) {
        handleBuy = buy->OnClick.Add(bind(&GUIPopupDefeatCore::ButtonBuy_OnClick));
        handleBuyNon = buy->NonDown.Add(bind(&GUIPopupDefeatCore::ButtonBuy_NonDown));
    }
    if (RetryImmediately()) {
        GUIExtensions::GuiSetActive(buttonRetry.get(), true);
        if (GUIButton* retry = buttonRetry.get()) retry->Interact(true);
        RetryLabel(LocalisationSettings::LocaleButtonRetry(), 1.0f, true);
        if (AbstractAnimation* animation = animationButtonRetry.get()) animation->End(AbstractCurve::Direction::Backward);
    } else {
        // The timer moves only through Update; when it fires, RevealRetry starts the second stage,
        // the visible countdown.
        buttonTimer = std::make_shared<FireTimer>(GUISettings::ButtonSkipAdDelay(), nullptr, [this, weak](FireTimer&) {
            if (auto live = weak.lock(); live && *live) RevealRetry();
        });
    }
    // The request for an immediate retry counts for one show; the next one waits again unless it
    // is set anew.
    RetryImmediately(false);
}

void GUIPopupDefeatCore::BeforeHide() {
    Unsubscribe();
    GUIExtensions::GuiSetActive(hudTopupButtons.get(), false);
    buttonTimer = nullptr;
    countdown = nullptr;
    countdownLeft = 0;
    RetryImmediately(false);
}

void GUIPopupDefeatCore::Update(float unscaledDeltaTime) {
    // The local copy keeps the timer alive during Append, since its callback may clear or replace
    // the member.
    if (auto timer = buttonTimer) timer->Append(unscaledDeltaTime);
    if (auto timer = countdown) timer->Append(unscaledDeltaTime);
}

void GUIPopupDefeatCore::RevealRetry() {
    buttonTimer = nullptr;
    GUIExtensions::GuiSetActive(buttonRetry.get(), true);
    if (GUIButton* retry = buttonRetry.get()) retry->Interact(false);
    if (AbstractAnimation* animation = animationButtonRetry.get()) animation->Forward(nullptr);
    countdown = nullptr;
    // Part seconds round up: a delay of 2.5 gives 3, so the label shows 3, 2, 1 and retry is
    // enabled after three steps. A delay of 0 enables it at once.
    countdownLeft = static_cast<int32_t>(std::ceil(ProgressSettings::LoseScreenRetryDelay()));
    CountdownStep();
}

// One second of real time per step, on the unscaled frame time, so the pause does not hold it.
void GUIPopupDefeatCore::CountdownStep() {
    if (countdownLeft > 0) {
        RetryCountdownLabel(countdownLeft, GUISettings::RetryCountdownTextAlpha());
        std::weak_ptr<bool> weak = alive;
        countdown = std::make_shared<FireTimer>(ONE_SECOND, nullptr, [this, weak](FireTimer& timer) {
            auto live = weak.lock();
            // Only the timer currently held may count down; one that was replaced or dropped by a
            // hide is ignored.
            if (!live || !*live || countdown.get() != &timer) return;
            // The fired timer moves into a local, so it outlives the nested CountdownStep, which
            // puts a new timer or null into the member.
            auto held = std::exchange(countdown, nullptr);
            --countdownLeft;
            CountdownStep();
        });
        return;
    }
    countdown = nullptr;
    RetryLabel(LocalisationSettings::LocaleButtonRetry(), 1.0f, true);
    if (GUIButton* retry = buttonRetry.get()) retry->Interact(true);
}

void GUIPopupDefeatCore::RetryLabel(const std::string& text, float alpha, bool key) {
    GUIText* label = textButtonRetry.get();
    if (label == nullptr) return;
    key ? label->Locale(text) : label->Text(text);
    // Only the alpha changes; the label keeps the rest of its font colour.
    Vantor::Color color = label->FontColor();
    color.a = alpha;
    label->FontColor(color);
}

void GUIPopupDefeatCore::RetryCountdownLabel(int32_t seconds, float alpha) {
    GUIText* label = textButtonRetry.get();
    if (label == nullptr) return;
    // The seconds are captured by value because the text may be built again later, after this call
    // has returned.
    GUIFormattedText::Write(label, [seconds] {
        return StringExtension::ExtFormat(LocalisationSettings::LocaleButtonRetryCountdown(), {seconds});
    });
    // Write has already filled the label, so its own text is handed back here just to apply the
    // alpha.
    RetryLabel(label->Text(), alpha);
}

// This runs before a show, on hide, on destroy and in the destructor, so it has to bear repeated
// calls; the handles are emptied at the end so that none is removed twice.
void GUIPopupDefeatCore::Unsubscribe() {
    if (GUIButton* retry = buttonRetry.get()) retry->OnClick.Remove(handleRetry);
    if (GUIButtonAdRevive* ads = buttonAds.get()) {
        ads->OnClick.Remove(handleAds);
        ads->NonDown.Remove(handleAdsNon);
    }
    if (GUIButton* buy = buttonBuy.get()) {
        buy->OnClick.Remove(handleBuy);
        buy->NonDown.Remove(handleBuyNon);
    }
    if (GUILoseScreenOffer* offer = loseScreenOffer.get()) offer->OnLoseScreenOfferBought.Remove(handleOffer);
    IProfileBank::OnValueChange().Remove(handleBank);
    AdvertisementManager::IReward::OnReady().Remove(handleRewardReady);
    AdvertisementManager::IReward::OnWaste().Remove(handleRewardWaste);
    AdvertisementManager::IInter::OnReady().Remove(handleInterReady);
    AdvertisementManager::IInter::OnWaste().Remove(handleInterWaste);
    handleRetry = handleBuy = handleBuyNon = handleAds = handleAdsNon = handleOffer = {};
    handleBank = handleRewardReady = handleRewardWaste = handleInterReady = handleInterWaste = {};
}

void GUIPopupDefeatCore::ButtonRetry_OnClick(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    ProfileLevel* level = CurrentLevel();
    if (layer == nullptr || level == nullptr) return;
    ::AnalyticsManager::LogDefeatResult(*level, AnalyticsDefeatReason(), "retry");
    // The placement is read before closing and captured by value, so the close callback needs
    // nothing from the popup and looks the layer up afresh.
    const std::string placement = PlacementInterstitial();
    Popup().ClosePopup([placement] {
        if (GUIProfileLayer* flow = GUIProfileLayer::Instance()) flow->InitiateRestartToLevel(placement, nullptr);
    });
}

void GUIPopupDefeatCore::ButtonBuy_OnClick(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    ProfileLevel* level = CurrentLevel();
    if (layer == nullptr || level == nullptr) return;
    // A failed purchase leaves the popup open and logs no result.
    if (!layer->BankBuyRevive(*level, AnalyticsSpendEvent())) return;
    ::AnalyticsManager::LogDefeatResult(*level, AnalyticsDefeatReason(), "coins");
    CloseRevive();
}

// Short coins lead to the shop, where a top-up re-enables the button through the bank's change.
void GUIPopupDefeatCore::ButtonBuy_NonDown(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr || CurrentLevel() == nullptr) return;
    // The shop opens only when the coins really fall short of the price.
    if (layer->BankEnoughBuy(MigrateSetting::LoseScreenReviveConfig().CoinsReviveCost())) return;
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::RevivePurchaseAttempt, ShopOpenTrigger::InsufficientCurrency);
}

void GUIPopupDefeatCore::ButtonAds_OnClick(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    ProfileLevel* level = CurrentLevel();
    if (layer == nullptr || level == nullptr) return;
    std::weak_ptr<bool> weak = alive;
    // The answer may come later, so the callback checks the flag and fetches the level again.
    // Without a grant the popup stays open; otherwise adPath tells whether "ads" or "tickets" is
    // logged.
    layer->BankRevive(*level, PlacementReward(), [this, weak](bool adPath, bool granted) {
        auto live = weak.lock();
        if (!live || !*live || !granted) return;
        if (ProfileLevel* now = CurrentLevel()) ::AnalyticsManager::LogDefeatResult(*now, AnalyticsDefeatReason(), adPath ? "ads" : "tickets");
        CloseRevive();
    });
}

void GUIPopupDefeatCore::ButtonAds_NonDown(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr || CurrentLevel() == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // The message and the analytics event are meant for a missing reward ad only; the report
    // supplies the ad unit's details for the event.
    if (layer->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(), PlacementReward());
    GUIProfileLayer::MessageAdsNotLoaded();
}

void GUIPopupDefeatCore::LoseScreenOffer_OnBought() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    ProfileLevel* level = CurrentLevel();
    if (layer == nullptr || level == nullptr) return;
    layer->BankRewardLoseScreenOffer(*level);
    CloseRevive();
}

// The level check waits for the close to finish, and is skipped if there is no level manager.
void GUIPopupDefeatCore::CloseRevive() {
    Popup().ClosePopup([] {
        if (auto* levels = GameLauncher::Manager<::LevelManager>()) levels->CheckLevelPlayable(true);
    });
}
