#pragma once

#include <string>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/InputField.h"

// Renames the player: the input shows the name, an accepted edit is kept until Save stores it.
class GUIPopupEditName : public GUIAbstractPopup<GUIPopupEditName> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonEdit, buttonSave;
    Vantor::Ref<Vantor::InputField> inputField;
    std::string cachedProfileName;
    std::string updatedProfileName;

    GUIPopupEditName() = default;
    // A copy keeps the scene data; its names and subscriptions start over.
    GUIPopupEditName(const GUIPopupEditName& other)
        : GUIAbstractPopup(other), buttonEdit(other.buttonEdit), buttonSave(other.buttonSave), inputField(other.inputField) {}
    ~GUIPopupEditName() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

    void InputField_OnEndEdit(const std::string& text);
    void ButtonEdit_OnClick();
    void ButtonSave_OnClick();

private:
    void Unsubscribe();

    Vantor::EventHandle editHandle, saveHandle, endHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> editSubscribed, saveSubscribed;
    Vantor::Ref<Vantor::InputField> inputSubscribed;
};
