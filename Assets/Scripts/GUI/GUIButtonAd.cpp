/*
 * Turns reward availability into the look of a wrapped button and passes that button's events on.
 * Enable subscribes to the button, the bank and the ad events, then draws once; each bank or ad
 * event later runs the layer form of Setup again. That form reads a report and hands it to the
 * virtual two-argument form, which applies the look and is where a subclass steps in. Disable
 * unsubscribes and then draws the unavailable state.
 */
#include "Assets/Scripts/GUI/GUIButtonAd.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Profile/IProfileBank.h"

using namespace Quorvik::Engine;

namespace {
void Write(GUIText* text, const std::string& value) {
    if (text != nullptr) text->Text(value);
}
}  // namespace

// The handles, the subscribed button and the events are left out: with copied handles, the copy's
// Unsubscribe could remove the subscriptions of its source.
GUIButtonAd::GUIButtonAd(const GUIButtonAd& other)
    : GUIInteractable(other),
      button(other.button),
      rootVideo(other.rootVideo),
      rootAvailableVideo(other.rootAvailableVideo),
      rootUnavailableVideo(other.rootUnavailableVideo),
      rootTickets(other.rootTickets),
      ticketsText(other.ticketsText),
      descriptionVideo(other.descriptionVideo),
      descriptionTickets(other.descriptionTickets),
      ignoreTickets(other.ignoreTickets) {}

GUIButtonAd::~GUIButtonAd() { Unsubscribe(); }

// Without a linked button the own flag alone decides.
bool GUIButtonAd::Interact() const {
    const GUIButton* linked = button.get();
    return interact && (linked == nullptr || linked->Interact());
}

// Written to both sides, because the getter needs both to be true.
void GUIButtonAd::Interact(bool value) {
    GUIInteractable::Interact(value);
    if (GUIButton* linked = button.get()) linked->Interact(value);
}

GUIButtonAd::CostValue GUIButtonAd::TicketsCost() const { return AdsSettings::CostSkipAdvertisement(); }

// A null layer keeps the defaults, so the button is refused and both status flags are false.
// OnUpdate is raised here only, after the look is applied; calling the two-argument form directly
// does not raise it.
void GUIButtonAd::Setup(GUIProfileLayer* layer) {
    bool available = false;
    Status status;
    if (layer != nullptr) {
        GUIProfileLayer::RewardReport report;
        available = layer->AvailableReward(report);
        // The order follows the fields of Status: tickets first, then video.
        status = {report.skipAffordable, report.loaded};
    }
    Setup(available, status);
    OnUpdate.Raise(this);
}

void GUIButtonAd::Setup(bool available, Status status) {
    Interact(available);
    // The tickets and video roots exclude each other. With ignoreTickets set and an affordable
    // price, the look is still false and the video root shows.
    ticketsLook = !ignoreTickets && status.tickets;
    GUIExtensions::GuiSetActive(rootTickets.get(), ticketsLook);
    GUIExtensions::GuiSetActive(rootVideo.get(), !ticketsLook);
    // Written even while the video root shows, so the price is current when the look switches.
    if (!ignoreTickets)
        Write(ticketsText.get(), TicketsCost().Format(GUISettings::TextSpriteAsset(), false, true, false));
    videoReadyLook = status.video;
    // These two follow the loaded ad alone, not the available argument: a button may be clickable
    // while its unavailable video root is active.
    GUIExtensions::GuiSetActive(rootAvailableVideo.get(), status.video);
    GUIExtensions::GuiSetActive(rootUnavailableVideo.get(), !status.video);
}

// Both looks get the text, so a switch between them needs no new call.
void GUIButtonAd::TextDescription(const std::string& text) {
    Write(descriptionVideo.get(), text);
    Write(descriptionTickets.get(), text);
}

void GUIButtonAd::TextDescription(const GUIFormattedText::Format& format) {
    GUIFormattedText::Write(descriptionVideo.get(), format);
    GUIFormattedText::Write(descriptionTickets.get(), format);
}

