/*
 * Sends the inherited button's click to the shop layer instead of the shop screen.
 */
#include "Assets/Scripts/GUI/GUIButtonRedirectShopLayer.h"

#include "Assets/Scripts/GUI/GUIProfileLayer.h"

void GUIButtonRedirectShopLayer::Redirect() {
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::TopbarCurrencyButton, ShopOpenTrigger::UserAction);
}
