/*
 * Draws one hard-mode level and forwards its open and play taps. Prepare takes shared ownership of
 * the level and Setup draws it. While the item is enabled, a level's open or pass event triggers a
 * full redraw, whereas bank and ad changes only recheck whether the open button can be used.
 * Opening is requested from GUIProfileLayer and the new look arrives through the level's event,
 * not from the tap handler. Each subscription made on enable leaves a matching remover in the
 * unsubscribe list.
 */
#include "Assets/Scripts/GUI/GUIHardmodeItem.h"

#include <utility>

#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Features/ProfileHardmodeLevel.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Runtime/Engine/Profile/IProfileBank.h"

using namespace Quorvik::Engine;

namespace {

// Shows or hides a button with its object.
void Show(GUIButton* button, bool shown) { ComponentExtension::ExtSetActive(button, shown); }

}  // namespace

// The level and the unsubscribe list are left out: copied removers would take away the source
// item's handlers. A new scene reference must be added to this list, or clones will lack it.
GUIHardmodeItem::GUIHardmodeItem(const GUIHardmodeItem& other)
    : GUIScrollItem(other),
      textLevel(other.textLevel),
      textNeed(other.textNeed),
      rootRewards(other.rootRewards),
      rootRewardsCups(other.rootRewardsCups),
      buttonLocked(other.buttonLocked),
      buttonOpen(other.buttonOpen),
      buttonPlay(other.buttonPlay),
      buttonOpenPrice(other.buttonOpenPrice),
      buttonAds(other.buttonAds),
      contentLocked(other.contentLocked),
      contentAvailable(other.contentAvailable),
      conventCompleted(other.conventCompleted),
      backLocked(other.backLocked),
      backAvailable(other.backAvailable),
      backCompleted(other.backCompleted),
      guiRewards(other.guiRewards) {}

GUIHardmodeItem::~GUIHardmodeItem() { Unsubscribe(); }

void GUIHardmodeItem::Prepare(std::shared_ptr<ProfileHardmodeLevel> level) {
    profile = std::move(level);
    Setup(profile.get());
}

// Draws the level it is given without storing it; the tap handlers and RefreshOpen keep working on
// the one from Prepare.
void GUIHardmodeItem::Setup(ProfileHardmodeLevel* level) {
    const auto look = [](const Vantor::Ref<Vantor::RectTransform>& a, const Vantor::Ref<Vantor::RectTransform>& b, bool shown) {
        ComponentExtension::ExtSetActive(a.get(), shown);
        ComponentExtension::ExtSetActive(b.get(), shown);
    };
    // With no level the cell looks locked and both action buttons refuse taps; their visibility,
    // the price and the requirement text stay as they were.
    if (level == nullptr) {
        if (GUIText* text = textLevel.get()) text->Text("");
        look(contentLocked, backLocked, true);
        look(contentAvailable, backAvailable, false);
        look(conventCompleted, backCompleted, false);
        if (GUIButton* open = buttonOpen.get()) open->Interact(false);
        if (GUIButton* play = buttonPlay.get()) play->Interact(false);
        return;
    }
    if (GUIText* text = textLevel.get()) text->Text(FormatUtils::IntValue(level->Number()));
    const bool canOpen = level->IsOpenAvailable();
    const GUIProfileLayer* layer = GUIProfileLayer::Instance();
    const bool affordable = layer != nullptr && layer->BankEnoughBuyHardmodeLevel(*level);
    const bool open = level->IsOpen();
    const bool pass = level->IsPass();
    // The three looks follow the open and pass flags alone. For example, open true and pass false
    // gives the available look, while canOpen decides separately between the open and locked
    // buttons.
    look(contentLocked, backLocked, !open);
    look(contentAvailable, backAvailable, open && !pass);
    look(conventCompleted, backCompleted, pass);
    Show(buttonPlay.get(), open && !pass);
    Show(buttonOpen.get(), canOpen);
    Show(buttonLocked.get(), !canOpen);
    if (GUIButtonPrice* price = buttonOpenPrice.get()) price->Setup(level->ValueCost());
    // Affordability changes interaction, not visibility: an openable level the player cannot pay
    // for keeps its button, and ButtonOpen_NonClick answers the refused tap.
    if (GUIButton* button = buttonOpen.get()) button->Interact(affordable);
    if (GUIButton* button = buttonPlay.get()) button->Interact(true);
    // The lambda carries copies of the two requirement values, so it does not depend on the level
    // staying alive.
    if (!canOpen)
        GUIFormattedText::Write(textNeed.get(), [required = level->LevelRequired(), type = level->LevelTypeRequired()] {
            return FormatUtils::FormatLevelRequirement(required, type);
        });
    // Rewards are filled in just for an open level not yet passed; in other states the money views
    // keep their earlier contents.
    if (open && !pass) {
        std::vector<GUIMoney*> rewards;
        for (const auto& money : guiRewards) rewards.push_back(money.get());
        const CostValue cups = level->ValueCups();
        // Cups are merged into the reward for display, so they share the money views, while their
        // own root appears only if there are any.
        GUIMoneyExtenstion::SetupValues(rewards, level->ValueReward() + cups, true);
        ComponentExtension::ExtSetActive(rootRewardsCups.get(), !cups.IsEmpty());
    }
}

