/*
 * An element record without fields, told apart by its type.
 */
#pragma once

#include "Assets/Editor/TileElementDataBase.h"

class StoneData : public TileElementDataBase {};
