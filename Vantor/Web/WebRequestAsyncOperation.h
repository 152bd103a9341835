#pragma once

#include <functional>
#include <memory>

namespace Vantor {

class WebRequest;

// The sending of a web request, polled per frame. Main thread only.
class WebRequestAsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    bool isDone() const;
    float progress() const;
    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }
    // Runs on the main thread when the request is done (at once when it already is).
    void completed(std::function<void(WebRequestAsyncOperation&)> callback);

private:
    friend class WebRequest;
    void Finish();

    std::shared_ptr<WebRequest> request_;
    std::function<void(WebRequestAsyncOperation&)> completed_;
};

}  // namespace Vantor
