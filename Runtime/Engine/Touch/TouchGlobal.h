#pragma once

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Touch/TouchInfo.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

// Reads the raw input once a frame and raises it as events: one main touch (a finger or the
// left mouse button), a two-finger zoom pair, the wheel and the direction keys. Not the road
// of a tap on the board (that goes through the interface's pointers to the camera); the
// tutorial waits for a tap anywhere through its down and up. Main thread.
class TouchGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TouchGlobal";

    static inline Vantor::Event<TouchInfo> OnTouchDown;
    static inline Vantor::Event<TouchInfo> OnTouchHold;
    static inline Vantor::Event<TouchInfo> OnTouchUp;
    static inline Vantor::Event<TouchInfo, TouchInfo> OnZoomBegin;
    static inline Vantor::Event<TouchInfo, TouchInfo> OnZoomHold;
    static inline Vantor::Event<TouchInfo, TouchInfo> OnZoomEnd;
    static inline Vantor::Event<Vantor::Vector2> OnScroll;
    static inline Vantor::Event<> OnMoveRight;
    static inline Vantor::Event<> OnMoveLeft;
    static inline Vantor::Event<> OnMoveUp;
    static inline Vantor::Event<> OnMoveDown;
    static inline Vantor::Event<> OnMovePress;
    static inline Vantor::Event<Vantor::Vector2> OnMoveHold;
    static inline Vantor::Event<> OnMoveRelease;

    // The service's type name and template.
    static void RegisterTypes();

    // False without the service.
    static bool IgnoreUpdate();
    static void IgnoreUpdate(bool value);
    // One frame's processing now, whatever ignoreUpdate says.
    static void ProcessInput();
    // Ends every touch, zoom pair and key press in progress.
    static void DismissInput();
    // The gyroscope's attitude turned into the engine's space; identity without the service.
    static Vantor::Quaternion RotationGyro();
    static void EnableGyro(bool enable);

    ~TouchGlobal() override;

    bool ignoreUpdate = false;
    TouchInfo lastMainTouch = TouchInfo::Zero;
    TouchInfo lastZoomTouch1 = TouchInfo::Zero;
    TouchInfo lastZoomTouch2 = TouchInfo::Zero;
    bool keyboardIsDown = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    static TouchGlobal* Find();

    void Process();
    void Dismiss();
    void ProcessTouches();
    void ProcessTouchesZoom();
    void ProcessMouse();
    void ProcessScroll();
    void ProcessKeyboard();
    void TouchPress(const TouchInfo& touch);
    void TouchUpdate(Vantor::Vector2 position);
    void TouchRelease();
    void ZoomPress(const TouchInfo& touch1, const TouchInfo& touch2);
    void ZoomRelease();
    void KeyboardPress(const Vantor::Event<>& direction);
    void KeyboardUpdate(Vantor::Vector2 sum);
    void KeyboardRelease();

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
