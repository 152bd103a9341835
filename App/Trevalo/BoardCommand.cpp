/*
 * Turns one text argument into a level builder and prints that level as plain text. Run loads the
 * ground first and sets a static flag in BuilderSettings from it, then tries the argument as a
 * level code, a preset identity and a compressed document, stopping at the first that reads. Draw
 * prints the field, map and elements from the builder alone, and DrawPieces then asks the ground
 * which road pieces it picks. A reading that fails leaves a null builder, so the next one gets its
 * turn.
 */
#include "App/Trevalo/BoardCommand.h"

#include <fstream>
#include <map>
#include <memory>

#include "App/Trevalo/PlayBoard.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Environment.h"
#include "Assets/Scripts/Board/EnvironmentTemplate.h"
#include "Assets/Scripts/GameSettings.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Math/VectorText.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::EnumUtils;

// The shipped preset with the identity, read from the game's resources.
std::shared_ptr<BuilderSettings::Builder> Preset(const std::string& identity) {
    GameSettings::RegisterTypes();
    std::ifstream file(std::string(TREVALO_ASSETS_DIR) + "/Resources/Settings/BuilderSettings.json");
    // With exceptions turned off, a missing file or broken JSON gives a discarded value instead of
    // a throw, and the check below turns that into null.
    const auto data = nlohmann::ordered_json::parse(file, nullptr, false);
    std::string error;
    auto settings = std::dynamic_pointer_cast<BuilderSettings>(
        data.is_discarded() ? nullptr : Vantor::AssetRegistry::Create("BuilderSettings", data, error));
    if (!settings) return nullptr;
    for (const auto& preset : settings->presets.ValueBuilt()) {
        // The first preset with the identity decides: if its code doesn't decode, the answer is
        // null and later duplicates aren't tried.
        if (preset.identity != identity) continue;
        BuilderSettings::Rows rows;
        auto builder = std::make_shared<BuilderSettings::Builder>();
        if (BuilderSettings::TryRows(preset.code, rows) && BuilderSettings::TryLevel(rows, *builder)) return builder;
        return nullptr;
    }
    return nullptr;
}

// The board's ground template, whose pieces the road cells are drawn with.
const Environment* Ground() {
    EnvironmentTemplate::Register();
    Vantor::SceneObject* ground = Vantor::Templates::Load(EnvironmentTemplate::Path);
    return ground != nullptr ? ground->GetComponent<Environment>() : nullptr;
}

std::string PieceName(const Vantor::Component* piece) { return piece != nullptr ? piece->sceneObject()->name() : "none"; }

// Each authored road cell with the ground pieces chosen for it.
void DrawPieces(const BuilderSettings::Builder& builder, const Environment& ground, std::ostream& out) {
    for (const auto& cell : builder.environments) {
        // Cells outside the field are passed over: with countX 5, levelX 0 to 4 passes while -1
        // and 5 are skipped.
        const bool authored = cell.levelX >= 0 && cell.levelY >= 0 && cell.levelX < builder.field.countX &&
                              cell.levelY < builder.field.countY;
        if (cell.type != EnvironmentType::Road || !authored) continue;
        const LevelTile tile(cell.type, {cell.levelX, cell.levelY}, cell.shape, cell.mask, nullptr, cell.direction);
        const Environment::RoadPieces pieces = ground.Pieces(tile);
        out << "road " << Vantor::ToText(tile.XY()) << " " << EnumUtils::Name(cell.shape) << " piece "
            << PieceName(pieces.road);
        // The rail and arrow words appear just for cells that call for them, so "rail none" means
        // a railed shape got no piece, not that the shape has no rail.
        if (ShapeTypeExtension::HasRail(cell.shape)) out << " rail " << PieceName(pieces.rail);
        if (cell.direction.has_value()) out << " arrow " << PieceName(pieces.arrow);
        out << "\n";
    }
}

void Draw(const BuilderSettings::Builder& builder, std::ostream& out) {
    const auto& field = builder.field;
    out << "field: " << field.countX << " x " << field.countY << "\n";
    out << "bounds: (" << field.min.x << ", " << field.min.y << ") .. (" << field.max.x << ", " << field.max.y << ")\n";
    out << "environments: " << builder.environments.size() << "  elements: " << builder.elements.size() << "\n";
    std::map<std::pair<int32_t, int32_t>, char> cells;
    // Emplace keeps the first cell when two share a position; a later one is missing from the map,
    // though it still counts in the total above.
    for (const auto& cell : builder.environments) cells.emplace(std::make_pair(cell.levelX, cell.levelY), PlayBoard::Ground(cell));
    std::map<std::pair<int32_t, int32_t>, char> marks;
    for (const auto& element : builder.elements) marks[{element.levelX, element.levelY}] = '*';
    out << "map (levelX across, levelY down; | - + roads, ^ > v < one-way, = rail, # road over rail, . grass, * element):\n";
    out << "    ";
    for (int32_t x = 0; x < field.countX; ++x) out << (x % 10) << ' ';
    out << "\n";
    for (int32_t y = 0; y < field.countY; ++y) {
        // Row numbers below 100 fill four characters, matching the header's indent: row 7 is two
        // spaces, 7 and a space; row 12 is one space, 12 and a space.
        out << (y < 10 ? "  " : " ") << y << ' ';
        for (int32_t x = 0; x < field.countX; ++x) {
            auto cell = cells.find({x, y});
            out << (cell == cells.end() ? '.' : cell->second) << (marks.count({x, y}) ? '*' : ' ');
        }
        out << "\n";
    }
    for (const auto& element : builder.elements) {
        const std::string_view code = ElementTypeExtension::ExtToCode(element.element);
        const std::string_view goal = GoalTypeExtension::ExtToCode(element.goal);
        out << "element " << element.uid << " " << (code.empty() ? EnumUtils::Name(element.element) : std::string(code))
            << " at (" << element.levelX << ", " << element.levelY << ") look " << EnumUtils::Name(element.look)
            << " goal " << (goal.empty() ? "None" : std::string(goal));
        if (!element.intParams.empty()) {
            out << " params";
            for (int32_t param : element.intParams) out << " " << param;
        }
        out << "\n";
    }
}

}  // namespace

int BoardCommand::Run(const std::string& argument, std::ostream& out, std::ostream& err) {
    // The masks carry the extra bit exactly when the ground's pieces use it.
    const Environment* ground = Ground();
    // The flag is static and outlives the call, so it is set before the argument is decoded.
    // Without a ground it keeps the value it had.
    if (ground != nullptr) BuilderSettings::extraEnvironment = ground->ExtraMask() ? 1 : 0;
    std::shared_ptr<BuilderSettings::Builder> builder;
    BuilderSettings::Rows rows;
    if (BuilderSettings::TryRows(argument, rows)) {
        builder = std::make_shared<BuilderSettings::Builder>();
        // Rows may read while the level doesn't; the reset drops the half-filled builder so that
        // the next readings get a chance.
        if (!BuilderSettings::TryLevel(rows, *builder)) builder.reset();
    }
    if (!builder) builder = Preset(argument);
    if (!builder) {
        auto document = std::make_shared<BuilderSettings::Builder>();
        if (document->ParseJsonCompress(argument) != nullptr) builder = document;
    }
    if (!builder) {
        err << "Can't read level code <" << argument << ">\n";
        return 1;
    }
    // Draw needs no ground, so a level still prints with status 0 when the template doesn't load;
    // the road lines are just left out.
    Draw(*builder, out);
    if (ground != nullptr) DrawPieces(*builder, *ground, out);
    return 0;
}

}  // namespace Trevalo
