/*
 * Reads the tutorial sheet into row lists and answers which step starts, which one follows and
 * whether a step still exists. Import fills the lists and then warns about repeated step numbers.
 * The lookups choose the newbie or feature list by the dynamic type of the step they are given.
 * Steps are handed out as copies of rows, so a running step survives a new import, and for that
 * reason it is matched against the list by content and not by address.
 */
#include "Runtime/Engine/Tutorial/TutorialSettings.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

namespace Quorvik::Engine {

namespace {

// Cuts blanks at both ends and keeps inner ones: for " a b " first is 1 and last is 3, so three
// characters remain. Text made of blanks alone gives an empty string.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// Every line of a cell, split at line feeds.
template <typename F>
void EachLine(const std::string& cell, F each) {
    // The text "a\nb\n" gives "a", "b" and an empty line, and an empty cell gives one empty line.
    // The views point into the cell, so a callback must copy what it keeps.
    size_t from = 0;
    while (true) {
        const size_t end = cell.find('\n', from);
        each(std::string_view(cell).substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) return;
        from = end + 1;
    }
}

}  // namespace

// The first matching key wins. An absent key and a key without a value both give an empty string,
// so callers cannot tell them apart.
std::string TutorialSettings::Sequence::Item(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return i < values.size() ? values[i] : std::string();
    return {};
}

// Step 3 of head "Intro" with action "WaitTime" and one item reads
// <SequenceNewbie>:<3:Intro:WaitTime:[(float|1.5)]>.
std::string TutorialSettings::Sequence::Text() const {
    std::string list = "[";
    for (size_t i = 0; i < keys.size(); ++i)
        list += "(" + keys[i] + "|" + (i < values.size() ? values[i] : std::string()) + ")";
    list += "]";
    return std::string("<") + Kind() + ">:<" + std::to_string(step) + ":" + head + ":" + action + ":" + list + ">";
}

// The first cell is the step number, the second the action, taken untrimmed, and each further cell
// holds "key:value" lines. The fields are reset first, so a row that fails keeps nothing but its
// head.
bool TutorialSettings::Sequence::TryParse(const Line& line, const std::string& at, int32_t) {
    step = 0;
    head = at;
    action.clear();
    keys.clear();
    values.clear();
    // A row that does not parse is still kept, numbered 0, so the sheet's row count stays.
    int32_t number = 0;
    if (line.size() < 2 || !StringExtension::ExtTryToInt(Trimmed(line[0]), number)) return true;
    step = number;
    action = line[1];
    for (size_t i = 2; i < line.size(); ++i) {
        EachLine(line[i], [this](std::string_view text) {
            // Splits at the first colon only, so "element: a:b" gives the key "element" and the
            // value "a:b". Lines without a colon are passed over.
            const size_t colon = text.find(':');
            if (colon == std::string_view::npos) return;
            keys.push_back(Trimmed(text.substr(0, colon)));
            values.push_back(Trimmed(text.substr(colon + 1)));
        });
    }
    return true;
}

// Unlike a step row, a row with fewer than two cells or an empty first cell is refused. The loop
// starts at the first cell, so "Shop" followed by "A\nB" gives the values Shop, A and B.
bool TutorialSettings::GUI::TryParse(const Line& line, const std::string&, int32_t) {
    action.clear();
    values.clear();
    if (line.size() < 2 || line[0].empty()) return false;
    action = line[0];
    for (const std::string& cell : line)
        EachLine(cell, [this](std::string_view text) { values.push_back(Trimmed(text)); });
    return true;
}

void TutorialSettings::GUI::JsonFields(JsonAttribute::Table<GUI>& table) {
    table.Json("action", &GUI::action);
    table.Json("values", &GUI::values);
}

bool TutorialSettings::RegisterTypes() {
    // A static local, so repeated calls register the type once and return that first result.
    static const bool once = [] {
        return SettingAsset::Register<TutorialSettings>("TutorialSettings", "Quorvik.Engine.TutorialSettings");
    }();
    return once;
}

void TutorialSettings::SettingsMembers(Members& members) {
    members.emplace_back("newbie", &newbie);
    members.emplace_back("guis", &guis);
    members.emplace_back("feature", &feature);
    SettingAsset::SettingsMembers(members);
}

const std::vector<TutorialSettings::SequenceNewbie>& TutorialSettings::ValueNewbie() { return SettingsValue(newbie); }
const std::vector<TutorialSettings::GUI>& TutorialSettings::valueGuis() { return SettingsValue(guis); }
const std::vector<TutorialSettings::SequenceFeature>& TutorialSettings::ValueFeature() { return SettingsValue(feature); }

void TutorialSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    if (sheet.GroupSheet("TUTORIAL", group) && group) {
        // A tab counts whether it is found as a group sheet or as a header sheet. If it is absent,
        // its list is left as it was.
        const auto has = [&group](const char* name) {
            std::shared_ptr<ISettingSheet> tab;
            return (group->GroupSheet(name, tab) || group->HeaderSheet(name, tab)) && tab;
        };
        if (has("TUTORIAL-NEWBIE")) {
            ImportSheetTableAsLine(sheet, Key("TUTORIAL", "TUTORIAL-NEWBIE"), newbie);
            CheckDuplicates(ValueNewbie());
        }
        if (has("TUTORIAL-FEATURE")) {
            ImportSheetTableAsLine(sheet, Key("TUTORIAL", "TUTORIAL-FEATURE"), feature);
            CheckDuplicates(ValueFeature());
        }
        if (has("TUTORIAL-GUI"))             ImportSheetTableAsLine(sheet, Key("TUTORIAL", "TUTORIAL-GUI"), guis);
    }
    SettingAsset::ImportSheet(sheet);
}

