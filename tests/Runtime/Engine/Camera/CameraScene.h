/*
 * Builds the small scene that the camera tests share, together with the input and the listener for
 * touches. SetUp fixes the screen, the ground and the settings, but leaves MakeController to the
 * test, which can still change setup before the controller wakes. Pointers made here go into the
 * controller's touch calls, and RecordingProcess logs what arrives on the other side. The round
 * numbers of the view let expected positions be worked out by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Camera/CameraAsset.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraOrtho.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/PointerEventData.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {

// Compares by component with an absolute tolerance. The checks are not fatal, so a mismatch on one
// axis still lets the others report.
inline void ExpectNear(Vantor::Vector3 a, Vantor::Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A touch processor that writes down every call and answers as told.
struct RecordingProcess : ICameraProcess {
    bool consistent = false;
    // The answers for the three touch calls, set by the test beforehand; false refuses the touch.
    bool takeBegin = false;
    bool takeHold = false;
    bool takeEnd = false;
    std::vector<std::string> calls;
    // Runs parallel to calls: entry i is the ground point that came with call i.
    std::vector<Vantor::Vector3> grounds;

    bool ProcessTouchBegin(const Touch& touch) override { return Note("begin", touch, takeBegin); }
    bool ProcessTouchHold(const Touch& touch) override { return Note("hold", touch, takeHold); }
    bool ProcessTouchEnd(const Touch& touch) override { return Note("end", touch, takeEnd); }
    // Leaves no entry, so being asked does not disturb the expected lists.
    bool ProcessConsistent() const override { return consistent; }

    bool Note(const char* what, const Touch& touch, bool answer) {
        calls.push_back(what);
        grounds.push_back(std::get<2>(touch));
        return answer;
    }
};

// A 1000 × 1000 pixel screen over a 10 × 10 ground box centred at the origin, and a controller
// 10 units above it looking straight down through an orthographic camera of size 2 (a 4 × 4
// view, 250 pixels to the unit; the screen's up is the world's +z). Its one state "board"
// blends orthographic presets of 3, 2 and 1 without a curve.
class CameraScene : public SceneFixture {
protected:
    // 1000 pixels over 4 units. It holds for size 2 on this screen; after a zoom, Screen no longer
    // matches the view.
    static constexpr float PixelsPerUnit = 250.0f;

    void SetUp() override {
        SceneFixture::SetUp();
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.screenWidth = 1000;
        profile.screenHeight = 1000;
        Vantor::Device::SetProfile(profile);
        ground = MakeGround({10, 1, 10});
        setup = std::make_shared<CameraAsset>();
        setup->setup.awakeState = "board";
        // The order is far, middle, near, then the curve. The middle preset equals the size
        // MakeController gives the camera, so waking leaves the view as it was.
        setup->setup.listStates.push_back(
            {"board", std::make_shared<CameraOrtho>(3.0f), std::make_shared<CameraOrtho>(2.0f),
             std::make_shared<CameraOrtho>(1.0f), nullptr});
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // The device profile is global and would otherwise carry the square screen into later
        // tests.
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
    }

    CameraGround* MakeGround(Vantor::Vector3 size) {
        Vantor::SceneObject* object = Make("Ground");
        // Kept inactive while it is put together, so the ground wakes with its collider already
        // assigned.
        object->SetActive(false);
        auto* made = object->AddComponent<CameraGround>();
        auto* box = object->AddComponent<Vantor::BoxCollider>();
        box->SetSize(size);
        made->groundCollider = box;
        object->SetActive(true);
        return made;
    }

    // The controller wakes with what the test put on it.
    CameraVantor* MakeController(bool orthographic = true, Vantor::Vector3 position = {0, 10, 0},
                                 Vantor::Quaternion rotation = Vantor::Quaternion::Euler(90, 0, 0)) {
        Vantor::SceneObject* object = Make("Camera");
        object->SetActive(false);
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalRotation(rotation);
        camera = object->AddComponent<Vantor::Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(2.0f);
        controller = object->AddComponent<CameraVantor>();
        controller->cameraMain = camera;
        controller->cameraSetup = setup;
        object->SetActive(true);
        return controller;
    }

    // The screen point over a world point of the ground.
    static Vantor::Vector2 Screen(Vantor::Vector3 centre, float x, float z) {
        // With a centre at the origin, x 0.5 and z -1 give (625, 250). This needs an unturned view
        // straight down; the height of the centre plays no part.
        return {500.0f + (x - centre.x) * PixelsPerUnit, 500.0f + (z - centre.z) * PixelsPerUnit};
    }
    Vantor::PointerEventData* Pointer(Vantor::Vector2 position, bool pressed = true) {
        // Held by unique_ptr so that addresses handed out earlier stay valid when the vector
        // grows.
        pointers.push_back(std::make_unique<Vantor::PointerEventData>());
        auto* pointer = pointers.back().get();
        pointer->position = position;
        // A null press stands for a released finger. A pressed one needs a live ground.
        pointer->pointerPress = pressed ? ground->sceneObject() : nullptr;
        return pointer;
    }

    // The raw pointers refer to components of the scene and own nothing, so they must not be used
    // once a test has destroyed the object.
    CameraGround* ground = nullptr;
    std::shared_ptr<CameraAsset> setup;
    Vantor::Camera* camera = nullptr;
    CameraVantor* controller = nullptr;
    std::vector<std::unique_ptr<Vantor::PointerEventData>> pointers;
};

}  // namespace Quorvik::Engine
