/*
 * Gives engine tests a fresh player and one active scene, resets the player again afterwards, and
 * builds objects by name, optionally under a parent.
 */
#pragma once

#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Quorvik::Engine {

// A clean engine with one loaded, active scene for each test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        scene = Vantor::SceneManager::CreateScene("Test");
        Vantor::SceneManager::SetActiveScene(scene);
    }
    void TearDown() override { Vantor::Player::Reset(); }

    // A null parent is passed on as a null transform, so parent is tested before transform() is
    // called on it.
    Vantor::SceneObject* Make(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create(name, parent ? parent->transform() : nullptr);
    }

    Vantor::Scene scene;
};

}  // namespace Quorvik::Engine
