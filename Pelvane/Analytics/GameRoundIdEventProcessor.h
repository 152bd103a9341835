#pragma once

#include <string>

#include "Pelvane/Analytics/IAnalyticsEventProcessor.h"

namespace Pelvane::Analytics {

// Gives "Game_Start", "Game_End" and every event between them the same "game_round_id",
// kept in the prefs so that a round survives a restart.
class GameRoundIdEventProcessor : public IAnalyticsEventProcessor {
public:
    static constexpr const char* GameRoundIdPrefsKey = "PVS_Analytics_GameRoundId";

    Event ProcessEvent(Event e) override;
    std::string TypeName() const override { return "GameRoundIdEventProcessor"; }
    // The empty text outside a round.
    static std::string GameRoundId();
};

}  // namespace Pelvane::Analytics