void GUIButtonAd::Button_OnClick() { OnClick.Raise(); }
void GUIButtonAd::Button_OnUp() { OnUp.Raise(); }
void GUIButtonAd::Button_OnDown() { OnDown.Raise(); }
// A changed balance can change whether the skip price is affordable, so the whole state is read
// again.
void GUIButtonAd::ProfileBank_OnValueChange() { Setup(GUIProfileLayer::Instance()); }
void GUIButtonAd::AdvertisementManager_OnUpdate() { Setup(GUIProfileLayer::Instance()); }

void GUIButtonAd::OnLifecycleEnable(bool refresh) {
    GUIInteractable::OnLifecycleEnable(refresh);
    Unsubscribe();
    // The handlers hold this reference instead of a raw pointer and resolve it on each call; a
    // button that is gone is skipped.
    Vantor::Ref<GUIButtonAd> self(this);
    // Builds a pointer handler from a member function. The Button_ methods are virtual, so a call
    // through the member pointer reaches a subclass's override.
    auto relay = [self](void (GUIButtonAd::*handler)()) {
        return [self, handler](Vantor::PointerEventData*) {
            if (GUIButtonAd* live = self.get()) (live->*handler)();
        };
    };
    if (GUIButton* linked = button.get()) {
        handleClick = linked->OnClick.Add(relay(&GUIButtonAd::Button_OnClick));
        handleDown = linked->OnDown.Add(relay(&GUIButtonAd::Button_OnDown));
        handleUp = linked->OnUp.Add(relay(&GUIButtonAd::Button_OnUp));
        handleNonDown = linked->NonDown.Add([self](Vantor::PointerEventData*) {
            if (GUIButtonAd* live = self.get()) live->NonDown.Raise();
        });
        // A refused click is the owner's only through the alert.
        handleNonClick = linked->NonClick.Add([](Vantor::PointerEventData*) { GUIProfileLayer::MessageAdsNotLoaded(); });
        subscribed = button;
    }
    handleBank = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue, MoneyValue) {
        if (GUIButtonAd* live = self.get()) live->ProfileBank_OnValueChange();
    });
    // One handler serves all four ad events, since each only means that the availability must be
    // read again.
    auto ads = [self](AdvertisementManager*, const AdvertisementConst::TypesInfo&) {
        if (GUIButtonAd* live = self.get()) live->AdvertisementManager_OnUpdate();
    };
    handleRewardReady = AdvertisementManager::IReward::OnReady().Add(ads);
    handleRewardWaste = AdvertisementManager::IReward::OnWaste().Add(ads);
    handleInterReady = AdvertisementManager::IInter::OnReady().Add(ads);
    handleInterWaste = AdvertisementManager::IInter::OnWaste().Add(ads);
    // The events report later changes only, so the present state is drawn here.
    Setup(GUILayer::Layer<GUIProfileLayer>());
}

void GUIButtonAd::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // Comes after Unsubscribe and before the base disable; it also turns off interaction on the
    // linked button and tells the OnUpdate listeners.
    Setup(nullptr);
    GUIInteractable::OnLifecycleDisable(refresh);
}

void GUIButtonAd::OnLifecycleDestroy() {
    Unsubscribe();
    GUIInteractable::OnLifecycleDestroy();
}

// Goes through the remembered button, not the public field, which may point elsewhere by now. The
// handles are cleared at the end so that a later call, such as the destructor's after a disable,
// does not use them again.
void GUIButtonAd::Unsubscribe() {
    if (GUIButton* linked = subscribed.get()) {
        linked->OnClick.Remove(handleClick);
        linked->OnDown.Remove(handleDown);
        linked->OnUp.Remove(handleUp);
        linked->NonClick.Remove(handleNonClick);
        linked->NonDown.Remove(handleNonDown);
    }
    subscribed = nullptr;
    IProfileBank::OnValueChange().Remove(handleBank);
    AdvertisementManager::IReward::OnReady().Remove(handleRewardReady);
    AdvertisementManager::IReward::OnWaste().Remove(handleRewardWaste);
    AdvertisementManager::IInter::OnReady().Remove(handleInterReady);
    AdvertisementManager::IInter::OnWaste().Remove(handleInterWaste);
    handleClick = handleDown = handleUp = handleNonClick = handleNonDown = {};
    handleBank = handleRewardReady = handleRewardWaste = handleInterReady = handleInterWaste = {};
}
