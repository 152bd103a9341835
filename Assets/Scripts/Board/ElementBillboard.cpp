/*
 * Adds an advertising surface to a decor element and routes taps to the placement beneath it.
 * Runtime decides on attach whether the surface is active; ProcessTouch and IsSurfaceShown then go
 * by that active state and do not ask the service again.
 */
#include "Assets/Scripts/Board/ElementBillboard.h"

#include <string>

#include "Assets/Packages/Gadsme/GadsmeManager.h"
#include "Assets/Packages/Gadsme/GadsmePlacement.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

void ElementBillboard::Awake() {
    ElementDecor::Awake();
    if (Vantor::Transform* own = Transform()) {
        if (Vantor::Transform* found = own->Find(SurfaceName)) root = found;
    }
}

void ElementBillboard::Runtime(Level* level, ProfileElement* profile) {
    // The base call runs the virtual Awake, so root is found again before it is read below.
    ElementDecor::Runtime(level, profile);
    Vantor::Transform* surface = root.get();
    if (surface == nullptr) return;
    // Hidden first, so that a detach, a service that is not running or a lack of advertisements
    // leaves it hidden.
    surface->sceneObject()->SetActive(false);
    if (profile == nullptr) return;
    GadsmeManager* manager = nullptr;
    const bool running = Quorvik::Engine::GameLauncher::Manager(manager) && manager != nullptr;
    if (running && GadsmeManager::AvailableAdvertisement()) surface->sceneObject()->SetActive(true);
}

bool ElementBillboard::IsSurfaceShown() const {
    Vantor::Transform* surface = root.get();
    // This is also false when a parent is inactive, not just the surface itself.
    return surface != nullptr && surface->sceneObject()->activeInHierarchy();
}

bool ElementBillboard::ProcessTouch(const Vantor::RaycastHit&) {
    ProcessModel(root.get());
    return false;
}

void ElementBillboard::ProcessModel(Vantor::Transform* surface) {
    if (surface == nullptr || !surface->sceneObject()->activeInHierarchy()) return;
    auto* placement = surface->GetComponentInChildren<GadsmePlacement>();
    if (placement == nullptr) return;
    if (auto* log = Quorvik::Engine::Dev::Log())
        log->Message(*this, "Interact <" + std::to_string(placement->adChannelId) + ">");
    placement->Interact();
}

void ElementBillboard::BuilderUpdate() {
    LogicPosition(builderLevelXY);
    ElementDecor::LogicRotation(builderLook);
}
