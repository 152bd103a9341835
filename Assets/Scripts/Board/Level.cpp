/*
 * Holds one board level while it is loaded, saved and played. The board hooks carry ground tiles
 * and bounds between the builder document and the builder fields. Runtime then drops the last run
 * through Detach, lays a new grid over those bounds, gives the elements their profile records and
 * marks their cells. From there the level passes start, fixed, update and stop calls on to the
 * elements, and has the profile check playability when an element leaves or collides. Loading must
 * come before Runtime, which builds from the fields the load hooks fill.
 */
#include "Assets/Scripts/Board/Level.h"

#include <cstdint>
#include <limits>
#include <string>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Profile/TaskProgress.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Runtime/Engine/Utils/Scene/PhysicsUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::Direction2DExtension;
using Vantor::Vector2Int;

namespace {

std::string CellText(Vector2Int cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

}  // namespace

// The grid is empty until Runtime lays the real one.
Level::Level() : runtimeTiles(BuilderSettings::LevelGrid(Plane(), {0, 0}, {0, 0})) {}

// The static events hold lambdas that capture this level, so they must let go of it before it is
// destroyed. The vehicle relays capture it too, but they are dropped in Detach, which OnDestroy
// runs.
Level::~Level() { Unsubscribe(); }

void Level::OnDestroy() { Detach(); }

// Without a dev log the text is dropped. The entry is tied to the element in question when there
// is one, otherwise to the level.
void Level::Warning(const std::string& text, const Element* about) {
    auto* log = Quorvik::Engine::Dev::Log();
    if (log == nullptr) return;
    if (about != nullptr) {
        log->Warning(*about, text);
    } else {
        log->Warning(*this, text);
    }
}

void Level::Footprint(Vector2Int cell, Direction2D look, Vector2Int size, std::vector<Vector2Int>& cells) {
    cells.clear();
    const Direction2D back = Direction2DExtension::ExtOpposite(look);
    const Direction2D side = Direction2DExtension::ExtRotate(back, Quorvik::Engine::Rotate2D::Right);
    const auto& plane = Plane();
    Vector2Int column = cell;
    for (int32_t i = 0; i < size.x; ++i) {
        Vector2Int at = column;
        for (int32_t j = 0; j < size.y; ++j) {
            cells.push_back(at);
            at = plane.DirectionPosition(at, {back});
        }
        column = plane.DirectionPosition(column, {side});
    }
}

// Board hooks.

bool Level::Parent(Vantor::Transform*& parent) {
    parent = root.get();
    return parent != nullptr;
}

void Level::WillLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsEditor* document) {
    // Cleared before the cast, so a document of another kind leaves no tiles, while the earlier
    // bounds stay.
    builderTiles.clear();
    auto* builder = dynamic_cast<BuilderSettings::Builder*>(document);
    if (builder == nullptr) return;
    builderField = {builder->field.countX, builder->field.countY};
    builderMin = builder->field.min;
    builderMax = builder->field.max;
    builderTiles.reserve(builder->environments.size());
    for (const auto& record : builder->environments) {
        const Vector2Int cell{record.levelX, record.levelY};
        builderTiles.emplace_back(record.type, cell, record.shape, record.mask, nullptr, record.direction);
    }
    if (::Environment* ground = environment.get()) ground->WillLoad(builderTiles, {builderMin, builderMax});
}

void Level::DidLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsEditor*) {
    builderElements.clear();
    Vantor::Transform* parent = root.get();
    if (parent == nullptr) return;
    // Gathered from the last child to the first. The order carries over into runtimeElements, so
    // where two elements overlap in Mark, the later child keeps the cell.
    for (int32_t i = parent->childCount() - 1; i >= 0; --i) {
        if (auto* element = parent->GetChild(i)->GetComponent<Element>()) builderElements.emplace_back(element);
    }
}

void Level::WillSave(Quorvik::Engine::IPool& pool, Quorvik::Engine::BuilderSettingsEditor* document) {
    // Children may have come or gone since the load, so the list is gathered again.
    DidLoad(pool, document);
}

