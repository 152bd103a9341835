#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The daily quests popup. So far only its type, which the lobby arrival shows.
class GUIPopupTasks : public GUIAbstractPopup<GUIPopupTasks> {};
