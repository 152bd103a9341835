#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUINotificationTemp.h"
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeAbstract.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIPool.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

class ProfileGarageVehicle;

// A garage card: one vehicle (or none) with its name, its condition or price, its state looks,
// its open, equip, unequip and select buttons and its "new" mark, which counts as seen once the
// mark has stayed wholly inside the screen's viewport for `noticeTime` seconds.
class GUIGarageVehicleItem : public Quorvik::Engine::GUIPoolItem {
public:
    using CardEvent = Vantor::Event<GUIGarageVehicleItem*, ProfileGarageVehicle*>;
    static inline CardEvent OnOpenClick, OnEquipClick, OnUnequipClick, OnSelectClick, OnRedirect;

    static constexpr const char* StateDefault = "Default";
    static constexpr const char* StateUnreachable = "Unreachable";
    static constexpr const char* StateInteractDisabled = "InteractDisabled";

    Vantor::Ref<Quorvik::Engine::GUIText> textHeader;
    Vantor::Ref<Quorvik::Engine::GUIText> textConditions;
    Vantor::Ref<Vantor::RectTransform> rootImages;
    GUIVehicleModelExtension::List vehicleModels;
    Vantor::Ref<Vantor::RectTransform> backLocked, backAvailable, backEquipped, backSelected;
    Vantor::Ref<Vantor::RectTransform> contentLocked, contentAvailable;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonOpen;
    Vantor::Ref<Quorvik::Engine::GUIColorizeAbstract> buttonOpenColorize;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonEquip, buttonUnequip, buttonSelect;
    Vantor::Ref<GUINotificationTemp> notificationBadge;
    Vantor::Ref<Vantor::RectTransform> rectNotice;
    float noticeTime = 1.0f;

    GUIGarageVehicleItem() = default;
    // A copy keeps the scene data; vehicle, mark state and subscriptions start empty.
    GUIGarageVehicleItem(const GUIGarageVehicleItem& other);
    GUIGarageVehicleItem& operator=(const GUIGarageVehicleItem&) = delete;
    ~GUIGarageVehicleItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIGarageVehicleItem>(*this); }

    void Prepare(ProfileGarageVehicle* vehicle);
    void Select(bool value);
    bool Profile(ProfileGarageVehicle*& vehicle) const;
    ProfileGarageVehicle* Profile() const { return profile; }
    void Viewport(Vantor::RectTransform* viewport) { screenViewPort = Vantor::Ref<Vantor::RectTransform>(viewport); }
    bool HasNotification() const { return hasNotification; }
    bool TimerRunning() const { return timerVisible.has_value(); }

    // Fills the card from `profile`.
    void Setup(ProfileGarageVehicle* vehicle);
    void SetupCost(ProfileGarageVehicle* vehicle);

    void ButtonOpen_OnClick();
    void ButtonOpen_NonClick();
    void ButtonEquip_OnClick();
    void ButtonUnequip_OnClick();
    void ButtonUnequip_NonClick();
    void ButtonSelect_OnClick();

    // Without models, takes every model below `rootImages`.
    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Listen();
    void Unlisten();
    void SetupNotification();
    void MarkSeen(const ProfileGarageVehicle* vehicle);
    bool NoticeVisible() const;

    ProfileGarageVehicle* profile = nullptr;
    bool hasNotification = false;
    Vantor::Ref<Vantor::RectTransform> screenViewPort;
    std::optional<float> timerVisible;  // seconds left of the one-shot timer
    struct ButtonHandle {
        Vantor::Ref<Quorvik::Engine::GUIButton> button;
        bool refused = false;
        Vantor::EventHandle handle;
    };
    std::vector<ButtonHandle> buttonHandles;
    Vantor::EventHandle handleOpen, handleEquip, handleBank;
};
