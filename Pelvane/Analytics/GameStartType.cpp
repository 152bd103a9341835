/*
 * Maps the ways a game can start to their analytics texts.
 */
#include "Pelvane/Analytics/GameStartType.h"

namespace Pelvane::Analytics {

bool GameStartTypeExtensions::ToAnalyticsString(GameStartType value, std::string& text) {
    switch (value) {
        case GameStartType::New: text = "new"; return true;
        case GameStartType::Replay: text = "replay"; return true;
        case GameStartType::Continue: text = "continue"; return true;
        case GameStartType::PlayOn: text = "play_on"; return true;
    }
    // A value outside the enum leaves text as the caller passed it.
    return false;
}

}  // namespace Pelvane::Analytics
