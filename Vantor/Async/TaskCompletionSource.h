#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Task.h"

namespace Vantor {

// A task finished by hand, from any thread. Copies share one task. The first TrySet* wins;
// the others answer false. When every copy is gone before one of them finished the task,
// the task stays pending for ever (see Task).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : completer_(std::make_shared<Detail::Completer<T>>()) {}

    Vantor::Task<T> Task() const { return Vantor::Task<T>(completer_->Shared()); }

    template <class U = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(U&& value) const {
        return completer_->State().TrySetResult(std::forward<U>(value));
    }
    bool TrySetResult() const
        requires(std::is_void_v<T>)
    {
        return completer_->State().TrySetResult();
    }
    // An empty `error` is refused (false).
    bool TrySetException(std::exception_ptr error) const { return completer_->State().TrySetException(std::move(error)); }
    bool TrySetCanceled(CancellationToken token = {}) const {
        return completer_->State().TrySetCanceled(std::make_exception_ptr(OperationCanceled(std::move(token))));
    }

    bool operator==(const TaskCompletionSource& other) const { return completer_ == other.completer_; }

private:
    std::shared_ptr<Detail::Completer<T>> completer_;
};

}  // namespace Vantor
