/*
 * Pays out a lucky box either at its base amount or multiplied by the factor under a moving
 * cursor. Prepare and OnRewardCoinsReady come before the show, which resets the state, subscribes
 * the controls and starts the cursor. Both buttons end in MakeRewardReady, which marks the reward
 * settled, tells the box and fires the one-shot listener. The settled and watching flags keep the
 * two ways of paying from overlapping. Settling does not close the popup; closing is a separate
 * call, which also has the level checked again.
 */
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"

#include <cmath>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;

namespace {
ProfileLevel* CurrentLevel() { return ::ProfileManager::Segment<ProfileLevel>(); }
// Rounds up, so a fraction favours the player: a base of 25 at factor 1.5 gives 37.5 and pays 38.
int32_t Coins(double factor) { return static_cast<int32_t>(std::ceil(ProgressSettings::LuckyBoxRewardCoins * factor)); }
CostValue Reward(int32_t coins) { return CostValue::New({MoneyValue::New(MoneyType::Coins, coins)}); }
}  // namespace

GUIPopupLuckyBox::GUIPopupLuckyBox(const GUIPopupLuckyBox& other)
    : GUIAbstractPopup(other),
      nextButton(other.nextButton),
      multiplyButton(other.multiplyButton),
      multiplierWidget(other.multiplierWidget),
      rewardText(other.rewardText),
      multiplyVideoButtonFactorText(other.multiplyVideoButtonFactorText),
      multiplyTicketButtonFactorText(other.multiplyTicketButtonFactorText),
      multiplyButtonRewardText(other.multiplyButtonRewardText),
      coinsEffectFrom(other.coinsEffectFrom) {}

// Handlers capture a raw this and test this flag through a weak pointer. Clearing it also stops
// one that still finds the shared flag alive.
GUIPopupLuckyBox::~GUIPopupLuckyBox() {
    *alive = false;
    Unsubscribe();
}

void GUIPopupLuckyBox::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractPopup::OnLifecycleDestroy();
}

void GUIPopupLuckyBox::Prepare(Element* box) { luckyBox = Vantor::Ref<Element>(box); }

void GUIPopupLuckyBox::RewardCoinsReady(int32_t coins) {
    // The listener is taken out before the call, so one that registers a successor from inside
    // does not have it wiped afterwards.
    auto callback = std::exchange(onRewardCoinsReady, nullptr);
    if (callback) callback(coins);
}

// Falls back to the popup's own position when the scene sets no starting point.
Vantor::Vector3 GUIPopupLuckyBox::CoinsEffectFrom() const {
    return coinsEffectFrom ? coinsEffectFrom->position() : transform()->position();
}

