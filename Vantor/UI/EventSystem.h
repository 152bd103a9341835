#pragma once

#include "Vantor/Core/Ref.h"
#include "Vantor/UI/PointerEventData.h"

namespace Vantor {

class SceneObject;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// The interface's event system: delivers pointer presses, releases and clicks to the handlers
// of the target object's components and keeps the selected object. Main thread only.
class EventSystem {
public:
    // Down on `target`: the record's press target becomes it.
    static void Down(SceneObject* target, PointerEventData& eventData);
    // Up to the object the record pressed, then the press target is cleared.
    static void Up(PointerEventData& eventData);
    static void Click(SceneObject* target, PointerEventData& eventData);
    // Down, up, and a click when released on the object pressed.
    static void Tap(SceneObject* target, PointerEventData& eventData);

    static SceneObject* currentSelectedGameObject();
    static void SetSelectedGameObject(SceneObject* selected);
};

}  // namespace Vantor
