/*
 * Offers a store proposal through a free button or an ad button and closes once the boost is
 * granted. Prepare picks the proposal, ShowPopup wires the buttons and draws it, and HidePopup
 * lets it go. Both buttons lead to Button_OnClick, which leaves the grant to the flow controller
 * and waits for its answer.
 */
#include "Assets/Scripts/GUI/GUIPopupProposal.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
void Shown(GUIButton* button, bool active) {
    if (Vantor::Object::IsAlive(button) && button->sceneObject()->activeSelf() != active) button->sceneObject()->SetActive(active);
}

// The store section's own handle of the proposal, so the popup never outlives what it reads.
std::shared_ptr<ProfileStoreProposal> Held(ProfileStoreProposal* proposal) {
    const auto* store = ::ProfileManager::Segment<ProfileStore>();
    if (proposal == nullptr || store == nullptr) return nullptr;
    // Matches by address, so a proposal the store does not hold gives null.
    for (const auto& held : store->Proposals())
        if (held.get() == proposal) return held;
    return nullptr;
}
}  // namespace

GUIPopupProposal::~GUIPopupProposal() { Unsubscribe(); }

void GUIPopupProposal::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractPopup::OnLifecycleDestroy();
}

// Has to run before each ShowPopup, which draws from the profile stored here; HidePopup clears it.
void GUIPopupProposal::Prepare(ProfileStoreProposal* proposal) {
    profile = Held(proposal);
    Setup(profile.get());
}

// Free boosts come first: with 2 remaining the free button shows and the ad button hides, and at 0
// they swap. Without a proposal the free button shows and its enabled state is left as it was.
void GUIPopupProposal::Setup(ProfileStoreProposal* proposal) {
    GUIButton* ad = buttonAd.get();
    GUIButton* free = buttonFree.get();
    if (proposal == nullptr) {
        Shown(ad, false);
        Shown(free, true);
        return;
    }
    const bool available = proposal->IsAvailable();
    const bool left = proposal->FreeBoostsRemains() > 0;
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (free != nullptr) free->Interact(available && left);
    if (ad != nullptr) ad->Interact(available && layer != nullptr && layer->AvailableReward());
    Shown(ad, !left);
    Shown(free, left);
}

void GUIPopupProposal::Button_OnClick() {
    std::shared_ptr<ProfileStoreProposal> proposal = profile;
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    // One grant at a time: a second tap while the first runs would take a second boost.
    if (!proposal || layer == nullptr || granting) return;
    granting = true;
    Vantor::Ref<GUIPopupProposal> self(this);
    layer->InitiateStoreProposal(*proposal, [self, proposal](bool success) {
        GUIPopupProposal* live = self.get();
        if (live == nullptr) return;
        // Reset on failure too, so that the player can try again.
        live->granting = false;
        // The popup may have been hidden or prepared for another proposal while the grant ran; it
        // is then left as it is.
        if (!success || live->profile != proposal) return;
        ::AnalyticsManager::BoostSpeed();
        live->ClosePopup(nullptr);
    });
}

void GUIPopupProposal::ButtonAd_NonDown() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (!profile || layer == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // An ad that is available after all needs no message.
    if (layer->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardProposalBoost(profile->Type()));
    GUIProfileLayer::MessageAdsNotLoaded();
}

void GUIPopupProposal::ShowPopup(Action callback) {
    Unsubscribe();
    Vantor::Ref<GUIPopupProposal> self(this);
    auto tap = [self](Vantor::PointerEventData*) {
        if (GUIPopupProposal* live = self.get()) live->Button_OnClick();
    };
    if (GUIButton* ad = buttonAd.get()) {
        handleAd = ad->OnClick.Add(tap);
        handleAdNon = ad->NonDown.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupProposal* live = self.get()) live->ButtonAd_NonDown();
        });
        // Remembers the button that holds the handlers, so Unsubscribe reaches it even if buttonAd
        // is later pointed elsewhere.
        subscribedAd = buttonAd;
    }
    if (GUIButton* free = buttonFree.get()) {
        handleFree = free->OnClick.Add(tap);
        subscribedFree = buttonFree;
    }
    Setup(profile.get());
    GUIAbstractPopup::ShowPopup([callback = std::move(callback)] {
        ::AnalyticsManager::PopupBoostSpeedShow();
        if (callback) callback();
    });
}

// With the profile cleared, a late tap or grant result finds no match and does nothing to this
// popup.
void GUIPopupProposal::HidePopup(Action callback) {
    Unsubscribe();
    profile = nullptr;
    GUIAbstractPopup::HidePopup(std::move(callback));
}

void GUIPopupProposal::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupBoostSpeedClose();
    GUIAbstractPopup::BackButton_OnClick(eventData);
}

void GUIPopupProposal::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupBoostSpeedClose();
    GUIAbstractPopup::UnderButton_OnOnClick(eventData);
}

// Clearing the remembered buttons makes a repeated call harmless, which ShowPopup, HidePopup and
// both destruction paths rely on.
void GUIPopupProposal::Unsubscribe() {
    if (GUIButton* ad = subscribedAd.get()) {
        ad->OnClick.Remove(handleAd);
        ad->NonDown.Remove(handleAdNon);
    }
    if (GUIButton* free = subscribedFree.get()) free->OnClick.Remove(handleFree);
    subscribedAd = subscribedFree = nullptr;
    handleAd = handleAdNon = handleFree = {};
}
