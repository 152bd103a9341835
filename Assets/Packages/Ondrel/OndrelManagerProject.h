#pragma once

#include "Runtime/Engine/Launcher/AbstractManager.h"

// The ad SDK's manager in the game scene; its presence says the SDK runs in this build.
class OndrelManagerProject : public Quorvik::Engine::AbstractManager {};
