#include "Assets/Scripts/GUI/GUIButtonAd.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"

using namespace Quorvik::Engine;

void GUIButtonAd::Look(bool ticket) {
    ticketLook = ticket;
    GUIExtensions::GuiSetActive(contentVideo.get(), !ticket);
    GUIExtensions::GuiSetActive(contentTicket.get(), ticket);
}

void GUIButtonAd::Setup(GUIProfileLayer* layer) {
    GUIProfileLayer::RewardReport report;
    const bool available = layer != nullptr && layer->AvailableReward(report);
    Look(report.skipAffordable);
    Interact(available);
}

void GUIButtonAd::TextDescription(const std::string& text) {
    if (GUIText* description = textDescription.get()) description->Text(text);
}

void GUIButtonAdRevive::Setup(bool interactable, const CostValue& value, bool skip) {
    priceInteractable = interactable;
    price = value;
    skipAvailable = skip;
}

void GUIButtonAdRevive::Setup(GUIProfileLayer* layer) {
    GUIProfileLayer::RewardReport report;
    bool loaded = false;
    if (layer != nullptr) {
        layer->AvailableReward(report);
        loaded = report.loaded;
    }
    if (GUIText* text = textPrice.get(); text != nullptr && skipAvailable)
        text->Text(price.Format(GUISettings::TextSpriteAsset(), false, false, false));
    Look(skipAvailable);
    Interact(layer != nullptr && ((skipAvailable && priceInteractable) || loaded));
}
