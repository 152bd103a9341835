/*
 * Checks how BuilderSettings turns level text into a Builder: the field's bounds, one record per
 * piece of ground, and the elements standing on it. Input comes as rows of cell strings, as a
 * packed level code, as the name of a preset or as a compressed document, and the tests cover each
 * way in. Cell tokens are parsed first, then the authored block is surrounded by a margin, and the
 * road masks cover both. Bad input has to come back as false or null, with nothing thrown.
 */
#include <cstdio>
#include <map>
#include <utility>
#include <gtest/gtest.h>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Runtime/Engine/Grid/Plane2D.h"
#include "Runtime/Engine/Sheet/TableUtils.h"
#include "Runtime/Engine/Tiles/TileUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using Quorvik::Engine::DevCapture;
using Quorvik::Engine::Direction2D;
using Rows = BuilderSettings::Rows;

namespace {

// The numbers in the sample test describe this very text, so replacing it means working them out
// again.
const char* const SampleCode = "i45WSs0rswrKT0ypCasJLVDIT8qyck4sCgaya9yUdJBklWJ1IIrdixKLi4FSSrGxAA==";

// Columns come first in the arguments, while the result is indexed by row and then by column.
// Grid(0, 0) gives no rows at all.
Rows Grid(int columns, int rows, const std::string& cell = "env:Road|V") {
    return Rows(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(columns), cell));
}

// Uses EXPECT because ASSERT needs a void function. After a failed read the caller still goes on,
// with whatever the builder holds, so tests that index into it check its size first.
BuilderSettings::Builder Read(const Rows& rows) {
    BuilderSettings::Builder builder;
    EXPECT_TRUE(BuilderSettings::TryLevel(rows, builder));
    return builder;
}

}  // namespace

TEST(LevelCodeTest, SampleCodeReadsWithItsMarginAndUid) {
    auto builder = BuilderSettings::LevelCode(SampleCode);
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->field.countX, 2);
    EXPECT_EQ(builder->field.countY, 2);
    EXPECT_EQ(builder->field.min, Vantor::Vector2Int(-9, -30));
    EXPECT_EQ(builder->field.max, Vantor::Vector2Int(10, 31));
    // The margin brings the block to 9 + 2 + 9 = 20 columns and 29 + 2 + 29 = 60 rows. Half of
    // those 1200 cells hold a record, so a cell without ground stays without one.
    EXPECT_EQ(builder->environments.size(), 600u);
    ASSERT_EQ(builder->elements.size(), 1u);
    const auto& car = builder->elements[0];
    EXPECT_EQ(car.element, ElementType::Vehicle);
    // Uids made from cells are negative and begin at -4242, the number the first cell with ground
    // takes.
    EXPECT_EQ(car.uid, -4242);
    EXPECT_EQ(car.look, Direction2D::Up);
    EXPECT_EQ(car.goal, GoalType::Forward);
    EXPECT_EQ(builder->environments[0].direction, Direction2D::Up);
    EXPECT_EQ(builder->environments[1].direction, std::nullopt);
}

