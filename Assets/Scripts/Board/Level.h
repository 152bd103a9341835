#pragma once

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/ElementTrainBase.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/Environment.h"
#include "Assets/Scripts/Board/LevelTile.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Builder/IBuilder.h"
#include "Runtime/Engine/Camera/ICameraProcess.h"
#include "Runtime/Engine/Grid/Grid2D.h"
#include "Runtime/Engine/Grid/Plane2D.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Physics/RaycastHit.h"

class ProfileLevel;

enum class GUILevelWarningReason : int32_t {
    None = 0,
    TouchBlockedByTrain = 1,
    CarCantBeMoved = 2,
    TrainTouched = 3,
    StageVehicleTouched = 4
};

// The component at the root of a level scene: it takes the board the builder built (field,
// ground tiles, elements), attaches it to the level's progress record and runs it. It keeps the
// runtime grid with each cell's covering element, routes touches to the element under them or
// to an armed booster, and turns the elements' collision and away events into the level state.
class Level : public Quorvik::Engine::GameBehaviour,
              public Quorvik::Engine::LevelManager::ILevel,
              public Quorvik::Engine::IBuilderEditor {
public:
    using Grid = Quorvik::Engine::Grid2D<LevelTile>;
    using Touch = Quorvik::Engine::ICameraProcess::Touch;
    using Complete = std::function<void()>;
    // What an armed booster hands the game screen: called with a completion callback, it applies
    // the booster to the vehicle it found.
    using Apply = std::function<void(Complete)>;
    // The game screen's continuation: an apply function, or an empty one when nothing was found.
    using Process = std::function<void(Apply)>;
    // An armed booster takes (hit found, hit element, ray hit) and answers whether it took the touch.
    using BoosterTouch = std::function<bool(bool, Element*, const Vantor::RaycastHit&)>;
    using OccupiedTile = std::pair<Vantor::Vector2Int, LevelTile>;

    static inline Vantor::Event<GUILevelWarningReason> OnWarningSent;

    // Every cell position and look direction of the board is placed on this plane.
    static const Quorvik::Engine::Plane2D& Plane() { return Quorvik::Engine::Plane2D::QuadrantIV::CellY(); }
    // The cells an element of that size covers from its cell and look: column by column, each
    // from the cell backwards.
    static void Footprint(Vantor::Vector2Int cell, Quorvik::Engine::Direction2D look, Vantor::Vector2Int size,
                          std::vector<Vantor::Vector2Int>& cells);

    Level();
    ~Level() override;

    // Board hooks of the builder.
    bool Parent(Vantor::Transform*& parent) override;
    void PreCreate(Quorvik::Engine::IPool&) override {}
    void WillLoad(Quorvik::Engine::IPool& pool, Quorvik::Engine::BuilderSettingsEditor* document) override;
    void DidLoad(Quorvik::Engine::IPool& pool, Quorvik::Engine::BuilderSettingsEditor* document) override;
    void WillSave(Quorvik::Engine::IPool& pool, Quorvik::Engine::BuilderSettingsEditor* document) override;
    void DidSave(Quorvik::Engine::IPool& pool, Quorvik::Engine::BuilderSettingsEditor* document) override;
    void PostDestroy(Quorvik::Engine::IPool& pool) override;

    // Attaches to the level's progress record, or detaches with none.
    void Runtime(Quorvik::Engine::ProfileSegment* profile) override;
    void StartLevel() override;
    void FixedLevel(float delta) override;
    void UpdateLevel(float delta) override;
    void StopLevel() override;

    bool ProcessTouchBegin(const Touch& touch);
    bool ProcessTouchHold(const Touch&) { return false; }
    bool ProcessTouchEnd(const Touch&) { return false; }
    // Arms the booster with a process, disarms any booster without one.
    void RuntimeBonusHint(Process process);
    void RuntimeBonusSiren(Process process);

    void FireWarning(GUILevelWarningReason reason);
    void UsePlayerTouch(Element* element, bool pass, bool penalty);
    void StartCarMove();
    // How many car moves have started on this level so far.
    int32_t CarMovesStarted() const { return carMovesStarted; }
    void RuntimeCheckPlayable(bool forceDefeat);
    void FitLevel();
    std::vector<OccupiedTile> GetOccupiedTiles(Vantor::Vector2Int cell, Quorvik::Engine::Direction2D look,
                                               Vantor::Vector2Int size) const;
    bool IsElementOnRailways(Element* vehicle) const;
    bool TryLuckyBox(Element*& box) const;
    bool IsTrainMoving() const;
    bool ContainsTrain() const { return !trainElements.empty(); }
    bool ContainsLuckyBox() const;
    bool ContainsSchoolBus() const;
    bool ContainsOneWayRoad() const;
    // The authored block without its margin.
    Vantor::Bounds RuntimeBounds() const;
    bool RuntimePlayable() const;
    LevelType RuntimeType() const;
    ProfileLevel* RuntimeProfile() const { return runtimeProfile; }
    const Grid& RuntimeTiles() const { return runtimeTiles; }
    const std::vector<Vantor::Ref<Element>>& RuntimeElements() const { return runtimeElements; }
    float RuntimeDeltaUpdate() const { return runtimeDeltaUpdate; }
    float RuntimeDeltaFixed() const { return runtimeDeltaFixed; }
    bool TryAddRuntimeElement(Vantor::Vector2Int, Element*, ElementType) { return false; }
    bool IsPaused() const { return isPaused; }
    bool IsBoosterArmed() const { return static_cast<bool>(runtimeTouch); }

    Vantor::Ref<Vantor::Transform> root;
    // The ground renderer of the board; may be absent.
    Vantor::Ref<::Environment> environment;
    ProfileLevel* runtimeProfile = nullptr;
    Grid runtimeTiles;
    std::vector<Vantor::Ref<Element>> runtimeElements;
    std::vector<Vantor::Ref<ElementTrainBase>> trainElements;
    float runtimeDeltaUpdate = 0.0f;
    float runtimeDeltaFixed = 0.0f;
    float runtimeDeltaLastPass = 0.0f;
    int32_t runtimeCounterPass = 0;
    int32_t carMovesStarted = 0;
    bool isPaused = false;
    BoosterTouch runtimeTouch;
    Vantor::Event<ElementVehicle::VehicleValue> VehicleCollisionStateStarted;
    Vantor::Event<> VehicleCollisionStateFinished;
    Vantor::Vector2Int builderField{};
    Vantor::Vector2Int builderMin{};
    Vantor::Vector2Int builderMax{};
    std::vector<LevelTile> builderTiles;
    std::vector<Vantor::Ref<Element>> builderElements;

protected:
    void OnDestroy() override;

private:
    void Detach();
    void Unsubscribe();
    void Mark(Element* element);
    void Element_OnAway(Element* element);
    void Element_OnCollision();
    void ProfileLevel_OnResetAttempts();
    bool BonusHintTouch(const Process& process);
    bool BonusSirenTouch(const Process& process, bool found, Element* element);
    // Logged on the element it is about, when there is one.
    void Warning(const std::string& text, const Element* about = nullptr);

    Vantor::EventHandle awayHandle;
    Vantor::EventHandle collisionHandle;
    Vantor::EventHandle resetHandle;
    // The relays of each attached vehicle's collision state.
    std::vector<std::tuple<Vantor::Ref<ElementVehicle>, Vantor::EventHandle, Vantor::EventHandle>> vehicleRelays;
};
