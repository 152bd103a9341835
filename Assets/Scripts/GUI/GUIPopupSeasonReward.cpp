/*
 * Walks the player through the season's waiting rewards, money first and the vehicle second.
 * Prepare chains the two checks: a check with something to show stores its continuation in
 * callbackClickHide for the next click, and one with nothing runs it at once, so an empty season
 * goes straight to closing. HidePopup puts a FireTimer before the base hide, and OnEventUpdate
 * drives that timer. The caller's hide callback runs only after the base hide ends.
 */
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"

#include <utility>

#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

GUIPopupSeasonReward::~GUIPopupSeasonReward() { Unsubscribe(); }

// Adds the Update event to the base set; OnEventUpdate needs it to run the exit delay.
GUIBehaviour::Event GUIPopupSeasonReward::OnLifecycleAwake() { return GUIAbstractPopup::OnLifecycleAwake() | Event::Update; }

void GUIPopupSeasonReward::OnEditorBeforeSerialize() {
    GUIAbstractPopup::OnEditorBeforeSerialize();
    // A list is rebuilt only when its parent is assigned; otherwise the serialized entries stay.
    if (Vantor::RectTransform* parent = itemsMoney.get()) {
        guiMoney.clear();
        for (auto* card : parent->sceneObject()->GetComponentsInChildren<GUIRewardMoneyCard>(true)) guiMoney.emplace_back(card);
    }
    if (Vantor::RectTransform* parent = itemsVehicles.get()) {
        guiVehicles.clear();
        for (auto* model : parent->sceneObject()->GetComponentsInChildren<GUIVehicleModel>(true)) guiVehicles.emplace_back(model);
    }
}

void GUIPopupSeasonReward::Unsubscribe() {
    if (GUIButton* at = subscribed.get()) at->OnClick.Remove(nextHandle);
    subscribed = Vantor::Ref<GUIButton>();
}

void GUIPopupSeasonReward::StopVehicleEffect() {
    if (GUIEffectParticleSystem* effect = effectClaimVehicle.get()) {
        effect->Stop(EffectStopBehavior::StopAndClear);
    }
}

void GUIPopupSeasonReward::Prepare(ProfileSeason* season) {
    profile = season;
    // A click left over from an earlier season must not run against the new one.
    callbackClickHide = nullptr;
    GUIExtensions::GuiSetActive(contentMoney.get(), false);
    GUIExtensions::GuiSetActive(contentVehicle.get(), false);
    StopVehicleEffect();
    Vantor::Ref<GUIPopupSeasonReward> self(this);
    // The steps are nested, so the vehicle is looked at only once the money step is done or found
    // empty, and closing comes last.
    CheckRewardMoney([self] {
        if (GUIPopupSeasonReward* popup = self.get())
            popup->CheckRewardVehicle([self] {
                if (GUIPopupSeasonReward* live = self.get()) live->ClosePopup(nullptr);
            });
    });
}

// Either shows the cards and leaves the callback for the next click, or calls it right away when
// there is no money to show.
void GUIPopupSeasonReward::CheckRewardMoney(Action callback) {
    const CostValue sum = profile ? profile->AvailableMoneyRewards() : CostValue();
    if (profile == nullptr || sum.IsEmpty()) {
        if (callback) callback();
        return;
    }
    GUIExtensions::GuiSetActive(contentMoney.get(), true);
    GUIExtensions::GuiSetActive(contentVehicle.get(), false);
    for (const auto& ref : guiMoney) {
        GUIRewardMoneyCard* card = ref.get();
        if (card == nullptr) continue;
        const MoneyValue money = sum[CurrencyValue::Type(card->Type())];
        // A card whose currency is not in the sum is switched off. If the sum holds 200 of one
        // currency and none of another, only the first card shows.
        const bool holds = money.IsValid() && !money.IsEmpty();
        card->sceneObject()->SetActive(holds);
        if (holds) card->Setup(money);
    }
    Vantor::Ref<GUIPopupSeasonReward> self(this);
    // The sum is captured by value, so the effect plays the amounts that were shown even if the
    // season has changed by the click.
    callbackClickHide = [self, sum, callback = std::move(callback)] {
        if (GUIPopupSeasonReward* popup = self.get())
            for (const auto& ref : popup->guiMoney)
                if (GUIRewardMoneyCard* card = ref.get(); card != nullptr && card->sceneObject()->activeSelf()) card->EffectClaim();
        if (GUIProfileLayer* flow = GUIProfileLayer::Instance()) flow->EffectClaimReward(sum);
        if (callback) callback();
    };
}

