/*
 * Edits the player's name through an input field and two buttons. ShowPopup loads the stored name
 * into the field and subscribes; the end of an edit puts the text in updatedProfileName, and only
 * Save passes it on to the profile. HidePopup unsubscribes and reports whether the stored name
 * differs from the one cached at show. Handlers reach the popup through a ref and check it first,
 * so a call that comes after the popup is gone does nothing.
 */
#include "Assets/Scripts/GUI/GUIPopupEditName.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

using namespace Quorvik::Engine;

GUIPopupEditName::~GUIPopupEditName() { Unsubscribe(); }

void GUIPopupEditName::ShowPopup(Action callback) {
    const auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    // The name at opening is the baseline for both the edit check and the analytics report;
    // without a player section it is empty.
    cachedProfileName = player != nullptr ? player->PlayerName() : std::string();
    // Forgets an edit left from an earlier showing, so it can't be carried into this one.
    updatedProfileName.clear();
    Unsubscribe();
    Vantor::Ref<GUIPopupEditName> self(this);
    if (Vantor::InputField* input = inputField.get()) {
        input->SetText(cachedProfileName);
        // The subscribed field and buttons are remembered apart from the scene refs, so removal
        // goes to the same objects.
        inputSubscribed = inputField;
        endHandle = input->onEndEdit.Add([self](const std::string& text) {
            if (GUIPopupEditName* popup = self.get()) popup->InputField_OnEndEdit(text);
        });
    }
    if (GUIButton* edit = buttonEdit.get()) {
        editSubscribed = buttonEdit;
        editHandle = edit->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupEditName* popup = self.get()) popup->ButtonEdit_OnClick();
        });
    }
    if (GUIButton* save = buttonSave.get()) {
        saveSubscribed = buttonSave;
        saveHandle = save->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupEditName* popup = self.get()) popup->ButtonSave_OnClick();
        });
    }
    // Focus goes to the input only once the base reports the popup shown, and before the caller's
    // callback runs. That callback still runs if the popup is gone by then.
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupEditName* popup = self.get())
            if (Vantor::InputField* input = popup->inputField.get()) input->ActivateInputField();
        if (callback) callback();
    });
}

void GUIPopupEditName::InputField_OnEndEdit(const std::string& text) {
    // A blank edit of the name as it was is no edit.
    if (!SettingAsset::IsBlank(text) || text != cachedProfileName) {
        updatedProfileName = text;
        if (Vantor::InputField* input = inputField.get()) input->SetText(text);
    }
}

// Only puts the focus back in the field; the name is taken over when the edit ends.
void GUIPopupEditName::ButtonEdit_OnClick() {
    if (Vantor::InputField* input = inputField.get()) input->ActivateInputField();
}

void GUIPopupEditName::ButtonSave_OnClick() {
    // The name as it stands is no change: it raises no name event.
    if (auto* player = ::ProfileManager::Segment<ProfilePlayer>(); player != nullptr && updatedProfileName != player->PlayerName())
        player->UpdateName(updatedProfileName);
    // Closes whether or not the name was passed on.
    ClosePopup(nullptr);
}

void GUIPopupEditName::HidePopup(Action callback) {
    Unsubscribe();
    // Compares stored names, not the typed text. If "Ann" is edited to "Bob" and the popup is
    // hidden without Save, the profile still holds "Ann" and false is logged.
    const auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    ::AnalyticsManager::LogPlayerNameEdit(player != nullptr && player->PlayerName() != cachedProfileName);
    GUIAbstractPopup::HidePopup(std::move(callback));
}

// Runs before each new subscription, on hide and in the destructor. Resetting refs and handles at
// the end makes a further call harmless.
void GUIPopupEditName::Unsubscribe() {
    if (Vantor::InputField* input = inputSubscribed.get(); input != nullptr && endHandle.Valid()) input->onEndEdit.Remove(endHandle);
    if (GUIButton* edit = editSubscribed.get(); edit != nullptr && editHandle.Valid()) edit->OnClick.Remove(editHandle);
    if (GUIButton* save = saveSubscribed.get(); save != nullptr && saveHandle.Valid()) save->OnClick.Remove(saveHandle);
    inputSubscribed.reset();
    editSubscribed.reset();
    saveSubscribed.reset();
    endHandle = editHandle = saveHandle = {};
}
