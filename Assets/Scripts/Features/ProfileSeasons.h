#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/StackLog.h"

// The seasons' section. Until it is built it keeps its record as read.
class ProfileSeasons : public ProfileRecordSection<DataSeasons> {
public:
    static std::shared_ptr<ProfileSeasons> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataSeasons>& data) {
        return Keep<ProfileSeasons>(data);
    }
};