// Takes the place of the money step: its content is hidden and its click action replaced.
void GUIPopupSeasonReward::CheckRewardVehicle(Action callback) {
    VehicleType type{};
    if (profile == nullptr || !profile->AvailableVehicleReward(type)) {
        if (callback) callback();
        return;
    }
    GUIExtensions::GuiSetActive(contentMoney.get(), false);
    GUIExtensions::GuiSetActive(contentVehicle.get(), true);
    StopVehicleEffect();
    GUIVehicleModelExtension::Model(guiVehicles, type, true);
    Vantor::Ref<GUIPopupSeasonReward> self(this);
    callbackClickHide = [self, callback = std::move(callback)] {
        AudioManager::TryPlay("gui_reward");
        TapticManager::TryVibrate(VibrateNative::Type::SuccessGUI);
        if (GUIPopupSeasonReward* popup = self.get())
            if (GUIEffectParticleSystem* effect = popup->effectClaimVehicle.get()) effect->Play();
        if (callback) callback();
    };
}

void GUIPopupSeasonReward::ShowPopup(Action callback) {
    GUIAbstractPopup::ShowPopup(std::move(callback));
    // A delay left from an earlier hide must not run out while the popup is shown again.
    exitTimer = nullptr;
    Unsubscribe();
    if (GUIButton* next = nextButton.get()) {
        next->sceneObject()->SetActive(true);
        Vantor::Ref<GUIPopupSeasonReward> self(this);
        nextHandle = next->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupSeasonReward* live = self.get()) live->NextButton_OnClick();
        });
        subscribed = nextButton;
    }
}

void GUIPopupSeasonReward::NextButton_OnClick() {
    // Runs a copy, because the money step's action leads to CheckRewardVehicle, which assigns
    // callbackClickHide. Called in place, the action would be destroyed while still running.
    if (Action next = callbackClickHide) next();
}

void GUIPopupSeasonReward::HidePopup(Action callback) {
    if (GUIButton* next = nextButton.get()) {
        // The button is detached at the start of the delay, so a click during it cannot repeat the
        // step.
        Unsubscribe();
        next->sceneObject()->SetActive(false);
    }
    Vantor::Ref<GUIPopupSeasonReward> self(this);
    // The callback is copied into the closure because it is used on two paths: directly when the
    // popup is gone, or after the base hide.
    exitTimer = std::make_shared<FireTimer>(GUISettings::SeasonRewardExitDelay(), nullptr, [self, callback](FireTimer&) {
        GUIPopupSeasonReward* popup = self.get();
        if (popup == nullptr) {
            if (callback) callback();
            return;
        }
        // The qualified call reaches the base hide; a plain HidePopup would come back to this
        // override and start another delay.
        popup->GUIAbstractPopup::HidePopup([self, callback] {
            if (GUIPopupSeasonReward* live = self.get()) {
                GUIVehicleModelExtension::Disable(live->guiVehicles);
                GUIExtensions::GuiSetActive(live->contentMoney.get(), false);
                GUIExtensions::GuiSetActive(live->contentVehicle.get(), false);
                live->StopVehicleEffect();
            }
            if (callback) callback();
        });
    });
    // A delay of none hides at once.
    if (GUISettings::SeasonRewardExitDelay() <= 0.0f) {
        // Moved out of the field first, so the update does not drive the same timer again, while
        // the local pointer keeps it alive during its own callback.
        auto timer = std::exchange(exitTimer, nullptr);
        timer->Append(0.0f);
    }
}

// A popup put away during its delay hides at once, so the map's chain goes on.
void GUIPopupSeasonReward::OnLifecycleDisable(bool refresh) {
    // Appends whatever is left: with 0.6 seconds to go, 0.6 is added and the timer fires now. This
    // comes before the base disable, and a timer that has already fired is not fired again.
    if (auto timer = std::exchange(exitTimer, nullptr); timer && !timer->Reach()) timer->Append(timer->Left());
    GUIAbstractPopup::OnLifecycleDisable(refresh);
}

void GUIPopupSeasonReward::OnEventUpdate(float, float unscaledDeltaTime) {
    if (!exitTimer) return;
    // The local copy keeps the timer alive while Append runs its callback, which may lead to a new
    // show that clears the field. A finished timer is dropped on the next update.
    auto timer = exitTimer;
    if (timer->Reach()) {
        exitTimer = nullptr;
        return;
    }
    // Unscaled time keeps the delay running when the game's time scale is zero.
    timer->Append(unscaledDeltaTime);
}
