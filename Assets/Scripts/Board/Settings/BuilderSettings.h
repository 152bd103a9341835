#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/Settings/EnvironmentType.h"
#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Assets/Scripts/Board/Settings/ShapeType.h"
#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Builder/BuilderSettingsEditor.h"
#include "Runtime/Engine/Builder/BuilderSettingsElement.h"
#include "Runtime/Engine/Grid/Grid2D.h"
#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Runtime/Engine/Tiles/TileMask.h"

class LevelTile;
class PelvaneLevelImport;

// The level codes of the game by identity, and the reading of a level code into a builder: the
// field with its margin, one environment record per road or rail cell, one record per element.
class BuilderSettings : public Quorvik::Engine::SettingAsset {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static constexpr const char* BuilderEnvironment = "env";
    static constexpr const char* BuilderElement = "obj";
    static constexpr int32_t LevelSize = 12;
    static constexpr int32_t LogicSize = 100;
    // The widest and tallest level code read; anything larger is refused.
    static constexpr int32_t CodeSizeLimit = 100;

    // The copied ground around an authored block: columns on the left and right, rows above and below.
    struct Margin {
        int32_t left = 0;
        int32_t right = 0;
        int32_t above = 0;
        int32_t below = 0;
        // For a block of countX by countY cells, each 0 to CodeSizeLimit.
        static Margin Of(int32_t countX, int32_t countY);
    };
    struct Field {
        int32_t countX = 0;
        int32_t countY = 0;
        Vantor::Vector2Int min{};
        Vantor::Vector2Int max{};
        // The sizes are 0 to CodeSizeLimit and the bounds hold the authored block within its margin.
        bool IsBounded() const;
        // Within min..max.
        bool Holds(int32_t x, int32_t y) const;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Field>& table);
        friend bool operator==(const Field&, const Field&) = default;
    };
    struct Environment {
        EnvironmentType type = EnvironmentType::None;
        int32_t levelX = 0;
        int32_t levelY = 0;
        ShapeType shape = ShapeType::None;
        Quorvik::Engine::TileMask mask{};
        std::optional<Quorvik::Engine::Direction2D> direction;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Environment>& table);
        friend bool operator==(const Environment&, const Environment&) = default;
    };
    struct Element : Quorvik::Engine::BuilderSettingsElement {
        int32_t levelX = 0;
        int32_t levelY = 0;
        ElementType element = ElementType::None;
        Quorvik::Engine::Direction2D look = Quorvik::Engine::Direction2D::Up;
        GoalType goal = GoalType::None;
        int32_t param = 0;
        std::vector<int32_t> intParams;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Element>& table);
        friend bool operator==(const Element& a, const Element& b) {
            return a.templateIndex == b.templateIndex && a.uid == b.uid && a.levelX == b.levelX &&
                   a.levelY == b.levelY && a.element == b.element && a.look == b.look && a.goal == b.goal &&
                   a.param == b.param && a.intParams == b.intParams;
        }
    };
    // The builder document of a level.
    class Builder : public Quorvik::Engine::BuilderSettingsEditorOf<Builder>,
                    public Quorvik::Engine::BuilderSettingsEditor::IElements {
    public:
        Field field;
        std::vector<Environment> environments;
        std::vector<Element> elements;

        std::vector<Quorvik::Engine::BuilderSettingsElement*> Elements() override;
        void Elements(const std::vector<std::shared_ptr<Quorvik::Engine::BuilderSettingsElement>>& records) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Builder>& table);
        // A bounded field with every cell inside it: a document claiming more is refused.
        bool IsBounded() const override;
        friend bool operator==(const Builder& a, const Builder& b) {
            return a.field == b.field && a.environments == b.environments && a.elements == b.elements;
        }
    };

    // One cell of a level code as its tokens read.
    struct Cell {
        EnvironmentType environment = EnvironmentType::None;
        ShapeType shape = ShapeType::None;
        ElementType element = ElementType::None;
        Quorvik::Engine::Direction2D look = Quorvik::Engine::Direction2D::Up;
        GoalType goal = GoalType::None;
        int32_t param = 0;
        std::vector<int32_t> intParams;
        std::optional<Quorvik::Engine::Direction2D> direction;
    };

    struct Preset : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableArray {
        static constexpr const char* FullTypeName = "BuilderSettings+Preset";
        std::string identity;
        std::string code;
        // identity = the table's name, code = the envelope of its rows (consumed).
        bool TryParse(const Table& table, const std::string& head) override;
        bool TryParse(Table& rows, const std::string& name);
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Preset>& table);
    };
    struct PresetRemake : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "BuilderSettings+PresetRemake";
        std::string identity;
        std::string code;
        // The first cell is the identity, the last the level as "," cells and ";" rows.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        bool TryParse(Line& line);
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<PresetRemake>& table);
    };

    Quorvik::Engine::SettingValue::Array<Preset> presets;
    Quorvik::Engine::SettingValue::Array<PresetRemake> remakes;
    Builder builder;
    std::string code;

    static inline int32_t extraEnvironment = -1;
    // The builder component of the element template found for each type, filled on first use.
    static inline std::map<ElementType, Vantor::Ref<Quorvik::Engine::BuilderElement>> TemplateElements;

    // Known as "BuilderSettings" with its payload types.
    static bool RegisterTypes();

    // The builder of the first preset (or remake) with the identity; without one, the identity
    // read as a compressed builder document. Null when nothing reads.
    static std::shared_ptr<Builder> Level(const std::string& identity);
    static std::shared_ptr<Builder> Remake(const std::string& identity);
    static std::shared_ptr<Builder> Level(const Rows& rows);
    // A level code envelope (Base64 of raw deflate of the JSON table), with the failure logged.
    static std::shared_ptr<Builder> LevelCode(std::string_view envelope);
    // The reading itself: false (nothing logged) when a parameter list, the size or the text fails.
    static bool TryLevel(const Rows& rows, Builder& result);
    static bool TryRows(std::string_view envelope, Rows& rows);
    static bool TryEnvelope(const Rows& rows, std::string& envelope);
    // A cell string's tokens; false when a parameter list does not read.
    static bool Tile(std::string_view text, Cell& cell);
    // The template's builder component for an element type, from the global pool's templates.
    static bool TryTemplateElement(ElementType type, Quorvik::Engine::BuilderElement*& builder);
    static bool TryExtraEnvironment();
    static Quorvik::Engine::Grid2D<LevelTile> LevelGrid(const Quorvik::Engine::Plane2D& plane, Vantor::Vector2Int size,
                                                         Vantor::Vector2Int offset);
    static const std::vector<Preset>& ValuePresets();
    static const std::vector<PresetRemake>& ValueRemakes();

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    void ImportConfig(const Quorvik::Engine::ISettingConfig& config) override;

    // Authoring: the builder read from code, and a builder kept with its compressed form.
    const Builder& Settings();
    void Settings(const Builder& value);

    std::string SettingsType() override { return "BuilderSettings"; }

protected:
    void SettingsMembers(Members& members) override;

private:
    template <typename P>
    static std::shared_ptr<Builder> Find(const std::vector<P>& list, const std::string& identity);
};

// The publisher integration's reading of its downloaded level source into the presets; none
// when its link holds no text (defined with the integration, which knows its import).
std::function<bool(std::vector<BuilderSettings::Preset>&)> PelvanePresets(const std::shared_ptr<PelvaneLevelImport>& import);
