/*
 * Turns a victory type into the name of the popup class. Any type other than PopupLeaderboardNodes
 * is logged as an error but still gets the same class name, so the caller always has a popup to
 * open.
 */
#include "Assets/Scripts/Profile/VictoryPopupTypeExtension.h"

#include "Runtime/Engine/Values/ValueLog.h"

std::string VictoryPopupTypeExtension::ExtTypeName(ProgressSettings::VictoryPopupType type) {
    if (type != ProgressSettings::VictoryPopupType::PopupLeaderboardNodes) {
        Quorvik::Engine::ValueLog::Error("VictoryPopupTypeExtension", "Victory type = " +
                                                                          Quorvik::Engine::EnumUtils::Name(type) +
                                                                          " does not exist");
    }
    return "GUIPopupVictoryBoardNew";
}
