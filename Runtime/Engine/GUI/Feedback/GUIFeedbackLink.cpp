/*
 * Turns two different event sources into one handler call with a feedback kind and the component
 * served. Each `Listen` drops the former subscriptions, then stores one removal action per event
 * it joins: one for a button, six for a scroll view. `Clear` runs those actions.
 */
#include "Runtime/Engine/GUI/Feedback/GUIFeedbackLink.h"

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIScroll.h"

namespace Quorvik::Engine {

void GUIFeedbackLink::Listen(GUIButton* button, Handler handler) {
    Clear();
    // The old subscription is already gone here, so listening to null amounts to `Clear`.
    if (button == nullptr || !handler) return;
    Vantor::Ref<GUIButton> held(button);
    // The button tells its feedback before the handlers of the interaction: one that hides the
    // button (and so this companion) comes after the feedback of its own press.
    const Vantor::EventHandle handle = button->OnFeedback.Add([held, handler](InteractType type) {
        GUIButton* live = held.get();
        if (live == nullptr) return;
        switch (type) {
            case InteractType::OnDown: handler(GUIFeedbackKind::OnDown, live); break;
            case InteractType::OnUp: handler(GUIFeedbackKind::OnUp, live); break;
            case InteractType::OnClick: handler(GUIFeedbackKind::OnClick, live); break;
            case InteractType::NonDown: handler(GUIFeedbackKind::NonDown, live); break;
            case InteractType::NonUp: handler(GUIFeedbackKind::NonUp, live); break;
            case InteractType::NonClick: handler(GUIFeedbackKind::NonClick, live); break;
            default: break;
        }
    });
    // The removal looks the button up again through the held reference, since the button may be
    // gone by the time the link is cleared.
    removes.push_back([held, handle] {
        if (GUIButton* live = held.get()) live->OnFeedback.Remove(handle);
    });
}

void GUIFeedbackLink::Listen(GUIScroll* scroll, Handler handler) {
    Clear();
    if (scroll == nullptr || !handler) return;
    Vantor::Ref<GUIScroll> held(scroll);
    // The member pointer lets one lambda join any of the six entry events; the removal copies it,
    // as the parameters end with the call.
    const auto listen = [&](GUIScroll::ItemEvent GUIScroll::*event, GUIFeedbackKind kind) {
        const Vantor::EventHandle handle =
            (scroll->*event).Add([handler, kind](GUIScrollItem* item) { handler(kind, item); });
        removes.push_back([held, event, handle] {
            if (GUIScroll* live = held.get()) (live->*event).Remove(handle);
        });
    };
    listen(&GUIScroll::OnDown, GUIFeedbackKind::OnDown);
    listen(&GUIScroll::OnUp, GUIFeedbackKind::OnUp);
    listen(&GUIScroll::OnClick, GUIFeedbackKind::OnClick);
    listen(&GUIScroll::NonDown, GUIFeedbackKind::NonDown);
    listen(&GUIScroll::NonUp, GUIFeedbackKind::NonUp);
    listen(&GUIScroll::NonClick, GUIFeedbackKind::NonClick);
}

void GUIFeedbackLink::Clear() {
    // Moved out before the loop, so a removal that reaches back into this link cannot change the
    // list being walked.
    const auto drops = std::move(removes);
    removes.clear();
    for (const auto& drop : drops) drop();
}

}  // namespace Quorvik::Engine
