#pragma once

#include "Runtime/Engine/Advertisement/AdvertisementUnit.h"

namespace Quorvik::Engine {

// The builders of ad units from type lists, with two chains: two interstitials in a row, and a
// rewarded ad that falls back to two interstitials.
class AdvertisementProposal {
public:
    using TypesInfo = AdvertisementConst::TypesInfo;

    class Banner {
    public:
        static AdvertisementUnitBanner Empty(const TypesInfo& types);
        static AdvertisementUnitBanner Unit(const TypesInfo& types);
    };
    class Inter {
    public:
        static AdvertisementUnitInter Empty(const TypesInfo& types);
        static AdvertisementUnitInter Empty(const TypesInfo& types, bool allow);
        static AdvertisementUnitInter Unit(const TypesInfo& types);
    };
    class InterExtraInter {
    public:
        static AdvertisementUnitInter Unit(const TypesInfo& typesDefault, const TypesInfo& typesExtra);
    };
    class Reward {
    public:
        static AdvertisementUnitReward Empty(const TypesInfo& types);
        static AdvertisementUnitReward Empty(const TypesInfo& types, bool allow);
        static AdvertisementUnitReward Unit(const TypesInfo& types);
    };
    class RewardExtraInters {
    public:
        static AdvertisementUnitReward Unit(const TypesInfo& typesReward, const TypesInfo& typesInterDefault,
                                            const TypesInfo& typesInterExtra);
    };
};

}  // namespace Quorvik::Engine