void Level::DidSave(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsEditor* document) {
    auto* builder = dynamic_cast<BuilderSettings::Builder*>(document);
    if (builder == nullptr) return;
    builder->field.countX = builderField.x;
    builder->field.countY = builderField.y;
    builder->field.min = builderMin;
    builder->field.max = builderMax;
    // The tiles are gathered again from the ground. Without a ground the document ends up with no
    // environment records.
    builderTiles.clear();
    if (::Environment* ground = environment.get()) ground->DidSave(builderTiles, {builderMin, builderMax});
    builder->environments.clear();
    for (const LevelTile& tile : builderTiles) {
        BuilderSettings::Environment record;
        record.type = tile.Environment();
        record.levelX = tile.XY().x;
        record.levelY = tile.XY().y;
        record.shape = tile.ShapeEnvironment();
        record.mask = tile.MaskEnvironment();
        record.direction = tile.EnvironmentDirection;
        builder->environments.push_back(record);
    }
}

void Level::PostDestroy(Quorvik::Engine::IPool&) {
    if (::Environment* ground = environment.get()) ground->PostDestroy();
}

// Attachment.

void Level::Unsubscribe() {
    Element::OnAway.Remove(awayHandle);
    Element::OnCollision.Remove(collisionHandle);
    ProfileLevel::OnResetAttempts.Remove(resetHandle);
    // Reset so that the destructor, which runs this again after Detach, does not offer old
    // handles.
    awayHandle = collisionHandle = resetHandle = {};
}

// Undoes what Runtime attached, and can run when nothing is. Vehicles and elements that are
// already gone are skipped.
void Level::Detach() {
    for (auto& [vehicle, started, finished] : vehicleRelays) {
        if (ElementVehicle* car = vehicle.get()) {
            car->CollisionStateStarted.Remove(started);
            car->CollisionStateFinished.Remove(finished);
        }
    }
    vehicleRelays.clear();
    // A level left mid-drive leaves no routine behind to act on the next one.
    for (const auto& entry : runtimeElements) {
        if (Element* element = entry.get()) {
            // Stopped before the level and record are taken away, so that no routine runs on
            // without them.
            element->StopAllCoroutines();
            element->Runtime(nullptr, nullptr);
        }
    }
    runtimeElements.clear();
    trainElements.clear();
    Unsubscribe();
}

// Builds the play state from what the load left. Detach comes first, so a second call neither
// doubles the event handlers nor keeps old elements. With a null profile, or one that is not a
// ProfileLevel, it stops after resetting the grid and the touch state, which leaves the level
// without elements or subscriptions.
void Level::Runtime(Quorvik::Engine::ProfileSegment* profile) {
    runtimeProfile = dynamic_cast<ProfileLevel*>(profile);
    Detach();
    // In 64 bits: stored bounds are outside input, and a grid past the largest field's is refused.
    const int64_t width = int64_t{builderMax.x} - builderMin.x + 1;
    // Both outer columns count, but the rows at min.y and max.y do not: bounds from (-2, -3) to
    // (5, 4) give 8 columns and 6 rows, the first row being -2.
    const int64_t height = int64_t{builderMax.y} - builderMin.y - 1;
    const BuilderSettings::Margin largest = BuilderSettings::Margin::Of(BuilderSettings::CodeSizeLimit, BuilderSettings::CodeSizeLimit);
    const int64_t widest = int64_t{BuilderSettings::CodeSizeLimit} + largest.left + largest.right;
    const int64_t tallest = int64_t{BuilderSettings::CodeSizeLimit} + largest.above + largest.below;
    // The grid's end (one past the last column) must be a 32-bit cell too.
    if (width > widest || height > tallest || builderMax.x == std::numeric_limits<int32_t>::max()) {
        // Refused bounds leave an empty grid. The elements are still attached below, but none of
        // them can mark a cell.
        Warning("Check level size <" + std::to_string(width) + " x " + std::to_string(height) + ">");
        runtimeTiles = BuilderSettings::LevelGrid(Plane(), {0, 0}, {0, 0});
    } else if (width <= 0 || height <= 0) {
        runtimeTiles = BuilderSettings::LevelGrid(Plane(), {0, 0}, {0, 0});
    } else {
        // min.y + 1 cannot overflow here, because a positive height means min.y lies below max.y.
        runtimeTiles = BuilderSettings::LevelGrid(Plane(), {static_cast<int32_t>(width), static_cast<int32_t>(height)},
                                                  {builderMin.x, builderMin.y + 1});
    }
    runtimeTouch = nullptr;
    runtimeCounterPass = 0;
    // The flag is static, so a run cut off while it is set would otherwise carry it into the next
    // one.
    ElementVehicle::collisionCoroutine = false;
    if (runtimeProfile == nullptr) return;

    for (const LevelTile& tile : builderTiles) {
        const Vector2Int cell = tile.XY();
        LevelTile stored;
        // Tiles off the grid are skipped. A cell that already holds a road brings a warning and is
        // then overwritten, so the last record wins.
        if (!runtimeTiles.TryElement(cell, stored)) continue;
        if (stored.IsRoad()) Warning("Check position environment new <" + CellText(cell) + ">");
        runtimeTiles.Set(cell, stored.New(tile.Environment(), cell, tile.ShapeEnvironment(), tile.MaskEnvironment(),
                                          tile.EnvironmentDirection));
    }
    for (const auto& entry : builderElements) {
        Element* element = entry.get();
        if (element == nullptr) continue;
        ProfileElement* record = nullptr;
        // An element without a record still takes part, with a null record and a warning.
        if (!runtimeProfile->ElementLevel(element->BuilderUid(), record)) {
            Warning("Check load element <" + element->sceneObject()->name() + ">", element);
            record = nullptr;
        }
        runtimeElements.emplace_back(element);
        element->Runtime(this, record);
        if (auto* rail = dynamic_cast<ElementTrainBase*>(element)) trainElements.emplace_back(rail);
        if (auto* car = dynamic_cast<ElementVehicle*>(element)) {
            // The vehicle's events are raised again as the level's own. The handles are kept so
            // that Detach can remove these lambdas, which capture the level.
            auto started = car->CollisionStateStarted.Add(
                [this](const ElementVehicle::VehicleValue& value) { VehicleCollisionStateStarted.Raise(value); });
            auto finished = car->CollisionStateFinished.Add([this] { VehicleCollisionStateFinished.Raise(); });
            vehicleRelays.emplace_back(Vantor::Ref<ElementVehicle>(car), started, finished);
        }
        Mark(element);
    }
    // A second pass, so that OnRuntimeComplete runs only after the whole list has been attached
    // and marked.
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->OnRuntimeComplete();
    }
    // Subscribed last, so events raised during the setup above do not reach this level's handlers.
    awayHandle = Element::OnAway.Add([this](Element* element, Vantor::Vector3) { Element_OnAway(element); });
    collisionHandle = Element::OnCollision.Add([this](Element*, Element*) { Element_OnCollision(); });
    resetHandle = ProfileLevel::OnResetAttempts.Add([this](ProfileLevel*) { ProfileLevel_OnResetAttempts(); });
}

