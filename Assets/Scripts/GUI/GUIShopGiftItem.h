#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIPool.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileStoreGift;

// A free store gift claimed by watching a rewarded ad, with its cool-down timer.
class GUIShopGiftItem : public Quorvik::Engine::GUIPoolItem {
public:
    std::string identifier = "gift_daily";
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonAd;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    Vantor::Ref<Vantor::RectTransform> rectTimer;
    Vantor::Ref<Vantor::RectTransform> rectReach;
    Vantor::Ref<Vantor::RectTransform> rootAvailableVideo;
    Vantor::Ref<Vantor::RectTransform> rootUnavailableVideo;

    GUIShopGiftItem() = default;
    // A copy keeps the scene data; its gift and subscriptions start over.
    GUIShopGiftItem(const GUIShopGiftItem& other);
    ~GUIShopGiftItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopGiftItem>(*this); }

    const std::string& Identifier() const { return identifier; }
    void Setup(const std::shared_ptr<ProfileStoreGift>& gift);
    ProfileStoreGift* Profile() const { return profile.get(); }

    void ButtonAd_OnClick();
    void ButtonAd_NonClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();
    void Timer(const ProfileStoreGift& gift);

    std::shared_ptr<ProfileStoreGift> profile;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick, handleNonClick, handleUpdate, handleReach, handleComplete;
    Vantor::EventHandle handleRewardReady, handleRewardWaste, handleInterReady, handleInterWaste;
};
