/*
 * Turns authored level tables into boards and moves both through their compressed text forms. A
 * packed code is unpacked to rows, each cell is read into environment and element values, and the
 * resulting records are extended by a margin copied from the block's edges before road masks are
 * computed. Lookup by identity searches the imported presets or remakes first and otherwise reads
 * the identity itself as a compressed board document. The imports pack rows into the same code
 * that lookup later unpacks, so the packing and unpacking steps have to stay inverse to each
 * other.
 */
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"

#include <algorithm>
#include <charconv>

#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Builder/BuilderJson.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/TableArray.h"
#include "Runtime/Engine/Sheet/TableUtils.h"
#include "Runtime/Engine/Tiles/TileUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "Vantor/Core/Type.h"

using namespace Quorvik::Engine;

namespace {

// Without a log the message is dropped, so callers signal failure through their return value as
// well.
void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("BuilderSettings", text);
}

// Strips spaces and the characters from tab to carriage return without consulting the locale. The
// result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at '|' and gives the parts only when there are exactly `count` and none is empty.
bool Tuple(std::string_view value, std::size_t count, std::vector<std::string_view>& parts) {
    // The parts are views into `value`, and they are filled even when the result is false, so a
    // caller may read them only after true. "a|b|" splits into "a", "b" and an empty third part,
    // which is refused for a count of 3 by the empty part and for 2 by the number of parts.
    parts.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = value.find('|', start);
        parts.push_back(value.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (parts.size() != count) return false;
    return std::none_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty(); });
}

// A member by exact name, or by a number that is a member's value; anything else is refused.
template <typename T>
bool Member(std::string_view text, T& value) {
    T parsed{};
    if (text.empty() || !EnumUtils::TryParse(text, parsed)) return false;
    // `value` is written only after a match, so a caller that ignores the result keeps the default
    // it had before.
    for (const auto& member : EnumNames<T>::Members) {
        if (member.value == parsed) {
            value = parsed;
            return true;
        }
    }
    return false;
}

// Accepts only text that is a number to its last character and fits 32 bits. A refused text such
// as "12x" may still have written 12 to `value`, so the result must be checked first.
bool Integer(std::string_view text, int32_t& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (*begin == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && begin != end;
}

// The index of the first record added at each cell of a box; a cell outside it has none.
class FirstRecords {
public:
    // Serves both as the mark of an unused cell and as the answer for a cell outside the box; no
    // real record index reaches this value.
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    FirstRecords(int32_t minX, int32_t minY, int32_t width, int32_t height)
        : minX(minX), minY(minY), width(std::max(width, 0)), height(std::max(height, 0)),
          cells(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), None) {}
    // A later record at an occupied cell is ignored, and so is one outside the box.
    void Add(int32_t x, int32_t y, std::size_t record) {
        const std::size_t at = Cell(x, y);
        if (at != None && cells[at] == None) cells[at] = record;
    }
    std::size_t Find(int32_t x, int32_t y) const {
        const std::size_t at = Cell(x, y);
        return at == None ? None : cells[at];
    }

private:
    // Maps a cell to its row-by-row index. In a box that starts at (-4, -12) and is 28 wide and 40
    // high, cell (0, 0) is column 4 of row 12 and gives 12 * 28 + 4 = 340. The subtraction is done
    // in 64 bits so that extreme coordinates cannot overflow before the range test.
    std::size_t Cell(int32_t x, int32_t y) const {
        const int64_t column = int64_t{x} - minX, row = int64_t{y} - minY;
        if (column < 0 || column >= width || row < 0 || row >= height) return None;
        return static_cast<std::size_t>(row * width + column);
    }
    // Members are initialized in the order they are declared, so the sizes must stay ahead of
    // `cells`, whose length is computed from the clamped width and height.
    int32_t minX, minY, width, height;
    std::vector<std::size_t> cells;
};

}  // namespace

// Records and their plain-form tables.

