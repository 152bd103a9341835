#pragma once

#include "Runtime/Engine/Dev/Dev.h"

namespace Quorvik::Engine {

// Log upload; its operations come with the upload itself.
class Dev::DevWeb {};

}  // namespace Quorvik::Engine
