#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Camera/CameraActivity.h"
#include "Runtime/Engine/Camera/CameraSetup.h"
#include "Runtime/Engine/Camera/CameraZoom.h"
#include "Runtime/Engine/Camera/ICameraPreset.h"
#include "Runtime/Engine/Camera/ICameraProcess.h"
#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Grid/Axis.h"
#include "Runtime/Engine/Values/CornersValue.h"
#include "Runtime/Engine/Values/InertiaVector3.h"
#include "Runtime/Engine/Values/PaddingValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Ray.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/UI/PointerEventData.h"

namespace Quorvik::Engine {

class CameraGround;
class CameraPostprocess;
class CurveAnimation;

// The camera controller of a scene. It moves and turns its own transform and gives its main
// and overlay cameras the same projection; a zoom factor blends the current state's far,
// middle and near presets; after every change a position limit pulls the view back onto the
// scene's ground. Touches from the interface's pointers become pans with inertia, pinch and
// wheel zooms, or go to the installed touch processor. Main thread.
class CameraVantor : public GameBehaviour, public AbstractCurve::IInterface {
public:
    using PositionLimit = CameraPositionLimit;
    using TouchActivity = CameraTouchActivity;
    using Action = std::function<void()>;
    using Pointer = const Vantor::PointerEventData*;
    // The corners in the order left-bottom, right-bottom, left-top, right-top.
    using Corners = std::array<Vantor::Ray, 4>;
    using CornerPoints = std::array<Vantor::Vector3, 4>;

    // The camera changed: raised after every zoom, move, turn and projection change.
    static inline Vantor::Event<CameraVantor*> OnChange;

    // Authored.
    Vantor::Ref<Vantor::Camera> cameraMain;
    Vantor::Ref<Vantor::Camera> cameraOverlay;
    std::shared_ptr<Vantor::Asset> cameraSetup;  // used only when it is an ICameraAsset
    Vantor::Ref<CurveAnimation> cameraCurve;
    bool ignoreFrameUpdate = false;
    bool useUnscaledDeltaTime = false;

    // Lookup and parts.
    static bool TryCamera(CameraVantor*& controller);
    static bool TryMainCamera(Vantor::Camera*& camera);
    static bool TryOverlayCamera(Vantor::Camera*& camera);
    Vantor::Transform* CameraTransform() const { return cameraTransform.get(); }
    Vantor::Camera* CameraMain() const { return cameraMain.get(); }
    Vantor::Camera* CameraOverlay() const { return cameraOverlay.get(); }
    bool TrySetup(CameraAssetSetup*& setup) const;
    bool TryMainEffect(const std::string& key, CameraPostprocess*& effect) const;
    bool TryOverlayEffect(const std::string& key, CameraPostprocess*& effect) const;

    // States and zoom.
    void AwakeState();
    void StaticState(const std::string& identity);
    // Without a curve animation or a state curve the state applies at once and the callback
    // runs inside the call.
    void AnimateState(const std::string& identity, Action callback);
    void StopState();
    void ZoomCamera(CameraZoom zoom);
    CameraZoom ZoomCamera() const { return factorZoom; }
    // The target of the controller's own curve animation.
    void Lerp(const AbstractCurve::Frame& frame) override;

    // Position, rotation and projection: setters write both cameras, getters read the main
    // camera, else the overlay camera.
    Vantor::Vector3 PositionCamera() const;
    void PositionCamera(Vantor::Vector3 position);
    Vantor::Quaternion RotationCamera() const;
    void RotationCamera(Vantor::Quaternion rotation);
    // No limit, no event.
    void UpdatePosition(Vantor::Vector3 position);
    void UpdateRotation(Vantor::Quaternion rotation);
    bool Orthographic() const;
    Vantor::Vector2 OrthographicSize() const;
    void OrthographicSize(float width, float height);
    float OrthographicWidth() const;
    void OrthographicWidth(float width);
    float OrthographicHeight() const;
    void OrthographicHeight(float height);
    float OrthographicRefer(float width, float height) const;
    Vantor::Vector2 FieldOfViewSize() const;
    void FieldOfViewSize(float horizontal, float vertical);
    float FieldOfViewRefer(float horizontal, float vertical) const;
    float FieldOfViewVertical() const;
    void FieldOfViewVertical(float fieldOfView);
    float FieldOfViewHorizontal() const;
    void FieldOfViewHorizontal(float fieldOfView);
    float FarClip() const;
    void FarClip(float distance);
    float NearClip() const;
    void NearClip(float distance);
    float Aspect() const;

    // Rays through the screen (pixels); zero rays without cameras.
    Vantor::Ray TouchRay(float x, float y) const;
    Vantor::Ray TouchRay() const;
    Vantor::Ray TouchRay(const PaddingValue& padding) const;
    Corners CornersRayCamera(float distance, const PaddingValue& padding) const;

