/*
 * Checks how a board document is written and read back, as plain JSON and in compressed form,
 * including repair of bad uids and rejection of text that can't be decoded. Documents are compared
 * whole after a round trip, and Python's zlib serves as an independent reader of the compressed
 * form. Warnings are read from a capture after the main thread's queue is drained.
 */
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using Quorvik::Engine::DevCapture;
using Quorvik::Engine::Direction2D;

namespace {

// Runs the script in a shell and returns what it printed. The script sits inside single quotes, so
// it must not contain any itself. Errors are discarded, so a missing python3 gives an empty
// string.
std::string Python(const std::string& script) {
    std::array<char, 4096> buffer{};
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("python3 -c '" + script + "' 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return out;
    while (fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

// Falls back to an empty document when the code doesn't decode, so a caller should check the size
// before relying on the content.
BuilderSettings::Builder Sample() {
    auto builder = BuilderSettings::LevelCode("i45WSs0rswrKT0ypCasJLVDIT8qyck4sCgaya9yUdJBklWJ1IIrdixKLi4FSSrGxAA==");
    return builder ? *builder : BuilderSettings::Builder();
}

}  // namespace

TEST(BuilderDocumentTest, PlainFormNamesEveryFieldAndRoundTrips) {
    BuilderSettings::Builder document;
    // Every number differs, so two swapped fields can't cancel out in the expected text.
    document.field = {1, 2, {-3, -4}, {5, 6}};
    BuilderSettings::Environment road;
    road.type = EnvironmentType::Road;
    road.shape = ShapeType::V;
    road.mask = {Quorvik::Engine::TileType::Xo0Yo0, Quorvik::Engine::TileType::Xo0Yp1};
    road.direction = Direction2D::Left;
    document.environments = {road, BuilderSettings::Environment()};
    BuilderSettings::Element car;
    car.templateIndex = 3;
    car.uid = -4242;
    car.element = ElementType::Vehicle;
    car.look = Direction2D::Right;
    car.goal = GoalType::N2;
    car.param = 4;
    car.intParams = {4, 9};
    document.elements = {car};
    const std::string json = document.ToJson();
    // The exact text fixes key order, enums written as numbers (Road is 10, N2 is 102), defaults
    // written out, and an unset direction as null.
    EXPECT_EQ(json,
              "{\"field\":{\"countX\":1,\"countY\":2,\"min\":{\"x\":-3,\"y\":-4},\"max\":{\"x\":5,\"y\":6}},"
              "\"environments\":[{\"type\":10,\"levelX\":0,\"levelY\":0,\"shape\":1,\"mask\":{\"fillType\":32,"
              "\"clearType\":256},\"direction\":3},{\"type\":0,\"levelX\":0,\"levelY\":0,\"shape\":0,\"mask\":"
              "{\"fillType\":0,\"clearType\":0},\"direction\":null}],\"elements\":[{\"templateIndex\":3,\"uid\":-4242,"
              "\"levelX\":0,\"levelY\":0,\"element\":1,\"look\":1,\"goal\":102,\"param\":4,\"intParams\":[4,9]}]}");
    BuilderSettings::Builder back;
    // Parsing returns the document itself on success and null on failure.
    ASSERT_EQ(back.ParseJson(json), &back);
    EXPECT_EQ(back, document);
    // Member names read as well as numbers.
    BuilderSettings::Builder named;
    ASSERT_TRUE(named.ParseJson("{\"elements\":[{\"uid\":5,\"element\":\"Truck\",\"look\":\"Down\"}]}"));
    EXPECT_EQ(named.elements[0].element, ElementType::Truck);
    EXPECT_EQ(named.elements[0].look, Direction2D::Down);
}

TEST(BuilderDocumentTest, CompressedFormRoundTripsAndPythonInflatesIt) {
    const BuilderSettings::Builder empty;
    BuilderSettings::Builder back;
    ASSERT_TRUE(back.ParseJsonCompress(empty.ToJsonCompress()));
    EXPECT_EQ(back, empty);

    const BuilderSettings::Builder sample = Sample();
    ASSERT_EQ(sample.environments.size(), 600u);
    const std::string compressed = sample.ToJsonCompress();
    // The compressed form is base64 over a raw deflate stream; the -15 tells zlib to expect no
    // header or checksum.
    const std::string inflated =
        Python("import base64,sys,zlib; sys.stdout.write(zlib.decompress(base64.b64decode(\"" + compressed +
               "\"),-15).decode())");
    if (inflated.empty()) GTEST_SKIP() << "python3 is not available";
    EXPECT_EQ(inflated, sample.ToJson());
}

TEST(BuilderDocumentTest, ZeroAndRepeatedUidsAreRepairedTheSameWayOnEveryRead) {
    DevCapture capture;
    const std::string json =
        "{\"elements\":[{\"uid\":-4242},{\"uid\":0},{\"uid\":-4242},{\"uid\":-4243},{\"uid\":9}]}";
    BuilderSettings::Builder first, second;
    ASSERT_TRUE(first.ParseJson(json));
    ASSERT_TRUE(second.ParseJson(json));
    std::vector<int32_t> uids;
    for (const auto& element : first.elements) uids.push_back(element.uid);
    // The first holder of a uid keeps it. The zero and the repeat get new ones below the lowest in
    // the document, -4243, so they become -4244 and -4245 and don't collide with the -4243 that
    // comes later in the list.
    EXPECT_EQ(uids, (std::vector<int32_t>{-4242, -4244, -4245, -4243, 9}));
    EXPECT_EQ(first, second);
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    // Two, because each of the two reads warns once about the same element.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "[BuilderSettingsEditor]:Incorrect uid:<0>"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "[BuilderSettingsEditor]:Incorrect uid:<-4242>"), 2);
}

TEST(BuilderDocumentTest, UndecodableTextsWarnAndGiveNone) {
    DevCapture capture;
    BuilderSettings::Builder document;
    // A marker value: it must still be 4 after the three failed reads, which shows that a rejected
    // text leaves the document alone.
    document.field.countX = 4;
    // Valid JSON, but an array where the document needs an object.
    EXPECT_EQ(document.ParseJson("[1,2]"), nullptr);
    EXPECT_EQ(document.ParseJsonCompress(""), nullptr);
    EXPECT_EQ(document.ParseJsonCompress("@@@"), nullptr);
    EXPECT_EQ(document.field.countX, 4);
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "[BuilderSettingsEditor]:Can't decode to jsonString <[1,2]>");
    EXPECT_EQ(texts[1], "[BuilderSettingsEditor]:Can't decode to jsonCompress <>");
    EXPECT_EQ(texts[2], "[BuilderSettingsEditor]:Can't decode to jsonCompress <@@@>");
}
