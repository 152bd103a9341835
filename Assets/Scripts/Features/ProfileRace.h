#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"

// The race's section. Until races are built no race is open; the record is kept as read, and a
// missing or unreadable one is written as a race that never started, its board whole.
class ProfileRace : public ProfileRecordSection<DataRace> {
public:
    static std::shared_ptr<ProfileRace> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataRace>& data,
                                            const std::string& /*version*/) {
        return Keep<ProfileRace>(data);
    }
    std::shared_ptr<DataRace> ToData() const {
        if (record && record->IsValid()) return record;
        return std::make_shared<DataRace>(Quorvik::Engine::TimeSpan{}, nullptr, 0, false);
    }
    bool IsOpen() const { return false; }
    // The race's first reward is waiting; never until races are built.
    virtual bool IsRewardAAvailable() const { return false; }
    void UpdateScore(const std::string&, Quorvik::Engine::TimeSpan, int32_t) {}
    // The entry price; nothing until races are built.
    virtual Quorvik::Engine::CostValue ValueCost() const { return valueCost; }
    virtual bool BeginRace() {
        began = true;
        return true;
    }

    Quorvik::Engine::CostValue valueCost = Quorvik::Engine::CostValue::None;
    bool began = false;
};
