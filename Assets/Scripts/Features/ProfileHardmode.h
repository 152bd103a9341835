#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/LevelType.h"
#include "Assets/Scripts/Features/ProfileHardmodeLevel.h"
#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Features/FeatureRewards.h"
#include "Runtime/Engine/Values/StackLog.h"

// A track's reward: money, a vehicle, or nothing.
class ProfileHardmodeReward {
public:
    Quorvik::Engine::CostValue RewardCostValue() const {
        const auto* money = std::get_if<DailyCurrencyReward>(&reward);
        return money ? money->CostValue() : Quorvik::Engine::CostValue::None;
    }

    std::string id;
    int32_t levelNeeded = 0;
    std::variant<std::monostate, DailyCurrencyReward, VehicleReward> reward;
};

// The hard-mode tracks' section. Until it is built it keeps its record as read (the legacy quests
// record is only its old source) and records the levels passed.
class ProfileHardmode : public ProfileRecordSection<DataHardmode> {
public:
    static std::shared_ptr<ProfileHardmode> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataHardmode>& data,
                                                const std::shared_ptr<DataQuests>&) {
        return Keep<ProfileHardmode>(data);
    }
    void PassLevel(LevelType type, int32_t number) { passed.emplace_back(type, number); }

    // Opens a paid level of a track; recorded until the tracks are built.
    virtual void OpenLevel(LevelType type, int32_t number) { opened.emplace_back(type, number); }

    // A level of a track; none until the tracks are built.
    virtual bool TryLevel(LevelType /*type*/, int32_t /*number*/, ProfileHardmodeLevel*& level) const {
        level = nullptr;
        return false;
    }

    // A track reward waiting to be handed out, with its track; none until the tracks are built.
    virtual bool IsRewardAvailable(LevelType& type) const {
        type = LevelType::HardmodeBasic;
        return false;
    }

    std::vector<std::pair<LevelType, int32_t>> passed;
    std::vector<std::pair<LevelType, int32_t>> opened;
};
