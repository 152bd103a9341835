/*
 * Shows a policy text and completes a task when the agree button is pressed. RegisterTemplate
 * builds the popup inactive and connects its parts; a caller then fills in the texts with Setup
 * and awaits ConfirmAsync, which activates it. Agreeing only completes the task, so hiding the
 * popup is left to the caller. A click on the "policy" link in the description opens the address
 * that the stored function returns at that moment.
 */
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyPopup.h"

#include "QX/Utilities/PopupTemplates.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Resources/FontAsset.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Native/NativeShell.h"
#include "Vantor/UI/RichText.h"

namespace QX::Utilities::PrivacyPolicyUpdate {
namespace {

// Folds only a to z, whatever the locale: "Policy" equals "policy", while bytes outside ASCII must
// match exactly.
bool SameIgnoringCase(const std::string& left, const std::string& right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        if (upper(left[i]) != upper(right[i])) return false;
    }
    return true;
}

}  // namespace

// Leaves out the click handle and the pending confirmation, which belong to one instance; a copy
// gets its own from OnEnable and ConfirmAsync. A new field that copies should share must be added
// to this list.
PolicyPopup::PolicyPopup(const PolicyPopup& other)
    : Cloneable(other),
      titleLabel(other.titleLabel),
      descriptionLabel(other.descriptionLabel),
      agreeButtonLabel(other.agreeButtonLabel),
      agreeButton(other.agreeButton),
      policyUrl(other.policyUrl) {}

void PolicyPopup::Setup(const std::string& title, const std::string& description, const std::string& agreeButtonText) {
    if (auto* label = titleLabel.get()) label->Text(title);
    if (auto* label = descriptionLabel.get()) label->Text(description);
    if (auto* label = agreeButtonLabel.get()) label->Text(agreeButtonText);
}

Vantor::Task<void> PolicyPopup::ConfirmAsync() {
    sceneObject()->SetActive(true);
    // Replaces the source of an earlier call, and a press completes only the latest one, so call
    // this again only once the earlier task is finished.
    confirmCompletionSource = Vantor::TaskCompletionSource<void>();
    return confirmCompletionSource->Task();
}

void PolicyPopup::OnAgreeButtonClicked() {
    // There is no source before the first ConfirmAsync, so a press then does nothing.
    if (confirmCompletionSource) confirmCompletionSource->TrySetResult();
}

void PolicyPopup::Awake() {
    Vantor::FontAsset::Register();
    std::shared_ptr<const Vantor::FontAsset> font = Vantor::Resources::Load<Vantor::FontAsset>(FontPath);
    // Not shipped: the labels keep their authored font.
    if (!font) return;
    for (auto* label : {titleLabel.get(), descriptionLabel.get(), agreeButtonLabel.get()})
        if (Vantor::RichText* text = label != nullptr ? label->TextMesh() : nullptr) text->SetFont(font);
}

void PolicyPopup::OnEnable() {
    if (auto* button = agreeButton.get()) clicked = button->OnClick.Add([this](Vantor::PointerEventData*) { OnAgreeButtonClicked(); });
}

void PolicyPopup::OnDisable() {
    // Gives back the handle taken in OnEnable, so enabling the popup again does not leave two
    // handlers that both call this object.
    if (auto* button = agreeButton.get()) button->OnClick.Remove(clicked);
    clicked = {};
}

void PolicyPopup::OnPointerClick(Vantor::PointerEventData& eventData) {
    auto* label = descriptionLabel.get();
    const Vantor::RichText* text = label != nullptr ? label->TextMesh() : nullptr;
    if (text == nullptr) return;
    // An overlay canvas: no camera.
    const int32_t link = text->FindIntersectingLink(eventData.position, nullptr);
    // A negative index means that no link was hit; it must be turned away before the cast to
    // std::size_t below, which would make it a huge index.
    if (link < 0) return;
    if (policyUrl && SameIgnoringCase(text->linkInfo()[static_cast<std::size_t>(link)].id, "policy"))
        Vantor::NativeShell::OpenURL(policyUrl());
}

void PolicyPopup::RegisterTemplate(std::function<std::string()> policyUrl) {
    Vantor::Templates::Register("QX/PolicyPopup", [policyUrl = std::move(policyUrl)] {
        Vantor::SceneObject* root = PopupTemplates::Root("PolicyPopup");
        auto* popup = root->AddComponent<PolicyPopup>();
        // Set on the component so that the copy constructor carries it over to copies.
        popup->policyUrl = policyUrl;
        popup->titleLabel = PopupTemplates::Label("Title", root, "");
        popup->descriptionLabel = PopupTemplates::Label("Description", root, "", {900.0f, 300.0f});
        popup->agreeButton = PopupTemplates::Button("AgreeButton", root, "");
        // Button returns only the button, so the label inside it is looked up here for Setup to
        // fill.
        popup->agreeButtonLabel = PopupTemplates::ButtonLabel(popup->agreeButton.get());
        // Shown by ConfirmAsync.
        root->SetActive(false);
        return root;
    });
}

}  // namespace QX::Utilities::PrivacyPolicyUpdate
