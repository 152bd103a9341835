#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Runs a routine on `owner` and waits for its end; cancelled with the token (the routine stops
// then). On an owner that is going or not active nothing starts and the task ends as cancelled.
Vantor::Task<void> AwaitCoroutine(GameBehaviour& owner, Vantor::Routine routine, Vantor::CancellationToken token);

}  // namespace Quorvik::Engine
