/*
 * Checks how a level is turned into terminal text: the drawn grid with its legend, the short text
 * of bubbles, the cursor highlight and the cells a vehicle covers. The drawing tests build a level
 * from rows of cell strings and compare what is written to a string stream. The bubble test makes
 * real scene objects and destroys them itself, while the footprint test needs only a bare element.
 */
#include "App/Trevalo/PlayBoard.h"

#include <gtest/gtest.h>

#include <sstream>

#include "Assets/Scripts/Board/GUICashVanBubble.h"
#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Assets/Scripts/Board/Level.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo {
namespace {

// A level that does not parse fails the test without stopping it, since EXPECT_TRUE carries on and
// the builder is returned either way.
BuilderSettings::Builder Board(const BuilderSettings::Rows& rows) {
    BuilderSettings::Builder builder;
    EXPECT_TRUE(BuilderSettings::TryLevel(rows, builder));
    return builder;
}

TEST(PlayBoardTest, GroundElementsAndLegend) {
    // Each inner list is one board row, top row first, and a cell's place in it is its levelX. An
    // `obj:` part sits on the same cell as its road.
    const auto builder = Board({{"env:Road|V", "env:Grass", "env:Road|H|Left", "env:Rail|H"},
                                {"env:Road|V obj:CarS|Up|F", "env:Grass", "env:Road|X obj:CarB|Left|R1", "env:Road|RV"},
                                {"env:Road|V", "env:Grass", "env:Road|V|Up", "env:Road|H"}});
    std::ostringstream out;
    PlayBoard::Draw(builder, nullptr, {}, out);
    // A vehicle's capital letter marks the cell in its legend line and the small letter the cell
    // behind it. CarS at 0 1 looks Up, so its `a` is one row lower at 0 2; CarB at 2 1 looks Left,
    // so its `b` is at 3 1, hiding the road there.
    EXPECT_EQ(out.str(),
              "  levelX  0 1 2 3\n"
              "levelY  0 | . < =\n"
              "        1 A . B b\n"
              "        2 a . ^ -\n"
              "A CarS at 0 1 look Up goal F\n"
              "B CarB at 2 1 look Left goal R1\n");
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
}

// The terminal prints a bubble as its number, or as the arrow an exit bubble shows.
TEST(PlayBoardTest, BubblesReadAsTheirNumbersOrTheirArrow) {
    auto* object = Vantor::SceneObject::Create("Bubble");
    auto* bubble = object->AddComponent<GUICashVanBubble>();
    // The bubble has no text component yet, and that must read as empty.
    EXPECT_EQ(PlayBoard::BubbleText(*bubble), "");
    bubble->text = Vantor::SceneObject::Create("Text", object->transform())->AddComponent<Vantor::RichText>();
    // Digits inside tags must not leak into the result: the first case gives 90, not 6090.
    for (const auto& [text, shown] : {std::pair{"<size=60><sprite name=\"Coins\"></size>90", "90"},
                                      std::pair{"<size=50><sprite name=\"FireTruckTimer\"></size>120", "120"},
                                      std::pair{"<mspace=0.45em>3</mspace>", "3"}}) {
        bubble->text->SetText(text);
        EXPECT_EQ(PlayBoard::BubbleText(*bubble), shown);
    }
    auto* exitObject = Vantor::SceneObject::Create("Exit");
    auto* exit = exitObject->AddComponent<GUIStageExitPointBubble>();
    exit->directionTransform = Vantor::SceneObject::Create("Arrow", exitObject->transform())->transform();
    for (const auto& [direction, arrow] : {std::pair{Quorvik::Engine::Direction2D::Up, "^"},
                                           std::pair{Quorvik::Engine::Direction2D::Right, ">"},
                                           std::pair{Quorvik::Engine::Direction2D::Down, "v"},
                                           std::pair{Quorvik::Engine::Direction2D::Left, "<"}}) {
        exit->SetDirection(direction);
        EXPECT_EQ(PlayBoard::BubbleText(*exit), arrow);
    }
    EXPECT_TRUE(PlayBoard::Bubbles().empty());  // no level layer
    // The scene objects are destroyed by hand; the checks above are all EXPECTs, so a failed one
    // still gets here.
    Vantor::Object::DestroyImmediate(object);
    Vantor::Object::DestroyImmediate(exitObject);
}

TEST(PlayBoardTest, CursorOnlyWithEscapes) {
    const auto builder = Board({{"env:Road|V", "env:Road|V"}});
    std::ostringstream plain, terminal;
    // Both draws get the same cursor, column 1 of row 0, and differ only in the last flag.
    PlayBoard::Draw(builder, nullptr, {"None", Vantor::Vector2Int{1, 0}, false}, plain);
    PlayBoard::Draw(builder, nullptr, {"None", Vantor::Vector2Int{1, 0}, true}, terminal);
    EXPECT_EQ(plain.str().find('\x1b'), std::string::npos);
    // The first road stays plain; the second is wrapped in reverse video (`[7m`) and a reset
    // (`[0m`), so the highlight ends before the line does.
    EXPECT_NE(terminal.str().find("| \x1b[7m|\x1b[0m\n"), std::string::npos);
}

// The footprint steps the way the board plane steps: Up is the row above.
TEST(PlayBoardTest, FootprintFollowsTheBoardPlane) {
    using Quorvik::Engine::Direction2D;
    for (Direction2D look : {Direction2D::Up, Direction2D::Right, Direction2D::Down, Direction2D::Left}) {
        BuilderSettings::Element truck;
        truck.element = ElementType::Truck;
        truck.levelX = 4;
        truck.levelY = 5;
        truck.look = look;
        const auto cells = PlayBoard::Footprint(truck);
        ASSERT_EQ(cells.size(), 3u);
        // Adding two modulo four gives the opposite direction, which relies on the directions
        // being numbered 0 to 3 in turning order.
        const Direction2D back = static_cast<Direction2D>((static_cast<int32_t>(look) + 2) % 4);
        Vantor::Vector2Int cell{4, 5};
        for (const auto& c : cells) {
            // The order matters as well: the vehicle's own cell first, then away from its look.
            // Looking Up from 4 5, that is 4 5, 4 6, 4 7.
            EXPECT_EQ(c, cell);
            cell = ::Level::Plane().DirectionPosition(cell, {back});
        }
    }
}

}  // namespace
}  // namespace Trevalo