void BuilderSettings::Field::JsonFields(JsonAttribute::Table<Field>& table) {
    table.Json("countX", &Field::countX);
    table.Json("countY", &Field::countY);
    table.Json<JsonCell>("min", &Field::min);
    table.Json<JsonCell>("max", &Field::max);
}

void BuilderSettings::Environment::JsonFields(JsonAttribute::Table<Environment>& table) {
    table.Json<JsonEnum<EnvironmentType>>("type", &Environment::type);
    table.Json("levelX", &Environment::levelX);
    table.Json("levelY", &Environment::levelY);
    table.Json<JsonEnum<ShapeType>>("shape", &Environment::shape);
    table.Json("mask", &Environment::mask);
    table.Json<JsonOptionalEnum<Direction2D>>("direction", &Environment::direction);
}

void BuilderSettings::Element::JsonFields(JsonAttribute::Table<Element>& table) {
    // The index and the uid are inherited, so their member pointers belong to the base type; the
    // casts turn them into pointers to members of Element.
    table.Json("templateIndex", static_cast<int32_t Element::*>(&Element::templateIndex));
    table.Json("uid", static_cast<int32_t Element::*>(&Element::uid));
    table.Json("levelX", &Element::levelX);
    table.Json("levelY", &Element::levelY);
    table.Json<JsonEnum<ElementType>>("element", &Element::element);
    table.Json<JsonEnum<Direction2D>>("look", &Element::look);
    table.Json<JsonEnum<GoalType>>("goal", &Element::goal);
    table.Json("param", &Element::param);
    table.Json("intParams", &Element::intParams);
}

// Pads the block toward a board three times as high as it is wide, plus 8 columns and 24 lines
// that are added in every case. An odd total gives its extra unit to the second value of a pair.
// When the height decides the width, a 10 by 100 block gets w = 33, so 31 columns split into 15
// and 16, and h = 100, so 24 lines split into 12 and 12.
BuilderSettings::Margin BuilderSettings::Margin::Of(int32_t countX, int32_t countY) {
    const int32_t l = countX;
    const int32_t n = countY;
    int32_t w = std::max(l, LevelSize);
    // The new width is never below the old one, because n > 3 * w makes n / 3 at least w. That
    // keeps the column total at 8 or more.
    if (n > 3 * w) w = n / 3;
    const int32_t columns = w - l + 8;
    const int32_t h = std::max(n, 3 * w);
    const int32_t lines = h - n + 24;
    return {columns / 2, columns - columns / 2, lines / 2, lines - lines / 2};
}

bool BuilderSettings::Field::IsBounded() const {
    // The counts are range-checked before the margin arithmetic uses them.
    if (countX < 0 || countX > CodeSizeLimit || countY < 0 || countY > CodeSizeLimit) return false;
    // Never past the margin's bounds, and around every authored column and row (an empty block
    // needs no room).
    const Margin margin = Margin::Of(countX, countY);
    // The limits equal the corners TryLevel writes, including its one additional row above and
    // below, so a change to the margin there has to be matched here.
    if (min.x < -margin.left || min.y < -margin.above - 1 || max.x > countX + margin.right - 1 ||
        max.y > countY + margin.below)
        return false;
    if (countX > 0 && (min.x > 0 || max.x < countX - 1)) return false;
    // A block with rows needs at least one free row on each side: with countY 5, min.y must be -1
    // or less and max.y 5 or more.
    return countY == 0 || (min.y <= -1 && max.y >= countY);
}

// Both corners are inclusive.
bool BuilderSettings::Field::Holds(int32_t x, int32_t y) const {
    return x >= min.x && x <= max.x && y >= min.y && y <= max.y;
}

// Checks the field first, then that every record lies inside it. A board without records passes on
// its field alone.
bool BuilderSettings::Builder::IsBounded() const {
    if (!field.IsBounded()) return false;
    for (const Environment& record : environments)
        if (!field.Holds(record.levelX, record.levelY)) return false;
    for (const Element& record : elements)
        if (!field.Holds(record.levelX, record.levelY)) return false;
    return true;
}

