/*
 * A vehicle record with only the shared direction and goal.
 */
#pragma once

#include "Assets/Editor/CarDataBase.h"

class RetroCarData : public CarDataBase {};
