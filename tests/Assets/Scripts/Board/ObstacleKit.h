#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/ElementStone.h"
#include "Assets/Scripts/Board/ElementTrain.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"

namespace GameTests {

// A board kit whose drawing names its cells through a legend (one character per cell, an
// unknown one is no cell), so any element code can stand on the board.
class ObstacleKit : public BoardKit {
public:
    using Legend = std::map<char, std::string>;

    ~ObstacleKit() {
        ElementStone::ViewEvacuationStarted.Clear();
    }

    static BuilderSettings::Rows Rows(const std::vector<std::string>& lines, const Legend& legend) {
        BuilderSettings::Rows rows;
        for (const std::string& line : lines) {
            std::vector<std::string> row;
            for (char c : line) {
                auto found = legend.find(c);
                row.push_back(found != legend.end() ? found->second : std::string());
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    void Load(const std::vector<std::string>& lines, const Legend& legend, int32_t moves, int32_t lives = 0) {
        board = std::make_shared<BuilderSettings::Builder>();
        ASSERT_TRUE(BuilderSettings::TryLevel(Rows(lines, legend), *board));
        Restart(moves, lives, true);
    }
    // The element of the class whose builder cell is (column, row of the drawing).
    template <typename T>
    T* At(int32_t x, int32_t y) const {
        for (const auto& entry : level->RuntimeElements()) {
            auto* element = dynamic_cast<T*>(entry.get());
            if (element != nullptr && element->builderLevelXY == Vantor::Vector2Int(x, y)) return element;
        }
        return nullptr;
    }
    // A contact of the element's first collider with the other element on its own transform.
    static void Contact(Element* element, Element* other, bool enter = true) {
        Vantor::Transform* own = element->Transform()->GetChild(element->Transform()->childCount() - 1);
        const Element::Pair a{element, own}, b{other, other->Transform()};
        if (enter) element->TriggerEnter(a, b);
        else element->TriggerExit(a, b);
    }
};

}  // namespace GameTests
