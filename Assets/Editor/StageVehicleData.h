/*
 * A car record without additions, distinct by type for its view.
 */
#pragma once

#include "Assets/Editor/CarDataBase.h"

class StageVehicleData : public CarDataBase {};
