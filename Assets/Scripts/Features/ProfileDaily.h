#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"

// A gift of the daily calendar's month track, due on its day.
class ProfileGiftMonth {
public:
    Quorvik::Engine::CostValue Value = Quorvik::Engine::CostValue::None;
    int32_t day = 0;
    bool claimed = false;
};

// The daily gift calendar's section. Until it is built it keeps its record as read.
class ProfileDaily : public ProfileRecordSection<DataDaily> {
public:
    static std::shared_ptr<ProfileDaily> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataDaily>& data) {
        return Keep<ProfileDaily>(data);
    }
    // Until the calendar is built no gift is due.
    bool IsCurrentGiftAvailable() const { return false; }
    // Records today's claim.
    virtual void ClaimGiftDaily() { ++daysClaimed; }
    virtual bool CanGiftMonthClaim(const ProfileGiftMonth& gift) const { return !gift.claimed && gift.day <= daysClaimed; }
    virtual bool ClaimGiftMonth(ProfileGiftMonth& gift) {
        if (!CanGiftMonthClaim(gift)) return false;
        gift.claimed = true;
        return true;
    }

    int32_t daysClaimed = 0;
};
