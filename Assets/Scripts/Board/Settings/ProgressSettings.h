/*
 * Declares the settings asset that holds the board's tuning as typed, importable fields. The
 * nested row structs parse sheet lines and name their JSON keys, while the three Json structs are
 * filled from a remote bundle. The wrapped fields hold these structs, the Value getters return
 * their current contents, and the other static lookups build on those getters. Reading therefore
 * needs no instance, whereas the imports run on an object.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/PresentationType.h"
#include "Runtime/Engine/Launcher/SceneMode.h"
#include "Runtime/Engine/Setting/SettingDev.h"
#include "Runtime/Engine/Values/CostValue.h"

// A forward declaration is enough, because this header names the class only inside a shared_ptr
// reference.
class PelvaneLevelImport;

// The board's main tuning table: the level order and its overflow rule, feature unlock rows,
// start balances and the tuning rows of the board's elements. Every read goes through the
// layered value of its field, so an import takes effect at the next read.
class ProgressSettings : public AbstractSettings {
public:
    using Line = Quorvik::Engine::SettingValue::Line;
    // Passes a struct to its own base as the template argument, so the base knows the type it
    // imports.
    template <typename Self>
    using Bundle = Quorvik::Engine::SettingAsset::ImportBundleJsonOf<Self>;
    using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

    // A new value also needs an entry in the Members table at the end of this header to have a
    // text name.
    enum class VictoryPopupType : int32_t { PopupLeaderboardScroll = 0, PopupLeaderboardNodes = 1 };

    // The stretch of levels that repeats once the order has run out. LevelOverflow does the
    // folding: with 10 and 50, level 51 plays as level 10.
    struct ProgressSetup : Quorvik::Engine::SettingValue, SheetLine {
        // A string of its own: renaming the struct does not change it. The plus sign joins the
        // outer and the nested name.
        static constexpr const char* FullTypeName = "ProgressSettings+ProgressSetup";
        int32_t overflowMin = 0;
        int32_t overflowMax = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ProgressSetup>& table);
    };
    struct BankMoneySetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+BankMoneySetup";
        // The key that MoneyBankSetup searches by; of two rows with the same type it uses the
        // first.
        MoneyType moneyType = MoneyType::None;
        int32_t valueDefault = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<BankMoneySetup>& table);
    };
    // The initial values below apply to a struct that no sheet row or JSON has filled, and the
    // same goes for the other row structs.
    struct VehicleSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+VehicleSetup";
        // A plain amount, which Coins() turns into the cost returned by VehiclePassReward.
        int32_t coins = 0;
        float acceleration = 3.0f;
        float speed = 10.0f;
        float rollback = 10.0f;
        // A cost of `coins` coins.
        Quorvik::Engine::CostValue Coins() const;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<VehicleSetup>& table);
    };
    struct LightSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+LightSetup";
        // LightPenalty returns this one for false and penaltyLives for true.
        int32_t penaltyMoves = 2;
        int32_t penaltyLives = 1;
        float timePermitted = 5.0f;
        float timeForbidden = 3.0f;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LightSetup>& table);
    };
    struct PedestrianSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+PedestrianSetup";
        float speed = 3.0f;
        float timeWait = 2.0f;
        float timeRotate = 0.5f;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<PedestrianSetup>& table);
    };
    struct AmbulanceSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+AmbulanceSetup";
        // Counted in coins: Coins() wraps it as a cost, 2 coins by default.
        int32_t reward = 2;
        Quorvik::Engine::CostValue Coins() const;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<AmbulanceSetup>& table);
    };
    struct CameraSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+CameraSetup";
        float percent = 0.0f;
        // Stored as a whole number and handed out as a float by CameraTiles.
        int32_t tiles = 6;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<CameraSetup>& table);
    };
    struct PresentationSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+PresentationSetup";
        float animationTime = 5.0f;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<PresentationSetup>& table);
    };
    struct SetupVictory : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+SetupVictory";
        VictoryPopupType victoryPopupType = VictoryPopupType::PopupLeaderboardNodes;
        bool interBeforeVictory = false;
        bool interAfterVictory = false;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupVictory>& table);
    };
    // Ties a feature to the level that opens it. The four feature lists share this row type, so
    // the feature lookups work on whichever list is selected.
    struct FeatureContent : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+FeatureContent";
        // Inclusive: OpenFeature counts the feature from this level on.
        int32_t level = 0;
        // The flags themselves sit one step further in, which is why the lookups read type.type.
        FeatureTypeRef type;
        bool lobby = false;
        bool guide = false;
        PresentationType presentation = PresentationType::None;
        // HasNextPreviewFeature skips the rows where this is false.
        bool mechanicPreview = false;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<FeatureContent>& table);
    };
    // One level of an order. The lookup goes by number and not by position in the table, unlike in
    // a remake sheet, where the position becomes the number.
    struct ProgressLevel : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProgressSettings+ProgressLevel";
        int32_t number = 0;
        // Left empty when the sheet cell is not a JSON array; the row itself still parses.
        std::vector<std::string> builder;
        int32_t turns = 0;
        int32_t cups = 0;
        int32_t coins = 0;
        int32_t lives = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ProgressLevel>& table);

    protected:
        // The cells from the builder on.
        bool TryParseFrom(Line& line);
    };
    // A row of the level-editing order; its number is its position in its table.
    struct ProgressLevelRemake : ProgressLevel {
        static constexpr const char* FullTypeName = "ProgressSettings+ProgressLevelRemake";
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ProgressLevelRemake>& table);
    };
    struct ProgressConfigJson : Quorvik::Engine::SettingValue, Bundle<ProgressConfigJson> {
        static constexpr const char* FullTypeName = "ProgressSettings+ProgressConfigJson";
        // While true, RangeLevels, LevelSetup and LevelBuilder use the editing order and its
        // builders.
        bool editor = false;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::PrefsRetain; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ProgressConfigJson>& table);
    };
    struct CameraConfigJson : Quorvik::Engine::SettingValue, Bundle<CameraConfigJson> {
        static constexpr const char* FullTypeName = "ProgressSettings+CameraConfigJson";
        bool alternative = false;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::PrefsSync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<CameraConfigJson>& table);
    };
    struct LoseScreenConfigJson : Quorvik::Engine::SettingValue, Bundle<LoseScreenConfigJson> {
        static constexpr const char* FullTypeName = "ProgressSettings+LoseScreenConfigJson";
        // A whole number in the JSON; LoseScreenRetryDelay returns it as a float.
        int32_t retryDelay = 0;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::PrefsSync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LoseScreenConfigJson>& table);
    };

    // What a level plays: its stage builders, moves, cups, coins and lives.
    struct LevelSetupValue {
        // LevelProgress fills this struct by position, so the members must keep their order: the
        // four numbers share a type, and moving one would compile and silently swap values.
        std::vector<std::string> builder;
        int32_t turns = 0;
        int32_t cups = 0;
        int32_t coins = 0;
        int32_t lives = 0;
        // Compares member by member, so the builder lists must match in content and in order.
        friend bool operator==(const LevelSetupValue&, const LevelSetupValue&) = default;
    };
    // MeetFeature also fills this by position. lobby and guide are both bool, so exchanging them
    // would go unnoticed by the compiler.
    struct MeetValue {
        FeatureType feature = FeatureType::None;
        bool lobby = false;
        PresentationType presentation = PresentationType::None;
        bool guide = false;
    };

    // These constants are compiled in, so no import changes them, unlike the fields further down.
    static constexpr float LuckyBoxDefaultTimer = 120.0f;
    static constexpr int32_t LuckyBoxRewardCoins = 100;
    static constexpr int32_t VehiclePenalty = 1;
    static constexpr int32_t ExtraMixerPenalty = 1;
    static constexpr int32_t MinMovesOnRevive = 5;
    static constexpr int32_t FireTruckReviveSeconds = 30;

    // The two scenes are read from the asset in ReadAsset and have no sheet or bundle import in
    // this class.
    Quorvik::Engine::SceneMode sceneLobby;
    Quorvik::Engine::SceneMode sceneLevel;
    // Array holds a list of rows and Object a single struct. A field added here also needs a
    // SettingsMembers entry, a Value getter and a line in the matching import.
    Quorvik::Engine::SettingValue::Array<BankMoneySetup> bankSetup;
    Quorvik::Engine::SettingValue::Object<ProgressSetup> progressSetup;
    Quorvik::Engine::SettingValue::Object<ProgressConfigJson> progressConfig;
    Quorvik::Engine::SettingValue::Object<LoseScreenConfigJson> loseScreenConfig;
    Quorvik::Engine::SettingValue::Object<SetupVictory> victorySetup;
    Quorvik::Engine::SettingValue::Object<VehicleSetup> vehicleSetup;
    Quorvik::Engine::SettingValue::Object<LightSetup> lightSetup;
    Quorvik::Engine::SettingValue::Object<PedestrianSetup> pedestrianSetup;
    Quorvik::Engine::SettingValue::Object<AmbulanceSetup> ambulanceSetup;
    Quorvik::Engine::SettingValue::Object<CameraSetup> cameraSetup;
    Quorvik::Engine::SettingValue::Object<CameraConfigJson> cameraConfig;
    Quorvik::Engine::SettingValue::Object<PresentationSetup> presentationSetup;
    Quorvik::Engine::SettingValue::Array<FeatureContent> featureLevel;
    // Lists A, B and C replace featureLevel when SequenceFeature sees the numbers 1, 2 and 3. They
    // are full replacements: rows of different lists are not merged.
    Quorvik::Engine::SettingValue::Array<FeatureContent> featureLevelA;
    Quorvik::Engine::SettingValue::Array<FeatureContent> featureLevelB;
    Quorvik::Engine::SettingValue::Array<FeatureContent> featureLevelC;
    // Two imports write here, the LEVELS table of a sheet and the external level order of
    // ImportConfig.
    Quorvik::Engine::SettingValue::Array<ProgressLevel> progressLevel;
    Quorvik::Engine::SettingValue::Array<ProgressLevel> progressLevelA;
    Quorvik::Engine::SettingValue::Array<ProgressLevel> progressLevelB;
    Quorvik::Engine::SettingValue::Array<ProgressLevel> progressLevelC;
    Quorvik::Engine::SettingValue::Array<ProgressLevel> progressLevelD;
    // Filled from the NEW_BUILDER sheet and read only while the editor switch is on.
    Quorvik::Engine::SettingValue::Array<ProgressLevelRemake> progressLevelRemake;

    static bool RegisterTypes();
    bool ReadAsset(const Json& data, std::string& error);

    static const std::vector<BankMoneySetup>& ValueBankSetup();
    static const ProgressSetup& ValueProgressSetup();
    static const ProgressConfigJson& ValueProgressConfig();
    static const LoseScreenConfigJson& ValueLoseScreenConfig();
    static const SetupVictory& ValueVictorySetup();
    static const VehicleSetup& ValueVehicleSetup();
    static const LightSetup& ValueLightSetup();
    static const PedestrianSetup& ValuePedestrianSetup();
    static const AmbulanceSetup& ValueAmbulanceSetup();
    static const CameraSetup& ValueCameraSetup();
    static const CameraConfigJson& ValueCameraConfig();
    static const PresentationSetup& ValuePresentationSetup();
    static const std::vector<FeatureContent>& ValueFeatureLevel();
    static const std::vector<FeatureContent>& ValueFeatureLevelA();
    static const std::vector<FeatureContent>& ValueFeatureLevelB();
    static const std::vector<FeatureContent>& ValueFeatureLevelC();
    static const std::vector<ProgressLevel>& ValueProgressLevel();
    static const std::vector<ProgressLevel>& ValueProgressLevelA();
    static const std::vector<ProgressLevel>& ValueProgressLevelB();
    static const std::vector<ProgressLevel>& ValueProgressLevelC();
    static const std::vector<ProgressLevel>& ValueProgressLevelD();
    static const std::vector<ProgressLevelRemake>& ValueProgressLevelRemake();

    static Quorvik::Engine::SceneMode SceneLevel();
    static Quorvik::Engine::SceneMode SceneLobby();
    // The limits that LevelProgress clamps to, not the numbers present in the order; RangeLevels
    // gives those. Level 0 is thus played as level 1.
    static std::pair<int32_t, int32_t> DefaultLevels() { return {1, 2147483647}; }
    // With an empty order the first number is greater than the second, so compare the two before
    // using them as limits.
    static std::pair<int32_t, int32_t> RangeLevels();
    // On false, setup holds zeros and no builders, whatever it contained before.
    static bool LevelSetup(int32_t level, LevelSetupValue& setup);
    static std::shared_ptr<BuilderSettings::Builder> LevelBuilder(const std::string& identity);
    static bool LevelEditor();
    // Defined in the .cpp and instantiated there for ProgressLevel and ProgressLevelRemake;
    // another row type would compile here and fail at link time.
    template <typename Row>
    static bool LevelProgress(const std::vector<Row>& order, int32_t level, LevelSetupValue& setup);
    static int32_t LevelOverflow(int32_t level);
    static int32_t LightPenalty(bool lives);
    static float LightTimePermitted();
    static float LightTimeForbidden();
    static float PedestrianSpeed();
    static float PedestrianTimeWait();
    static float PedestrianTimeRotate();
    static float VehicleAcceleration();
    static float VehicleSpeed();
    static float VehicleRollback();
    static Quorvik::Engine::CostValue VehiclePassReward();
    static Quorvik::Engine::CostValue AmbulancePassReward();
    static bool CameraAlternative();
    static float CameraTiles();
    static float PresentationAnimation();
    static VictoryPopupType VictoryPopup();
    static float LoseScreenRetryDelay();
    // Fixed in code, unlike LightPenalty: nothing in lives, 1 otherwise.
    static int32_t GasTruckPenalty(bool lives) { return lives ? 0 : 1; }
    static const std::vector<FeatureContent>& SequenceFeature();
    static FeatureType OpenFeature(int32_t level);
    static bool LevelFeature(FeatureType feature, int32_t& level);
    static bool MeetFeature(FeatureType feature, MeetValue& meet);
    // previousLevel is written on false too, so the result must be tested before feature is used.
    static bool HasNextPreviewFeature(int32_t level, FeatureType& feature, int32_t& previousLevel);
    static bool MoneyBankSetup(MoneyType type, int32_t& amount);
    // The two remote switches as the developer menu edits them in debug builds.
    static Quorvik::Engine::SettingDev<ProgressConfigJson> DevProgressConfig();
    static Quorvik::Engine::SettingDev<CameraConfigJson> DevCameraConfig();

    // The three imports finish by calling the base version, which an added early return would
    // skip.
    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    void ImportConfig(const Quorvik::Engine::ISettingConfig& config) override;

    // The same text that RegisterTypes registers the class under, so the two have to change
    // together.
    std::string SettingsType() override { return "ProgressSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};

// The publisher integration's reading of its downloaded level order into the progress levels;
// none when its link holds no text (defined with the integration).
std::function<bool(std::vector<ProgressSettings::ProgressLevel>&)> PelvaneProgress(
    const std::shared_ptr<PelvaneLevelImport>& import);

// Stands after the class because a nested enum can be named only once the class is defined, and a
// specialization of this template belongs at namespace scope.
template <>
struct Quorvik::Engine::EnumNames<ProgressSettings::VictoryPopupType> {
    // The values 0 and 1 are alternatives, not bits to combine.
    static constexpr bool Flags = false;
    static constexpr EnumMember<ProgressSettings::VictoryPopupType> Members[] = {
        {ProgressSettings::VictoryPopupType::PopupLeaderboardScroll, "PopupLeaderboardScroll"},
        {ProgressSettings::VictoryPopupType::PopupLeaderboardNodes, "PopupLeaderboardNodes"}};
};
