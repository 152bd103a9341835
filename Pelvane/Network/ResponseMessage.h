#pragma once

#include <cstdint>
#include <optional>

#include "Pelvane/Network/StatusCode.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Pelvane::Network {

// The outcome of one call: a typed success body, a typed error body, or a failure status.
template <class TSuccessData, class TErrorData>
struct ResponseMessage {
    Network::StatusCode StatusCode = Network::StatusCode::Failed;
    int32_t HttpStatusCode = 0;
    std::optional<TSuccessData> Data;
    std::optional<TErrorData> ErrorData;
    Quorvik::Engine::DateTime RequestStartTime{};

    // Only HTTP 200, completed, with a body.
    bool IsSuccessful() const {
        return HttpStatusCode == 200 && StatusCode == Network::StatusCode::Completed && Data.has_value();
    }
};

}  // namespace Pelvane::Network
