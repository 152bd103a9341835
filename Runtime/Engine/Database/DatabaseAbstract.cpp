#include "Runtime/Engine/Database/DatabaseAbstract.h"

namespace Quorvik::Engine {

Vantor::Routine DatabaseAbstract::Stepper::Run(std::vector<std::function<Vantor::Routine()>> steps) const {
    for (auto& step : steps) co_await step();
}

}  // namespace Quorvik::Engine
