#pragma once

#include <memory>
#include <optional>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/ElementVehicleModelStageVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

// The vehicle of a staged level that the player cannot move. It enters its board with a short
// intro, shows how many cars are still on the board, and drives by itself once no live car is
// left: off the board, or to a stop target where it puts out the stage's fire.
class ElementStageVehicle : public ElementVehicle {
public:
    static inline Vantor::Event<> OnAnyIntroFinished;
    static constexpr float HoseAimDelay = 0.2f;
    static constexpr float HoseStreamDuration = 0.5f;

    ElementStageVehicle() = default;
    // Built from a plain car tree: the parts are found again by name when it wakes.
    explicit ElementStageVehicle(const ElementVehicle& plain) : ElementVehicle(plain) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementStageVehicle>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void OnRuntimeComplete() override;
    void OnAwayUpdateElement() override;
    void ResetElement() override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::StageVehicle; }
    void LevelFitted() override;
    // Taps only warn; the player never moves it.
    bool ProcessTouch(const Vantor::RaycastHit& hit) override;
    bool CheckAway(Vantor::Vector3& position) override;
    bool BonusHintEffect() override { return false; }
    using ElementVehicle::BonusHintEffect;
    bool BonusSignalEffect() override;
    using ElementVehicle::BonusSignalEffect;
    Vantor::Routine OnDriveStarting() override;
    bool RouteEndCentered() const override { return true; }

    Vantor::Routine CoroutineIntro();
    void OnIntroFinished();
    int32_t CountRemainingCars();
    void TryStartAutoDrive();
    void StartStageDrive();
    std::optional<Vantor::Vector2Int> TryFindMarker();
    void RunDrive(Vantor::Routine routine);
    Vantor::Routine CoroutineDriveToStop(VehicleValue value);
    Vantor::Routine PutOutFire();
    bool TryFindDestinationTargetCenter(Vantor::Vector3& center);
    void ExtinguishDestinationTargets();

    // The template: a plain car tree carrying a stage vehicle.
    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind);

    float introDistance = 12.0f;
    float introDuration = 0.6f;
    bool introComplete = false;
    bool hasTriggeredDrive = false;
    bool stoppedAtTarget = false;

    // The model when it is a stage vehicle's; empty otherwise.
    ElementVehicleModelStageVehicle* StageModel() const;

private:
    // The model's bubble of the cars left and its hose; each does nothing without the model.
    void ShowStageBubble(bool animate);
    void UpdateStageBubble();
    void HideStageBubble();
    void PlayHose(Vantor::Vector3 target);
    void StopHose();
};
