/*
 * Ties a formatter to a text component, so that a language change can run it again. Write finds or
 * adds the GUIFormattedText beside the text, stores and runs the format, and subscribes once;
 * Rewrite is what the event calls, and the destructor ends the subscription.
 */
#include "Assets/Scripts/GUI/GUIFormattedText.h"

#include <utility>

#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::GUIText;
using Quorvik::Engine::LocaleGlobal;

void GUIFormattedText::Write(GUIText* text, Format format) {
    if (text == nullptr || !format) return;
    auto* self = text->GetComponent<GUIFormattedText>();
    if (self == nullptr) self = text->sceneObject()->AddComponent<GUIFormattedText>();
    self->text = Vantor::Ref<GUIText>(text);
    self->format = std::move(format);
    self->written = self->format();
    text->Text(self->written);
    // Later writes reuse the component and its subscription, so ten timer updates still leave one
    // callback.
    if (!self->languageHandle.Valid()) {
        Vantor::Ref<GUIFormattedText> ref(self);
        self->languageHandle = LocaleGlobal::OnLanguageChanged.Add([ref] {
            if (GUIFormattedText* live = ref.get()) live->Rewrite();
        });
    }
}

GUIFormattedText::~GUIFormattedText() {
    if (languageHandle.Valid()) LocaleGlobal::OnLanguageChanged.Remove(languageHandle);
}

void GUIFormattedText::Rewrite() {
    GUIText* shown = text.get();
    if (shown == nullptr || !format) return;
    // Something else has written the text since: with "3 moves" written and "Done" shown, the
    // format is dropped and rewrites stay off until the next Write.
    if (shown->Text() != written) {
        format = nullptr;
        return;
    }
    written = format();
    shown->Text(written);
}
