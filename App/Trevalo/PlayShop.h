#pragma once

#include <ostream>

class GUIShopOfferItem;

namespace Trevalo {

// The shop's verbs of `trevalo play` (`shop`, `shop snap KEY`, `buy ID`, `gift`, `convert ID`, `restore`) and the
// scripted fake platform store they buy from: every shipped product is listed at its authored
// price and a purchase completes after a few frames. Purchases run through the flow
// controller's profile layer to the grant: `buy`, `gift` and `convert` press the items of the open shop;
// `buy` presses the open defeat popup's own offer first.
class PlayShop {
public:
    static constexpr int BuyFrames = 3;
    static void Register();
    // The open shop layer, then the shop tab when it is the screen: each item as the player sees
    // it (contents, price, price before the discount, boost time, Buy ready or refused).
    static void Draw(std::ostream& out);
    // One item's line as the shop draws it: id, contents, price, Buy ready or refused.
    static void DrawOffer(const GUIShopOfferItem& item, std::ostream& out);
};

}  // namespace Trevalo
