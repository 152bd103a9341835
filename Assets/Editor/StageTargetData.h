/*
 * Adds no data; the separate type is what its view matches.
 */
#pragma once

#include "Assets/Editor/TileElementDataBase.h"

class StageTargetData : public TileElementDataBase {};
