/*
 * Shows a store gift in one of two states, waiting with a timer or ready to claim, and starts the
 * claim on a click. Setup decides the whole look from the gift's state and the ad report. While
 * the item is enabled, timer ticks rewrite just the text, whereas reaching the gift, completing it
 * or a change in ad availability runs Setup again. Handlers hold a weak-style reference and
 * compare the gift, because the events are shared by all gifts and store items.
 */
#include "Assets/Scripts/GUI/GUIShopGiftItem.h"

#include <chrono>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"

using namespace Quorvik::Engine;

GUIShopGiftItem::GUIShopGiftItem(const GUIShopGiftItem& other)
    : GUIShopButtonItem(other),
      buttonAd(other.buttonAd),
      textTimer(other.textTimer),
      rectTimer(other.rectTimer),
      rectReach(other.rectReach),
      rootAvailableVideo(other.rootAvailableVideo),
      rootUnavailableVideo(other.rootUnavailableVideo) {}

GUIShopGiftItem::~GUIShopGiftItem() { Unsubscribe(); }

void GUIShopGiftItem::Setup(const std::shared_ptr<ProfileStoreGift>& gift) {
    profile = gift;
    GUIText* timer = textTimer.get();
    // Without a gift the item falls back to the timer area with blank text and a disabled button,
    // so nothing from an earlier gift stays visible.
    if (!gift) {
        if (GUIButton* button = buttonAd.get()) button->Interact(false);
        if (timer != nullptr) timer->Text("");
        GUIExtensions::GuiSetActive(rectReach.get(), false);
        GUIExtensions::GuiSetActive(rectTimer.get(), true);
        return;
    }
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (GUIButton* button = buttonAd.get()) button->Interact(layer != nullptr && layer->AvailableStoreGift(*gift));
    const bool reached = gift->IsReached();
    // Exactly one of the two areas is on: a reached gift shows the claim area, any other the timer
    // area.
    GUIExtensions::GuiSetActive(rectReach.get(), reached);
    GUIExtensions::GuiSetActive(rectTimer.get(), !reached);
    // Cleared up front, because a gift that is neither reached nor waiting gets no timer text
    // below and would keep the old one.
    if (timer != nullptr) timer->Text("");
    if (reached) {
        GUIProfileLayer::RewardReport report;
        if (layer != nullptr) layer->AvailableReward(report);
        GUIExtensions::GuiSetActive(rootAvailableVideo.get(), report.loaded);
        GUIExtensions::GuiSetActive(rootUnavailableVideo.get(), !report.loaded);
    } else if (gift->IsWaiting()) {
        Timer(*gift);
    }
}

// One second more than the time left, so the last second reads 1, not 0.
void GUIShopGiftItem::Timer(const ProfileStoreGift& gift) {
    if (GUIText* timer = textTimer.get())
        GUIFormattedText::Write(timer, [left = gift.Timer().Left() + std::chrono::seconds(1)] {
            return FormatUtils::Format4DigitTimer(left, true, false);
        });
}

void GUIShopGiftItem::ButtonAd_OnClick() {
    // A local shared pointer keeps the gift alive through the call and, once captured, until the
    // callback is released, even if the item is given another gift meanwhile.
    std::shared_ptr<ProfileStoreGift> gift = profile;
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (!gift || layer == nullptr) return;
    ::AnalyticsManager::ShopGift(gift->Identifier());
    Vantor::Ref<GUIShopGiftItem> self(this);
    // The result flag is ignored: success and failure both lead to a fresh Setup. It is skipped if
    // the item now shows a different gift.
    layer->InitiateStoreGift(*gift, [self, gift](bool) {
        if (GUIShopGiftItem* live = self.get(); live != nullptr && live->profile == gift) live->Setup(gift);
    });
}

void GUIShopGiftItem::ButtonAd_NonClick() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    // A refused click on a gift still cooling down stays silent, since the timer already explains
    // it.
    if (!profile || !profile->IsReached() || layer == nullptr) return;
    GUIProfileLayer::RewardReport report;
    layer->AvailableReward(report);
    // With a loaded ad the refusal has some other cause, so the message about missing ads would
    // mislead.
    if (report.loaded) return;
    GUIProfileLayer::MessageAdsNotLoaded();
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardStoreGift());
}

void GUIShopGiftItem::OnLifecycleEnable(bool refresh) {
    GUIPoolItem::OnLifecycleEnable(refresh);
    Unsubscribe();
    SubscribeButton(buttonAd, &GUIShopGiftItem::ButtonAd_OnClick, &GUIShopGiftItem::ButtonAd_NonClick);
    Vantor::Ref<GUIShopGiftItem> self(this);
    handleUpdate = ProfileStoreGift::OnUpdate.Add([self](ProfileStoreGift* gift) {
        if (GUIShopGiftItem* live = self.get(); live != nullptr && gift != nullptr && live->profile.get() == gift) live->Timer(*gift);
    });
    handleReach = ProfileStoreGift::OnReach.Add([self](ProfileStoreGift* gift) {
        if (GUIShopGiftItem* live = self.get(); live != nullptr && gift != nullptr && live->profile.get() == gift)
            live->Setup(live->profile);
    });
    // This event covers every kind of store item, so the pointer comparison is what keeps other
    // purchases from refreshing this gift.
    handleComplete = AbstractStoreItem::OnComplete.Add([self](AbstractStoreItem* item, CostValue) {
        if (GUIShopGiftItem* live = self.get(); live != nullptr && item != nullptr && live->profile.get() == item)
            live->Setup(live->profile);
    });
    // One handler serves the four ad events. Interstitial changes refresh the item too, and the
    // arguments are unused because Setup asks for a new report.
    auto ads = [self](AdvertisementManager*, const AdvertisementConst::TypesInfo&) {
        if (GUIShopGiftItem* live = self.get(); live != nullptr && live->profile) live->Setup(live->profile);
    };
    handleRewardReady = AdvertisementManager::IReward::OnReady().Add(ads);
    handleRewardWaste = AdvertisementManager::IReward::OnWaste().Add(ads);
    handleInterReady = AdvertisementManager::IInter::OnReady().Add(ads);
    handleInterWaste = AdvertisementManager::IInter::OnWaste().Add(ads);
}

void GUIShopGiftItem::Unsubscribe() {
    UnsubscribeButton();
    ProfileStoreGift::OnUpdate.Remove(handleUpdate);
    ProfileStoreGift::OnReach.Remove(handleReach);
    AbstractStoreItem::OnComplete.Remove(handleComplete);
    AdvertisementManager::IReward::OnReady().Remove(handleRewardReady);
    AdvertisementManager::IReward::OnWaste().Remove(handleRewardWaste);
    AdvertisementManager::IInter::OnReady().Remove(handleInterReady);
    AdvertisementManager::IInter::OnWaste().Remove(handleInterWaste);
    // Handles are reset only after removal, which needs their old values; once empty, they mark
    // the item as not subscribed.
    handleUpdate = handleReach = handleComplete = {};
    handleRewardReady = handleRewardWaste = handleInterReady = handleInterWaste = {};
}
