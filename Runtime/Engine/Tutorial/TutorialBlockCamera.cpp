/*
 * Registers tutorial actions that switch touch input and the GUI raycaster, and that zoom or
 * centre the camera. A handler reads its keys from the step and ends in Next on success, or in
 * Skip when a key or camera is missing. The two movement actions go through Move, which either
 * lands at once or leaves a function in callbackCamera. Update runs that function until the time
 * is up, and Layer drops it, so an approach does not outlive a change of layer.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockCamera.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Math/Mathf.h"
#include "Vantor/UI/GraphicRaycaster.h"

namespace Quorvik::Engine {

namespace {

using Activity = CameraVantor::TouchActivity;

// Passed as the maximum speed, so the smoothing is governed by the remaining time and not by a
// velocity cap.
constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();

CameraVantor* Controller() {
    CameraVantor* camera = nullptr;
    return CameraVantor::TryCamera(camera) ? camera : nullptr;
}

}  // namespace

void TutorialBlockCamera::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    TutorialBlock::Layer(tutorialLayer);
    callbackCamera = nullptr;
}

void TutorialBlockCamera::Update(float deltaTime) {
    if (!callbackCamera) return;
    // Runs a copy because the function clears callbackCamera while it executes; calling the member
    // directly would destroy captures, such as the step, that are still needed for Next.
    auto run = callbackCamera;
    run(deltaTime);
}

void TutorialBlockCamera::Move(const Tutorial::Step& step, CameraVantor* camera, const Advance& advance,
                               const std::function<void(CameraVantor*)>& land) {
    float time = 0.0f;
    const bool smooth = !Text(step, "opt_time").empty();
    // An absent opt_time means an immediate landing, but one that is present and does not parse
    // ends the step instead of falling back to that.
    if (smooth && !TryFloat(step, "opt_time", time)) {
        Skip(step);
        return;
    }
    if (!smooth) {
        land(camera);
        Next(step);
        return;
    }
    Wait(step);
    // The approach spans many updates, so the reference is checked again in each one; a camera
    // gone in between ends the step in Skip.
    Vantor::Ref<CameraVantor> held(camera);
    // Shared because Update calls a fresh copy of the function each time; a plain captured value
    // would start from zero again on every call.
    auto timer = std::make_shared<float>(0.0f);
    // The timer runs on unscaled time; the approach steps with the scaled frame time.
    callbackCamera = [this, step, held, time, timer, advance, land](float deltaTime) {
        CameraVantor* at = held.get();
        if (at == nullptr) {
            callbackCamera = nullptr;
            Skip(step);
            return;
        }
        *timer += deltaTime;
        // With opt_time 2, the smoothing time is 1.5 after 0.5 seconds and is clamped to 0 after
        // 2.1, the update in which the camera lands.
        advance(at, std::max(0.0f, time - *timer), Vantor::Time::deltaTime());
        if (!(*timer > time)) return;
        land(at);
        // Cleared before Next, so a function set up during that call is not wiped out afterwards.
        callbackCamera = nullptr;
        Next(step);
    };
}

void TutorialBlockCamera::Actions(ActionTable& actions) {
    AddAction(actions, "IsActiveCamera", [this](const Tutorial::Step& step) {
        CameraVantor* camera = Controller();
        bool active = false;
        if (camera == nullptr || !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        // Overwrites the whole set of flags, including those that the single-flag actions changed
        // before.
        camera->TouchActive(active ? Activity::All : Activity::None);
        Next(step);
    });
    // One flag of the touch activity, the others unchanged.
    const auto flag = [this](ActionTable& table, const char* name, Activity bit) {
        AddAction(table, name, [this, bit](const Tutorial::Step& step) {
            CameraVantor* camera = Controller();
            bool active = false;
            if (camera == nullptr || !TryBool(step, "bool", active)) {
                Skip(step);
                return;
            }
            const Activity now = camera->TouchActive();
            camera->TouchActive(active ? (now | bit) : (now & ~bit));
            Next(step);
        });
    };
    flag(actions, "IsActiveZoomCamera", Activity::ActiveZoom);
    flag(actions, "IsActiveMoveCamera", Activity::ActiveMove);
    flag(actions, "IsActiveTouchCamera", Activity::ActiveProcess);
    AddAction(actions, "ZoomCamera", [this](const Tutorial::Step& step) {
        CameraVantor* camera = Controller();
        float target = 0.0f;
        if (camera == nullptr || !TryFloat(step, "float", target)) {
            Skip(step);
            return;
        }
        // The smoothing velocity carried from one update to the next, starting at rest; shared for
        // the same reason as the timer in Move.
        auto speed = std::make_shared<float>(0.0f);
        Move(
            step, camera,
            [target, speed](CameraVantor* at, float smoothTime, float deltaTime) {
                at->ZoomCamera(CameraZoom::NewZoom(Vantor::Mathf::SmoothDamp(at->ZoomCamera().Zoom(), target, *speed,
                                                                             smoothTime, NoSpeedLimit, deltaTime)));
            },
            [target](CameraVantor* at) { at->ZoomCamera(CameraZoom::NewZoom(target)); });
    });
    AddAction(actions, "CenterCamera", [this](const Tutorial::Step& step) {
        CameraVantor* camera = Controller();
        CameraGround* ground = nullptr;
        Vantor::Vector3 world;
        if (camera == nullptr || !CameraGround::Ground(ground) || ground == nullptr ||
            !TryFloat(step, "position_x", world.x) || !TryFloat(step, "position_y", world.y) ||
            !TryFloat(step, "position_z", world.z)) {
            Skip(step);
            return;
        }
        // Its answer tells only whether the point lies outside the ground's area.
        Vantor::Vector3 target;
        ground->WorldPlanePosition(world, target);
        auto speed = std::make_shared<Vantor::Vector3>();
        Move(
            step, camera,
            [target, speed](CameraVantor* at, float smoothTime, float deltaTime) {
                at->CenterCamera(Vantor::Vector3::SmoothDamp(at->CenterCamera(), target, *speed, smoothTime,
                                                             NoSpeedLimit, deltaTime));
            },
            [target](CameraVantor* at) { at->CenterCamera(target); });
    });
    AddAction(actions, "IsActiveRaycaster", [this](const Tutorial::Step& step) {
        GUICamera* camera = nullptr;
        bool active = false;
        if (!GUICamera::TryCamera(camera) || camera == nullptr || camera->Raycaster() == nullptr ||
            !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        camera->Raycaster()->sceneObject()->SetActive(active);
        Next(step);
    });
}

}  // namespace Quorvik::Engine
