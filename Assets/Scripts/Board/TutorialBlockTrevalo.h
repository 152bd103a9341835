#pragma once

#include <functional>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ElementVehicle;
class Level;

namespace Vantor {
class Transform;
}

// The tutorial actions that need the board: "CheckCar" (is a vehicle left?) and "AnimateCar"
// (point the hand at a vehicle that can leave and wait until the player sends it off).
class TutorialBlockTrevalo : public Quorvik::Engine::TutorialBlockOf<TutorialBlockTrevalo> {
public:
    static constexpr const char* FullTypeName = "TutorialBlockTrevalo";

    // Run once per frame while the hand is being placed or watched.
    std::function<void()> callbackAnimation;
    // Told true before a popup shows and false after one has hidden.
    std::function<void(bool)> callbackPopup;
    // Run once per frame while the step waits for the trains to stop.
    std::function<void()> callbackWaitTrain;

    // Makes the block known to the start-up table, so its registration runs with the others.
    static bool RegisterTypes();

    ~TutorialBlockTrevalo() override;
    void Layer(Quorvik::Engine::Tutorial::ITutorialLayer* tutorialLayer) override;
    void Update(float deltaTime) override;
    void Actions(ActionTable& actions) override;

    void CheckCar(const Quorvik::Engine::Tutorial::Step& step);
    void AnimateCar(const Quorvik::Engine::Tutorial::Step& step);
    // The vehicle the hand was placed on, until the hand is cleared; none otherwise.
    ElementVehicle* AnimatedVehicle() const { return animatedVehicle.get(); }

protected:
    // The running level manager's current board; none without one.
    virtual ::Level* CurrentLevel() const;

private:
    void Listen(bool listen);
    void Continue(const Quorvik::Engine::Tutorial::Step& step, const Vantor::Ref<Vantor::Transform>& hand);
    void Place(const Quorvik::Engine::Tutorial::Step& step, const Vantor::Ref<Vantor::Transform>& hand,
               const Vantor::Ref<ElementVehicle>& vehicle);
    void Watch(const Quorvik::Engine::Tutorial::Step& step, const Vantor::Ref<Vantor::Transform>& hand,
               const Vantor::Ref<ElementVehicle>& vehicle);

    Vantor::EventHandle showHandle;
    Vantor::EventHandle hideHandle;
    bool listening = false;
    Vantor::Ref<ElementVehicle> animatedVehicle;
};
