/*
 * Drives a ProfileGarage filled from sheet text and checks which vehicles are listed, ready,
 * openable, equipped and saved. Import replaces the rows of the shared GarageSettings asset, then
 * Build makes a garage and joins it to statistics, bank and seasons under one root user. The order
 * matters: a test imports first, builds second, and only then changes the bank, the statistics or
 * the season in place to move a vehicle's condition. Vehicle looks in the current garage, so its
 * pointers have to be fetched again after a test builds another one.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/Flow/LocalisationSettings.h"

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;

namespace {

// Cell texts of the garage sheet, one row per line; a condition that is not read is written "-".
const char* const Rows =
    "WhiteSedan,None,-,None,0,vehicle_white_sedan\n"
    "RedSedan,Progress,12,Coins,50,vehicle_red_sedan\n"
    "InappWagon,Bundle,Luxury,None,0,vehicle_inapp_wagon\n"
    "InappRoys,Bundle,LuxuryDiscounted,None,0,vehicle_inapp_roys\n"
    "InappSportCar,Bundle,Gold,None,0,vehicle_inapp_sport_car\n"
    "\xD0\xA1ountryCar,None,-,None,0,vehicle_country_car\n"
    "ChristmasCar,Season,christmas,None,0,vehicle_christmas_car\n"
    "SnowCat,Monthly,2026|12,None,0,vehicle_snow_cat\n"
    "JeepCar,HardmodeBasic,-,None,0,vehicle_jeep_car\n"
    "RoadsterCar,DailyBonus,-,None,0,vehicle_roadster_car\n"
    "RaceCarBronze,Leaderboard,-,None,0,vehicle_race_car_bronze\n";

// A season the tests can win.
class TestSeason : public ProfileSeason {
public:
    // Both answers come from plain public flags, so a test can flip them between two queries of
    // the same garage.
    bool IsAvailable() const override { return available; }
    bool IsWin() const override { return win; }
    bool available = true;
    bool win = false;
};
// Holds at most one season. The pointer starts null, which is how a test gets a profile whose
// season conditions find nothing.
class Seasons : public ProfileSeasons {
public:
    // Writes found on a miss too: with "christmas" held, asking for another identifier sets it to
    // null and returns false, so a stale pointer never survives the call.
    bool TrySeason(const std::string& identifier, ProfileSeason*& found) const override {
        found = season && season->identifier == identifier ? season.get() : nullptr;
        return found != nullptr;
    }
    // Hands out the held season whatever its available and win flags say; judging them is left to
    // the caller.
    bool Season(ProfileSeason*& found) const override {
        found = season.get();
        return found != nullptr;
    }
    std::shared_ptr<TestSeason> season;
};

// Members are built in declaration order and destroyed in reverse, and the fixture leans on that:
// the scene stands before the sections, errors before the New calls that take it, and root comes
// last so that it goes away first.
class ProfileGarageTest : public ::testing::Test {
protected:
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
    StackLog errors;
    std::shared_ptr<ProfileStatistics> statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 1);
    std::shared_ptr<ProfileBank> bank = ProfileBank::New(errors, nullptr);
    std::shared_ptr<Seasons> seasons = std::make_shared<Seasons>();
    // Null until Build or the test itself assigns it, so Vehicle and Collection may not be called
    // earlier.
    std::shared_ptr<ProfileGarage> garage;
    ProfileUser<void> root;

    // The rows go between the opening marks and the closing GARAGE line with nothing added, so the
    // text must end in a line break or its last row would run into the closing mark. Cells split
    // at commas, which is why a month is written "2026|12" and stays one cell.
    static void Import(const std::string& rows) {
        GameTests::GameScene::Asset<GarageSettings>()->ImportSheet(*SheetTable::New(
            "Garage", 11, std::nullopt,
            TableArray::New("GARAGE\nVEHICLES\n" + rows + "GARAGE\n", TableType::Separator::Comma,
                            TableType::Warp::Line, TableType::Version::PlusMinus)));
    }
    // Null data stands for a new profile, a record for a saved one. A second call replaces the
    // garage but joins the same statistics, bank and seasons again, so whatever a test did to
    // those carries over.
    void Build(const std::shared_ptr<DataGarage>& data = nullptr) {
        garage = ProfileGarage::New(errors, data);
        root.Init(errors, "u", "n", "1.0.0", 1700000000, "", {statistics, bank, seasons, garage});
    }
    // A miss is reported but does not stop the test, because the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    ProfileGarageVehicle* Vehicle(VehicleType type) const {
        ProfileGarageVehicle* vehicle = nullptr;
        EXPECT_TRUE(garage->TryGetVehicle(type, vehicle)) << EnumUtils::Name(type);
        return vehicle;
    }
    // Sets the balance instead of adding to it: Coins(50) followed by Coins(49) leaves 49, which
    // the price test depends on.
    void Coins(int32_t amount) { bank->Set(CurrencyValue::Type("Coins"), MoneyValue::New(MoneyType::Coins, amount)); }
    // Reads through ToData, so the tests compare the names that would be saved and not the live
    // state.
    std::vector<std::string> Collection() const { return garage->ToData()->collection; }
};

TEST_F(ProfileGarageTest, SheetRowsParseWholeAndTheRemoteConfigIsKept) {
    // A row without all six cells fails, and the settings layer keeps the authored rows.
    GarageSettings::Vehicle broken;
    EXPECT_FALSE(broken.TryParse({"PinkSedan", "Progress", "3", "Coins"}, "", 0));
    // Six cells are not enough: the condition must be a known name too.
    EXPECT_FALSE(broken.TryParse({"BlueSedan", "Sometimes", "3", "Coins", "5", "x"}, "", 0));
    // The Latin spelling is refused here, while the sheet row that starts with the Cyrillic letter
    // parses.
    EXPECT_FALSE(broken.TryParse({"CountryCar", "None", "-", "None", "0", "x"}, "", 0));
    Import(std::string(Rows) + "PinkSedan,Progress,3,Coins\n");
    // Eleven good rows and one short row were offered, and none got in: the two rows counted are
    // those that stood before the import.
    ASSERT_EQ(GarageSettings::RuntimeVehicles().size(), 2u);
    Import(Rows);
    const auto& rows = GarageSettings::RuntimeVehicles();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[1].type, VehicleType::RedSedan);
    EXPECT_EQ(rows[1].conditionType, AccessCondition::Progress);
    // A price of 50 Coins gives one cost entry, while None with 0 gives an empty cost and not an
    // entry of zero.
    EXPECT_EQ(rows[1].CostOpen().Count(), 1);
    EXPECT_TRUE(rows[0].CostOpen().IsEmpty());
    EXPECT_EQ(rows[5].type, VehicleType::СountryCar);

    VehicleType monthly{};
    EXPECT_TRUE(GarageSettings::VehicleMonthly("2026|12", monthly));
    EXPECT_EQ(monthly, VehicleType::SnowCat);
    // A miss overwrites the out value as well: monthly held SnowCat and now holds YellowSedan, so
    // only the returned bool tells a real match from the fallback.
    EXPECT_FALSE(GarageSettings::VehicleMonthly("2025|01", monthly));
    EXPECT_EQ(monthly, VehicleType::YellowSedan);
    EXPECT_EQ(GarageSettings::DateMonthlyVehicle(VehicleType::SnowCat), std::make_pair(2026, 12));
    // A condition that is no month gives the pair (0, 0) instead of an error.
    EXPECT_EQ(GarageSettings::DateMonthlyVehicle(VehicleType::RedSedan), std::make_pair(0, 0));
    EXPECT_EQ(GarageSettings::RemoteVehicle(VehicleType::Lego), VehicleType::Lego);

    GameTests::GameScene::Asset<GarageSettings>()->ImportBundle(
        GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{{"vehicle_config", R"({"color":"red"})"}}));
    EXPECT_EQ(GarageSettings::RuntimeConfig().color, "red");
}

// Settings that list WhiteSedan once give a new profile exactly that vehicle, open and equipped.
TEST_F(ProfileGarageTest, NewProfileHasOnlyTheDefaultVehicle) {
    Import(Rows);
    Build();
    // Each sheet row becomes a vehicle, even those whose season or month does not exist. Being
    // listed in the garage is a separate question, asked by AvailableInGarage.
    ASSERT_EQ(garage->Vehicles().size(), 11u);
    EXPECT_EQ(garage->MeasureOwnedVehicles(), 1);
    EXPECT_EQ(garage->UserEquippedAmount(), 1);
    // The limit matches the eleven rows, not the single owned vehicle.
    EXPECT_EQ(garage->UserMaxEquippedAmount(), 11);
    EXPECT_TRUE(Vehicle(VehicleType::WhiteSedan)->IsEquipped());
    EXPECT_EQ(Collection(), std::vector<std::string>{"WhiteSedan"});
    ASSERT_EQ(garage->UserCollection().size(), 1u);
    EXPECT_EQ(garage->UserCollection()[0]->Type(), VehicleType::WhiteSedan);
}

// Saved records are matched by exact member name: the Cyrillic spelling restores the vehicle,
// the Latin one is no vehicle of this garage; a saved list without WhiteSedan leaves it closed.
TEST_F(ProfileGarageTest, SavedRecordsRestoreByExactName) {
    Import(Rows);
    // The bytes D0 A1 are the UTF-8 form of the Cyrillic letter that looks like a Latin C. Writing
    // them as escapes keeps the two names apart for the reader.
    const std::string cyrillic = "\xD0\xA1ountryCar";
    for (const std::string& name : {cyrillic, std::string("CountryCar")}) {
        SCOPED_TRACE(name);
        // The collection also carries "5" and "WhiteSedan, RedSedan". Neither is the exact name of
        // one vehicle, so both must drop out and not be read as a number or a list of members.
        Build(std::make_shared<DataGarage>(
            DataList<DataGarageVehicle>{std::make_shared<DataGarageVehicle>(name, true, true)},
            std::vector<std::string>{name, "5", "WhiteSedan, RedSedan"}));
        const bool restored = name == cyrillic;
        EXPECT_EQ(Vehicle(VehicleType::СountryCar)->IsOpen(), restored);
        EXPECT_EQ(Vehicle(VehicleType::СountryCar)->IsEquipped(), restored);
        EXPECT_FALSE(Vehicle(VehicleType::WhiteSedan)->IsOpen());
        EXPECT_EQ(Collection(), restored ? std::vector<std::string>{cyrillic} : std::vector<std::string>{});
        // Saving writes a record for each of the eleven rows, closed ones included, and the name
        // at index 5 is the Cyrillic one even when the loaded record had the Latin spelling.
        const auto saved = garage->ToData();
        ASSERT_EQ(saved->vehicles.size(), 11u);
        EXPECT_EQ(saved->vehicles[5]->type, cyrillic);
    }
}

TEST_F(ProfileGarageTest, TheLastEquippedVehicleStays) {
    Import(Rows);
    Build();
    int32_t changes = 0;
    // The event belongs to the class and not to one garage, hence the check of the sender. The
    // handler captures locals by reference, so it must be removed before they go out of scope.
    const auto handle = ProfileGarage::OnEquipChange.Add([&](ProfileGarage* from, ProfileGarageVehicle*) {
        EXPECT_EQ(from, garage.get());
        ++changes;
    });
    ProfileGarageVehicle* white = Vehicle(VehicleType::WhiteSedan);
    ProfileGarageVehicle* country = Vehicle(VehicleType::СountryCar);
    // White is the only equipped vehicle, so both the question and the action refuse and its mark
    // stays.
    EXPECT_FALSE(garage->CanUnequipVehicle(white));
    EXPECT_FALSE(garage->UnequipVehicle(white));
    EXPECT_TRUE(white->IsEquipped());
    // A closed vehicle takes no mark.
    EXPECT_FALSE(garage->CanEquipVehicle(country));
    EXPECT_FALSE(garage->EquipVehicle(country));
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(garage->OpenVehicle(country));
    EXPECT_FALSE(country->IsEquipped());  // opening does not equip
    EXPECT_TRUE(garage->CanEquipVehicle(country));
    EXPECT_TRUE(garage->EquipVehicle(country));
    EXPECT_TRUE(garage->UnequipVehicle(white));
    EXPECT_FALSE(white->IsEquipped());
    // One change for equipping country and one for unequipping white; the refused calls before
    // them added none.
    EXPECT_EQ(changes, 2);
    // Country has become the last equipped vehicle, so the rule that held white now holds it.
    EXPECT_FALSE(garage->UnequipVehicle(country));
    // An open vehicle still answers yes here although it is already equipped.
    EXPECT_TRUE(country->CanGarageEquip());

    // A vehicle of another garage changes nothing here.
    auto other = ProfileGarage::New(errors, nullptr);
    // Its type also exists in the garage under test, yet that garage refuses the pointer in both
    // calls.
    ProfileGarageVehicle* stranger = nullptr;
    ASSERT_TRUE(other->TryGetVehicle(VehicleType::WhiteSedan, stranger));
    EXPECT_FALSE(garage->EquipVehicle(stranger));
    EXPECT_FALSE(garage->OpenVehicle(stranger));
    ProfileGarage::OnEquipChange.Remove(handle);
}

TEST_F(ProfileGarageTest, OpeningTwiceCountsOnce) {
    Import(Rows);
    Build();
    int32_t opened = 0;
    const auto handle = ProfileGarage::OnOpenVehicle.Add([&](ProfileGarage*, ProfileGarageVehicle*) { ++opened; });
    ProfileGarageVehicle* red = Vehicle(VehicleType::RedSedan);
    // Opens without any level or coins having been set, although the row asks for level 12 and 50
    // Coins. OpenVehicle does not test the condition or the price; a caller has to ask
    // CanOpenVehicle first.
    EXPECT_TRUE(garage->OpenVehicle(red));
    EXPECT_FALSE(garage->OpenVehicle(red));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Collection(), (std::vector<std::string>{"WhiteSedan", "RedSedan"}));
    EXPECT_EQ(garage->MeasureOwnedVehicles(), 2);
    ProfileGarage::OnOpenVehicle.Remove(handle);
}

// "12" is ready at level 13, not 12, and openable only when the coins cover its price.
TEST_F(ProfileGarageTest, ALevelVehicleWaitsForItsLevelAndItsPrice) {
    Import(Rows);
    Build();
    ProfileGarageVehicle* red = Vehicle(VehicleType::RedSedan);
    EXPECT_TRUE(red->AvailableGarageBuy());
    EXPECT_EQ(red->CostOpen().Count(), 1);
    // The coins match the price exactly before the level is touched, so the level alone is what
    // blocks the first two checks.
    Coins(50);
    statistics->LevelsProgression(12);
    EXPECT_FALSE(garage->AvailableOpenVehicle(red));
    EXPECT_FALSE(garage->CanOpenVehicle(red));
    statistics->LevelsProgression(13);
    EXPECT_TRUE(garage->AvailableOpenVehicle(red));
    EXPECT_TRUE(garage->CanOpenVehicle(red));
    // One coin short of 50: the vehicle stays ready, since readiness looks at the level alone, but
    // it can no longer be opened.
    Coins(49);
    EXPECT_TRUE(red->AvailableGarageOpen());
    EXPECT_FALSE(red->CanGarageOpen());
    EXPECT_FALSE(red->GarageAvailableRequirementRedirect());
}

// A bundle vehicle opens after its type or its discounted twin; a discounted value does not
// open after the full-price type; a value that names no bundle never opens.
TEST_F(ProfileGarageTest, BundleVehiclesFollowTheBoughtMarks) {
    Import(Rows);
    Build();
    ProfileGarageVehicle* luxury = Vehicle(VehicleType::InappWagon);
    ProfileGarageVehicle* discounted = Vehicle(VehicleType::InappRoys);
    ProfileGarageVehicle* unknown = Vehicle(VehicleType::InappSportCar);
    // With no price on the row, the refusal below can only come from the missing purchase mark.
    EXPECT_TRUE(luxury->CostOpen().IsEmpty());
    EXPECT_FALSE(garage->CanOpenVehicle(luxury));
    // The redirect is offered while the bundle is not bought, and ends as soon as the vehicle can
    // be opened.
    EXPECT_TRUE(garage->GarageVehicleAvailableRedirect(luxury));

    statistics->UpdateBundle(BundleType::LuxuryDiscounted, true);
    EXPECT_TRUE(garage->CanOpenVehicle(luxury));
    EXPECT_FALSE(garage->GarageVehicleAvailableRedirect(luxury));
    EXPECT_TRUE(garage->CanOpenVehicle(discounted));

    // The marks are swapped and not added up, so that each bundle is tested alone: Luxury opens
    // the wagon but not the discounted vehicle.
    statistics->UpdateBundle(BundleType::LuxuryDiscounted, false);
    statistics->UpdateBundle(BundleType::Luxury, true);
    EXPECT_TRUE(garage->CanOpenVehicle(luxury));
    EXPECT_FALSE(garage->CanOpenVehicle(discounted));

    // None is marked as bought on purpose. If the unreadable value "Gold" fell back to None, the
    // vehicle would open here.
    for (BundleType type : {BundleType::None, BundleType::VIP, BundleType::Starter}) statistics->UpdateBundle(type, true);
    EXPECT_TRUE(garage->AvailableOpenVehicle(unknown));
    EXPECT_FALSE(garage->CanOpenVehicle(unknown));
}

// Only None and Progress fall to the price test: a condition the profile cannot test is not met.
TEST_F(ProfileGarageTest, ConditionsThatCannotBeTestedDoNotOpen) {
    Import(Rows);
    Build();
    // The four answers are separate: listed is whether the garage shows the vehicle, ready whether
    // it may be offered, open whether it can be opened now, and redirect whether the player can be
    // sent to where it is earned. JeepCar is ready and still not open.
    struct Case {
        VehicleType type;
        bool listed, ready, open, redirect;
    } const cases[] = {
        {VehicleType::СountryCar, true, true, true, false},
        {VehicleType::ChristmasCar, false, false, false, false},  // no such season
        {VehicleType::SnowCat, true, true, false, false},         // no such month, a month pair
        {VehicleType::JeepCar, true, true, false, true},
        {VehicleType::RoadsterCar, true, true, false, false},
        {VehicleType::RaceCarBronze, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtils::Name(c.type));
        const ProfileGarageVehicle* vehicle = Vehicle(c.type);
        EXPECT_EQ(vehicle->AvailableInGarage(), c.listed);
        EXPECT_EQ(vehicle->AvailableGarageOpen(), c.ready);
        EXPECT_EQ(vehicle->CanGarageOpen(), c.open);
        EXPECT_EQ(vehicle->GarageAvailableRequirementRedirect(), c.redirect);
        EXPECT_FALSE(vehicle->AvailableGarageBuy());
    }
    // Without a bank nothing opens; a vehicle outside a garage answers no.
    garage = ProfileGarage::New(errors, nullptr);
    // CountryCar has no condition and no price and could be opened in the table above; leaving the
    // bank out of the root is enough to refuse it.
    root.Init(errors, "u", "n", "1.0.0", 1700000000, "", {statistics, garage});
    EXPECT_FALSE(Vehicle(VehicleType::СountryCar)->CanGarageOpen());
    // Built straight from a settings row and marked open and equipped, but owned by no garage, so
    // these marks count for nothing.
    const auto loose = ProfileGarageVehicle::New(GarageSettings::RuntimeVehicles()[0], true, true);
    EXPECT_FALSE(loose->AvailableInGarage());
    EXPECT_EQ(loose->GarageVehiclesEquipped(), 0);
}

TEST_F(ProfileGarageTest, ASeasonVehicleOpensWhenItsSeasonIsWon) {
    Import(Rows);
    Build();
    // The season arrives after Build, and its flags change later still, so the garage has to ask
    // for it at each query and may not keep an earlier answer.
    seasons->season = std::make_shared<TestSeason>();
    // Must equal the condition cell of the ChristmasCar row, because TrySeason compares the two
    // strings.
    seasons->season->identifier = "christmas";
    seasons->season->open = true;
    ProfileGarageVehicle* christmas = Vehicle(VehicleType::ChristmasCar);
    ProfileGarageVehicle* found = nullptr;
    EXPECT_TRUE(garage->SeasonVehicle("christmas", found));
    EXPECT_EQ(found, christmas);
    EXPECT_TRUE(garage->IsVehicleAvailable(christmas));
    EXPECT_FALSE(garage->CanOpenVehicle(christmas));
    EXPECT_TRUE(garage->GarageVehicleAvailableRedirect(christmas));
    seasons->season->win = true;
    EXPECT_TRUE(garage->CanOpenVehicle(christmas));
    // The win flag is still set, yet a season that is no longer available takes the vehicle off
    // the list and ends its redirect.
    seasons->season->available = false;
    EXPECT_FALSE(garage->IsVehicleAvailable(christmas));
    EXPECT_FALSE(garage->GarageVehicleAvailableRedirect(christmas));
}

TEST_F(ProfileGarageTest, ConditionTexts) {
    Import(Rows);
    Build();
    std::pair<int32_t, int32_t> date;
    EXPECT_TRUE(Vehicle(VehicleType::SnowCat)->ConditionDate(date));
    EXPECT_EQ(date, std::make_pair(2026, 12));
    // The condition "12" is a level and not a pair, so it gives no date.
    EXPECT_FALSE(Vehicle(VehicleType::RedSedan)->ConditionDate(date));
    ProfileGarageVehicle* monthly = nullptr;
    EXPECT_TRUE(garage->MonthlyVehicle("2026|12", monthly));
    EXPECT_EQ(monthly->Type(), VehicleType::SnowCat);
    EXPECT_EQ(Vehicle(VehicleType::WhiteSedan)->FormatRequirements(), "");
    EXPECT_EQ(Vehicle(VehicleType::RaceCarBronze)->FormatRequirements(), "");  // a car of no league
    EXPECT_EQ(Vehicle(VehicleType::SnowCat)->FormatRequirements(), LocalisationSettings::RequirementVehicleMonthly());
    // A closed vehicle not yet to be opened shows the locked name.
    EXPECT_EQ(Vehicle(VehicleType::SnowCat)->FormatName(), LocalisationSettings::NameVehicleLocked());
}

}  // namespace

namespace {

// The month's vehicle: listed and redirecting while its month runs, openable once every item of
// the track is done, no longer listed once the month is archived unopened.
TEST_F(ProfileGarageTest, AMonthlyVehicleFollowsItsMonth) {
    Import(Rows);
    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\n2026|12,30,Calendar,1,3\n",
                               "MONTH-REWARDS\ngift,2,Coins,5\nvehicle,3,Vehicle,1\n");
    GameTests::Monthly::Levels(3);
    // Build is not used here, since the root must also hold the monthly section for the garage to
    // find the running month.
    garage = ProfileGarage::New(errors, nullptr);
    auto monthly = ProfileMonthly::New(errors, nullptr);
    root.Init(errors, "u", "n", "1.0.0", 1700000000, "", {statistics, bank, seasons, garage, monthly});
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    const ProfileGarageVehicle* snow = Vehicle(VehicleType::SnowCat);
    struct Step {
        int32_t passed;
        bool listed, ready, open, redirect;
    };
    // The steps share one month and build on each other: the first checks it untouched, the second
    // after levels 1 to 3 have been won.
    for (const Step& s : {Step{0, true, true, false, true}, Step{3, true, true, true, false}}) {
        SCOPED_TRACE(s.passed);
        for (int32_t n = 1; n <= s.passed; ++n) {
            monthly->VictoryLevel(n);
            // Winning a level may lead to a reward that has to be claimed before the track counts
            // as done. The cast gives null for any other item, which is then skipped.
            if (auto* reward = dynamic_cast<ProfileMonthly::Reward*>(monthly->CurrentMonthProgressItem())) reward->ClaimReward();
        }
        EXPECT_EQ(snow->AvailableInGarage(), s.listed);
        EXPECT_EQ(snow->AvailableGarageOpen(), s.ready);
        EXPECT_EQ(snow->CanGarageOpen(), s.open);
        EXPECT_EQ(snow->GarageAvailableRequirementRedirect(), s.redirect);
    }
    ASSERT_TRUE(monthly->IsCurrentProgressCompleted());
    ASSERT_TRUE(monthly->TryArchiveCurrentMonth());
    EXPECT_FALSE(snow->AvailableInGarage());
    // The track was completed, but the vehicle was never opened, and archiving the month takes
    // that chance away.
    EXPECT_FALSE(snow->CanGarageOpen());
}

}  // namespace
