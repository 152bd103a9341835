/*
 * Maps the reasons a game ended to the fixed texts used in analytics.
 */
#include "Pelvane/Analytics/GameEndReason.h"

namespace Pelvane::Analytics {

bool GameEndReasonExtensions::ToAnalyticsString(GameEndReason value, std::string& text) {
    switch (value) {
        case GameEndReason::Win: text = "win"; return true;
        case GameEndReason::Lose: text = "lose"; return true;
        case GameEndReason::Abandon: text = "abandon"; return true;
        case GameEndReason::Discontinue: text = "discontinue"; return true;
        case GameEndReason::Draw: text = "draw"; return true;
    }
    // Reached by a number cast to the enum without a member; text stays untouched.
    return false;
}

}  // namespace Pelvane::Analytics
