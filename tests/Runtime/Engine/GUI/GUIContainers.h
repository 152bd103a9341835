#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {

// Distinct concrete types of one container, so several register side by side.
template <class Base, int N>
class Element : public Base {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<Element>(*this); }
};

// Every container's registry and active slot empty, as before any interface was loaded.
inline void ResetContainers() {
    GUILayer::GameLayers().Clear();
    GUIScreen::GameScreens().Clear();
    GUIScreen::ActiveSlot() = nullptr;
    GUIPopup::GamePopups().Clear();
    GUIPopup::ActiveSlot() = nullptr;
    GUIHud::GameHuds().Clear();
    GUIHud::ActiveSlot() = nullptr;
}

// An interface test that starts and ends with every container empty.
class GUIContainersFixture : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        ResetContainers();
    }
    void TearDown() override {
        GUIFixture::TearDown();
        ResetContainers();
    }
};

}  // namespace Quorvik::Engine
