/*
 * Holds the imported tutorial rows and declares the lookups made on them. Each row type parses
 * itself from a sheet line and lists its stored fields in JsonFields. Newbie and feature rows are
 * also tutorial steps, so a lookup can hand out a copy of a row as the step to run. Step numbers
 * carry the order: the lookups begin at DEFAULT_STEP and go up by one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Runtime/Engine/Tutorial/Tutorial.h"

namespace Quorvik::Engine {

// The tutorial sheet after import: the newbie and feature step rows, the element map rows and
// the sequence rules the step runner asks for.
class TutorialSettings : public SettingAsset {
public:
    // The row to start from when no checkpoint or feature name is given, or when none matches.
    static constexpr int32_t DEFAULT_STEP = 1;
    // The two item keys that StepStart searches for in the rows. They must match the keys written
    // in the sheet's cells.
    static constexpr const char* Ckeckpoint = "checkpoint";
    static constexpr const char* Feature = "feature";

    // One step row. step 0 marks a row that did not parse; it takes part in no lookup.
    class Sequence : public SettingValue, public Tutorial::ITutorialStep, public SettingAsset::IImportSheetTableLine {
    public:
        int32_t step = 0;
        // Handed in by the importer, not read from the row's own cells. Rows sharing a head form
        // the group that Follow restarts when a running step has vanished from the sheet.
        std::string head;
        std::string action;
        // Runs parallel to values: values[i] belongs to keys[i], and TryParse adds to both
        // together. Readers still take a missing value as empty, since the two lists are stored
        // separately.
        std::vector<std::string> keys;
        std::vector<std::string> values;

        int32_t Step() const override { return step; }
        std::string Head() const override { return head; }
        std::string Action() const override { return action; }
        std::string Item(const std::string& key) const override;
        std::string Text() const override;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        // The row's list kind: "SequenceNewbie" or "SequenceFeature".
        virtual const char* Kind() const = 0;

        // Lists the fields once for both row kinds. The casts are needed because &Sequence::step
        // points to a member of Sequence, while the table of T is given pointers to members of T.
        template <typename T>
        static void SequenceFields(JsonAttribute::Table<T>& table) {
            table.Json("step", static_cast<int32_t T::*>(&Sequence::step));
            table.Json("head", static_cast<std::string T::*>(&Sequence::head));
            table.Json("action", static_cast<std::string T::*>(&Sequence::action));
            table.Json("keys", static_cast<std::vector<std::string> T::*>(&Sequence::keys));
            table.Json("values", static_cast<std::vector<std::string> T::*>(&Sequence::values));
        }
    };
    // Adds no data of its own. The distinct type is what the lookups test with dynamic_cast to
    // choose the list, so a step must keep its concrete type when copied.
    class SequenceNewbie : public Sequence {
    public:
        static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialSettings+SequenceNewbie";
        const char* Kind() const override { return "SequenceNewbie"; }
        static void JsonFields(JsonAttribute::Table<SequenceNewbie>& table) { SequenceFields(table); }
    };
    class SequenceFeature : public Sequence {
    public:
        static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialSettings+SequenceFeature";
        const char* Kind() const override { return "SequenceFeature"; }
        static void JsonFields(JsonAttribute::Table<SequenceFeature>& table) { SequenceFields(table); }
    };
    // One element map row: the GUI object's name and its element paths (the name first).
    class GUI : public SettingValue, public Tutorial::ITutorialGUI, public SettingAsset::IImportSheetTableLine {
    public:
        static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialSettings+GUI";
        // The first cell as written, untrimmed, and the text TryGui compares with. The same cell
        // also opens values, trimmed there.
        std::string action;
        std::vector<std::string> values;

        std::string Action() const override { return action; }
        std::vector<std::string> Elements() const override { return values; }
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(JsonAttribute::Table<GUI>& table);
    };

    // Import writes straight into these arrays, while the lookups read through the accessors
    // below.
    SettingValue::Array<SequenceNewbie> newbie;
    SettingValue::Array<GUI> guis;
    SettingValue::Array<SequenceFeature> feature;

    static bool RegisterTypes();

    // Lookups and the duplicate check go through these virtual accessors, so overriding one
    // changes the rows that they all see.
    virtual const std::vector<SequenceNewbie>& ValueNewbie();
    virtual const std::vector<GUI>& valueGuis();
    virtual const std::vector<SequenceFeature>& ValueFeature();
    // Counts all rows, including those numbered 0 that did not parse.
    int32_t CountNewbie() { return static_cast<int32_t>(ValueNewbie().size()); }
    int32_t CountFeatures() { return static_cast<int32_t>(ValueFeature().size()); }

    void ImportSheet(const ISettingSheet& sheet) override;
    std::string SettingsType() override { return "TutorialSettings"; }

    // Warns "Find duplicates step = {0}" for every later row repeating a step number above 0.
    template <typename T>
    void CheckDuplicates(const std::vector<T>& list);

    bool TryGui(const std::string& guiType, const GUI*& gui);
    // A null argument asks for the first step. The result is null when the list has no row to
    // start from.
    Tutorial::Step StepTutorial(const std::string* checkpoint);
    Tutorial::Step StepFeature(const std::string* feature);
    bool TrySequenceValid(const Tutorial::Step& step);
    // On false, next is null: either nothing follows, or the step is null or not a row type of
    // this class.
    bool TrySequenceNext(const Tutorial::Step& step, Tutorial::Step& next);
    bool TrySequenceWarp(const Tutorial::Step& step, int32_t warp, Tutorial::Step& next);

    static bool EqualSequence(const Sequence* row, const Tutorial::ITutorialStep* other);

protected:
    void SettingsMembers(Members& members) override;

private:
    void WarnDuplicate(int32_t step);
    // These templates are defined in the .cpp, so they can be used only there; CheckDuplicates has
    // its body in this header.
    template <typename T>
    Tutorial::Step StepStart(const std::vector<T>& list, const char* key, const std::string* value);
    template <typename T>
    bool ValidIn(const std::vector<T>& list, const Tutorial::ITutorialStep& step);
    template <typename T>
    bool Follow(const std::vector<T>& list, const Tutorial::ITutorialStep& step, int32_t target, Tutorial::Step& next);
};

template <typename T>
void TutorialSettings::CheckDuplicates(const std::vector<T>& list) {
    // Each matching pair warns, so three rows numbered 5 give three warnings: first with second,
    // first with third, second with third.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].step <= 0) continue;
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j].step == list[i].step) WarnDuplicate(list[i].step);
    }
}

}  // namespace Quorvik::Engine
