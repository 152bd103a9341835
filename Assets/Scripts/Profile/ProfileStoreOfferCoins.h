#pragma once

#include "Assets/Scripts/Profile/ProfileStoreOffer.h"

// A coin offer.
class ProfileStoreOfferCoins : public ProfileStoreOffer {
public:
    using ProfileStoreOffer::ProfileStoreOffer;
};
