#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// Writes its bar's value as text after every redraw of the bar, in the number format of the
// device's language.
class GUIBarText : public GUIBehaviour {
public:
    enum class ValueFormat : int32_t {
        Custom = 0,  // the text is left to other code
        ValueFloat = 10,
        ValueInteger = 11,
        SlashFloat = 20,
        SlashInteger = 21,
        PercentFloat = 30,
        PercentInteger = 31,
    };

    GUIBarText() = default;
    GUIBarText(const GUIBarText& other);
    ~GUIBarText() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBarText>(*this); }

    Vantor::Ref<GUIBar> bar;
    Vantor::Ref<GUIText> text;
    ValueFormat valueFormat = ValueFormat::ValueFloat;

    GUIText* Text() const { return text.get(); }
    // The text of the bar's state in that format; empty for Custom.
    static std::string Format(const GUIBar& bar, ValueFormat format);

    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void UpdateText();
    void Drop();

    Vantor::Ref<GUIBar> subscribed;
    Vantor::EventHandle fillHandle;
};

}  // namespace Quorvik::Engine
