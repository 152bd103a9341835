#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"

// Writes the current language's word for a key into a format ("{0}") and shows the result as
// the plain text of the text on its object, each time it is enabled afresh. Later language
// changes are not followed.
class GUITextLocaleFormatter : public Quorvik::Engine::GUIBehaviour {
public:
    GUITextLocaleFormatter() = default;
    GUITextLocaleFormatter(const GUITextLocaleFormatter& other)
        : GUIBehaviour(other), text(other.text), format(other.format), locale(other.locale) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<GUITextLocaleFormatter>(*this);
    }

    Vantor::Ref<Quorvik::Engine::GUIText> text;
    std::string format;
    std::string locale;

    // Always takes the text of this object again.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
};
