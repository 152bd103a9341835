/*
 * Keeps a text element in step with a bar. Enabling registers a callback on the bar's fill event,
 * and each raise formats the bar's numbers by `valueFormat` and writes the result to `text`.
 * Disabling and destruction remove the callback through Drop.
 */
#include "Runtime/Engine/GUI/GUIBarText.h"

#include "Runtime/Engine/Helpers/NumberFormat.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

// The subscription is not copied: the copy registers its own when it is enabled, and destroying it
// leaves the original's in place.
GUIBarText::GUIBarText(const GUIBarText& other)
    : GUIBehaviour(other), bar(other.bar), text(other.text), valueFormat(other.valueFormat) {}

GUIBarText::~GUIBarText() { Drop(); }

void GUIBarText::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    // Only empty references are looked up, so a text or bar assigned from another object is kept.
    if (text.get() == nullptr) text = GetComponent<GUIText>();
    if (bar.get() == nullptr) bar = GetComponent<GUIBar>();
}

void GUIBarText::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Drop();
    if (GUIBar* target = bar.get()) {
        Vantor::Ref<GUIBarText> self(this);
        fillHandle = target->OnUpdateFill.Add([self] {
            if (GUIBarText* element = self.get()) element->UpdateText();
        });
        // Remembers the bar that took the callback, since `bar` may point elsewhere by the time
        // Drop runs.
        subscribed = target;
    }
}

void GUIBarText::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    Drop();
}

void GUIBarText::Drop() {
    if (GUIBar* source = subscribed.get()) source->OnUpdateFill.Remove(fillHandle);
    subscribed.reset();
    fillHandle = {};
}

std::string GUIBarText::Format(const GUIBar& bar, ValueFormat format) {
    const NumberFormat culture = NumberFormat::Device();
    switch (format) {
        case ValueFormat::ValueFloat:
            return StringExtension::ExtFormat(culture, "{0:F}", {bar.Value()});
        case ValueFormat::ValueInteger:
            return StringExtension::ExtFormat(culture, "{0:F0}", {bar.Value()});
        case ValueFormat::SlashFloat:
            return StringExtension::ExtFormat(culture, "{0:F} / {1:F}", {bar.Value(), bar.Max()});
        case ValueFormat::SlashInteger:
            return StringExtension::ExtFormat(culture, "{0:F0} / {1:F0}", {bar.Value(), bar.Max()});
        case ValueFormat::PercentFloat:
            // The fraction is scaled to percent and written with two decimals: 0.256 becomes 25.6
            // and reads "25.60%" where the decimal sign is a dot.
            return StringExtension::ExtFormat(culture, "{0:F2}%", {bar.Percent().value * 100.0f});
        case ValueFormat::PercentInteger:
            // The whole percent is taken with ties to even before it is written.
            return StringExtension::ExtFormat(culture, "{0:F0}%", {bar.Percent().ToInt()});
        // Values outside the enum, such as an unknown stored number, end here too and give an
        // empty string.
        case ValueFormat::Custom:
        default:
            return std::string();
    }
}

void GUIBarText::UpdateText() {
    GUIText* target = text.get();
    GUIBar* source = bar.get();
    // Custom leaves before the write; otherwise the empty string from Format would wipe the text
    // that other code has set.
    if (target == nullptr || source == nullptr || valueFormat == ValueFormat::Custom) return;
    target->Text(Format(*source, valueFormat));
}

}  // namespace Quorvik::Engine
