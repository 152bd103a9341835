/*
 * Registers the builders of the two age popups under their paths, and gives the policy popup the
 * source of its link address. Each builder makes a new scene object tree whenever it is called.
 */
#include "QX/Privacy/PrivacyTemplates.h"

#include "QX/Privacy/AgeVerificationFailPopup.h"
#include "QX/Privacy/PrivacyConfig.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyPopup.h"
#include "Vantor/Core/Templates.h"

namespace QX::Privacy {

void PrivacyTemplates::Register() {
    Vantor::Templates::Register(BlockPopupPath, [] {
        Vantor::SceneObject* root = Root(BlockPopupPath);
        root->AddComponent<AgeVerificationBlockPopup>();
        Label("Text", root, "This app is not available for your age group in your region.");
        return root;
    });
    Vantor::Templates::Register(FailPopupPath, [] {
        Vantor::SceneObject* root = Root(FailPopupPath);
        auto* popup = root->AddComponent<AgeVerificationFailPopup>();
        Label("Text", root, "We could not confirm your age range. Please try again.");
        // Kept on the component as well as in the tree; the block popup above is built of a text
        // alone.
        popup->closeButton = Button("CloseButton", root, "Try again");
        return root;
    });
}

// Shipped never returns null, so the lambda uses its result unchecked; with no asset to load, the
// link gets the default address.
void PrivacyTemplates::RegisterPolicyPopup() {
    // Looked up at the click, so the settings shipped at that moment serve.
    Utilities::PrivacyPolicyUpdate::PolicyPopup::RegisterTemplate([] { return PrivacyConfig::Shipped()->PrivacyPolicyUrl; });
}

}  // namespace QX::Privacy