TEST(LevelCodeTest, MarginsAsTable) {
    struct Case {
        int columns, rows;
        int left, right, above, below;
        Vantor::Vector2Int min, max;
    };
    // An odd remainder goes to the right and below: 7 columns get 6 and 7, 11 rows get 24 and 25.
    // The first three cases come to 20 by 60 cells, the tall one to 8 + 5 + 8 = 21 by 12 + 40 + 12
    // = 64.
    const Case cases[] = {
        {6, 10, 7, 7, 25, 25, {-7, -26}, {12, 35}},
        {0, 0, 10, 10, 30, 30, {-10, -31}, {9, 30}},
        {7, 11, 6, 7, 24, 25, {-6, -25}, {13, 36}},
        {5, 40, 8, 8, 12, 12, {-8, -13}, {12, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        const auto builder = Read(Grid(c.columns, c.rows));
        EXPECT_EQ(builder.field.min, c.min);
        EXPECT_EQ(builder.field.max, c.max);
        // Columns fill the field from edge to edge, but in y it reaches one row past the records
        // at both ends. For 6 x 10, min.y = -26 gives 26 - 1 = 25 rows above, and max.y = 35 gives
        // 35 - 10 = 25 below.
        EXPECT_EQ(-builder.field.min.x, c.left);
        EXPECT_EQ(builder.field.max.x - c.columns + 1, c.right);
        EXPECT_EQ(-builder.field.min.y - 1, c.above);
        EXPECT_EQ(builder.field.max.y - c.rows, c.below);
        // Full rectangle: every cell of authored block and margin holds one record.
        if (c.columns > 0) {
            EXPECT_EQ(builder.environments.size(),
                      static_cast<std::size_t>((c.left + c.columns + c.right) * (c.above + c.rows + c.below)));
        } else {
            // With no authored cell there is nothing for the margin to repeat, though the field
            // still has its full size.
            EXPECT_TRUE(builder.environments.empty());
        }
    }
}

// Tokens in a cell are split at spaces and line breaks and applied in turn to one Cell, so a later
// token replaces only what it names: after "env:Grass" the shape V of the token before it remains.
TEST(LevelCodeTest, TokensAsTable) {
    struct Case {
        const char* text;
        EnvironmentType environment;
        ShapeType shape;
        std::optional<Direction2D> direction;
        ElementType element;
        Direction2D look;
        GoalType goal;
        int param;
        std::vector<int32_t> params;
    };
    // An empty part, in the middle or at the end, drops its whole token, while a direction out of
    // range drops just the direction. Numbers are accepted in place of names. Tokens with an
    // unknown prefix or no colon are skipped, and param repeats the first entry of the list.
    const Case cases[] = {
        {"obj:Pdr|Up|N3|2;5", EnvironmentType::None, ShapeType::None, std::nullopt, ElementType::Pedestrian,
         Direction2D::Up, GoalType::N3, 2, {2, 5}},
        {"obj:CarS||R1", EnvironmentType::None, ShapeType::None, std::nullopt, ElementType::None, Direction2D::Up,
         GoalType::None, 0, {}},
        {"obj:CarS|Left|L1", EnvironmentType::None, ShapeType::None, std::nullopt, ElementType::Vehicle,
         Direction2D::Left, GoalType::Left, 0, {}},
        {"env:Road|V|", EnvironmentType::None, ShapeType::None, std::nullopt, ElementType::None, Direction2D::Up,
         GoalType::None, 0, {}},
        {"env:Road|V|Up \n obj:CarB|Down", EnvironmentType::Road, ShapeType::V, Direction2D::Up, ElementType::Truck,
         Direction2D::Down, GoalType::None, 0, {}},
        {"env:road|V env:Grass", EnvironmentType::Grass, ShapeType::V, std::nullopt, ElementType::None,
         Direction2D::Up, GoalType::None, 0, {}},
        {"env:12|14|2 other:Road nocolon", EnvironmentType::Rail, ShapeType::RV, Direction2D::Down, ElementType::None,
         Direction2D::Up, GoalType::None, 0, {}},
        {"env:Road|V|7", EnvironmentType::Road, ShapeType::V, std::nullopt, ElementType::None, Direction2D::Up,
         GoalType::None, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BuilderSettings::Cell cell;
        // A dropped token is no failure: the call still succeeds and the fields keep their
        // defaults.
        ASSERT_TRUE(BuilderSettings::Tile(c.text, cell));
        EXPECT_EQ(cell.environment, c.environment);
        EXPECT_EQ(cell.shape, c.shape);
        EXPECT_EQ(cell.direction, c.direction);
        EXPECT_EQ(cell.element, c.element);
        EXPECT_EQ(cell.look, c.look);
        EXPECT_EQ(cell.goal, c.goal);
        EXPECT_EQ(cell.param, c.param);
        EXPECT_EQ(cell.intParams, c.params);
    }
}

TEST(LevelCodeTest, CellsMakeRecordsAndTheUidCounter) {
    const Rows rows = {
        {"obj:CarS|Up|F", "env:Road", "env:Rail|H|Up obj:Trn|Right", "env:Grass", "env:Road|X|Left obj:CarS"},
        {"", "env:Grass obj:Ema"},
    };
    const auto builder = Read(rows);
    EXPECT_EQ(builder.field.countX, 5);
    EXPECT_EQ(builder.field.countY, 2);
    // The first cell has no ground: dropped with its car, the counter stays at 4242.
    ASSERT_EQ(builder.elements.size(), 3u);
    // Each cell with ground uses up a number, even when it has no object. The shapeless road takes
    // 4242, the train 4243, the grass 4244 and the car 4245; the empty cell takes none, so the
    // last element gets 4246.
    EXPECT_EQ(builder.elements[0].uid, -4243);
    EXPECT_EQ(builder.elements[0].element, ElementType::Train);
    EXPECT_EQ(builder.elements[1].uid, -4245);
    EXPECT_EQ(builder.elements[2].uid, -4246);
    EXPECT_EQ(builder.elements[2].element, ElementType::Stone);
    // A road without shape makes no record; a rail never carries a one-way direction.
    EXPECT_EQ(builder.environments[0].type, EnvironmentType::Rail);
    EXPECT_EQ(builder.environments[0].direction, std::nullopt);
    EXPECT_EQ(builder.environments[1].direction, Direction2D::Left);
    // Margin copies of a one-way road are two-way.
    for (std::size_t i = 2; i < builder.environments.size(); ++i) EXPECT_EQ(builder.environments[i].direction, std::nullopt);
}

TEST(LevelCodeTest, MasksFollowTheFirstRoadRecord) {
    // One road cell between rails: its mask fills only the cell itself.
    const auto builder = Read({{"env:Rail|H", "env:Road|V", "env:Rail|H"}});
    const auto& road = builder.environments[1];
    ASSERT_EQ(road.type, EnvironmentType::Road);
    EXPECT_TRUE(road.mask.Include(Quorvik::Engine::TileMask(Quorvik::Engine::TileType::Xo0Yo0, Quorvik::Engine::TileType::None)));
    EXPECT_FALSE(road.mask.Extra());
    // The rail's mask shows the road beside it.
    const auto& rail = builder.environments[0];
    // Masks describe roads, so the bit for the cell itself stays clear on a rail. The road record
    // above has it set.
    EXPECT_EQ(static_cast<int>(rail.mask.fillType) & static_cast<int>(Quorvik::Engine::TileType::Xo0Yo0), 0);
}

// Every record's mask, the margin's to its outer corners included, is the one the roads around
// it give: checked against a plain map of the first record at each cell.
TEST(LevelCodeTest, EveryMaskIsThatOfTheFirstRecordsAroundIt) {
    // Mixes in rails, grass and a hole, some of them on the edge of the block, so the margin
    // repeats more than plain road.
    Rows mixed = Grid(7, 5);
    mixed[0][0] = "env:Rail|V";
    mixed[2][3] = "env:Grass";
    mixed[3][5] = "";
    mixed[1][6] = "env:Rail|H";
    const Rows cases[] = {Grid(1, 1), {{"env:Rail|H", "env:Road|V", "env:Rail|H"}}, mixed, Grid(10, 16)};
    for (const Rows& rows : cases) {
        SCOPED_TRACE(testing::Message() << rows[0].size() << " x " << rows.size());
        const auto builder = Read(rows);
        ASSERT_FALSE(builder.environments.empty());
        std::map<std::pair<int32_t, int32_t>, std::size_t> first;
        // Emplace keeps the entry already there, so when a cell has several records the earliest
        // one stands for it.
        for (std::size_t i = 0; i < builder.environments.size(); ++i)
            first.emplace(std::pair(builder.environments[i].levelX, builder.environments[i].levelY), i);
        // A cell with no record counts as no road, and so does one whose first record is something
        // else.
        const Quorvik::Engine::TileUtils::Fill road = [&](Vantor::Vector2Int cell) {
            const auto it = first.find({cell.x, cell.y});
            return it != first.end() && builder.environments[it->second].type == EnvironmentType::Road;
        };
        const auto& plane = Quorvik::Engine::Plane2D::QuadrantIV::CellY();
        // One flag serves the whole level, so it is read from the first record and used for every
        // expected mask.
        const bool extra = builder.environments[0].mask.Extra();
        for (const auto& record : builder.environments) {
            ASSERT_TRUE(builder.field.Holds(record.levelX, record.levelY));
            const auto expected = Quorvik::Engine::TileUtils::MaskTile(
                extra, plane, plane.PhysicalPosition({record.levelX, record.levelY}), road);
            ASSERT_EQ(record.mask, expected) << record.levelX << ", " << record.levelY;
        }
        // The margin reaches the field's corners.
        EXPECT_EQ(first.count({builder.field.min.x, builder.field.min.y + 1}), 1u);
        EXPECT_EQ(first.count({builder.field.max.x, builder.field.max.y - 1}), 1u);
    }
}

// One bad parameter fails the whole level, unlike the malformed tokens that are merely skipped.
// The size limit is 100 cells a side: 101 fails in either direction, and the last line of the test
// reads 100 x 100.
TEST(LevelCodeTest, BadCodesFailAsValues) {
    DevCapture capture;
    struct Case {
        const char* name;
        Rows rows;
    };
    const Case cases[] = {
        {"parameter not an integer", {{"env:Road|V obj:Pdr|Up|N3|2;x"}}},
        {"empty parameter", {{"env:Road|V obj:Pdr|Up|N3|2;"}}},
        {"too wide", Grid(101, 1)},
        {"too tall", Grid(1, 101)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuilderSettings::Builder builder;
        EXPECT_FALSE(BuilderSettings::TryLevel(c.rows, builder));
        EXPECT_EQ(BuilderSettings::Level(c.rows), nullptr);
    }
    // A small text that inflates past 1 MiB is refused before it is read.
    std::string bomb;
    // Two MiB of spaces pack to less than 64 KiB, as the next check confirms, so the limit has to
    // act on the unpacked size.
    ASSERT_TRUE(BuilderSettings::TryEnvelope({{std::string(2u << 20, ' ')}}, bomb));
    EXPECT_LT(bomb.size(), 1u << 16);
    EXPECT_EQ(BuilderSettings::LevelCode(bomb), nullptr);
    // JSON nested past the reader's bound does not read either.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    auto packed = Quorvik::Engine::DataUtils::ToCompress(Quorvik::Engine::DataUtils::FromUTF8(deep));
    ASSERT_TRUE(packed);
    EXPECT_EQ(BuilderSettings::LevelCode(Quorvik::Engine::DataUtils::ToBase64(packed.Value())), nullptr);
    EXPECT_EQ(BuilderSettings::LevelCode("not base64!"), nullptr);
    Vantor::MainThread::Drain();
    // Looks at the last message only, so the call with this text has to remain the last failing
    // one before the queue is drained.
    EXPECT_EQ(capture.Texts().back(), "[BuilderSettings]:Can't read level code <not base64!>");
    EXPECT_TRUE(BuilderSettings::TryLevel(Grid(100, 100), *std::make_shared<BuilderSettings::Builder>()));
}

TEST(LevelCodeTest, PresetsByIdentityElseACompressedDocument) {
    // Keeps the scene alive for the whole test, as the preset is looked up by name while it
    // stands.
    GameTests::GameScene scene;
    auto preset = BuilderSettings::Level("level_a");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->elements.size(), 1u);

    BuilderSettings::Builder document;
    // Three columns and their margin, as the level code of a row of three gives.
    document.field.countX = 3;
    document.field.min = {-8, -31};
    document.field.max = {11, 30};
    BuilderSettings::Element record;
    record.uid = 7;
    record.element = ElementType::Light;
    document.elements.push_back(record);
    // This text matches no preset name, so it is read as a document. Comparing whole builders also
    // covers the fields not set here, which have to come back with their defaults.
    auto parsed = BuilderSettings::Level(document.ToJsonCompress());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, document);
    EXPECT_EQ(BuilderSettings::Level("no such level"), nullptr);
}

// The cells are packed as text and not as parsed records, so unpacking returns the same strings,
// the empty cell included.
TEST(LevelCodeTest, SheetPresetsAreStoredAsLevelCodes) {
    BuilderSettings::Preset preset;
    Rows rows = {{"env:Road|V|Up obj:CarS|Up|F", "env:Road|V"}, {"env:Grass", ""}};
    ASSERT_TRUE(preset.TryParse(rows, "sheet_level"));
    // Parsing takes the rows over and leaves the caller's list empty, which is why the expected
    // rows are spelled out again below.
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(preset.identity, "sheet_level");
    Rows back;
    ASSERT_TRUE(BuilderSettings::TryRows(preset.code, back));
    EXPECT_EQ(back, (Rows{{"env:Road|V|Up obj:CarS|Up|F", "env:Road|V"}, {"env:Grass", ""}}));

    BuilderSettings::PresetRemake remake;
    // The first entry is the identity, the second is not used and the third holds the level:
    // semicolons part rows, commas part cells. Spaces around a cell are trimmed, a cell starting
    // with # is left out, and so is the empty row between two semicolons, which leaves two rows.
    std::vector<std::string> line = {"remake_1", "ignored", "env:Road|V,#note, env:Road|H ;;env:Grass"};
    ASSERT_TRUE(remake.TryParse(line));
    EXPECT_EQ(remake.identity, "remake_1");
    ASSERT_TRUE(BuilderSettings::TryRows(remake.code, back));
    EXPECT_EQ(back, (Rows{{"env:Road|V", "env:Road|H"}, {"env:Grass"}}));
    // An identity with no level behind it is refused.
    std::vector<std::string> one = {"only"};
    EXPECT_FALSE(remake.TryParse(one));
}
