/*
 * Runs a level's life on top of the engine's level manager: a scene is loaded before the base
 * creates the level, both scenes are unloaded after the base destroys it, and the camera is framed
 * once a load is done. SetupCamera works out the size and centre of the board and keeps them in
 * cacheSize and cacheCenter. FitLevel reads them again whenever the corners change, so the setup
 * has to come first. The loaded level may be a Map instead of a board, which is why callers of
 * Board() handle null.
 */
#include "Assets/Scripts/Board/LevelManager.h"

#include <algorithm>
#include <utility>

#include "Assets/Packages/Gadsme/GadsmeManager.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Extensions/BoundsExtension.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"

using Quorvik::Engine::App;
using Quorvik::Engine::BoundsExtension;
using Quorvik::Engine::CameraGround;
using Quorvik::Engine::CameraTouchActivity;
using Quorvik::Engine::CameraVantor;
using Quorvik::Engine::CornersValue;
using Quorvik::Engine::PaddingValue;
using Quorvik::Engine::ProfileSegment;
using Vantor::Bounds;
using Vantor::Vector3;

namespace {

using Base = Quorvik::Engine::LevelManager;

PaddingValue WindowPadding(const CornersValue& corners) {
    App::AppWindow* window = App::Window();
    return window != nullptr ? window->Corners(corners) : PaddingValue();
}

}  // namespace

::Level* LevelManager::Board() const {
    ::Level* level = nullptr;
    // Null means either that no level is loaded or that the loaded one is not a board, such as the
    // lobby map.
    return TryLevel<::Level>(level) ? level : nullptr;
}

void LevelManager::AwakeManager() {
    // Corners that are already stored are kept; the window is asked only when there are none.
    if (!cornersValue && App::Window() != nullptr) cornersValue = App::Window()->Corners();
    Base::AwakeManager();
}

Vantor::Routine LevelManager::LaunchManager() {
    co_await Base::LaunchManager();
    // Touches go to the board only: the player neither pans nor zooms the camera.
    CameraVantor* camera = nullptr;
    if (CameraVantor::TryCamera(camera)) camera->TouchActive(CameraTouchActivity::ActiveProcess);
}

void LevelManager::StartManager() {
    GadsmeManager::SetupInteraction(false);
    Base::StartManager();
}

bool LevelManager::ProcessTouchBegin(const Touch& touch) {
    // A touch the base refuses never reaches the board, and without a board the touch is not
    // taken.
    if (!Base::ProcessTouchBegin(touch)) return false;
    ::Level* level = Board();
    return level != nullptr && level->ProcessTouchBegin(touch);
}

bool LevelManager::ProcessTouchHold(const Touch& touch) {
    Base::ProcessTouchHold(touch);
    return false;
}

bool LevelManager::ProcessTouchEnd(const Touch& touch) {
    Base::ProcessTouchEnd(touch);
    return false;
}

void LevelManager::LoadLevel(ProfileSegment* segment, Action callback) {
    // The reference is tested again inside the callback: if the manager is gone by then, the
    // camera setup is skipped but the caller still gets its callback.
    Vantor::Ref<LevelManager> self(this);
    Base::LoadLevel(segment, [self, callback] {
        if (self) self->SetupCamera();
        if (callback) callback();
    });
}

void LevelManager::UnloadLevel(Action callback) {
    Vantor::Ref<LevelManager> self(this);
    Base::UnloadLevel([self, callback] {
        if (LevelManager* manager = self.get()) {
            CameraVantor* camera = nullptr;
            if (CameraVantor::TryCamera(camera)) {
                camera->AwakeState();
                // The manager was set as touch processor in SetupCamera, so it is taken off again
                // once the level is unloaded.
                camera->TouchProcess(nullptr);
                CameraGround::GroundBounds();
                GadsmeManager::SetupCamera(nullptr);
            }
            manager->cacheSize = Vector3::zero;
            manager->cacheCenter = Vector3::zero;
        }
        if (callback) callback();
    });
}

