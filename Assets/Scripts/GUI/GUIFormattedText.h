#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// A text that code formats from the language's tables (a level's title, a count of moves, a
// timer): written now, and written again on every language change for as long as the text still
// shows what it last wrote, so a later plain write or key takes over. The format keeps values,
// not pointers: it may run after what it was formatted from is gone.
class GUIFormattedText : public Vantor::Component {
public:
    using Format = std::function<std::string()>;

    // Nothing without a text or a format.
    static void Write(Quorvik::Engine::GUIText* text, Format format);

    GUIFormattedText() = default;
    ~GUIFormattedText() override;
    // A copy starts with nothing written: its text is the copy's own to write.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFormattedText>(); }

private:
    void Rewrite();

    Vantor::Ref<Quorvik::Engine::GUIText> text;
    Format format;
    std::string written;
    Vantor::EventHandle languageHandle;
};
