/*
 * Draws one calendar day from a shared gift record. Prepare stores the record and draws it; enable
 * subscribes to the calendar's updates and draws again, so either may come first. Disable drops
 * the record, so a reused item needs a new Prepare before it shows a day. All drawing goes through
 * Setup, which chooses the background, the shine and the reward widgets.
 */
#include "Assets/Scripts/GUI/GUICalendarItem.h"

#include <utility>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;
using Settings::Gifts::DailyCurrencyReward;
using Settings::Rewards::VehicleReward;

GUICalendarItem::GUICalendarItem(const GUICalendarItem& other)
    : GUIBehaviour(other),
      textHeader(other.textHeader),
      textReward(other.textReward),
      iconReward(other.iconReward),
      iconRewardColorize(other.iconRewardColorize),
      colorizeStateClaimed(other.colorizeStateClaimed),
      vehiclePoolReward(other.vehiclePoolReward),
      backgroundDefault(other.backgroundDefault),
      backgroundCurrent(other.backgroundCurrent),
      backgroundPassed(other.backgroundPassed),
      effectIdle(other.effectIdle),
      effectReach(other.effectReach) {}

GUICalendarItem::~GUICalendarItem() { Unsubscribe(); }

void GUICalendarItem::Prepare(std::shared_ptr<ProfileDaily::GiftDaily> item) {
    profileGift = std::move(item);
    Setup(profileGift.get());
}

void GUICalendarItem::EffectClaim() {
    if (GUIEffectParticleSystem* effect = effectReach.get()) effect->Play();
}

void GUICalendarItem::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Clears particles left from an earlier use before the new state decides whether the shine
    // plays.
    StopEffects();
    Unsubscribe();
    Vantor::Ref<GUICalendarItem> self(this);
    // The event is static and can outlive the item, so the handler keeps a reference that it
    // resolves on each call.
    updateHandle = ProfileDaily::OnGiftsUpdate.Add([self](ProfileDaily*) {
        if (GUICalendarItem* item = self.get()) item->Setup(item->profileGift.get());
    });
    Setup(profileGift.get());
}

void GUICalendarItem::OnLifecycleDisable(bool refresh) {
    StopEffects();
    Unsubscribe();
    profileGift = nullptr;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUICalendarItem::Setup(const ProfileDaily::GiftDaily* item) {
    // Without a record the widgets keep their last look.
    if (item == nullptr) return;
    const bool current = item->IsCurrent();
    const bool claimed = item->IsClaimed();
    // Wraps the day number into 1 to 7: 7 stays 7, 8 gives 1, and 0 gives 7, because adding 7
    // before the second remainder lifts the negative one. The day is captured by value, since the
    // formatter may run again after the record is gone.
    GUIFormattedText::Write(textHeader.get(), [day = ((item->number - 1) % 7 + 7) % 7 + 1] { return FormatUtils::FormatDay(day); });
    // Exactly one background is active. The current day wins over claimed, so a gift claimed today
    // keeps the current look until the day moves on.
    ComponentExtension::ExtSetActive(backgroundDefault.get(), !current && !claimed);
    ComponentExtension::ExtSetActive(backgroundCurrent.get(), current);
    ComponentExtension::ExtSetActive(backgroundPassed.get(), claimed && !current);
    if (GUIColorizeAbstract* colour = iconRewardColorize.get())
        colour->UpdateState(claimed && !current ? colorizeStateClaimed : std::string("Default"));
    if (GUIEffectParticleSystem* idle = effectIdle.get()) {
        if (current && !claimed) {
            // Setup runs on every calendar update; a shine that is already playing is not started
            // again.
            if (!idle->IsPlaying()) idle->Play();
        } else {
            idle->Stop(EffectStopBehavior::StopAndClear);
        }
    }
    // The reward's type picks the widgets: money uses the icon, a vehicle uses the model. A reward
    // of another type, or none, leaves them as they are.
    const Settings::Rewards::IRewardSetting* reward = item->setup.Reward.get();
    if (const auto* money = dynamic_cast<const DailyCurrencyReward*>(reward)) {
        ComponentExtension::ExtSetActive(iconReward.get(), true);
        ComponentExtension::ExtSetActive(vehiclePoolReward.get(), false);
        GUISettings::Sprite sprite;
        if (GUIImage* icon = iconReward.get(); icon != nullptr && money->TryGetIcon(sprite) && sprite) icon->Sprite(sprite);
        // A box keeps its contents a surprise until it is opened.
        const bool surprise = money->IsGift() && !claimed;
        // A closed box hides its text; once claimed, the text returns with the completion mark.
        // Plain money shows its text in both states.
        ComponentExtension::ExtSetActive(textReward.get(), !surprise);
        if (GUIText* text = textReward.get(); text != nullptr && !surprise) text->Text(FormatReward(money->CostValue(), claimed));
    } else if (const auto* vehicle = dynamic_cast<const VehicleReward*>(reward)) {
        ComponentExtension::ExtSetActive(iconReward.get(), false);
        ComponentExtension::ExtSetActive(textReward.get(), claimed);
        // The cost passed here is not read, because a claimed reward returns the mark first.
        if (GUIText* text = textReward.get(); text != nullptr && claimed) text->Text(FormatReward(CostValue::None, true));
        if (GUIVehiclePoolModel* model = vehiclePoolReward.get()) {
            ComponentExtension::ExtSetActive(vehiclePoolReward.get(), true);
            model->VehicleModel(vehicle->vehicleType, true);
        }
    }
}

// Empty entries are skipped and the first other one decides: with 0 of one currency and 3 of a
// bonus type, the result is "x3". Later entries are not shown.
std::string GUICalendarItem::FormatReward(const CostValue& cost, bool claimed) {
    if (claimed) return FormatUtils::TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpriteComplete());
    for (const MoneyValue& money : cost.Values()) {
        if (money.IsEmpty()) continue;
        const MoneyType type = money.Type<MoneyType>();
        if (MoneyTypeExtension::IsBonus(type)) return "x" + money.Format(false);
        return money.Format(GUISettings::TextSpriteAsset(), false, false);
    }
    return cost.Format(false);
}

// Stops and clears both effects, so no particles remain when the item is hidden or used for
// another day.
void GUICalendarItem::StopEffects() {
    if (GUIEffectParticleSystem* idle = effectIdle.get()) idle->Stop(EffectStopBehavior::StopAndClear);
    if (GUIEffectParticleSystem* reach = effectReach.get()) reach->Stop(EffectStopBehavior::StopAndClear);
}

void GUICalendarItem::Unsubscribe() {
    if (updateHandle.Valid()) ProfileDaily::OnGiftsUpdate.Remove(updateHandle);
    updateHandle = {};
}