// Writes the element into the cells of its footprint that lie on the grid. If its own cell is off
// the grid, nothing is marked, even where other cells would fit. Where a cell is taken, the
// earlier element keeps it, both are named in warnings and the rest of that column is skipped,
// while the next column is still tried.
void Level::Mark(Element* element) {
    const Vector2Int origin = element->LogicPosition();
    if (!runtimeTiles.FieldPosition(origin)) return;
    const Vector2Int size = element->Size();
    const Direction2D look = element->LogicRotation();
    const Direction2D back = Direction2DExtension::ExtOpposite(look);
    const Direction2D side = Direction2DExtension::ExtRotate(back, Quorvik::Engine::Rotate2D::Right);
    const auto& plane = Plane();
    bool tipped = false;
    Vector2Int column = origin;
    for (int32_t i = 0; i < size.x; ++i) {
        Vector2Int cell = column;
        for (int32_t j = 0; j < size.y; ++j) {
            LevelTile tile;
            if (runtimeTiles.TryElement(cell, tile)) {
                if (tile.HasElement()) {
                    const std::string at = CellText(origin);
                    Warning("Check position element new <" + at + ">", element);
                    Warning("Check position element old <" + at + ">", tile.GameElement());
                    // Tipped over so that the overlap shows on the board.
                    if (!tipped) {
                        if (Vantor::Transform* own = element->Transform()) {
                            own->SetLocalRotation(own->localRotation() *
                                                  Vantor::Quaternion::Euler(90.0f, 0.0f, 0.0f));
                        }
                        tipped = true;
                    }
                    break;
                }
                runtimeTiles.Set(cell, tile.New(Vantor::Ref<Element>(element)));
            }
            cell = plane.DirectionPosition(cell, {back});
        }
        column = plane.DirectionPosition(column, {side});
    }
}

// Running.

void Level::StartLevel() {
    runtimeDeltaUpdate = runtimeDeltaFixed = 0.0f;
    isPaused = false;
    // The size is read again on each pass, so the loop stays valid if a callback changes the list,
    // where an iterator might not. The other loops that notify elements work the same way.
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->StartElement();
    }
}

