#pragma once

#include "QX/Analytics/ILevelStatsTracker.h"
#include "Vantor/Core/Behaviour.h"

namespace QX::Analytics {

class IAnalyticsTracker;
class LevelStats;
class TrackEventBuilder;

// Turns the level statistics into statistics events: when the app goes to the background on a
// level, when the level ends or restarts, and at the next start after a run killed on a level.
class LevelStatsTracker : public Vantor::Behaviour, public ILevelStatsTracker {
public:
    // Authored; the LevelStats of the same object when not set.
    Analytics::LevelStats* levelStats = nullptr;

    CoreLevelStats CoreStats() const override;
    void OnLevelEnter(const Text& levelId, const Text& position, const Text& placement) override;
    void OnLevelExit() override;
    void OnLevelFinish() override;
    void OnHintUse(const Text& hintType) override;
    void Initialize() override;
    void FlushStatsFromLastSession() override;
    virtual void OnPauseHandler(bool paused);
    virtual void OnLevelRestart();
    // Adds the slice's time and hints; false keeps the event unsent.
    virtual bool ConfigureEvent(TrackEventBuilder& builder);
    void OnLevelResume();
    void OnLevelPause();
    Analytics::LevelStats* LevelStats() const { return levelStats; }

protected:
    void OnApplicationPause(bool paused) override { OnPauseHandler(paused); }

private:
    void FlushStats();
    void FlushStatsOnLevel();

    IAnalyticsTracker* tracker = nullptr;
};

}  // namespace QX::Analytics
