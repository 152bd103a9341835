/*
 * Declares the shop item for a free gift. The public references are the scene parts that Setup
 * switches, and the private handles hold the subscriptions that last from enabling until
 * Unsubscribe.
 */
#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUIShopButtonItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/UI/RectTransform.h"

class ProfileStoreGift;

// A free store gift claimed by watching a rewarded ad, with its cool-down timer.
class GUIShopGiftItem : public GUIShopButtonItem<GUIShopGiftItem, ProfileStoreGift> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonAd;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    // The timer and reach areas exclude each other.
    Vantor::Ref<Vantor::RectTransform> rectTimer;
    Vantor::Ref<Vantor::RectTransform> rectReach;
    // This pair tells whether a rewarded ad is loaded, and Setup updates it only while the gift is
    // reached.
    Vantor::Ref<Vantor::RectTransform> rootAvailableVideo;
    Vantor::Ref<Vantor::RectTransform> rootUnavailableVideo;

    // The default identifier selects which store gift this item stands for.
    GUIShopGiftItem() : GUIShopButtonItem("gift_daily") {}
    // A copy keeps the scene data; its gift and subscriptions start over.
    GUIShopGiftItem(const GUIShopGiftItem& other);
    ~GUIShopGiftItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopGiftItem>(*this); }

    void Setup(const std::shared_ptr<ProfileStoreGift>& gift);

    void ButtonAd_OnClick();
    void ButtonAd_NonClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void Unsubscribe() override;

private:
    void Timer(const ProfileStoreGift& gift);

    // One handle per event: each must be removed from the event that issued it, so they cannot be
    // merged.
    Vantor::EventHandle handleUpdate, handleReach, handleComplete;
    Vantor::EventHandle handleRewardReady, handleRewardWaste, handleInterReady, handleInterWaste;
};
