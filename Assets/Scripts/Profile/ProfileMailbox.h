#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"

// The version of the last news update the player has seen, kept as it was loaded.
class ProfileMailbox : public Quorvik::Engine::ProfileSegment {
public:
    static std::shared_ptr<ProfileMailbox> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataMailbox>& data) {
        auto section = std::make_shared<ProfileMailbox>();
        if (data) section->lastSeenUpdate = data->lastSeenUpdate;
        return section;
    }
    std::shared_ptr<DataMailbox> ToData() const { return std::make_shared<DataMailbox>(lastSeenUpdate); }
    const std::string& LastSeenUpdate() const { return lastSeenUpdate; }

    std::string lastSeenUpdate;
};
