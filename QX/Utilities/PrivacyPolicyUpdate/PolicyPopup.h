#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/EventSystem.h"

namespace QX::Utilities::PrivacyPolicyUpdate {

// The policy update popup: a title, a description whose "policy" link opens the publisher's
// privacy-policy page, and one button that confirms.
class PolicyPopup : public Vantor::Cloneable<PolicyPopup, Vantor::Behaviour>, public Vantor::IPointerClickHandler {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> titleLabel;
    Vantor::Ref<Quorvik::Engine::GUIText> descriptionLabel;
    Vantor::Ref<Quorvik::Engine::GUIText> agreeButtonLabel;
    Vantor::Ref<Quorvik::Engine::GUIButton> agreeButton;
    // The page the policy link opens, asked for at the click; none opens nothing.
    std::function<std::string()> policyUrl;

    PolicyPopup() = default;
    PolicyPopup(const PolicyPopup& other);

    void Setup(const std::string& title, const std::string& description, const std::string& agreeButtonText);
    // Shows the popup; completes at the next press of the agree button.
    Vantor::Task<void> ConfirmAsync();
    void OnAgreeButtonClicked();
    void OnPointerClick(Vantor::PointerEventData& eventData) override;

    // The fallback face of the three labels, when it is shipped.
    static constexpr const char* FontPath = "Fonts & Materials/LiberationSans SDF";

    // Registers the template "QX/PolicyPopup", whose link opens the page `policyUrl` gives.
    static void RegisterTemplate(std::function<std::string()> policyUrl);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Vantor::TaskCompletionSource<void>> confirmCompletionSource;
    Vantor::EventHandle clicked;
};

}  // namespace QX::Utilities::PrivacyPolicyUpdate
