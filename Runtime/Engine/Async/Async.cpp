#include "Runtime/Engine/Async/Async.h"

#include "Vantor/Async/MainThread.h"

namespace Quorvik::Engine {

bool Async::IsMain() { return Vantor::MainThread::IsMain(); }

void Async::Foreground(std::function<void()> action) { Vantor::MainThread::Post(std::move(action)); }

}  // namespace Quorvik::Engine
