/*
 * Carries the wheel's state between the saved record and the running game: New builds it and
 * ToData writes the same four values back. UseFree takes spins and starts the wait on the last
 * one; Update then runs that wait down and refills the count. Free and paid spins each step their
 * own sequence and look up the segment at the new position.
 */
#include "Assets/Scripts/Features/ProfileWheel.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Profile/ProfileSavedTimer.h"

using namespace Quorvik::Engine;

namespace {
constexpr const char* BadgeWheel = "wheel";
}  // namespace

std::shared_ptr<ProfileWheel> ProfileWheel::New(StackLog&, const std::shared_ptr<DataWheel>& data) {
    auto section = std::make_shared<ProfileWheel>();
    if (data) {
        section->sequenceFree = data->sequenceFree;
        section->sequenceAds = data->sequenceAds;
        section->countFree = std::max(data->countFree, 0);
        section->timerFree = ::Profile::SavedTimer(data->timerFree, WheelSettings::FreeSpinTime(), "ProfileWheel",
                                                   "free spin timer", "refill time");
    } else {
        section->countFree = WheelSettings::FreeSpinCount();
        section->timerFree = TimeTable::Zero;
    }
    return section;
}

std::shared_ptr<DataWheel> ProfileWheel::ToData() const {
    return std::make_shared<DataWheel>(sequenceFree, sequenceAds, countFree, timerFree);
}

void ProfileWheel::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    // The timer is tested before it is advanced, so the refill comes on the update after the one
    // that finishes the wait.
    if (timerFree.Reach()) {
        if (countFree > 0) return;
        const int32_t refill = WheelSettings::FreeSpinCount();
        // Nothing to refill with: no badge and no event promising a spin.
        if (refill < 1) return;
        countFree += refill;
        NotificationsManager::UpdateNotification(BadgeWheel);
        OnReadyFree.Raise(this);
        return;
    }
    // A negative step never winds the timer back.
    if (delta > TimeSpan{0}) timerFree.Append(delta);
    OnUpdateFree.Raise(this);
}

int32_t ProfileWheel::UseFree() {
    if (countFree < 1) return 0;
    const bool last = countFree == 1;
    --countFree;
    // From 2 spins to 1 the timer is left alone; from 1 to 0 the wait begins.
    if (last) {
        timerFree = TimeTable::New(WheelSettings::FreeSpinTime());
        OnWaitFree.Raise(this);
    }
    // The same step and lookup as NextFree, except that here the new position is kept.
    sequenceFree = WheelSettings::NextSequenceFree(sequenceFree);
    return WheelSettings::SegmentSequenceFree(sequenceFree);
}

int32_t ProfileWheel::UseAds() {
    sequenceAds = WheelSettings::NextSequenceAds(sequenceAds);
    return WheelSettings::SegmentSequenceAds(sequenceAds);
}
