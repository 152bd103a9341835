#pragma once

#include <string>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The base of the six defeat popups; T is the concrete popup. Each names its analytics texts and
// its ad placements.
template <class T>
class GUIPopupDefeat : public GUIAbstractPopup<T> {
public:
    virtual bool RetryImmediately() const { return retryImmediately; }
    virtual void RetryImmediately(bool value) { retryImmediately = value; }

    virtual std::string AnalyticsDefeatReason() const = 0;
    virtual std::string AnalyticsSpendEvent() const = 0;
    virtual std::string PlacementInterstitial() const = 0;
    virtual std::string PlacementReward() const = 0;

private:
    bool retryImmediately = false;
};
