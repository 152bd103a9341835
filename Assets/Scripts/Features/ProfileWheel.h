#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/StackLog.h"

// The fortune wheel's section. Until it is built it keeps its record as read.
class ProfileWheel : public ProfileRecordSection<DataWheel> {
public:
    static std::shared_ptr<ProfileWheel> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataWheel>& data) {
        return Keep<ProfileWheel>(data);
    }
};
