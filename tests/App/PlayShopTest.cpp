#include "App/Trevalo/PlayShop.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// The shop verbs through whole `trevalo play 1 --data DIR` runs fed on stdin.
class PlayShopTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) { return PlayLevelOne(script); }
};

}  // namespace

TEST_F(PlayShopTest, ABuyCreditsTheBankOnceAndSurvivesARestart) {
    const std::string first = Run("shop\nbuy tv_coins_small\nbuy tv_unknown\nquit\n");
    EXPECT_NE(first.find("Store: the fake platform store"), std::string::npos) << first;
    EXPECT_NE(first.find("  tv_coins_small: 500 Coins, 0.99 USD, available\n"), std::string::npos) << first;
    EXPECT_NE(first.find("  tv_starter_offer: 2,000 Coins + 10 Tickets + 3 Hints + 3 Sirens, 4.99 USD, Starter, available\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("  tv_starter_offer_discounted: "), std::string::npos);
    EXPECT_NE(first.find("StarterDiscounted, not on sale\n"), std::string::npos) << first;
    EXPECT_NE(first.find("  CarSpeed: idle\n"), std::string::npos) << first;
    EXPECT_NE(first.find("Purchase tv_coins_small: granted 500 Coins\n"), std::string::npos) << first;
    // An unknown product is not on the shop: one line, nothing asked of the store.
    EXPECT_NE(first.find("Purchase tv_unknown: not on the shop\n"), std::string::npos) << first;
    // Over the level the buy opened the shop layer, which closes after its delay.
    EXPECT_NE(first.find("The shop layer closes 1.5 s after the purchase\n"), std::string::npos) << first;
    const int32_t coins = Coins();
    ASSERT_GE(coins, 500);

    // The next run finds the coins saved; a restore grants the consumable no second time.
    const std::string second = Run("shop\nrestore\nquit\n");
    EXPECT_NE(second.find("Restore: done, 0 restored\n"), std::string::npos) << second;
    EXPECT_EQ(Coins(), coins);

    // A purchase of a later run is a purchase of its own.
    const std::string third = Run("buy tv_coins_small\nquit\n");
    EXPECT_NE(third.find("Purchase tv_coins_small: granted 500 Coins\n"), std::string::npos) << third;
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(PlayShopTest, BundlesBoostsAndConversionsRunToTheGrant) {
    const std::string out = Run("buy tv_no_ads_offer\nbuy tv_no_ads_offer\nbuy tv_starter_offer\nconvert tickets_to_coins\n"
                                "buy tv_coins_small\nconvert coins_to_hints\nconvert nothing\ngift\nshop\nrestore\nquit\n");
    EXPECT_NE(out.find("Purchase tv_no_ads_offer: granted nothing\n"), std::string::npos) << out;
    // A bought bundle leaves the shop; the starter stays hidden until the garage opens.
    EXPECT_NE(out.find("Purchase tv_no_ads_offer: not on the shop\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Purchase tv_starter_offer: not on the shop\n"), std::string::npos) << out;
    // Short of tickets the conversion is refused; the coins of a pack pay another.
    EXPECT_NE(out.find("Conversion tickets_to_coins: needs 5 Tickets\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Conversion coins_to_hints: granted 1 Hints\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Unknown conversion <nothing>\n"), std::string::npos) << out;
    // The fake ad network's rewarded advertisement pays the gift; then it waits its cooldown.
    EXPECT_NE(out.find("Gift gift_coins: granted 50 Coins\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  gift_coins: 100 Coins, waits "), std::string::npos) << out;
    EXPECT_NE(out.find("NoAds, bought\n"), std::string::npos) << out;
    // The non-consumable comes back on restore: marked again, paid no second time.
    EXPECT_NE(out.find("Restore: done, 1 restored\n"), std::string::npos) << out;
}

// On the lobby's shop tab a claimed gift shows its cooldown as a span, the timer's icon not a
// word of it.
TEST_F(PlayShopTest, AClaimedGiftOnTheShopTabShowsItsCooldownAsASpan) {
    const std::string out = Run("0 1\n2 1\npress ButtonNext\nwait 3\ntab shop\ngift\nwait 2\nquit\n");
    std::size_t at = After(out, "  gift gift_coins  50 Coins  ready  Claim ready\n", 0);
    at = After(out, "Gift gift_coins: granted 50 Coins\n", at);
    at = After(out, "  gift gift_coins  100 Coins  in ", at);
    const std::string line = LineFrom(out, at);
    EXPECT_TRUE(std::regex_match(line, std::regex(std::string("  gift gift_coins  100 Coins  in ") + Span + "  Claim refused")))
        << line;
}

// A gift whose ad is dismissed grants nothing: the verb answers as the ad's flow ends, not at
// play's wall-clock guard, and the bank stays as it was.
TEST_F(PlayShopTest, AGiftWhoseAdIsNotWatchedAnswersNotGrantedAtOnce) {
    const std::string script = "0 1\n2 1\npress ButtonNext\nwait 3\nads script rew_main dismiss\nads script rew_reserve dismiss\n"
                               "ads script rew_postbid dismiss\nwait 5\ntab shop\nshop\ngift\nshop\nquit\n";
    const std::string out = Run(script);
    std::size_t at = After(out, "Bank: ", 0);
    const std::string bank = LineFrom(out, at);
    at = After(out, "Alert: Watch the whole video to get the reward\n", at);
    at = After(out, "Gift gift_coins: not granted\n", at);
    EXPECT_EQ(out.find("no answer"), std::string::npos) << out;
    at = After(out, "Bank: ", at);
    EXPECT_EQ(LineFrom(out, at), bank) << out;
    After(out, "  gift_coins: 50 Coins, ready\n", at);
}

}  // namespace Trevalo
