#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Dev/DevGlobal.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {

// Interface objects in a clean scene with the developer log captured; frames raise the
// launcher's events by hand with the given times.
class GUIFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        capture = std::make_unique<DevCapture>(true);
        DevGlobal::Gizmo = false;
        // Past frame 0, so the first activity change of a frame reads as a fresh frame.
        Vantor::Player::Step(2);
    }
    void TearDown() override {
        DevGlobal::Gizmo = false;
        GUIInteractable::OnInteract().Clear();
        SceneFixture::TearDown();
        capture.reset();
    }

    Vantor::SceneObject* UI(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    // One interface frame: update, post-update, late update.
    static void Frame(float delta, float unscaled) {
        GUILauncher::OnUpdate().Raise(delta, unscaled);
        GUILauncher::OnPostUpdate().Raise(delta, unscaled);
        GUILauncher::OnLateUpdate().Raise(delta, unscaled);
    }
    static void Frame(float delta = 1.0f / 60.0f) { Frame(delta, delta); }

    std::unique_ptr<DevCapture> capture;
};

}  // namespace Quorvik::Engine
