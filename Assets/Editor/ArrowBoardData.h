/*
 * A record that carries a direction and adds nothing to it.
 */
#pragma once

#include "Assets/Editor/TileElementDataBase.h"

class ArrowBoardData : public TileElementDirectionData<ArrowBoardData> {};
