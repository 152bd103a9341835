/*
 * Turns the pointer and drag callbacks of an entry into static events shared by all entries, so a
 * subscriber must look at the entry passed along to know which one was touched. Clicks, presses
 * and releases first ask Interact() and go to either the accepted or the refused event.
 * FireInteract then reports the same outcome; the potential drag and the snap raise only their
 * static event.
 */
#include "Runtime/Engine/GUI/GUIScrollItem.h"

namespace Quorvik::Engine {

namespace {
void Raise(GUIScrollItem::ItemEvent& event, GUIScrollItem* item, Vantor::PointerEventData& eventData) {
    // Handlers get a pointer to the caller's own record, not a copy, so what they change in it is
    // seen by the caller.
    event.Raise(item, &eventData);
}
}  // namespace

// Each accessor keeps its event in a function-local static, built on first use, so subscribing
// does not depend on the initialisation order of source files.
#define TREVALO_SCROLL_ITEM_EVENT(NAME)            \
    GUIScrollItem::ItemEvent& GUIScrollItem::NAME() { \
        static ItemEvent event;                     \
        return event;                               \
    }
TREVALO_SCROLL_ITEM_EVENT(OnInit)
TREVALO_SCROLL_ITEM_EVENT(OnBegin)
TREVALO_SCROLL_ITEM_EVENT(OnMove)
TREVALO_SCROLL_ITEM_EVENT(OnEnd)
TREVALO_SCROLL_ITEM_EVENT(OnClick)
TREVALO_SCROLL_ITEM_EVENT(NonClick)
TREVALO_SCROLL_ITEM_EVENT(OnDown)
TREVALO_SCROLL_ITEM_EVENT(NonDown)
TREVALO_SCROLL_ITEM_EVENT(OnUp)
TREVALO_SCROLL_ITEM_EVENT(NonUp)
#undef TREVALO_SCROLL_ITEM_EVENT

Vantor::Event<GUIScrollItem*>& GUIScrollItem::OnSnap() {
    static Vantor::Event<GUIScrollItem*> event;
    return event;
}

void GUIScrollItem::OnPointerClick(Vantor::PointerEventData& eventData) {
    // Asked once and kept, so both reports agree even if a handler changes the answer.
    const bool allowed = Interact();
    Raise(allowed ? OnClick() : NonClick(), this, eventData);
    FireInteract(allowed ? InteractType::OnClick : InteractType::NonClick);
}

void GUIScrollItem::OnPointerDown(Vantor::PointerEventData& eventData) {
    const bool allowed = Interact();
    Raise(allowed ? OnDown() : NonDown(), this, eventData);
    FireInteract(allowed ? InteractType::OnDown : InteractType::NonDown);
}

void GUIScrollItem::OnPointerUp(Vantor::PointerEventData& eventData) {
    const bool allowed = Interact();
    Raise(allowed ? OnUp() : NonUp(), this, eventData);
    FireInteract(allowed ? InteractType::OnUp : InteractType::NonUp);
}

void GUIScrollItem::OnBeginDrag(Vantor::PointerEventData& eventData) {
    // Drags are not gated by Interact(): an entry that refuses clicks still reports them.
    Raise(OnBegin(), this, eventData);
    FireInteract(InteractType::OnBegin);
}

void GUIScrollItem::OnDrag(Vantor::PointerEventData& eventData) {
    Raise(OnMove(), this, eventData);
    FireInteract(InteractType::OnMove);
}

void GUIScrollItem::OnEndDrag(Vantor::PointerEventData& eventData) {
    Raise(OnEnd(), this, eventData);
    FireInteract(InteractType::OnEnd);
}

void GUIScrollItem::OnInitializePotentialDrag(Vantor::PointerEventData& eventData) { Raise(OnInit(), this, eventData); }

void GUIScrollItem::OnSnapDrag() { OnSnap().Raise(this); }

void GUIScrollItem::OnEditorBeforeSerialize() {
    GUIPoolItem::OnEditorBeforeSerialize();
    if (content.get() == nullptr) content = RectTransform();
}

}  // namespace Quorvik::Engine
