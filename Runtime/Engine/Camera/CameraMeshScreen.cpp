/*
 * Fits the four vertices of a generated quad to the corners of the camera's view. Awake builds the
 * mesh, Start hands it to the filter, and Reshape rewrites its vertices when the camera's change
 * event fires or LateUpdate finds the transform moved. Both triggers clear the transform's changed
 * flag, so one move is not handled twice.
 */
#include "Runtime/Engine/Camera/CameraMeshScreen.h"

#include <limits>

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Utils/MeshUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Plane.h"

namespace Quorvik::Engine {

// A scene reset frees components without disabling them first.
CameraMeshScreen::~CameraMeshScreen() { CameraVantor::OnChange.Remove(changeHandle); }

void CameraMeshScreen::Awake() {
    GameBehaviour::Awake();
    thisTransform = transform();
    // Made here because Start gives it to the filter and Reshape gives up without it.
    quadMesh = std::shared_ptr<Vantor::Mesh>(MeshUtils::CreateQuad(1.0f, 1.0f));
    // Never culled: the quad moves with the camera, its bounds do not follow it.
    const float largest = std::numeric_limits<float>::max();
    boundsMesh = Vantor::Bounds(Vantor::Vector3::zero, Vantor::Vector3(largest, largest, largest));
    verticesMesh.clear();
    verticesMesh.reserve(4);
}

void CameraMeshScreen::Start() {
    GameBehaviour::Start();
    StartCoroutine(StartRoutine());
}

Vantor::Routine CameraMeshScreen::StartRoutine() {
    cachedFilter = GetComponent<Vantor::MeshFilter>();
    if (Vantor::MeshFilter* filter = cachedFilter.get()) filter->SetSharedMesh(quadMesh);
    // The first fit waits for the end of the frame, so it uses the camera as it stands by then.
    co_await Vantor::WaitForEndOfFrame{};
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) Reshape(camera);
}

void CameraMeshScreen::OnEnable() {
    GameBehaviour::OnEnable();
    // Removing first keeps this object to one subscription even if a handle is still held.
    CameraVantor::OnChange.Remove(changeHandle);
    changeHandle = CameraVantor::OnChange.Add([this](CameraVantor* camera) { CameraChanged(camera); });
}

void CameraMeshScreen::OnDisable() {
    CameraVantor::OnChange.Remove(changeHandle);
    changeHandle = {};
    GameBehaviour::OnDisable();
}

void CameraMeshScreen::CameraChanged(CameraVantor* camera) {
    Vantor::Transform* own = thisTransform.get();
    if (own == nullptr || !isActiveAndEnabled()) return;
    Reshape(camera);
    // A move made before this event is covered by the reshape above, so LateUpdate need not repeat
    // it.
    own->SetHasChanged(false);
}

void CameraMeshScreen::LateUpdate() {
    GameBehaviour::LateUpdate();
    Vantor::Transform* own = thisTransform.get();
    if (own == nullptr || !isActiveAndEnabled() || !own->hasChanged()) return;
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) Reshape(camera);
    own->SetHasChanged(false);
}

void CameraMeshScreen::Reshape(CameraVantor* camera) {
    if (!Vantor::Object::IsAlive(camera)) return;
    Vantor::Transform* view = camera->CameraTransform();
    Vantor::Transform* own = thisTransform.get();
    if (view == nullptr || own == nullptr || !quadMesh) return;
    verticesMesh = quadMesh->vertices();
    // Corner i is written to vertex i below, so any other vertex count is refused and the mesh
    // left alone.
    if (verticesMesh.size() != 4) {
        if (auto* log = Dev::Log()) log->Warning(this, "Check sprite:<" + quadMesh->name() + ">");
        return;
    }
    // This is the straight distance from the camera, not the depth along its view: an object at
    // (3, 0, 4) in camera space, with no scaling, gives 5.
    const float distance = view->InverseTransformPoint(own->position()).magnitude();
    if (facing) {
        const auto corners = camera->CornersPointCamera(distance, padding);
        // Mesh vertices are local to the object, so the corners are converted with its own
        // transform.
        for (size_t i = 0; i < 4; ++i) verticesMesh[i] = own->InverseTransformPoint(corners[i]);
    } else {
        // The plane passes through the object and its normal points against the object's forward,
        // so tilting the object tilts the surface the corner rays are cut by.
        Vantor::Vector3 backward = own->forward() * -1.0f;
        backward = backward.magnitude() > 1e-5f ? backward.normalized() : Vantor::Vector3::zero;
        const Vantor::Plane plane(backward, own->position());
        const auto rays = camera->CornersRayCamera(distance, padding);
        Vantor::Vector3 hits[4];
        // All four rays must hit. If one misses, the loop stops and the vertices keep their
        // previous shape, so old and new corners are not mixed.
        bool all = true;
        for (size_t i = 0; i < 4 && all; ++i) {
            float enter = 0.0f;
            all = plane.Raycast(rays[i], enter);
            if (all) hits[i] = own->InverseTransformPoint(rays[i].GetPoint(enter));
        }
        if (all)
            for (size_t i = 0; i < 4; ++i) verticesMesh[i] = hits[i];
    }
    quadMesh->SetVertices(verticesMesh);
    // Set again after the vertices, so that the huge bounds are the ones in force.
    quadMesh->SetBounds(boundsMesh);
}

}  // namespace Quorvik::Engine
