/*
 * Binds the shared vehicle view to RetroCarData, with no values of its own.
 */
#pragma once

#include "Assets/Editor/CarEditorViewBase.h"
#include "Assets/Editor/RetroCarData.h"

class RetroCarEditorView : public Vantor::Cloneable<RetroCarEditorView, CarEditorViewOf<RetroCarData>> {};
