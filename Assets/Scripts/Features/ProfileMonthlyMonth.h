#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/MonthlySettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/TimeSpan.h"

class ProfileMonthlyProgressItem;
class ProfileMonthlyProgressReward;

// One month of the monthly challenge: its row, its local wall-clock span and its progress.
// Everything about its track it asks of the section that holds it.
class ProfileMonthlyMonth : public Quorvik::Engine::ProfileItem {
public:
    using DateTime = Quorvik::Engine::DateTime;
    using TimeSpan = Quorvik::Engine::TimeSpan;

    // From the row and, when its identifier matches, the saved month; else a month begun now.
    static std::shared_ptr<ProfileMonthlyMonth> New(const MonthlySettings::MonthSetup& setup,
                                                    const std::shared_ptr<DataMonthlyMonth>& data);
    // The saved months that still have a row, in saved order.
    static std::vector<std::shared_ptr<ProfileMonthlyMonth>> NewArchive(
        const std::vector<MonthlySettings::MonthSetup>& settings, const DataList<DataMonthlyMonth>& data);
    std::shared_ptr<DataMonthlyMonth> ToData() const;

    const std::string& Identifier() const { return identifier; }
    const MonthlySettings::MonthSetup& Setup() const { return setup; }
    DateTime DateBegin() const { return dateBegin; }
    DateTime DateFinish() const { return dateFinish; }
    bool IsArchived() const { return isArchived; }
    ChallengeType GetChallengeType() const { return setup.challengeType; }
    bool IsEndless() const { return setup.challengeType == ChallengeType::Endless; }
    bool IsExpired() const;
    // Zero once expired; an endless month's difference may turn negative.
    TimeSpan TimeLeft() const;
    Quorvik::Engine::CapacityInteger Progress() const;
    bool IsCompleted() const;
    bool HasAvailableReward() const;
    bool ReadyToArchive() const;
    void UpdateProgressLevels(int32_t value, int32_t max);
    void Archive(bool value) { isArchived = value; }
    std::vector<std::shared_ptr<ProfileMonthlyProgressReward>> ItemsRewards() const;
    // 2 × offset + 1 entries around the current track item (none where the track has no item);
    // nothing without a current item.
    void ProgressItemsCurrentRange(int32_t currentOffset,
                                   std::vector<std::shared_ptr<ProfileMonthlyProgressItem>>& result) const;
    bool VehicleReward(VehicleType& vehicleType) const;
    void DebugFinishMonthTimer();

    std::string identifier;
    MonthlySettings::MonthSetup setup;
    DateTime dateBegin;
    DateTime dateFinish;
    int32_t progressPass = 0;
    int32_t progressMax = 0;
    bool isArchived = false;
};
