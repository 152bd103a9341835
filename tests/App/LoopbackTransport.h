#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"

namespace Trevalo {

// A play run that stays offline but for 127.0.0.1: those requests go out through libcurl to
// servers of the test or of the program, every other one to the fake.
class LoopbackTransport : public Vantor::WebTransport {
public:
    static constexpr const char* Loopback = "http://127.0.0.1:";

    void Start(std::shared_ptr<Vantor::WebExchange> exchange) override {
        if (exchange->url.rfind(Loopback, 0) != 0) return fake->Start(std::move(exchange));
        {
            std::lock_guard guard(lock);
            sent.push_back(exchange->url);
        }
        curl->Start(std::move(exchange));
    }
    // The URLs that went out to 127.0.0.1, in the order sent.
    std::vector<std::string> Sent() const {
        std::lock_guard guard(lock);
        return sent;
    }

    std::shared_ptr<Vantor::FakeWebTransport> fake = std::make_shared<Vantor::FakeWebTransport>();
    std::shared_ptr<Vantor::CurlWebTransport> curl = std::make_shared<Vantor::CurlWebTransport>();

private:
    mutable std::mutex lock;
    std::vector<std::string> sent;
};

}  // namespace Trevalo
