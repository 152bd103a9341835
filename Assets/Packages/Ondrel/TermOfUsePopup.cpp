/*
 * Drives the consent popup from its template to the player's answer. RegisterTemplate builds the
 * scene objects and fills in the link targets and references. While the popup is enabled, the
 * agree button leads to OnAllowedHandler, and a tap on the description text can open one of the
 * two pages.
 */
#include "Assets/Packages/Ondrel/TermOfUsePopup.h"

#include "QX/Privacy/PrivacyTemplates.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Services/Native/NativeShell.h"
#include "Vantor/UI/RichText.h"

namespace Quorvik::Third {

// Leaves out the callback, the allowed flag and the click handle: a copy starts without consent
// and holds no handle to the original's subscription.
TermOfUsePopup::TermOfUsePopup(const TermOfUsePopup& other)
    : Cloneable(other),
      termsOfUseUrl(other.termsOfUseUrl),
      privacyPolicyUrl(other.privacyPolicyUrl),
      agreeButton(other.agreeButton),
      descriptionText(other.descriptionText) {}

void TermOfUsePopup::OnEnable() {
    if (auto* button = agreeButton.get()) clicked = button->OnClick.Add([this](Vantor::PointerEventData*) { OnAllowedHandler(); });
}

void TermOfUsePopup::OnDisable() {
    // Removes the subscription made in OnEnable, so enabling the popup again does not stack a
    // second handler.
    if (auto* button = agreeButton.get()) button->OnClick.Remove(clicked);
    clicked = {};
}

void TermOfUsePopup::OnAllowedHandler() {
    // Set before the callback runs, so a callback that asks Allowed() already sees true.
    allowed = true;
    if (onComplete) onComplete();
}

void TermOfUsePopup::OnPointerClick(Vantor::PointerEventData& eventData) {
    auto* label = descriptionText.get();
    const Vantor::RichText* text = label != nullptr ? label->TextMesh() : nullptr;
    if (text == nullptr) return;
    // The result is the link's position in the description, not its id: swapping the two links in
    // the template text would swap the pages opened here.
    const int32_t link = text->FindIntersectingLink(eventData.position, nullptr);
    if (link == 0) Vantor::NativeShell::OpenURL(termsOfUseUrl);
    else if (link == 1) Vantor::NativeShell::OpenURL(privacyPolicyUrl);
}

void TermOfUsePopup::RegisterTemplate() {
    Vantor::Templates::Register(TemplatePath, [] {
        using QX::Privacy::PrivacyTemplates;
        Vantor::SceneObject* root = PrivacyTemplates::Root("TermOfUsePopup");
        auto* popup = root->AddComponent<TermOfUsePopup>();
        popup->termsOfUseUrl = "https://publisher.example/terms-of-use/";
        popup->privacyPolicyUrl = "https://publisher.example/privacy-policy/";
        PrivacyTemplates::Label("Title", root, "Terms of Use");
        popup->descriptionText = PrivacyTemplates::Label(
            "Description", root,
            "By playing you agree to our <link=\"terms\"><u>Terms of Use</u></link> and our "
            "<link=\"privacy\"><u>Privacy Policy</u></link>.",
            {900.0f, 300.0f});
        popup->agreeButton = PrivacyTemplates::Button("AgreeButton", root, "Agree");
        return root;
    });
}

}  // namespace Quorvik::Third
