#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Scripts/Features/WheelSettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Events/Event.h"

// The fortune wheel's section ("wheel" of the save root): free spins left with their refill
// timer, and how far along the scripted free and paid sequences the player is. It spends spins
// and names their segments; the money is granted by the flow controller. Main thread only.
class ProfileWheel : public Quorvik::Engine::ProfileSegment {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using TimeTable = Quorvik::Engine::TimeTable;

    // The last free spin was used and the refill timer started.
    static inline Vantor::Event<ProfileWheel*> OnWaitFree;
    // The refill timer advanced.
    static inline Vantor::Event<ProfileWheel*> OnUpdateFree;
    // Free spins were refilled.
    static inline Vantor::Event<ProfileWheel*> OnReadyFree;

    // From the record as saved (free spins below 0 read as 0, the timer's wait cut to the
    // refill time, with a warning), or a new wheel with the configured free spins and a
    // reached timer.
    static std::shared_ptr<ProfileWheel> New(Quorvik::Engine::StackLog& log, const std::shared_ptr<DataWheel>& data);
    std::shared_ptr<DataWheel> ToData() const;

    // Refills once the timer is reached and no free spin is left, else advances the timer.
    void Update(Quorvik::Engine::ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) override;

    int32_t Segments() const { return WheelSettings::Segments(); }
    int32_t CountFree() const { return countFree > 0 ? countFree : 0; }
    const TimeTable& TimeFree() const { return timerFree; }
    bool AvailableFree() const { return countFree > 0; }
    int32_t SequenceFree() const { return sequenceFree; }
    int32_t SequenceAds() const { return sequenceAds; }

    // The segments the next free and paid spins would land on, looked up before anything is spent.
    int32_t NextFree() const { return WheelSettings::SegmentSequenceFree(WheelSettings::NextSequenceFree(sequenceFree)); }
    int32_t NextAds() const { return WheelSettings::SegmentSequenceAds(WheelSettings::NextSequenceAds(sequenceAds)); }
    // The segment of a free spin, 0 when none is left (nothing changes then).
    int32_t UseFree();
    // The segment of a paid spin; the caller has had the ad or the tickets.
    int32_t UseAds();

    Quorvik::Engine::MoneyValue Reward(int32_t segment) const { return WheelSettings::RewardSegment(segment); }
    bool SpecialSetup(int32_t segment, WheelSettings::SetupSpecial& special) const {
        return WheelSettings::SpecialSegment(segment, special);
    }

private:
    int32_t sequenceFree = 0;
    int32_t sequenceAds = 0;
    int32_t countFree = 0;
    TimeTable timerFree;
};