void BuilderSettings::Builder::JsonFields(JsonAttribute::Table<Builder>& table) {
    table.Json("field", &Builder::field);
    table.Json("environments", &Builder::environments);
    table.Json("elements", &Builder::elements);
}

// The pointers lead into the board's own vector, so they dangle once `elements` is replaced or
// grows.
std::vector<BuilderSettingsElement*> BuilderSettings::Builder::Elements() {
    std::vector<BuilderSettingsElement*> list;
    list.reserve(elements.size());
    for (Element& element : elements) list.push_back(&element);
    return list;
}

// Replaces all elements with copies of the given records. Null entries are dropped, which can
// shift later positions, and a record of another type keeps just its template index and uid, with
// defaults for the rest.
void BuilderSettings::Builder::Elements(const std::vector<std::shared_ptr<BuilderSettingsElement>>& records) {
    std::vector<Element> list;
    list.reserve(records.size());
    for (const auto& record : records) {
        if (!record) continue;
        if (const auto* element = dynamic_cast<const Element*>(record.get())) {
            list.push_back(*element);
        } else {
            Element plain;
            plain.templateIndex = record->templateIndex;
            plain.uid = record->uid;
            list.push_back(std::move(plain));
        }
    }
    elements = std::move(list);
}

void BuilderSettings::Preset::JsonFields(JsonAttribute::Table<Preset>& table) {
    table.Json("identity", &Preset::identity);
    table.Json("code", &Preset::code);
}

void BuilderSettings::PresetRemake::JsonFields(JsonAttribute::Table<PresetRemake>& table) {
    table.Json("identity", &PresetRemake::identity);
    table.Json("code", &PresetRemake::code);
}

// The other overload empties the rows it is given, so this one works on a copy to leave the
// caller's table intact.
bool BuilderSettings::Preset::TryParse(const Table& table, const std::string& head) {
    Table rows = table;
    return TryParse(rows, head);
}

// The identity is set before the rows are packed, so after a failure it holds the new name next to
// an empty code. The rows are consumed either way.
bool BuilderSettings::Preset::TryParse(Table& rows, const std::string& name) {
    identity = name;
    const bool ok = TryEnvelope(rows, code);
    rows.clear();
    return ok;
}

// Parses a copy because the overload below clears its line.
bool BuilderSettings::PresetRemake::TryParse(const Line& line, const std::string&, int32_t) {
    Line copy = line;
    return TryParse(copy);
}

// Takes the identity from the first cell and the whole level text from the last; cells between
// them are not read. A line with fewer than two cells leaves identity and code as they were, and
// the line is cleared on every path.
bool BuilderSettings::PresetRemake::TryParse(Line& line) {
    if (line.size() < 2) {
        line.clear();
        return false;
    }
    identity = line.front();
    const TableArray level =
        TableArray::New(line.back(), TableType::Separator::Comma, TableType::Warp::Colon, TableType::Version::PlusMinus)
            .ToTrimTable();
    line.clear();
    return TryEnvelope(Rows(level.begin(), level.end()), code);
}

// Registration and readers.

bool BuilderSettings::RegisterTypes() {
    // The static local runs the registration once, and later calls return that first result.
    static const bool once = [] {
        return SettingAsset::Register<BuilderSettings>("BuilderSettings", "BuilderSettings");
    }();
    return once;
}

void BuilderSettings::SettingsMembers(Members& members) {
    members.emplace_back("presets", &presets);
    members.emplace_back("remakes", &remakes);
    SettingAsset::SettingsMembers(members);
}

const std::vector<BuilderSettings::Preset>& BuilderSettings::ValuePresets() {
    return SettingAsset::SettingsValue<BuilderSettings>([](BuilderSettings& a) -> auto& { return a.presets; },
                                                       CodeType::Local);
}

const std::vector<BuilderSettings::PresetRemake>& BuilderSettings::ValueRemakes() {
    return SettingAsset::SettingsValue<BuilderSettings>([](BuilderSettings& a) -> auto& { return a.remakes; },
                                                       CodeType::Local);
}

