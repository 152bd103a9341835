#pragma once

#include "QX/Ads/IMonetizationAreaHandling.h"

namespace QX::Ads {

// Holds the area from creation to its end: enters when made, leaves once when destroyed.
class MonetizationScope {
public:
    explicit MonetizationScope(IMonetizationAreaHandling& handler) : handler_(&handler) { handler_->EnterArea(); }
    MonetizationScope(MonetizationScope&& other) noexcept : handler_(other.handler_) { other.handler_ = nullptr; }
    MonetizationScope(const MonetizationScope&) = delete;
    MonetizationScope& operator=(const MonetizationScope&) = delete;
    MonetizationScope& operator=(MonetizationScope&&) = delete;
    ~MonetizationScope() { Dispose(); }
    void Dispose() {
        if (handler_) handler_->LeaveArea();
        handler_ = nullptr;
    }

private:
    IMonetizationAreaHandling* handler_;
};

}  // namespace QX::Ads
