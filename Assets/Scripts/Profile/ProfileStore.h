#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/StackLog.h"

// The store's gifts and timed boosts. Until it is built it keeps its record as read.
class ProfileStore : public ProfileRecordSection<DataStore> {
public:
    static std::shared_ptr<ProfileStore> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataStore>& data) {
        return Keep<ProfileStore>(data);
    }
};
