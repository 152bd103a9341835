#include "Vantor/Render/Camera.h"

#include <algorithm>

#include "Vantor/Render/CommandBuffer.h"
#include "Vantor/Render/RenderRecorder.h"

#include "Vantor/Core/Transform.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Math/Mathf.h"
#include "Vantor/Math/Quaternion.h"

namespace Vantor {

void Camera::SetFieldOfView(float value) { fieldOfView_ = Mathf::Clamp(value, 0.00001f, 179.0f); }

int32_t Camera::pixelWidth() const { return pixelWidth_ > 0 ? pixelWidth_ : Device::Profile().screenWidth; }

int32_t Camera::pixelHeight() const { return pixelHeight_ > 0 ? pixelHeight_ : Device::Profile().screenHeight; }

void Camera::SetPixelSize(int32_t width, int32_t height) {
    pixelWidth_ = width > 0 ? width : 0;
    pixelHeight_ = height > 0 ? height : 0;
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    const int32_t w = pixelWidth();
    const int32_t h = pixelHeight();
    return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

void Camera::SetAspect(float value) {
    aspect_ = value;
    aspectSet_ = true;
}

Vector3 Camera::ViewOffset(Vector3 screen) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const float nx = w > 0.0f ? screen.x / w * 2.0f - 1.0f : 0.0f;
    const float ny = h > 0.0f ? screen.y / h * 2.0f - 1.0f : 0.0f;
    const float halfHeight = orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {nx * halfHeight * aspect(), ny * halfHeight, 1.0f};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero;
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity;
    const Vector3 offset = ViewOffset(screen);
    if (orthographic_) {
        const Vector3 local(offset.x, offset.y, nearClipPlane_);
        return Ray(position + rotation * local, rotation * Vector3::forward);
    }
    const Vector3 local(offset.x * nearClipPlane_, offset.y * nearClipPlane_, nearClipPlane_);
    return Ray(position + rotation * local, rotation * offset);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero;
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity;
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    float halfHeight = orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * local.z;
    if (halfHeight == 0.0f) return {w * 0.5f, h * 0.5f, local.z};
    const float nx = local.x / (halfHeight * aspect());
    const float ny = local.y / halfHeight;
    return {(nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * h, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero;
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity;
    const Vector3 offset = ViewOffset(screen);
    const Vector3 local = orthographic_ ? Vector3(offset.x, offset.y, screen.z)
                                        : Vector3(offset.x * screen.z, offset.y * screen.z, screen.z);
    return position + rotation * local;
}

void Camera::AddCommandBuffer(CameraEvent stage, CommandBuffer* buffer) {
    if (buffer != nullptr) buffers[stage].push_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent stage, CommandBuffer* buffer) {
    auto found = buffers.find(stage);
    if (found == buffers.end()) return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), buffer), list.end());
    if (list.empty()) buffers.erase(found);
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent stage) const {
    auto found = buffers.find(stage);
    return found == buffers.end() ? std::vector<CommandBuffer*>{} : found->second;
}

int32_t Camera::commandBufferCount() const {
    size_t count = 0;
    for (const auto& [stage, list] : buffers) count += list.size();
    return static_cast<int32_t>(count);
}

void Camera::Render() {
    for (const auto& [stage, list] : buffers) {
        for (CommandBuffer* buffer : list) {
            RenderOperation operation;
            operation.kind = RenderOperation::Kind::Execute;
            operation.buffer = buffer->name;
            RenderRecorder::Record(std::move(operation));
        }
    }
    onPostRender.Raise(this);
}

}  // namespace Vantor