void LevelManager::CreateLevel(ProfileSegment* segment, std::function<void(ILevel*)> callback) {
    // When the routine starts, it takes over answering the callback; when it can't, the callback
    // gets null here, so the caller isn't left waiting.
    if (!isActiveAndEnabled() || !StartCoroutine(CreateRoutine(segment, callback))) {
        Warning("Check logic creating a level on an inactive manager");
        if (callback) callback(nullptr);
    }
}

Vantor::Routine LevelManager::CreateRoutine(ProfileSegment* segment, std::function<void(ILevel*)> callback) {
    co_await Vantor::NextFrame{};
    // The type of the record picks the scene: a ProfileLevel gets the level scene, anything else,
    // null included, gets the lobby.
    Quorvik::Engine::SceneMode scene =
        dynamic_cast<ProfileLevel*>(segment) != nullptr ? ProgressSettings::SceneLevel() : ProgressSettings::SceneLobby();
    co_await scene.Load();
    // A scene that does not load leaves nothing to build: the load ends without a level.
    if (!scene.NameScene().IsExist()) {
        Error("Can't load level scene <" + scene.NameScene().Name() + ">");
        if (callback) callback(nullptr);
        co_return;
    }
    Base::CreateLevel(segment, callback);
}

void LevelManager::DestroyLevel(ILevel* level, Action callback) {
    Vantor::Ref<LevelManager> self(this);
    Base::DestroyLevel(level, [self, callback] {
        LevelManager* manager = self.get();
        // A started routine owns the callback, hence the return. Otherwise the callback runs at
        // once and no scene is unloaded.
        if (manager != nullptr && manager->isActiveAndEnabled() && manager->StartCoroutine(manager->DestroyRoutine(callback)))
            return;
        if (callback) callback();
    });
}

Vantor::Routine LevelManager::DestroyRoutine(Action callback) {
    co_await Vantor::NextFrame{};
    // Both scenes are unloaded whichever one was in use, and the callback waits for the two of
    // them.
    Quorvik::Engine::SceneMode level = ProgressSettings::SceneLevel();
    co_await level.Unload();
    Quorvik::Engine::SceneMode lobby = ProgressSettings::SceneLobby();
    co_await lobby.Unload();
    if (callback) callback();
}

void LevelManager::SetupCamera() {
    ::Level* level = Board();
    CameraVantor* camera = nullptr;
    if (!CameraVantor::TryCamera(camera)) return;
    if (::Map* map = nullptr; level == nullptr && TryLevel<::Map>(map)) {
        // The lobby map: no touch processor, the camera spans the map's width on its centre.
        camera->AwakeState();
        const Bounds bounds = BoundsLevel();
        CameraGround::GroundBounds(bounds);
        // Extents are half sizes, so extents.x of 5 gives a width of 10.
        camera->OrthographicWidth(bounds.extents.x * 2.0f);
        cacheSize = Vector3::zero;
        cacheCenter = CenterLevel();
        camera->CenterCamera(cacheCenter);
        return;
    }
    if (level == nullptr) return;
    camera->AwakeState();
    camera->TouchProcess(this);
    const Bounds bounds = BoundsLevel();
    // Set before CenterLevel, which reads the ground bounds back for the depth of the centre.
    CameraGround::GroundBounds(bounds);
    // At least CameraTiles cells across are in view.
    const Vector3 size = bounds.size();
    const Vector3 tiles(ProgressSettings::CameraTiles(), 0.0f, 0.0f);
    // Taken per axis, and only x has a minimum: a size of (6, 0, 9) with CameraTiles at 8 gives
    // (8, 0, 9).
    cacheSize = Vector3(std::max(size.x, tiles.x), std::max(size.y, tiles.y), std::max(size.z, tiles.z));
    cacheCenter = CenterLevel();
    // Needs both cached values, so it comes after them.
    FitLevel();
    GadsmeManager::SetupCamera(camera->CameraMain());
}

