#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Engine {

// Waits for the read of a streaming asset sent as a web request; done at once without one.
class WaitForStream : public Vantor::CustomYield {
public:
    // A streaming asset is a local file on a desktop and a web address elsewhere.
    static const Vantor::WebRequest::Schemes& StreamSchemes();

    WaitForStream(std::shared_ptr<Vantor::WebRequestAsyncOperation> operation, std::string uri);
    // Sends the request, allowed the stream schemes.
    explicit WaitForStream(std::shared_ptr<Vantor::WebRequest> request);
    // A GET of the streaming asset at `path` (relative to the streaming folder), sent at once.
    explicit WaitForStream(const std::string& path);
    ~WaitForStream() override { Dispose(); }

    bool keepWaiting() override { return operation && !operation->isDone(); }
    std::shared_ptr<Vantor::WebRequest> Request() const { return operation ? operation->webRequest() : nullptr; }
    // The downloaded bytes as text; absent without a request.
    std::optional<std::string> Download() const;
    const std::string& Uri() const { return uri; }
    // Gives the read up: a request still running is aborted, so nothing keeps it alive.
    virtual void Dispose() {
        if (operation && !operation->isDone() && operation->webRequest()) operation->webRequest()->Abort();
        operation.reset();
    }

private:
    std::shared_ptr<Vantor::WebRequestAsyncOperation> operation;
    std::string uri;
};

}  // namespace Quorvik::Engine
