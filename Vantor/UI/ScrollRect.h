#pragma once

#include <cstdint>
#include <memory>

#include "Vantor/Core/Ref.h"
#include "Vantor/UI/PointerEventData.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

// The drag callbacks the interface's event system delivers to the components of the object a
// pointer went down on.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The interface's scroll view: a content rectangle inside a viewport. This model keeps the
// normalized position of each axis (0 left/bottom, 1 right/top) and, while enabled, follows the
// drags handed to it by moving that position by the finger's travel over the scrollable range.
// Inertia, elasticity and the content's own movement are not modelled.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

    // The viewport, else the scroll view's own rectangle.
    RectTransform* viewRect() const;
    float horizontalNormalizedPosition() const { return position.x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return position.y; }
    void SetVerticalNormalizedPosition(float value);
    Vector2 normalizedPosition() const { return position; }
    void SetNormalizedPosition(Vector2 value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    bool dragging() const { return isDragging; }
    // Drag moves followed since creation, for tests.
    int32_t dragMoves() const { return moves; }

protected:
    void OnDisable() override { isDragging = false; }

private:
    // The scrollable length of an axis (content minus view), 0 when it cannot scroll.
    float Range(int axis) const;

    Vector2 position{0.0f, 1.0f};
    Vector2 last;
    bool isDragging = false;
    int32_t moves = 0;
};

}  // namespace Vantor
