#include "Runtime/Engine/Database/DatabaseAbstract.h"

namespace Quorvik::Engine {

Vantor::Routine DatabaseAbstract::RequestSteps(std::vector<std::function<Vantor::Routine()>> steps) {
    for (auto& step : steps) co_await step();
}

}  // namespace Quorvik::Engine
