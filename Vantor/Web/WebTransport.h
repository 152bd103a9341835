#pragma once

#include <memory>

#include "Vantor/Web/WebExchange.h"

namespace Vantor {

// Carries exchanges to their servers. One transport is in use for the whole process:
// libcurl by default, a fake in tests.
class WebTransport {
public:
    virtual ~WebTransport() = default;
    // Starts sending; the transport completes the exchange exactly once unless it is destroyed first.
    virtual void Start(std::shared_ptr<WebExchange> exchange) = 0;

    static void Set(std::shared_ptr<WebTransport> transport);  // null: back to libcurl
    static std::shared_ptr<WebTransport> Current();
};

}  // namespace Vantor