void TutorialSettings::WarnDuplicate(int32_t step) {
    if (auto* log = Dev::Log()) log->Warning(SettingsType(), "Find duplicates step = " + std::to_string(step));
}

// The pointer aims into the list itself and holds only until that list changes.
bool TutorialSettings::TryGui(const std::string& guiType, const GUI*& gui) {
    gui = nullptr;
    for (const GUI& row : valueGuis()) {
        if (row.action != guiType) continue;
        gui = &row;
        return true;
    }
    return false;
}

// Looks for the first numbered row whose item under the key equals the value. A null or unmatched
// value falls back to the row numbered DEFAULT_STEP, so an unknown checkpoint starts over; null
// comes back if that row is missing too.
template <typename T>
Tutorial::Step TutorialSettings::StepStart(const std::vector<T>& list, const char* key, const std::string* value) {
    if (value != nullptr) {
        for (const T& row : list)
            if (row.step > 0 && row.Item(key) == *value) return std::make_shared<T>(row);
    }
    for (const T& row : list)
        if (row.step == DEFAULT_STEP) return std::make_shared<T>(row);
    return nullptr;
}

Tutorial::Step TutorialSettings::StepTutorial(const std::string* checkpoint) {
    return StepStart(ValueNewbie(), Ckeckpoint, checkpoint);
}

Tutorial::Step TutorialSettings::StepFeature(const std::string* name) { return StepStart(ValueFeature(), Feature, name); }

bool TutorialSettings::EqualSequence(const Sequence* row, const Tutorial::ITutorialStep* other) {
    if (row == nullptr || other == nullptr) return false;
    if (row->Head() != other->Head() || row->Step() != other->Step() || row->Action() != other->Action()) return false;
    // Two sheet rows must agree in all keys and values, order included. Other step types can only
    // be asked key by key, so they are compared on the row's own keys.
    if (const auto* sheet = dynamic_cast<const Sequence*>(other))
        return row->keys == sheet->keys && row->values == sheet->values;
    for (size_t i = 0; i < row->keys.size(); ++i)
        if (other->Item(row->keys[i]) != (i < row->values.size() ? row->values[i] : std::string())) return false;
    return true;
}

template <typename T>
bool TutorialSettings::ValidIn(const std::vector<T>& list, const Tutorial::ITutorialStep& step) {
    for (const T& row : list)
        if (row.step > 0 && EqualSequence(&row, &step)) return true;
    return false;
}

// A null step fails both casts and is reported as not valid.
bool TutorialSettings::TrySequenceValid(const Tutorial::Step& step) {
    if (dynamic_cast<const SequenceNewbie*>(step.get()) != nullptr) return ValidIn(ValueNewbie(), *step);
    if (dynamic_cast<const SequenceFeature*>(step.get()) != nullptr) return ValidIn(ValueFeature(), *step);
    return false;
}

template <typename T>
bool TutorialSettings::Follow(const std::vector<T>& list, const Tutorial::ITutorialStep& step, int32_t target,
                              Tutorial::Step& next) {
    next = nullptr;
    if (ValidIn(list, step)) {
        // The step is still in the sheet, so only an exact target will do. With rows 1 to 3,
        // asking for 4 returns false and leaves next null.
        for (const T& row : list)
            if (row.step > 0 && row.step == target) {
                next = std::make_shared<T>(row);
                return true;
            }
        return false;
    }
    // The sheet changed under a running tutorial: restart the step's head.
    const T* lowest = nullptr;
    // The target no longer means anything here. If the step's head now covers rows 4, 5 and 6, row
    // 4 is taken; if the head is gone, the DEFAULT_STEP row is.
    for (const T& row : list)
        if (row.step > 0 && row.head == step.Head() && (lowest == nullptr || row.step < lowest->step)) lowest = &row;
    if (lowest == nullptr)
        for (const T& row : list)
            if (row.step == DEFAULT_STEP) {
                lowest = &row;
                break;
            }
    if (lowest == nullptr) return false;
    next = std::make_shared<T>(*lowest);
    return true;
}

// The follower is the current number plus one, so a gap ends the sequence: with rows 1, 2 and 4,
// nothing follows 2.
bool TutorialSettings::TrySequenceNext(const Tutorial::Step& step, Tutorial::Step& next) {
    next = nullptr;
    if (dynamic_cast<const SequenceNewbie*>(step.get()) != nullptr) return Follow(ValueNewbie(), *step, step->Step() + 1, next);
    if (dynamic_cast<const SequenceFeature*>(step.get()) != nullptr)
        return Follow(ValueFeature(), *step, step->Step() + 1, next);
    return false;
}

// Takes the target from the caller, but under the same rules: a step that is no longer in the
// sheet restarts its head and ignores the warp.
bool TutorialSettings::TrySequenceWarp(const Tutorial::Step& step, int32_t warp, Tutorial::Step& next) {
    next = nullptr;
    if (dynamic_cast<const SequenceNewbie*>(step.get()) != nullptr) return Follow(ValueNewbie(), *step, warp, next);
    if (dynamic_cast<const SequenceFeature*>(step.get()) != nullptr) return Follow(ValueFeature(), *step, warp, next);
    return false;
}

}  // namespace Quorvik::Engine
