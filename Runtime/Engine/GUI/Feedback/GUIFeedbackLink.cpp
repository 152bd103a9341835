#include "Runtime/Engine/GUI/Feedback/GUIFeedbackLink.h"

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIScroll.h"

namespace Quorvik::Engine {

void GUIFeedbackLink::Listen(GUIButton* button, Handler handler) {
    Clear();
    if (button == nullptr || !handler) return;
    Vantor::Ref<GUIButton> held(button);
    const auto listen = [&](GUIButton::PointerEvent GUIButton::*event, GUIFeedbackKind kind) {
        const Vantor::EventHandle handle = (button->*event).Add([held, handler, kind](Vantor::PointerEventData*) {
            if (GUIButton* live = held.get()) handler(kind, live);
        });
        removes.push_back([held, event, handle] {
            if (GUIButton* live = held.get()) (live->*event).Remove(handle);
        });
    };
    listen(&GUIButton::OnDown, GUIFeedbackKind::OnDown);
    listen(&GUIButton::OnUp, GUIFeedbackKind::OnUp);
    listen(&GUIButton::OnClick, GUIFeedbackKind::OnClick);
    listen(&GUIButton::NonDown, GUIFeedbackKind::NonDown);
    listen(&GUIButton::NonUp, GUIFeedbackKind::NonUp);
    listen(&GUIButton::NonClick, GUIFeedbackKind::NonClick);
}

void GUIFeedbackLink::Listen(GUIScroll* scroll, Handler handler) {
    Clear();
    if (scroll == nullptr || !handler) return;
    Vantor::Ref<GUIScroll> held(scroll);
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
    const auto drops = std::move(removes);
    removes.clear();
    for (const auto& drop : drops) drop();
}

}  // namespace Quorvik::Engine