void Level::FixedLevel(float delta) {
    // Stored before the elements run, so code they call reads the current step.
    runtimeDeltaFixed = delta;
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->FixedElement(delta);
    }
}

void Level::UpdateLevel(float delta) {
    runtimeDeltaUpdate = delta;
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->UpdateElement(delta);
    }
}

void Level::StopLevel() {
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->StopElement();
    }
    // Zeroed after the elements have stopped, so during StopElement the deltas still hold the last
    // step's values.
    runtimeDeltaUpdate = runtimeDeltaFixed = 0.0f;
    isPaused = true;
}

// Element events.

void Level::Element_OnAway(Element* element) {
    if (element == nullptr) return;
    const ElementType type = element->RuntimeType();
    if (ElementTypeExtension::IsCar(type)) {
        TaskProgress::Update(TaskType::PassCar, 1);
        for (size_t i = 0; i < runtimeElements.size(); ++i) {
            if (Element* each = runtimeElements[i].get()) each->OnAwayUpdateElement();
        }
    }
    if (ElementTypeExtension::IsTrain(type)) {
        if (auto* rail = dynamic_cast<ElementTrainBase*>(element)) {
            // Takes out the train that left, and dead references with it, so IsTrainMoving no
            // longer asks it.
            std::erase_if(trainElements, [rail](const auto& entry) { return entry.get() == rail || !entry; });
        }
    }
    if (runtimeProfile != nullptr) runtimeProfile->CheckPlayable(false);
}

void Level::Element_OnCollision() {
    if (runtimeProfile != nullptr) runtimeProfile->CheckPlayable(false);
}

void Level::ProfileLevel_OnResetAttempts() {
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->ResetElement();
    }
}

// Touch and boosters.

bool Level::ProcessTouchBegin(const Touch& touch) {
    // An armed booster takes the touch ahead of the elements and is called even when the ray hit
    // nothing, since the hint needs no target. With none armed, the result is up to the element
    // that was hit.
    Quorvik::Engine::PhysicsUtils::Close<Element> close;
    const bool found = Quorvik::Engine::PhysicsUtils::RaycastClose<Element>(
        std::get<1>(touch), Quorvik::Engine::LayerType::Touch().Mask(), close);
    if (runtimeTouch) {
        // Held by copy: a booster that finds its vehicle disarms itself while it runs.
        const BoosterTouch booster = runtimeTouch;
        return booster(found, close.second, close.first);
    }
    if (!found || close.second == nullptr) return false;
    return close.second->ProcessTouch(close.first);
}

// Arms the hint for the coming touches, or disarms when the process is empty. There is one slot,
// so arming one booster replaces the other.
void Level::RuntimeBonusHint(Process process) {
    if (!process) {
        runtimeTouch = nullptr;
        return;
    }
    runtimeTouch = [this, process](bool, Element*, const Vantor::RaycastHit&) { return BonusHintTouch(process); };
}

void Level::RuntimeBonusSiren(Process process) {
    if (!process) {
        runtimeTouch = nullptr;
        return;
    }
    runtimeTouch = [this, process](bool found, Element* element, const Vantor::RaycastHit&) {
        return BonusSirenTouch(process, found, element);
    };
}

// Picks the first vehicle whose BonusHintEffect() is true, wherever the player touched. The
// process is given an action to run, which calls complete whether or not the vehicle still exists.
// If no vehicle qualifies, the process gets null and the booster stays armed.
bool Level::BonusHintTouch(const Process& process) {
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        auto* car = dynamic_cast<ElementVehicle*>(runtimeElements[i].get());
        if (car == nullptr || !car->BonusHintEffect()) continue;
        // This destroys the stored closure. process stays valid because it refers into the copy
        // that ProcessTouchBegin holds.
        runtimeTouch = nullptr;
        Vantor::Ref<ElementVehicle> chosen(car);
        process([chosen](Complete complete) {
            if (ElementVehicle* vehicle = chosen.get()) vehicle->BonusHintEffect(true);
            if (complete) complete();
        });
        return true;
    }
    process(nullptr);
    return false;
}