// The first preset with the identity decides: if its code does not read, the answer is null, with
// no attempt at a later duplicate or at the document form. Only an identity that matches no preset
// is parsed as a compressed document, and a failure there returns null without a warning.
template <typename P>
std::shared_ptr<BuilderSettings::Builder> BuilderSettings::Find(const std::vector<P>& list, const std::string& identity) {
    for (const P& preset : list) {
        if (preset.identity != identity) continue;
        auto result = std::make_shared<Builder>();
        Rows rows;
        if (!TryRows(preset.code, rows) || !TryLevel(rows, *result)) {
            Warn("Can't read level code <" + identity + ">");
            return nullptr;
        }
        return result;
    }
    auto document = std::make_shared<Builder>();
    if (document->ParseJsonCompress(identity) == nullptr) return nullptr;
    return document;
}

std::shared_ptr<BuilderSettings::Builder> BuilderSettings::Level(const std::string& identity) {
    return Find(ValuePresets(), identity);
}

std::shared_ptr<BuilderSettings::Builder> BuilderSettings::Remake(const std::string& identity) {
    return Find(ValueRemakes(), identity);
}

std::shared_ptr<BuilderSettings::Builder> BuilderSettings::Level(const Rows& rows) {
    auto result = std::make_shared<Builder>();
    if (!TryLevel(rows, *result)) {
        Warn("Can't read level code <" + TableUtils::ToJson(rows) + ">");
        return nullptr;
    }
    return result;
}

std::shared_ptr<BuilderSettings::Builder> BuilderSettings::LevelCode(std::string_view envelope) {
    Rows rows;
    auto result = std::make_shared<Builder>();
    if (!TryRows(envelope, rows) || !TryLevel(rows, *result)) {
        Warn("Can't read level code <" + std::string(envelope) + ">");
        return nullptr;
    }
    return result;
}

// Unpacks the envelope to JSON and then to rows. `rows` is assigned only when both steps succeed.
bool BuilderSettings::TryRows(std::string_view envelope, Rows& rows) {
    std::string json;
    if (!BuilderSettingsEditor::TryDecompress(envelope, json)) return false;
    auto table = TableUtils::FromJson(json);
    if (!table) return false;
    rows = std::move(*table);
    return true;
}

// Packs rows as JSON, UTF-8 bytes, compressed bytes and finally Base64 text. On failure the
// envelope is emptied, so no earlier code survives in it.
bool BuilderSettings::TryEnvelope(const Rows& rows, std::string& envelope) {
    auto packed = DataUtils::ToCompress(DataUtils::FromUTF8(TableUtils::ToJson(rows)));
    if (!packed) {
        envelope.clear();
        return false;
    }
    envelope = DataUtils::ToBase64(packed.Value());
    return true;
}