void GUIHardmodeItem::ButtonOpen_OnClick() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (profile == nullptr || profile->IsOpen() || layer == nullptr) return;
    // Nothing is redrawn here; the cell changes when OnOpen is raised for this level.
    layer->BankBuyHardmodeLevel(*profile, nullptr);
}

void GUIHardmodeItem::ButtonOpen_NonClick() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (profile == nullptr || profile->IsOpen() || layer == nullptr) return;
    const CostValue cost = profile->ValueCost();
    // Past this point the cost is valid but cannot be met. An ad cost means no ad is ready, so a
    // message is shown; other costs lead to the shop.
    if (layer->AvailableBuyOrWatch(cost) || !cost.IsValid()) return;
    if (CostValueExtension::IsAdsValue(cost)) GUIProfileLayer::MessageAdsNotLoaded();
    else GUIProfileLayer::OpenShopLayer(ShopOpenSource::HardLevelUnlockAttempt, ShopOpenTrigger::InsufficientCurrency);
}

void GUIHardmodeItem::ButtonPlay_OnClick() { OnLevelPlayClick.Raise(this, profile.get()); }

// Lighter than Setup, as a bank or ad change can affect just the open button. Without a layer the
// button is disabled.
void GUIHardmodeItem::RefreshOpen() {
    if (profile == nullptr || profile->IsOpen()) return;
    const GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (GUIButton* button = buttonOpen.get()) button->Interact(layer != nullptr && layer->BankEnoughBuyHardmodeLevel(*profile));
}

void GUIHardmodeItem::OnLifecycleEnable(bool refresh) {
    GUIScrollItem::OnLifecycleEnable(refresh);
    Unsubscribe();
    Vantor::Ref<GUIHardmodeItem> self(this);
    // The returned handler accepts any arguments and drops them, so one wrapper fits button, bank
    // and ad events with different signatures. It looks the item up at each call.
    const auto on = [self](auto method) {
        return [self, method](auto&&...) {
            if (GUIHardmodeItem* item = self.get()) (item->*method)();
        };
    };
    if (GUIButton* open = buttonOpen.get()) {
        // The remover keeps its own reference to the button it subscribed to, so reassigning the
        // field later does not misdirect the removal.
        Vantor::Ref<GUIButton> at = buttonOpen;
        const auto click = open->OnClick.Add(on(&GUIHardmodeItem::ButtonOpen_OnClick));
        const auto non = open->NonClick.Add(on(&GUIHardmodeItem::ButtonOpen_NonClick));
        unsubscribe.push_back([at, click, non] {
            if (GUIButton* button = at.get()) button->OnClick.Remove(click), button->NonClick.Remove(non);
        });
    }
    if (GUIButton* play = buttonPlay.get()) {
        Vantor::Ref<GUIButton> at = buttonPlay;
        const auto click = play->OnClick.Add(on(&GUIHardmodeItem::ButtonPlay_OnClick));
        unsubscribe.push_back([at, click] {
            if (GUIButton* button = at.get()) button->OnClick.Remove(click);
        });
    }
    // The level events are static and reach every enabled cell, so each cell compares the pointer
    // and ignores levels other than its own.
    const auto redraw = [self](ProfileHardmodeLevel* level) {
        GUIHardmodeItem* item = self.get();
        if (item != nullptr && item->profile != nullptr && level == item->profile.get()) item->Setup(level);
    };
    const auto opened = ProfileHardmodeLevel::OnOpen.Add(redraw);
    const auto passed = ProfileHardmodeLevel::OnPass.Add(redraw);
    const auto bank = IProfileBank::OnValueChange().Add(on(&GUIHardmodeItem::RefreshOpen));
    unsubscribe.push_back([opened, passed, bank] {
        ProfileHardmodeLevel::OnOpen.Remove(opened);
        ProfileHardmodeLevel::OnPass.Remove(passed);
        IProfileBank::OnValueChange().Remove(bank);
    });
    if (GUIButtonAd* ads = buttonAds.get()) {
        Vantor::Ref<GUIButtonAd> at = buttonAds;
        const auto update = ads->OnUpdate.Add(on(&GUIHardmodeItem::RefreshOpen));
        unsubscribe.push_back([at, update] {
            if (GUIButtonAd* button = at.get()) button->OnUpdate.Remove(update);
        });
    }
    // Nothing is heard while disabled, so a full draw here catches up with changes missed in the
    // meantime.
    Setup(profile.get());
}

void GUIHardmodeItem::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    GUIScrollItem::OnLifecycleDisable(refresh);
}

void GUIHardmodeItem::Unsubscribe() {
    for (auto& remove : unsubscribe) remove();
    unsubscribe.clear();
}