// Unlike the hint, this needs a touched vehicle. A miss, a vehicle on rails or one whose
// BonusSignalEffect() is false returns without calling the process, so the booster stays armed for
// another try.
bool Level::BonusSirenTouch(const Process& process, bool found, Element* element) {
    auto* car = found ? dynamic_cast<ElementVehicle*>(element) : nullptr;
    if (car == nullptr) return false;
    if (IsElementOnRailways(car)) {
        FireWarning(GUILevelWarningReason::CarCantBeMoved);
        return false;
    }
    if (!car->BonusSignalEffect()) return false;
    runtimeTouch = nullptr;
    // The vehicle may be gone by the time the action runs. A living one is handed complete;
    // otherwise complete is called here, so the caller is not left waiting.
    Vantor::Ref<ElementVehicle> chosen(car);
    process([chosen](Complete complete) {
        if (ElementVehicle* vehicle = chosen.get()) {
            vehicle->BonusSignalEffect(complete);
        } else if (complete) {
            complete();
        }
    });
    return true;
}

// Operations for elements.

void Level::FireWarning(GUILevelWarningReason reason) { OnWarningSent.Raise(reason); }

void Level::UsePlayerTouch(Element* element, bool pass, bool penalty) {
    if (runtimeProfile != nullptr && element != nullptr) {
        runtimeProfile->PlayerTouch(element->RuntimeProfile(), pass, penalty);
    }
}

void Level::StartCarMove() {
    // Counted before the elements are told, so a count read in OnAnyCarMoveStarted includes this
    // move.
    ++carMovesStarted;
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->OnAnyCarMoveStarted();
    }
}

void Level::RuntimeCheckPlayable(bool forceDefeat) {
    if (runtimeProfile != nullptr) runtimeProfile->CheckPlayable(forceDefeat);
}

void Level::FitLevel() {
    for (size_t i = 0; i < runtimeElements.size(); ++i) {
        if (Element* element = runtimeElements[i].get()) element->LevelFitted();
    }
}

// Cells off the grid are left out, so a (1, 3) element with one cell outside gives two tiles.
std::vector<Level::OccupiedTile> Level::GetOccupiedTiles(Vector2Int cell, Direction2D look, Vector2Int size) const {
    std::vector<Vector2Int> cells;
    Footprint(cell, look, size, cells);
    std::vector<OccupiedTile> tiles;
    tiles.reserve(cells.size());
    for (const Vector2Int at : cells) {
        LevelTile tile;
        if (runtimeTiles.TryElement(at, tile)) tiles.emplace_back(at, tile);
    }
    return tiles;
}

// One rail cell under the vehicle is enough. The footprint is worked out on each call, so the
// vehicle's present LogicPosition decides.
bool Level::IsElementOnRailways(Element* vehicle) const {
    if (vehicle == nullptr) return false;
    for (const auto& [cell, tile] : GetOccupiedTiles(vehicle->LogicPosition(), vehicle->LogicRotation(), vehicle->Size())) {
        if (tile.IsRail()) return true;
    }
    return false;
}

// The first match in list order is taken, and box is set to null when there is none.
bool Level::TryLuckyBox(Element*& box) const {
    for (const auto& entry : runtimeElements) {
        Element* element = entry.get();
        if (element != nullptr && element->RuntimeType() == ElementType::LuckyBox) {
            box = element;
            return true;
        }
    }
    box = nullptr;
    return false;
}

bool Level::IsTrainMoving() const {
    for (const auto& entry : trainElements) {
        if (ElementTrainBase* rail = entry.get(); rail != nullptr && rail->IsMoving()) return true;
    }
    return false;
}

bool Level::ContainsLuckyBox() const {
    Element* box = nullptr;
    return TryLuckyBox(box);
}

bool Level::ContainsSchoolBus() const {
    for (const auto& entry : runtimeElements) {
        if (Element* element = entry.get(); element != nullptr && ElementTypeExtension::IsSchoolBus(element->RuntimeType()))
            return true;
    }
    return false;
}

// A road tile counts as one-way when it carries a direction; a direction on other ground is
// ignored.
bool Level::ContainsOneWayRoad() const {
    return runtimeTiles.FindElement(
        [](const LevelTile& tile) { return tile.IsRoad() && tile.EnvironmentDirection.has_value(); });
}

Vantor::Bounds Level::RuntimeBounds() const {
    return runtimeTiles.BoundsPositions({{0, 0}, {builderField.x - 1, builderField.y - 1}});
}

bool Level::RuntimePlayable() const { return runtimeProfile != nullptr && runtimeProfile->IsPlayable(); }

// Without a profile the type reads as Progress, so callers cannot tell that case from a real
// Progress level.
LevelType Level::RuntimeType() const { return runtimeProfile != nullptr ? runtimeProfile->Type() : LevelType::Progress; }
