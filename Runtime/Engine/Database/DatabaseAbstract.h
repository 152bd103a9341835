#pragma once

#include <functional>
#include <vector>

#include "Vantor/Frame/Routine.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// Base of the data assets that hold lists of references, with the routines that request a
// list one reference after the other (from the last to the first).
class DatabaseAbstract : public Vantor::Asset {
public:
    template <typename T>
    using Deliver = std::function<void(T)>;
    template <typename T, typename R>
    using Builder = std::function<std::function<Vantor::Routine(Deliver<T>)>(const R&)>;

    // Each delivered T is appended to `result`, which must outlive the routine.
    template <typename T, typename R>
    static Vantor::Routine RequestAssets(const std::vector<R>& refers, const Builder<T, R>& func,
                                         std::vector<T>& result) {
        std::vector<T>* into = &result;
        return RequestAssets<T, R>(refers, func, Deliver<T>([into](T value) { into->push_back(std::move(value)); }));
    }
    // Each delivered T is handed to `process`.
    template <typename T, typename R>
    static Vantor::Routine RequestAssets(const std::vector<R>& refers, const Builder<T, R>& func,
                                         const Deliver<T>& process) {
        std::vector<std::function<Vantor::Routine()>> steps;
        for (auto it = refers.rbegin(); it != refers.rend(); ++it) {
            steps.push_back([step = func(*it), process] { return step(process); });
        }
        return Stepper().Run(std::move(steps));
    }

private:
    // Runs each step's routine to its end before building the next. A member coroutine, as
    // clang 14 cannot emit free ones under coverage instrumentation; it reads nothing of `this`.
    struct Stepper {
        Vantor::Routine Run(std::vector<std::function<Vantor::Routine()>> steps) const;
    };
};

}  // namespace Quorvik::Engine
