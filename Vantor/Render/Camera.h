#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Ray.h"

namespace Vantor {

class CommandBuffer;

// The stages of a camera's rendering that command buffers attach to, in running order.
enum class CameraEvent : int32_t {
    BeforeForwardOpaque = 10,
    AfterForwardOpaque = 11,
    BeforeImageEffectsOpaque = 12,
    AfterImageEffectsOpaque = 13,
    BeforeSkybox = 14,
    AfterSkybox = 15,
    BeforeForwardAlpha = 16,
    AfterForwardAlpha = 17,
    BeforeImageEffects = 18,
    AfterImageEffects = 19,
    AfterEverything = 20,
};

// A view of the scene from its object's placement, looking along the transform's forward
// axis with its up axis up. Screen points are pixels with a bottom-left origin, and their z is
// the depth along the view axis. The pixel size follows the device's screen unless a test sets
// it; the aspect follows the pixel size unless set.
class Camera : public Cloneable<Camera, Behaviour> {
public:
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    // The vertical angle in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float value);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }

    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    // A fixed pixel size; (0, 0) follows the screen again.
    void SetPixelSize(int32_t width, int32_t height);
    // Width over height; 1 for an empty pixel size.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { aspectSet_ = false; }

    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Command buffers run at a stage of every render, in the order they were added; the
    // camera does not own them.
    void AddCommandBuffer(CameraEvent stage, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent stage, CommandBuffer* buffer);
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent stage) const;
    int32_t commandBufferCount() const;
    // One render: each attached buffer is recorded as run, stage by stage, then every
    // after-render handler is told.
    void Render();
    // Raised after each render of any camera.
    static inline Event<Camera*> onPostRender;

private:
    std::map<CameraEvent, std::vector<CommandBuffer*>> buffers;

    // The screen point as view-space offsets per unit of depth (perspective) or in world
    // units (orthographic).
    Vector3 ViewOffset(Vector3 screen) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    int32_t pixelWidth_ = 0;
    int32_t pixelHeight_ = 0;
    bool aspectSet_ = false;
    float aspect_ = 1.0f;
};

}  // namespace Vantor
