#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIPool.h"
#include "Vantor/Events/Event.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/ScrollRect.h"

namespace Quorvik::Engine {

// An entry of a scroll view. It takes the pointer and drag callbacks itself, so that a press on
// it can be a click, and reports them class-wide; the scroll view holding it turns them into
// its own events and passes drags on to the engine scroll view.
class GUIScrollItem : public GUIPoolItem,
                      public Vantor::IPointerClickHandler,
                      public Vantor::IPointerDownHandler,
                      public Vantor::IPointerUpHandler,
                      public Vantor::IBeginDragHandler,
                      public Vantor::IEndDragHandler,
                      public Vantor::IDragHandler,
                      public Vantor::IInitializePotentialDragHandler {
public:
    using ItemEvent = Vantor::Event<GUIScrollItem*, Vantor::PointerEventData*>;

    GUIScrollItem() = default;
    GUIScrollItem(const GUIScrollItem& other) : GUIPoolItem(other), content(other.content) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIScrollItem>(*this); }

    // The part of the entry that press animations move.
    Vantor::Ref<Vantor::RectTransform> content;
    Vantor::RectTransform* Content() const { return content.get(); }

    static ItemEvent& OnInit();
    static ItemEvent& OnBegin();
    static ItemEvent& OnMove();
    static ItemEvent& OnEnd();
    static ItemEvent& OnClick();
    static ItemEvent& NonClick();
    static ItemEvent& OnDown();
    static ItemEvent& NonDown();
    static ItemEvent& OnUp();
    static ItemEvent& NonUp();
    static Vantor::Event<GUIScrollItem*>& OnSnap();

    void OnPointerClick(Vantor::PointerEventData& eventData) override;
    void OnPointerDown(Vantor::PointerEventData& eventData) override;
    void OnPointerUp(Vantor::PointerEventData& eventData) override;
    void OnBeginDrag(Vantor::PointerEventData& eventData) override;
    void OnEndDrag(Vantor::PointerEventData& eventData) override;
    void OnDrag(Vantor::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Vantor::PointerEventData& eventData) override;
    // The scroll view snapped this entry into place.
    virtual void OnSnapDrag();
    // A touch began on the list; subclasses reset their entry state here.
    virtual void OnInitDrag() {}

    // An entry without its own content part moves as a whole.
    void OnEditorBeforeSerialize() override;
};

}  // namespace Quorvik::Engine