// Reads one cell's text as key:value tokens separated by spaces or line breaks. Tokens without a
// colon and unknown keys are skipped, unreadable names keep their defaults, and a repeated key
// overwrites what it reads. Only a bad number in the parameter list makes the result false, and
// that makes TryLevel refuse the whole level.
bool BuilderSettings::Tile(std::string_view text, Cell& cell) {
    cell = Cell();
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\n ", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = Trim(token.substr(0, colon));
        const std::string_view value = Trim(token.substr(colon + 1));
        if (key == BuilderEnvironment) {
            // The longer form is tried first, then the pair, then the bare name; each attempt
            // refills `parts`.
            if (Tuple(value, 3, parts)) {
                Member(parts[0], cell.environment);
                Member(parts[1], cell.shape);
                Direction2D direction{};
                if (Member(parts[2], direction)) cell.direction = direction;
            } else if (Tuple(value, 2, parts)) {
                Member(parts[0], cell.environment);
                Member(parts[1], cell.shape);
            } else {
                Member(value, cell.environment);
            }
        } else if (key == BuilderElement) {
            std::string_view codeText = value;
            if (Tuple(value, 4, parts) || Tuple(value, 3, parts) || Tuple(value, 2, parts)) {
                codeText = parts[0];
                Member(parts[1], cell.look);
                if (parts.size() >= 3) {
                    GoalType goal{};
                    if (GoalTypeExtension::ExtTryToGoal(parts[2], goal)) cell.goal = goal;
                }
                if (parts.size() == 4) {
                    std::vector<int32_t> list;
                    std::size_t from = 0;
                    // The loop also visits the empty piece after a trailing semicolon, so "3;" is
                    // refused, while "3;5;7" gives param 3 and intParams 3, 5, 7. At least one
                    // pass runs, so the list has a front element when the loop ends.
                    while (from <= parts[3].size()) {
                        std::size_t semi = parts[3].find(';', from);
                        if (semi == std::string_view::npos) semi = parts[3].size();
                        int32_t number = 0;
                        if (!Integer(parts[3].substr(from, semi - from), number)) return false;
                        list.push_back(number);
                        from = semi + 1;
                    }
                    cell.param = list.front();
                    cell.intParams = std::move(list);
                }
            }
            ElementType element{};
            if (ElementTypeExtension::ExtTryToElement(codeText, element)) cell.element = element;
        }
    }
    return true;
}

