#pragma once

namespace Trevalo {

// The shop's verbs of `trevalo play` (`shop`, `buy ID`, `gift`, `convert ID`, `restore`) and the
// scripted fake platform store they buy from: every shipped product is listed at its authored
// price and a purchase completes after a few frames. Purchases run through the flow
// controller's profile layer to the grant, as the shop screens run them.
class PlayShop {
public:
    static constexpr int BuyFrames = 3;
    static void Register();
};

}  // namespace Trevalo
