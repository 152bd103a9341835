#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Engine/Helpers/Uri.h"
#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Engine {

// Waits until a web request is done, with guarded access to its outcome. A failed request
// never fails the wait: TryDownload tells.
class WaitForWeb : public Vantor::CustomYield {
public:
    // Sends a non-empty request with the HTTP continue handshake; keeps nothing for an empty one.
    explicit WaitForWeb(std::shared_ptr<Vantor::WebRequest> request);
    WaitForWeb(std::shared_ptr<Vantor::WebRequest> request, int32_t timeoutSec);
    // A GET request for the address.
    WaitForWeb(const std::string& request, int32_t timeoutSec);
    WaitForWeb(const Uri& uri, int32_t timeoutSec);
    ~WaitForWeb() override { Dispose(); }

    bool keepWaiting() override;
    bool TryRequest(std::shared_ptr<Vantor::WebRequest>& request) const;
    bool TryDownload(std::string& download) const;
    virtual void Dispose();

private:
    std::shared_ptr<Vantor::WebRequestAsyncOperation> operation;
};

}  // namespace Quorvik::Engine
