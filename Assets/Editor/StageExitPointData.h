/*
 * An exit's element record, holding just the inherited direction.
 */
#pragma once

#include "Assets/Editor/TileElementDataBase.h"

class StageExitPointData : public TileElementDirectionData<StageExitPointData> {};
