#pragma once

#include <functional>
#include <optional>

#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Runtime/Engine/Values/CornersValue.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector3.h"

// The game's manager of the game scene: loads the level scene for a level's progress record
// (the lobby scene otherwise), frames the camera on the board or the lobby map, is the camera's
// touch processor while a level is loaded and forwards touches to the board, and gives the
// screens the boosters, a playable re-check and the screen area the board must fit into.
class LevelManager : public Quorvik::Engine::LevelManager {
public:
    struct CameraSetup {
        float fov = 0.0f;
        float angle = 0.0f;
        float planeNear = 0.0f;
        float planeFar = 0.0f;
    };
    // The game screen's continuation of a booster: called with the apply function when the
    // booster found its vehicle, with nothing when it did not.
    using BonusApply = ::Level::Apply;
    using BonusProcess = ::Level::Process;

    Vantor::Vector3 cacheSize;
    Vantor::Vector3 cacheCenter;
    std::optional<Quorvik::Engine::CornersValue> cornersValue;
    CameraSetup defaultSetup{20.0f, 65.0f, 20.0f, 200.0f};
    CameraSetup alterSetup{45.0f, 60.0f, 10.0f, 80.0f};

    bool ProcessTouchBegin(const Touch& touch) override;
    bool ProcessTouchHold(const Touch& touch) override;
    bool ProcessTouchEnd(const Touch& touch) override;
    bool ProcessTouchConsistent() const override { return false; }

    void LoadLevel(Quorvik::Engine::ProfileSegment* segment, Action callback = nullptr) override;
    void UnloadLevel(Action callback = nullptr) override;
    void CreateLevel(Quorvik::Engine::ProfileSegment* segment, std::function<void(ILevel*)> callback) override;
    void DestroyLevel(ILevel* level, Action callback) override;

    // Entry points for the screens.
    void CheckLevelPlayable(bool forceDefeat);
    void BonusLevelHint(BonusProcess process);
    void BonusLevelSiren(BonusProcess process);
    void CornersLevel(const Quorvik::Engine::CornersValue& corners);

    Vantor::Bounds BoundsLevel() const;
    Vantor::Vector3 CenterLevel() const;
    // The camera set-up of the loaded board, then the fit to the stored screen area.
    void FitLevel();
    void FitLevel(const Quorvik::Engine::CornersValue& corners);

protected:
    void AwakeManager() override;
    Vantor::Routine LaunchManager() override;
    void StartManager() override;

private:
    ::Level* Board() const;
    void SetupCamera();
    Vantor::Routine CreateRoutine(Quorvik::Engine::ProfileSegment* segment, std::function<void(ILevel*)> callback);
    Vantor::Routine DestroyRoutine(Action callback);
};
