/*
 * The shared car view bound to StageVehicleData, with nothing added.
 */
#pragma once

#include "Assets/Editor/CarEditorViewBase.h"
#include "Assets/Editor/StageVehicleData.h"

class StageVehicleEditorView : public Vantor::Cloneable<StageVehicleEditorView, CarEditorViewOf<StageVehicleData>> {};
