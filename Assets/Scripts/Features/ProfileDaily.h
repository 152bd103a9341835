#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/StackLog.h"

// The daily gift calendar's section. Until it is built it keeps its record as read.
class ProfileDaily : public ProfileRecordSection<DataDaily> {
public:
    static std::shared_ptr<ProfileDaily> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataDaily>& data) {
        return Keep<ProfileDaily>(data);
    }
    // Until the calendar is built no gift is due.
    bool IsCurrentGiftAvailable() const { return false; }
};
