#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Vantor/Web/WebTransport.h"

namespace Vantor {

// The real transport: one worker thread drives every transfer through a curl multi handle.
// http, https and file addresses only; redirects (http and https only) up to the request's
// limit; certificates and host names are verified. Each exchange counts as work on another
// thread until its answer is queued, so one naming no time-out gets WebExchange::HeldTimeoutSeconds.
class CurlWebTransport : public WebTransport {
public:
    CurlWebTransport();
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    void Start(std::shared_ptr<WebExchange> exchange) override;

private:
    void Run();

    std::mutex lock_;
    std::deque<std::shared_ptr<WebExchange>> incoming_;
    bool stop_ = false;
    void* multi_ = nullptr;  // CURLM*
    std::thread worker_;
};

}  // namespace Vantor