// Builds the board in a fixed order: authored cells, margin copies, field corners, then masks. The
// result is reset at the start and may be partly filled when false is returned, so callers discard
// it then.
bool BuilderSettings::TryLevel(const Rows& rows, Builder& result) {
    result = Builder();
    if (static_cast<int64_t>(rows.size()) > CodeSizeLimit) return false;
    Field& field = result.field;
    auto& environments = result.environments;
    // The counter advances for each cell that has an environment, with or without an element, and
    // an element's uid is its negative. If the first such cell is bare and the second holds an
    // element, that element gets -4243. Uids therefore depend on the layout of the cells before
    // them.
    int32_t counter = 4242;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (static_cast<int64_t>(rows[r].size()) > CodeSizeLimit) return false;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            Cell cell;
            if (!Tile(rows[r][c], cell)) return false;
            // A cell without an environment is passed over entirely: an element in it is dropped,
            // it takes no uid and it does not extend the field.
            if (cell.environment == EnvironmentType::None) continue;
            const auto x = static_cast<int32_t>(c);
            const auto y = static_cast<int32_t>(r);
            if (cell.shape != ShapeType::None &&
                (cell.environment == EnvironmentType::Road || cell.environment == EnvironmentType::Rail)) {
                Environment record;
                record.type = cell.environment;
                record.levelX = x;
                record.levelY = y;
                record.shape = cell.shape;
                // Only roads carry the authored direction; a rail record keeps it unset.
                if (cell.environment == EnvironmentType::Road) record.direction = cell.direction;
                environments.push_back(record);
            }
            if (cell.element != ElementType::None) {
                Element record;
                record.uid = -counter;
                record.levelX = x;
                record.levelY = y;
                record.element = cell.element;
                record.look = cell.look;
                record.goal = cell.goal;
                record.param = cell.param;
                record.intParams = cell.intParams;
                Quorvik::Engine::BuilderElement* found = nullptr;
                // When no template is found for the element type, the record stays on the board
                // with its default template index.
                if (TryTemplateElement(cell.element, found)) record.templateIndex = found->TemplateIndex();
                result.elements.push_back(std::move(record));
            }
            ++counter;
            // The size is measured from column and row 0, so empty leading cells count toward it.
            // A single used cell at column 4 gives countX 5.
            field.countX = std::max(field.countX, x + 1);
            field.countY = std::max(field.countY, y + 1);
        }
    }

    const int32_t l = field.countX;
    const int32_t n = field.countY;
    const Margin margin = Margin::Of(l, n);
    const int32_t cl = margin.left;
    const int32_t cr = margin.right;
    const int32_t ft = margin.above;
    const int32_t fb = margin.below;

    // The first record at each cell, as the margin copies and the masks read it: every record
    // lies in the block and its margin, so a dense table over that box holds them all.
    FirstRecords first(-std::max(cl, 0), -std::max(ft, 0), l + std::max(cl, 0) + std::max(cr, 0),
                       n + std::max(ft, 0) + std::max(fb, 0));
    for (std::size_t i = 0; i < environments.size(); ++i) first.Add(environments[i].levelX, environments[i].levelY, i);
    // Repeats the environment at one cell in another, without its direction. An empty source
    // leaves the target empty. The record is filled before the push because growth may move the
    // vector, and it is added to the table so that later copies and the masks can find it.
    auto copy = [&](int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
        const std::size_t from = first.Find(fromX, fromY);
        if (from == FirstRecords::None) return;
        Environment record;
        record.type = environments[from].type;
        record.shape = environments[from].shape;
        record.levelX = toX;
        record.levelY = toY;
        environments.push_back(record);
        first.Add(toX, toY, environments.size() - 1);
    };
    // The side columns come first because the rows above and below span them as well. Cell (-1,
    // -1) is copied from (-1, 0), which this pass copied from (0, 0); in the opposite order the
    // corners would stay empty.
    for (int32_t x = -cl; x <= -1; ++x)
        for (int32_t y = 0; y < n; ++y) copy(0, y, x, y);
    for (int32_t x = l; x <= l + cr - 1; ++x)
        for (int32_t y = 0; y < n; ++y) copy(l - 1, y, x, y);
    for (int32_t x = -cl; x <= l + cr - 1; ++x)
        for (int32_t y = -ft; y <= -1; ++y) copy(x, 0, x, y);
    for (int32_t x = -cl; x <= l + cr - 1; ++x)
        for (int32_t y = n; y <= n + fb - 1; ++y) copy(x, n - 1, x, y);
    // The corners are inclusive. Vertically they reach one row beyond the copies, which run from
    // -ft to n + fb - 1, while horizontally they end at the last copied column.
    field.min = {-cl, -ft - 1};
    field.max = {l + cr - 1, n + fb};

    const Plane2D& plane = Plane2D::QuadrantIV::CellY();
    const bool extra = TryExtraEnvironment();
    // An empty cell, a rail and a cell outside the margin all read as no road.
    const auto road = [&first, &environments](Vantor::Vector2Int cell) {
        const std::size_t at = first.Find(cell.x, cell.y);
        return at != FirstRecords::None && environments[at].type == EnvironmentType::Road;
    };
    const TileUtils::CellMasks masks(extra, plane);
    // The masks depend on neighbouring cells, so they are computed after the last copy; a record
    // added later would have no mask and would be absent from its neighbours' masks.
    for (Environment& record : environments) record.mask = masks.Of({record.levelX, record.levelY}, road);
    return true;
}

// Imports.

void BuilderSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    if (sheet.GroupSheet("BUILDER", group) && group) ImportSheetTableAsArray(sheet, Key("BUILDER", ""), presets);
    std::shared_ptr<ISettingSheet> header;
    if (sheet.MetaSheet("editor") && sheet.HeaderSheet("NEW_BUILDER", header) && header) {
        ImportSheetTableAsLine(*header, remakes, CodeType::Local);
    }
    SettingAsset::ImportSheet(sheet);
}

void BuilderSettings::ImportConfig(const ISettingConfig& config) {
    ImportConfigExternal<std::shared_ptr<PelvaneLevelImport>>(config, presets, &PelvanePresets);
    SettingAsset::ImportConfig(config);
}

// A non-empty code is parsed into `builder` again on each call. The returned reference is to that
// shared member, so a later call or the setter can change what it shows.
const BuilderSettings::Builder& BuilderSettings::Settings() {
    if (!code.empty()) builder.ParseJsonCompress(code);
    return builder;
}

// The code is written from the new board in the same step, because the getter reads the code and
// would otherwise bring back the earlier board.
void BuilderSettings::Settings(const Builder& value) {
    builder = value;
    code = builder.ToJsonCompress();
}
