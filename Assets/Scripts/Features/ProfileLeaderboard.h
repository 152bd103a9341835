#pragma once

#include <memory>

#include "Assets/Scripts/Features/LeagueType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Runtime/Engine/Values/StackLog.h"

// The league leaderboard's section. Until the live features come it keeps its record as it was
// read and writes it back unchanged; the league is the record's.
class ProfileLeaderboard : public ProfileRecordSection<DataLeaderboard> {
public:
    static std::shared_ptr<ProfileLeaderboard> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataLeaderboard>& data) {
        auto section = Keep<ProfileLeaderboard>(data);
        if (data) Quorvik::Engine::EnumUtils::TryParse(data->currentLeague, section->currentLeague);
        return section;
    }

    LeagueType currentLeague = LeagueType::Bronze;
};
