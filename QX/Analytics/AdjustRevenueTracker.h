#pragma once

#include "QX/Analytics/AdShowInfo.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Services/Adjust/AdjustFake.h"

namespace OndrelMobile::Analytics {

// Sends an ad's revenue to the attribution service.
class AdjustRevenueTracker : public Vantor::Asset {
public:
    void Track(const QX::Analytics::AdShowInfo& info);

protected:
    virtual void AddParameters(Vantor::AdjustFake::AdRevenue& revenue, const QX::Analytics::AdShowInfo& info);
};

}  // namespace OndrelMobile::Analytics
