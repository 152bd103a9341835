#pragma once

#include <exception>

#include "Vantor/Async/CancellationToken.h"

namespace Vantor {

// Thrown to an awaiter of a cancelled task, by reading a cancelled task's result and by
// CancellationToken::ThrowIfCancellationRequested. A task coroutine that lets it escape ends
// cancelled rather than faulted.
class OperationCanceled : public std::exception {
public:
    OperationCanceled() = default;
    explicit OperationCanceled(CancellationToken token) : token_(std::move(token)) {}
    const char* what() const noexcept override;
    const CancellationToken& Token() const { return token_; }

private:
    CancellationToken token_;
};

}  // namespace Vantor
