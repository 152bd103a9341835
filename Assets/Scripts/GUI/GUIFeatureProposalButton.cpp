/*
 * Binds the button to the store proposal whose identifier equals its own and switches its content
 * between available and unavailable. Enable finds the proposal, subscribes to three ProfileBoost
 * events and calls Setup; the events then redraw the state or just the countdown. Button_OnClick
 * starts the offer, through a popup or a reward ad, while Button_NonClick answers with a hint
 * bubble during an active boost. The bubble is hidden again by a timer that OnEventUpdate steps
 * forward.
 */
#include "Assets/Scripts/GUI/GUIFeatureProposalButton.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"

using namespace Quorvik::Engine;

// The handles stay at their defaults because a copied handle would let the copy's Unsubscribe
// remove the original's listeners.
GUIFeatureProposalButton::GUIFeatureProposalButton(const GUIFeatureProposalButton& other)
    : GUIFeatureButton(other),
      identifier(other.identifier),
      textTimer(other.textTimer),
      bubbleTimeHide(other.bubbleTimeHide),
      bubbleHint(other.bubbleHint),
      availableContent(other.availableContent),
      unavailableContent(other.unavailableContent) {}

GUIFeatureProposalButton::~GUIFeatureProposalButton() { Unsubscribe(); }

GUIFeatureProposalButton::Event GUIFeatureProposalButton::OnLifecycleAwake() {
    // The bubble timer advances only in OnEventUpdate, so the button has to ask for Update.
    return GUIFeatureButton::OnLifecycleAwake() | Event::Update;
}

void GUIFeatureProposalButton::Setup(ProfileStoreProposal* proposal) {
    // Null counts as unavailable, which is how disable clears the button.
    const bool available = proposal != nullptr && proposal->IsAvailable();
    GUIExtensions::GuiSetActive(availableContent.get(), available);
    GUIExtensions::GuiSetActive(unavailableContent.get(), !available);
    ProfileBoost* boost = nullptr;
    // The time is written here only for an available proposal; otherwise the text is emptied and
    // stays so until OnUpdate next reaches Timer.
    if (available && proposal->TryBoost(boost) && boost != nullptr) Timer(*boost);
    else if (GUIText* text = textTimer.get()) text->Text("");
    Interact(available);
}

void GUIFeatureProposalButton::Timer(const ProfileBoost& boost) {
    // The time left is captured by value, so the formatter holds no reference to the boost.
    GUIFormattedText::Write(textTimer.get(), [left = boost.Timer().Left()] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

// The boost events are static and report boosts of other types too. The match is by type, not by
// pointer, and without a bound proposal nothing counts.
bool GUIFeatureProposalButton::Counts(const ProfileBoost* boost) const {
    return profile && boost != nullptr && boost->Type() == profile->Type();
}

void GUIFeatureProposalButton::HideHint() {
    // Dropped before the hide, so the timer cannot fire for a bubble that is already going away.
    bubbleTimer = nullptr;
    if (GUIBubble* bubble = bubbleHint.get(); bubble != nullptr && (bubble->IsShow() || bubble->IsTransit()))
        bubble->Hide(false, nullptr);
}

void GUIFeatureProposalButton::ShowHint() {
    if (GUIBubble* bubble = bubbleHint.get()) bubble->Show(false, nullptr);
    Vantor::Ref<GUIFeatureProposalButton> self(this);
    // A new timer replaces the old one, so each showing gets the full bubbleTimeHide: with the
    // default of 1.8, a hint shown again after 1.0 still has 1.8 to run, not 0.8.
    bubbleTimer = std::make_shared<FireTimer>(bubbleTimeHide, nullptr, [self](FireTimer& fired) {
        GUIFeatureProposalButton* live = self.get();
        // The address check ignores a timer that has since been replaced or dropped.
        if (live == nullptr || live->bubbleTimer.get() != &fired) return;
        // Moving the owner into a local empties the field at once, yet keeps the timer alive until
        // its own callback has returned.
        auto held = std::exchange(live->bubbleTimer, nullptr);
        if (GUIBubble* bubble = live->bubbleHint.get()) bubble->Hide(false, nullptr);
    });
}

void GUIFeatureProposalButton::Button_OnClick(Vantor::PointerEventData*) {
    HideHint();
    // This copy keeps the proposal alive to the end of the handler, even if the field is rebound
    // meanwhile.
    std::shared_ptr<ProfileStoreProposal> proposal = profile;
    if (!proposal || !proposal->IsAvailable()) return;
    // Only the CarSpeed boost goes through the popup; other types ask for a reward ad straight
    // away.
    if (proposal->Type() == BoostType::CarSpeed) {
        ProfileStoreProposal* bound = proposal.get();
        GUIPopup::Show<GUIPopupProposal>([bound](GUIPopupProposal* popup) {
            if (popup != nullptr) popup->Prepare(bound);
        });
        return;
    }
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // The report is read on the failure path as well, where its unit goes into the analytics
    // event.
    if (layer->AvailableReward(report)) {
        layer->InitiateStoreProposal(*proposal, [](bool success) {
            if (success) ::AnalyticsManager::BoostSeasonReward();
        });
        return;
    }
    GUIProfileLayer::MessageAdsNotLoaded();
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardProposalBoost(proposal->Type()));
}

void GUIFeatureProposalButton::Button_NonClick(Vantor::PointerEventData*) {
    ProfileBoost* boost = nullptr;
    GUIBubble* bubble = bubbleHint.get();
    // The hint belongs to an active boost. Taps while the bubble is moving are ignored, so a
    // second hide cannot start on top of the first.
    if (!profile || !profile->TryBoost(boost) || boost == nullptr || !boost->IsActive() || (bubble && bubble->IsTransit())) return;
    if (bubble != nullptr && bubble->IsShow()) {
        // The old timer must go first, or it could fire while this hide is still running.
        bubbleTimer = nullptr;
        Vantor::Ref<GUIFeatureProposalButton> self(this);
        // ShowHint waits for the hide to finish, so a tap on a visible hint closes it and then
        // opens it with a fresh timer.
        bubble->Hide(false, [self] {
            if (GUIFeatureProposalButton* live = self.get()) live->ShowHint();
        });
        return;
    }
    ShowHint();
}

void GUIFeatureProposalButton::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIFeatureButton::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held here: firing drops the field.
    if (auto running = bubbleTimer) running->Append(unscaledDeltaTime);
}

void GUIFeatureProposalButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    if (const auto* store = ::ProfileManager::Segment<ProfileStore>())
        for (const auto& held : store->Proposals())
            if (held && held->Identifier() == identifier) {
                profile = held;
                break;
            }
    // Clears listeners left by an earlier enable before the handles are overwritten.
    Unsubscribe();
    Vantor::Ref<GUIFeatureProposalButton> self(this);
    handleActivate = ProfileBoost::OnActivate.Add([self](ProfileBoost* boost) {
        if (GUIFeatureProposalButton* live = self.get(); live != nullptr && live->Counts(boost)) live->Setup(live->profile.get());
    });
    handleUpdate = ProfileBoost::OnUpdate.Add([self](ProfileBoost* boost) {
        if (GUIFeatureProposalButton* live = self.get(); live != nullptr && live->Counts(boost)) live->Timer(*boost);
    });
    handleDeactivate = ProfileBoost::OnDeactivate.Add([self](ProfileBoost* boost) {
        GUIFeatureProposalButton* live = self.get();
        if (live == nullptr || !live->Counts(boost)) return;
        live->Setup(live->profile.get());
        // The hint is only for a running boost, so it leaves together with it.
        live->HideHint();
    });
    if (GUIBubble* bubble = bubbleHint.get()) bubble->Hide(true, nullptr);
    bubbleTimer = nullptr;
    Setup(profile.get());
}

void GUIFeatureProposalButton::OnLifecycleDisable(bool refresh) {
    // Comes first so that a boost event cannot refill the button after Setup(nullptr) has cleared
    // it.
    Unsubscribe();
    if (GUIBubble* bubble = bubbleHint.get()) bubble->Hide(true, nullptr);
    bubbleTimer = nullptr;
    Setup(nullptr);
    GUIFeatureButton::OnLifecycleDisable(refresh);
}

void GUIFeatureProposalButton::OnLifecycleDestroy() {
    Unsubscribe();
    bubbleTimer = nullptr;
    GUIFeatureButton::OnLifecycleDestroy();
}

void GUIFeatureProposalButton::Unsubscribe() {
    ProfileBoost::OnActivate.Remove(handleActivate);
    ProfileBoost::OnUpdate.Remove(handleUpdate);
    ProfileBoost::OnDeactivate.Remove(handleDeactivate);
    // Reset so that a later call does not pass old handles to Remove again.
    handleActivate = handleUpdate = handleDeactivate = {};
}
