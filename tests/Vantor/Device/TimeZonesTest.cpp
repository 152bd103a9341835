/*
 * Builds a small zone folder and checks how a zone name is mapped to a listed zone with the same
 * rules. The zone files hold short placeholder texts, so equal content counts as equal rules, and
 * two tab files list the candidates. A last test asks the same of the system's own zone data.
 */
#include "Vantor/Device/TimeZones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TimeZonesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("trevalo_zones_" + std::to_string(::getpid()));
        // Removes what an aborted run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "Area");
        Write("Area/First", "rules-a");
        Write("Area/Second", "rules-a");
        Write("Area/Other", "rules-b");
        Write("Alias", "rules-a");
        Write("Lonely", "rules-c");
        // Columns are separated by tabs and the zone name is the third. For "Alias", Area/Other is
        // passed over because its content differs, and Area/Second is the first listed match,
        // ahead of Area/First in the other file.
        Write("zone1970.tab", "# comment\nXX\t+0000+00000\tArea/Other\nXX,YY\t+0000+00000\tArea/Second\n");
        Write("zone.tab", "XX\t+0000+00000\tArea/First\n");
        Vantor::TimeZones::SetFolder(dir.string());
    }
    void TearDown() override {
        // The folder setting is process-wide, so it is taken back before the directory disappears;
        // the system test would otherwise look in a deleted folder.
        Vantor::TimeZones::SetFolder("");
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
    fs::path dir;
};

TEST_F(TimeZonesTest, TheFirstListedZoneWithTheSameRulesStandsIn) {
    const struct {
        const char* zone;
        const char* same;
    } cases[] = {
        {"Alias", "Area/Second"},   // zone1970.tab comes before zone.tab
        {"Area/First", "Area/Second"},
        {"Lonely", "Lonely"},       // no listed zone has its rules
        {"Missing", "Missing"},     // no rules to compare
        {"../Alias", "../Alias"},   // never outside the folder
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Vantor::TimeZones::SameRules(c.zone), c.same) << c.zone;
}

TEST(TimeZonesSystemTest, AnAliasOfTheSystemFindsItsListedZone) {
    // Skips on machines without the zone list, where there would be nothing to match against.
    if (!fs::exists("/usr/share/zoneinfo/zone1970.tab")) GTEST_SKIP() << "no tzdata";
    EXPECT_EQ(Vantor::TimeZones::SameRules("US/Eastern"), "America/New_York");
}

}  // namespace
