#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUIGarageVehicleModelExtension.h"
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Events/EventHandle.h"

class ProfileGarage;
class ProfileGarageVehicle;

// The garage tab: the player's collection and the showroom as cards, and the selected
// vehicle's model. Every action goes through the flow controller.
class GUIScreenGarage : public GUIAbstractScreen<GUIScreenGarage> {
public:
    using Cards = GUIGarageVehicleModelExtension::Cards;

    Vantor::Ref<Quorvik::Engine::GUIText> textSelected;
    Vantor::Ref<Quorvik::Engine::GUIText> textEquipped;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonInfo;
    Vantor::Ref<Vantor::RectTransform> viewport;
    Vantor::Ref<Vantor::RectTransform> contentSelected;
    GUIVehicleModelExtension::List guiSelectedModel;
    Vantor::Ref<Vantor::RectTransform> contentCollection, gridCollection;
    Cards guiVehiclesCollection;
    Vantor::Ref<Vantor::RectTransform> contentAvailable, gridAvailable;
    Cards guiVehiclesAvailable;

    std::vector<ProfileGarageVehicle*> vehiclesGarage;
    std::vector<ProfileGarageVehicle*> vehiclesCollection;
    std::vector<ProfileGarageVehicle*> vehiclesAvailable;

    GUIScreenGarage() = default;
    // A copy keeps the scene data; its lists, selection and subscriptions start empty.
    GUIScreenGarage(const GUIScreenGarage& other);
    GUIScreenGarage& operator=(const GUIScreenGarage&) = delete;
    ~GUIScreenGarage() override;

    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;
    void Setup(ProfileGarage* garage);
    void SetupSelected(GUIGarageVehicleItem* card);
    void TryShowInfoPopup();
    GUIGarageVehicleItem* SelectedItem() const { return selectedItem.get(); }

    // Collects the card lists from the grids and the selected models from their content.
    void OnEditorBeforeSerialize() override;

private:
    void Listen();
    void Unlisten();
    void CheckGrids(const ProfileGarage* garage) const;
    void SetupEquipped(const ProfileGarage* garage);
    // The first collection card whose vehicle passes; none without one.
    GUIGarageVehicleItem* FirstCollection(const std::function<bool(const ProfileGarageVehicle&)>& match) const;
    bool Own(const GUIGarageVehicleItem* card) const;

    void Card_OnSelectClick(GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle);
    void Card_OnOpenClick(GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle);
    void Card_OnEquipClick(GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle);
    void Card_OnUnequipClick(GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle);
    void Card_OnRedirect(GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle);

    Vantor::Ref<GUIGarageVehicleItem> selectedItem;
    std::vector<Vantor::EventHandle> handles;  // the five card events, in their order
    Vantor::EventHandle handleInfo, handleEquip, handleOpen, handleLanguage;
};
