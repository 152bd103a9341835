/*
 * The generic element view bound to StoneData, with nothing added.
 */
#pragma once

#include "Assets/Editor/StoneData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

class StoneEditorView : public Vantor::Cloneable<StoneEditorView, TileElementEditorView<StoneData>> {};
