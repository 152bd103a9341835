#pragma once

#include <memory>
#include <string>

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
        if (exchange->url.rfind(Loopback, 0) == 0) curl->Start(std::move(exchange));
        else fake->Start(std::move(exchange));
    }

    std::shared_ptr<Vantor::FakeWebTransport> fake = std::make_shared<Vantor::FakeWebTransport>();
    std::shared_ptr<Vantor::CurlWebTransport> curl = std::make_shared<Vantor::CurlWebTransport>();
};

}  // namespace Trevalo
