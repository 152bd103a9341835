/*
 * Ties the generic element view to StageTargetData, without values or visuals of its own.
 */
#pragma once

#include "Assets/Editor/StageTargetData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

class StageTargetEditorView : public Vantor::Cloneable<StageTargetEditorView, TileElementEditorView<StageTargetData>> {};
