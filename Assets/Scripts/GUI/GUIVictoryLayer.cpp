#include "Assets/Scripts/GUI/GUIVictoryLayer.h"

void GUIVictoryLayer::InitiateSequenceVictory(Level&) {}
