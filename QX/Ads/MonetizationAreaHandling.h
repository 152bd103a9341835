#pragma once

#include <cstdint>

#include "QX/Ads/IMonetizationAreaHandling.h"

namespace QX::Ads {

// Counts enters and leaves. A leave without a matching enter is refused ("Check logic"):
// the counter never goes below 0, so no flow can start outside the area.
class MonetizationAreaHandling : public IMonetizationAreaHandling {
public:
    bool IsInArea() const override { return counter_ > 0; }
    void EnterArea() override;
    void LeaveArea() override;
    int32_t Counter() const { return counter_; }

private:
    int32_t counter_ = 0;
};

}  // namespace QX::Ads