    // Framing.
    void CenterCamera(Vantor::Vector3 world);
    void CenterCamera(const PaddingValue& padding, Vantor::Vector3 world);
    Vantor::Vector3 CenterCamera() const;
    void AroundCamera(Vantor::Quaternion rotation);
    Vantor::Quaternion AroundCamera() const { return RotationCamera(); }
    Vantor::Bounds GroundBounds(const PaddingValue& padding) const;
    Vantor::Bounds GroundBounds(float distance, const PaddingValue& padding) const;
    void FitSize(Vantor::Vector3 size, Axis axis, bool useFovForPerspective, const PaddingValue& padding);
    CornerPoints CornersPointCamera(float distance, const PaddingValue& padding) const;
    ICameraProcess::Touch TouchPoint(float x, float y) const;
    Vantor::Vector3 WorldToScreen(Vantor::Vector3 world) const;
    Vantor::Vector3 ScreenToWorld(Vantor::Vector3 screen) const;
    void AnimateZoomCamera(CameraZoom zoom, float time, Action callback);
    void AnimateCenterCamera(Vantor::Vector3 world, float time, Action callback);
    void AnimatePositionCamera(Vantor::Vector3 position, float time, Action callback);
    void AnimateRotationCamera(Vantor::Quaternion rotation, float time, bool endless, Action callback);
    void AnimateAroundCamera(Vantor::Quaternion rotation, float time, bool endless, Action callback);

    // Touch handling.
    void TouchBegin(Pointer pointer1, Pointer pointer2);
    void TouchHold(Pointer pointer1, Pointer pointer2);
    void TouchEnd(Pointer pointer1, Pointer pointer2);
    void TouchScroll(Vantor::Vector2 delta);
    // None once a processor that is an engine object has been destroyed.
    ICameraProcess* TouchProcess() const;
    // Also clears the sequence flag.
    void TouchProcess(ICameraProcess* process);
    TouchActivity TouchActive() const { return touchActive; }
    void TouchActive(TouchActivity active) { touchActive = active; }
    bool IsTouchActive() const { return touchActive != TouchActivity::None; }
    TouchActivity TouchSetup() const;
    bool TouchCheck(TouchActivity flags) const { return (touchActive & flags) == flags; }
    static bool TouchPosition(Pointer pointer1, Pointer pointer2, Vantor::Vector2& position);
    static bool TouchPinch(Pointer pointer1, Pointer pointer2, float& distance);
    static bool TouchMove(Pointer pointer1, Pointer pointer2);
    float ScrollZoom(float value) const;
    float FovZoom(float value) const;
    void TouchUpdate(float deltaTime);

    // The touch state (read by tests and the developer tools).
    bool TouchMoving() const { return touchMove; }
    bool TouchSequence() const { return touchSequence; }
    const InertiaVector3& TouchInertia() const { return touchInertia; }
    float TouchGesture() const { return touchGesture; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Vantor::Ref<CameraVantor> instanceCamera;

    // The main camera, else the overlay camera.
    Vantor::Camera* ViewCamera() const;
    // The window (App::Window, else the device's screen) inside a padding, in pixels.
    static Vantor::Vector2 WindowCenter(const PaddingValue& padding);
    static CornersValue WindowCorners(const PaddingValue& padding, float distance);
    void SetupState(CameraAssetSetup& setup, const std::string& identity);
    bool HasCurve() const;
    void UpdateFactor(CameraZoom zoom, AbstractCurve::Direction direction);
    void BlendFactor(const std::shared_ptr<ICameraPreset>& a, const std::shared_ptr<ICameraPreset>& b, float t,
                     AbstractCurve::Direction direction);
    // The limit, then the event.
    void Changed();
    void UpdateCamera(Vantor::Camera* camera);
    void ApplyShift(Vantor::Vector3 shift, const CameraAssetSetup& setup);
    void Center(const Vantor::Ray& centre, Vantor::Vector3 world);

    bool TouchStart(Pointer pointer1, Pointer pointer2, Vantor::Vector2& position, Vantor::Ray& ray,
                    Vantor::Vector3& ground) const;
    Vantor::Vector3 PlanePoint(const Vantor::Ray& ray) const;
    // The zoom and pinch distance a pinch is measured from.
    void TouchBaseline(Pointer pointer1, Pointer pointer2);
    bool ProcessBegin(const ICameraProcess::Touch& touch);
    bool ProcessHold(const ICameraProcess::Touch& touch);
    bool ProcessEnd(const ICameraProcess::Touch& touch);

    Vantor::Routine ZoomRoutine(CameraZoom target, float time, Action callback);
    Vantor::Routine PointRoutine(Vantor::Vector3 target, float time, bool centre, Action callback);
    Vantor::Routine RotationRoutine(Vantor::Quaternion target, float time, bool endless, bool around, Action callback);
    void StartMove(Vantor::RoutineHandle& slot, Vantor::Routine routine);

    Vantor::Ref<Vantor::Transform> cameraTransform;
    CameraZoom factorZoom;
    std::shared_ptr<ICameraPreset> factorFar;
    std::shared_ptr<ICameraPreset> factorMiddle;
    std::shared_ptr<ICameraPreset> factorNear;
    std::shared_ptr<AbstractCurve> factorCurve;
    Vantor::RoutineHandle moveZoom;
    Vantor::RoutineHandle moveCenter;
    Vantor::RoutineHandle movePosition;
    Vantor::RoutineHandle moveRotation;  // shared by rotation and turn-around

    float touchUpdate = 0.0f;
    CameraZoom touchZoom;
    float touchPinch = 0.0f;
    Vantor::Vector3 touchRaycast;
    bool touchMove = false;
    TouchActivity touchActive = TouchActivity::All;
    ICameraProcess* touchProcess = nullptr;
    Vantor::Ref<Vantor::Object> touchProcessObject;  // set when the processor is an engine object
    bool touchProcessIsObject = false;
    bool touchSequence = false;
    InertiaVector3 touchInertia{0.2f, 0.1f};
    float touchGesture = 0.1f;
};

}  // namespace Quorvik::Engine
