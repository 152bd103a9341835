#pragma once

#include "Assets/Scripts/Profile/ProfileStoreOffer.h"

// A ticket offer.
class ProfileStoreOfferTickets : public ProfileStoreOffer {
public:
    using ProfileStoreOffer::ProfileStoreOffer;
};