// Outside play, or with neither board nor map, the result is the current ground bounds unchanged.
// Otherwise the level's own bounds are used, with the ground's centre supplying the depth.
Bounds LevelManager::BoundsLevel() const {
    Bounds ground;
    CameraGround::GetGroundBounds(ground);
    ::Level* level = Board();
    ::Map* map = nullptr;
    if (IsPlaying() && level == nullptr && TryLevel<::Map>(map)) {
        Bounds bounds = map->RuntimeBounds();
        bounds.center = ::Level::Plane().DepthPosition(bounds.center, ground.center);
        // The negative amount shrinks the map's bounds, while the board's below are enlarged.
        return BoundsExtension::ExtExpandPhysics(bounds, -40.0f);
    }
    if (!IsPlaying() || level == nullptr) return ground;
    const auto& plane = ::Level::Plane();
    Bounds bounds = level->RuntimeBounds();
    bounds.center = plane.DepthPosition(bounds.center, ground.center);
    return BoundsExtension::ExtExpandPhysics(bounds, plane.ProjectSize(Vantor::Vector2(2.0f, 2.0f)));
}

// Unlike BoundsLevel, this doesn't depend on play mode, and it gives zero when there is neither
// board nor map.
Vector3 LevelManager::CenterLevel() const {
    ::Level* level = Board();
    if (::Map* map = nullptr; level == nullptr && TryLevel<::Map>(map)) return map->RuntimeCenter();
    if (level == nullptr) return Vector3::zero;
    Bounds ground;
    CameraGround::GetGroundBounds(ground);
    return ::Level::Plane().DepthPosition(level->RuntimeBounds().center, ground.center);
}

// Sets up the lens and tilt first, then fits the board with the stored corners, so the fit works
// on the final camera.
void LevelManager::FitLevel() {
    ::Level* level = Board();
    CameraVantor* camera = nullptr;
    if (level == nullptr || !CameraVantor::TryCamera(camera)) return;
    const CameraSetup& setup = ProgressSettings::CameraAlternative() ? alterSetup : defaultSetup;
    camera->FieldOfViewVertical(setup.fov);
    if (Vantor::Camera* main = camera->CameraMain()) {
        Vantor::Transform* parent = main->transform()->parent();
        // The tilt goes on the transform two levels above the camera. With a shallower hierarchy
        // it is skipped and the rest still applies.
        if (Vantor::Transform* rig = parent != nullptr ? parent->parent() : nullptr)
            rig->SetLocalRotation(Vantor::Quaternion::Euler(setup.angle, 0.0f, 0.0f));
    }
    camera->NearClip(setup.planeNear);
    camera->FarClip(setup.planeFar);
    // A default stored here for lack of a window stays in use until CornersLevel replaces it.
    if (!cornersValue) cornersValue = App::Window() != nullptr ? App::Window()->Corners() : CornersValue();
    FitLevel(*cornersValue);
}

void LevelManager::FitLevel(const CornersValue& corners) {
    ::Level* level = Board();
    CameraVantor* camera = nullptr;
    if (level == nullptr || !CameraVantor::TryCamera(camera)) return;
    const PaddingValue padding = WindowPadding(corners);
    // The same padding goes into the size and the centre, so both refer to the same free area. The
    // board's own FitLevel runs last, once the camera is in place.
    camera->FitSize(cacheSize, ::Level::Plane().Axis(), true, padding);
    camera->CenterCamera(padding, cacheCenter);
    level->FitLevel();
}

void LevelManager::CornersLevel(const CornersValue& corners) {
    // Stored even when no board is loaded, so the next SetupCamera fits with the latest corners.
    cornersValue = corners;
    FitLevel(corners);
}

void LevelManager::CheckLevelPlayable(bool forceDefeat) {
    ProfileLevel* profile = nullptr;
    // Does nothing outside play or when the current record is not a ProfileLevel.
    if (IsPlaying() && TryProfile<ProfileLevel>(profile)) profile->CheckPlayable(forceDefeat);
}

void LevelManager::BonusLevelHint(BonusProcess process) {
    ::Level* level = Board();
    // With a board, an empty process is passed on too, since that disarms the booster. Without
    // one, the process is answered at once with an empty apply function, meaning nothing was
    // found.
    if (IsPlaying() && level != nullptr) level->RuntimeBonusHint(std::move(process));
    else if (process) process(nullptr);
}

void LevelManager::BonusLevelSiren(BonusProcess process) {
    ::Level* level = Board();
    // Follows the same rule as the hint, so the game screen gets an answer even without a board.
    if (IsPlaying() && level != nullptr) level->RuntimeBonusSiren(std::move(process));
    else if (process) process(nullptr);
}
