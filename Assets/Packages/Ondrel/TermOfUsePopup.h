#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/EventSystem.h"

namespace Quorvik::Third {

// A consent popup for the terms of use and the privacy policy: its text's first link opens the
// terms, the second the policy; the agree button allows and calls back.
class TermOfUsePopup : public Vantor::Cloneable<TermOfUsePopup, Vantor::Behaviour>, public Vantor::IPointerClickHandler {
public:
    static constexpr const char* TemplatePath = "QX/TermOfUsePopup";

    std::string termsOfUseUrl;
    std::string privacyPolicyUrl;
    Vantor::Ref<Quorvik::Engine::GUIButton> agreeButton;
    Vantor::Ref<Quorvik::Engine::GUIText> descriptionText;

    TermOfUsePopup() = default;
    TermOfUsePopup(const TermOfUsePopup& other);

    void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
    bool Allowed() const { return allowed; }
    void Allowed(bool value) { allowed = value; }
    void OnAllowedHandler();
    void OnPointerClick(Vantor::PointerEventData& eventData) override;

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> onComplete;
    bool allowed = false;
    Vantor::EventHandle clicked;
};

}  // namespace Quorvik::Third