void GUIPopupLuckyBox::ShowPopup(Action callback) {
    // A repeated show would otherwise leave the earlier handlers in place beside the new ones.
    Unsubscribe();
    settled = false;
    watching = false;
    std::weak_ptr<bool> weak = alive;
    // Wraps a member function so that it runs only while the popup lives; the weak pointer does
    // not keep the flag alive by itself.
    auto bind = [this, weak](void (GUIPopupLuckyBox::*handler)(Vantor::PointerEventData*)) {
        return [this, weak, handler](Vantor::PointerEventData* data) {
            if (auto live = weak.lock(); live && *live) (this->*handler)(data);
        };
    };
    if (GUIButton* next = nextButton.get()) handleNext = next->OnClick.Add(bind(&GUIPopupLuckyBox::NextButton_OnClick));
    if (GUIButtonAd* multiply = multiplyButton.get()) {
        // The ad button's events carry no pointer data, so the shared handler signature is fed
        // null, which these handlers ignore.
        handleMultiply = multiply->OnClick.Add([bound = bind(&GUIPopupLuckyBox::MultiplyButton_OnClick)] { bound(nullptr); });
        handleMultiplyNon = multiply->NonDown.Add([bound = bind(&GUIPopupLuckyBox::MultiplyButton_NonDown)] { bound(nullptr); });
        multiply->Setup(GUIProfileLayer::Instance());
    }
    if (GUIMultiplierWidget* widget = multiplierWidget.get())
        handleChanged = widget->OnMultiplierChanged.Add([this, weak](GUIMultiplyFactorArea* area) {
            if (auto live = weak.lock(); live && *live) MultiplierWidget_OnMultiplierChanged(area);
        });
    // Must be set before the widget plays: the change handler multiplies this value, and on a
    // first show it would still be 0.
    baseRewardAmount = ProgressSettings::LuckyBoxRewardCoins;
    if (GUIText* text = rewardText.get()) text->Text(StringExtension::ExtFormat("{0}", {baseRewardAmount}));
    if (GUIMultiplierWidget* widget = multiplierWidget.get()) widget->Play();
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

// Ends the button and cursor subscriptions as the hide begins. The result of a running reward
// request is no subscription and can still arrive later.
void GUIPopupLuckyBox::HidePopup(Action callback) {
    Unsubscribe();
    GUIAbstractPopup::HidePopup(std::move(callback));
}

// The level check runs after the close and after the caller's own callback, so it sees whatever
// that callback changed.
void GUIPopupLuckyBox::ClosePopup(Action callback) {
    GUIAbstractPopup::ClosePopup([callback = std::move(callback)] {
        if (callback) callback();
        if (auto* levels = GameLauncher::Manager<::LevelManager>()) levels->CheckLevelPlayable(false);
    });
}

// Also runs before the first subscription, so Remove is called with blank handles too and has to
// accept them.
void GUIPopupLuckyBox::Unsubscribe() {
    if (GUIButton* next = nextButton.get()) next->OnClick.Remove(handleNext);
    if (GUIButtonAd* multiply = multiplyButton.get()) {
        multiply->OnClick.Remove(handleMultiply);
        multiply->NonDown.Remove(handleMultiplyNon);
    }
    if (GUIMultiplierWidget* widget = multiplierWidget.get()) widget->OnMultiplierChanged.Remove(handleChanged);
    handleNext = handleMultiply = handleMultiplyNon = handleChanged = {};
}

void GUIPopupLuckyBox::MultiplierWidget_OnMultiplierChanged(GUIMultiplyFactorArea* area) {
    // Without an area there is no factor, and the labels keep their last text.
    if (area == nullptr) return;
    const std::string asset = GUISettings::TextSpriteAsset();
    GUIFormattedText::Write(multiplyVideoButtonFactorText.get(), [asset] {
        return FormatUtils::TextSpriteFormat(asset, GUISettings::TextSpriteVideo()) + " " +
               LocalisationSettings::GuiPopupLuckyBoxMultiplyClaimButton();
    });
    GUIFormattedText::Write(multiplyTicketButtonFactorText.get(), [asset] {
        return "1 " + FormatUtils::TextSpriteFormat(asset, GUISettings::TextSpriteTickets()) + " " +
               LocalisationSettings::GuiPopupLuckyBoxMultiplyClaimButton();
    });
    // Rounds up as Coins does, using the base stored at the show: 15 at factor 2.5 is 37.5, so the
    // label ends in +38.
    const int32_t amount =
        static_cast<int32_t>(std::ceil(GUIMultiplierExtensions::AsMathFactor(area->multiplier) * baseRewardAmount));
    const std::string label = StringExtension::ExtFormat(
        "{0} +{1}", {FormatUtils::TextSpriteFormat(asset, GUISettings::TextSpriteCoins()), amount});
    for (const auto& ref : multiplyButtonRewardText)
        if (GUIText* text = ref.get()) text->Text(label);
}

void GUIPopupLuckyBox::NextButton_OnClick(Vantor::PointerEventData*) {
    ProfileLevel* level = CurrentLevel();
    // While a multiplied reward is pending this press is ignored, or the box could pay both the
    // base and the multiple.
    if (level == nullptr || settled || watching) return;
    const int32_t coins = Coins(1.0);
    // Here the popup credits the level itself, before anyone is told that the reward is ready.
    level->RewardLuckyBox(Reward(coins));
    GUIProfileLayer::MessageRewardResult(true);
    MakeRewardReady(coins);
}

void GUIPopupLuckyBox::MultiplyButton_OnClick(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    ProfileLevel* level = CurrentLevel();
    GUIMultiplierWidget* widget = multiplierWidget.get();
    // Before the cursor has entered an area there is no factor to pay for.
    if (layer == nullptr || level == nullptr || settled || watching || widget == nullptr || widget->Hovered() == nullptr)
        return;
    // Stops the cursor so that the factor stays the one the player pressed at.
    widget->Pause();
    // Set before the request, because the result callback clears it and might run before the call
    // returns.
    watching = true;
    const int32_t coins = Coins(GUIMultiplierExtensions::AsMathFactor(widget->CurrentMultiplier()));
    std::weak_ptr<bool> weak = alive;
    // The level and the finished cost go to the layer, so the callback credits nothing and only
    // reports the amount. That amount is captured by value and no longer depends on the cursor.
    layer->BankRewardLuckyBox(*level, Reward(coins), AnalyticsSettings::PlacementRewardLuckyBoxMultiply(),
                              [this, weak, coins](bool, bool granted) {
                                  auto live = weak.lock();
                                  if (!live || !*live) return;
                                  watching = false;
                                  if (granted) {
                                      MakeRewardReady(coins);
                                  } else if (GUIMultiplierWidget* again = multiplierWidget.get()) {
                                      // Nothing was settled, so the cursor moves on and both
                                      // buttons work again.
                                      again->Play();
                                  }
                              });
}

void GUIPopupLuckyBox::MultiplyButton_NonDown(Vantor::PointerEventData*) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr || CurrentLevel() == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // With a reward available there is nothing to explain; otherwise the report supplies the unit
    // for analytics and the player gets a message.
    if (layer->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardLuckyBoxMultiply());
    GUIProfileLayer::MessageAdsNotLoaded();
}

void GUIPopupLuckyBox::MakeRewardReady(int32_t coins) {
    // Set before the box and the listener are told, so a press caused by either finds the reward
    // already settled. Without a lucky box behind the reference only the listener hears of it.
    settled = true;
    // The box keeps what the player finally received, for its analytics.
    if (auto* box = dynamic_cast<ElementLuckyBox*>(luckyBox.get())) box->CoinsCollected(coins);
    RewardCoinsReady(coins);
}
