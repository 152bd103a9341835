#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/IRewardValue.h"
#include "Assets/Scripts/Features/MonthlySettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Events/Event.h"

// A position of the monthly track: a level or a reward. Outside a section every query is false.
class ProfileMonthlyProgressItem : public Quorvik::Engine::ProfileItem {
public:
    static inline Vantor::Event<ProfileMonthlyProgressItem*> OnPassedChange;

    int32_t Number() const { return number; }
    bool IsPassed() const { return isPassed; }
    int32_t ProgressNumber() const { return progressNumber; }
    void SetPassed(bool value);
    void SetProgressNumber(int32_t value) { progressNumber = value; }
    bool IsCurrent() const;
    std::string CurrentMonthIdentifier() const;

    int32_t number = 0;
    bool isPassed = false;
    int32_t progressNumber = 0;
};

// A level of the month; `number` is its 1-based position in the month's level list.
class ProfileMonthlyProgressLevel : public ProfileMonthlyProgressItem {
public:
    static inline Vantor::Event<ProfileMonthlyProgressLevel*> OnOpen;

    // One item per level row; saved flags are matched by the row's list number.
    static std::vector<std::shared_ptr<ProfileMonthlyProgressLevel>> New(
        const std::vector<MonthlySettings::LevelMonthly>& settings, const DataList<DataMonthlyLevel>* data);
    std::shared_ptr<DataMonthlyLevel> ToData() const;

    bool IsOpen() const { return open; }
    Quorvik::Engine::CostValue ValueReward() const { return setup.Reward(); }
    Quorvik::Engine::CostValue CostOpen() const { return setup.Cost(); }
    MonthlySettings::Builder SetupBuilder() const { return setup.SetupBuilder(); }
    void SetOpen(bool value);
    bool OpenFree();
    bool OpenBuy();
    bool CanPlay() const;
    bool CanOpenFree() const;
    bool CanOpenBuy() const;
    bool IsPlayAvailable(Quorvik::Engine::TimeTable& timer) const;

    MonthlySettings::LevelMonthly setup;
    bool open = false;
};

// A reward of the track; `number` is its row's progressNumber.
class ProfileMonthlyProgressReward : public ProfileMonthlyProgressItem, public IRewardValue {
public:
    static std::vector<std::shared_ptr<ProfileMonthlyProgressReward>> New(
        const std::vector<MonthlySettings::RewardSetup>& settings, const DataList<DataMonthlyReward>* data);
    std::shared_ptr<DataMonthlyReward> ToData() const;

    const std::string& Identifier() const { return identifier; }
    bool IsVehicleReward(VehicleType& vehicleType) const;
    bool ClaimReward();

    int32_t Number() const override { return number; }
    Quorvik::Engine::CostValue Value() const override { return setup.Value(); }
    bool IsAvailable() const override { return IsCurrent(); }
    bool IsClaimed() const override { return isPassed; }

    std::string identifier;
    MonthlySettings::RewardSetup setup;
};
