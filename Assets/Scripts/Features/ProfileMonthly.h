#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthlyLevel.h"
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/StackLog.h"

// The monthly challenge's section. Until it is built it keeps its record as read and records the
// levels won; it holds no month yet.
class ProfileMonthly : public ProfileRecordSection<DataMonthly> {
public:
    static std::shared_ptr<ProfileMonthly> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataMonthly>& data) {
        return Keep<ProfileMonthly>(data);
    }
    void VictoryLevel(int32_t number) { victories.push_back(number); }
    virtual bool TryMonth(const std::string& /*identifier*/, ProfileMonthlyMonth*& month) const {
        month = nullptr;
        return false;
    }

    // The month being played; none until the challenge is built.
    virtual bool ActiveMonth(ProfileMonthlyMonth*& month) const {
        month = nullptr;
        return false;
    }
    // A level of the month being played; none until the challenge is built.
    virtual bool TryLevel(int32_t /*number*/, ProfileMonthlyLevel*& level) const {
        level = nullptr;
        return false;
    }
    virtual bool IsNewMonthAvailable() const { return false; }
    virtual bool TryCreateNewMonth() { return false; }
    virtual bool TryArchiveCurrentMonth() { return false; }

    std::vector<int32_t> victories;
};
