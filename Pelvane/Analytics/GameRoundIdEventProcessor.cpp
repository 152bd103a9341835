/*
 * Stamps events with the id of the current round, which lives in the prefs and not in the object.
 */
#include "Pelvane/Analytics/GameRoundIdEventProcessor.h"

#include "Pelvane/Core/Crypto.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::Analytics {

std::string GameRoundIdEventProcessor::GameRoundId() { return Vantor::Prefs::GetString(GameRoundIdPrefsKey, ""); }

Event GameRoundIdEventProcessor::ProcessEvent(Event e) {
    // Set before the id is read, so the start event already carries the new round's id.
    if (e.Name == "Game_Start") Vantor::Prefs::SetString(GameRoundIdPrefsKey, Crypto::NewGuid());
    const std::string id = GameRoundId();
    if (!id.empty()) {
        // The maps are shared with the caller's event; the round id goes into a copy.
        if (e.Payload) {
            e.Payload = std::make_shared<JSON::Json>(*e.Payload);
            (*e.Payload)["game_round_id"] = id;
        } else if (e.PayloadString) {
            e.PayloadString = std::make_shared<std::map<std::string, std::string>>(*e.PayloadString);
            (*e.PayloadString)["game_round_id"] = id;
        } else {
            e.Payload = std::make_shared<JSON::Json>(JSON::Json{{"game_round_id", id}});
        }
    }
    // Cleared after stamping, so the end event still carries the id and later ones get none.
    if (e.Name == "Game_End") Vantor::Prefs::SetString(GameRoundIdPrefsKey, "");
    return e;
}

}  // namespace Pelvane::Analytics
