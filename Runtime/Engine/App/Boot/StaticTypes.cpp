/*
 * Holds two views of the engine's types: ordered name lists grouped by source and assembly, and a
 * catalogue from full name to a row with the simple name, initialiser and base names. Both live in
 * one shared state that the first call to Get creates and Fill populates. Extend adds to the
 * lists, Define and DefineRecord write catalogue rows, and Find reads them, each under the same
 * lock. The two views are joined by name only, so a listed name has a row only if something adds
 * one. Initialisers are stored here and not run.
 */
#include "Runtime/Engine/App/Static/StaticTypes.h"

#include <mutex>
#include <unordered_map>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Audio/AudioGlobal.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/Global/LinkGlobal.h"
#include "Runtime/Engine/Date/Global/LocationGlobal.h"
#include "Runtime/Engine/Dev/DevGlobal.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Json/JsonBigValue.h"
#include "Runtime/Engine/Json/JsonBool.h"
#include "Runtime/Engine/Json/JsonDateTime.h"
#include "Runtime/Engine/Json/JsonDouble.h"
#include "Runtime/Engine/Json/JsonFloat.h"
#include "Runtime/Engine/Json/JsonInt.h"
#include "Runtime/Engine/Json/JsonLong.h"
#include "Runtime/Engine/Json/JsonMoneyValue.h"
#include "Runtime/Engine/Json/JsonString.h"
#include "Runtime/Engine/Json/JsonTest.h"
#include "Runtime/Engine/Json/JsonTimeSpan.h"
#include "Runtime/Engine/Json/JsonTimeTable.h"
#include "Runtime/Engine/Json/JsonVector2.h"
#include "Runtime/Engine/Json/JsonVector2Int.h"
#include "Runtime/Engine/GUI/GUICanvas.h"
#include "Runtime/Engine/Json/JsonVector3.h"
#include "Runtime/Engine/Json/JsonVector3Int.h"
#include "Runtime/Engine/Json/JsonVector4.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Pools/PoolGlobal.h"
#include "Runtime/Engine/Push/PushGlobal.h"
#include "Runtime/Engine/Quality/QualityGlobal.h"
#include "Runtime/Engine/Score/DataScore.h"
#include "Runtime/Engine/Mode/ModeUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetGlobal.h"
#include "Runtime/Engine/Touch/TouchGlobal.h"
#include "Runtime/Engine/Tutorial/TutorialBlockAnimation.h"
#include "Runtime/Engine/Tutorial/TutorialBlockCamera.h"
#include "Runtime/Engine/Tutorial/TutorialBlockCheckpoint.h"
#include "Runtime/Engine/Tutorial/TutorialBlockElements.h"
#include "Runtime/Engine/Tutorial/TutorialBlockGUI.h"
#include "Runtime/Engine/Tutorial/TutorialBlockScroll.h"
#include "Runtime/Engine/Tutorial/TutorialBlockShade.h"
#include "Runtime/Engine/Tutorial/TutorialBlockWait.h"

namespace Quorvik::Engine {

namespace {

// The assembly name that the engine's own types are listed under, in both the "Static" and the
// "Dynamic" source.
constexpr const char* Runtime = "Quorvik.Runtime";

// The engine's global services, each through its own initialiser, which the index and the global
// scene run; naming them here keeps them in every program that starts the engine.
const AppGlobal::Initializer globals[] = {
    AppGlobal::Initializer(&AsyncGlobal::RegisterTypes),    AppGlobal::Initializer(&DateGlobal::RegisterTypes),
    AppGlobal::Initializer(&SettingGlobal::RegisterTypes),  AppGlobal::Initializer(&BundleGlobal::RegisterTypes),
    AppGlobal::Initializer(&LocaleGlobal::RegisterTypes),   AppGlobal::Initializer(&SheetGlobal::RegisterTypes),
    AppGlobal::Initializer(&LinkGlobal::RegisterTypes),     AppGlobal::Initializer(&LocationGlobal::RegisterTypes),
    AppGlobal::Initializer(&PoolGlobal::RegisterTypes),     AppGlobal::Initializer(&QualityGlobal::RegisterTypes),
    AppGlobal::Initializer(&TouchGlobal::RegisterTypes),    AppGlobal::Initializer(&PushGlobal::RegisterTypes),
    AppGlobal::Initializer(&EventGlobal::RegisterTypes),    AppGlobal::Initializer(&DevGlobal::RegisterTypes),
    AppGlobal::Initializer(&GUICanvas::RegisterTypes),      AppGlobal::Initializer(&AudioGlobal::RegisterTypes)};

// The one shared state behind the static methods, reached through Get.
struct State {
    // Recursive, so a thread that already holds it can call back into Define or Find without
    // blocking itself.
    std::recursive_mutex lock;
    // Source, then assembly, then type names, each level in the order it was added.
    StaticTypes::Table sources;
    // Keyed by full name. An unordered_map keeps its elements in place when it grows, which the
    // pointers handed out by Find depend on.
    std::unordered_map<std::string, StaticTypes::Type> catalogue;
};

// Finds the source by a linear search and appends an empty one when it is missing, so asking for a
// source also creates it. An append can move the entries already there, so treat the reference as
// short-lived and finish with it before asking for another source.
StaticTypes::Assemblies& SourceOf(StaticTypes::Table& table, const std::string& source) {
    for (auto& entry : table) {
        if (entry.first == source) return entry.second;
    }
    table.emplace_back(source, StaticTypes::Assemblies());
    return table.back().second;
}

// The same find-or-append one level down, with the same limit on how long the reference may be
// kept. The list it returns is plain: pushing a name twice stores it twice.
std::vector<std::string>& AssemblyOf(StaticTypes::Assemblies& assemblies, const std::string& assembly) {
    for (auto& entry : assemblies) {
        if (entry.first == assembly) return entry.second;
    }
    assemblies.emplace_back(assembly, std::vector<std::string>());
    return assemblies.back().second;
}

// Adds the row of a JSON converter, which has no base. For the name "JsonBool" the key is
// "Quorvik.Engine.JsonBool" and the simple name stays "JsonBool". The converter's Initialize is
// wrapped in a lambda, so filling the catalogue does not run it.
template <typename Converter>
void AddConverter(State& state, const std::string& name) {
    state.catalogue["Quorvik.Engine." + name] = {name, [] { Converter::Initialize(); }, {}, true};
}

// A record type and its constructed record base, whose initialiser queues the record's table.
void RecordEntries(std::unordered_map<std::string, StaticTypes::Type>& catalogue, const std::string& fullName,
                   const std::string& simpleName, std::function<void()> initialize) {
    // For "Quorvik.Engine.DataScoreUser" this gives
    // "Quorvik.Engine.JsonClass`1[[Quorvik.Engine.DataScoreUser]]", so each record has a base row
    // of its own and two records cannot share an initialiser by accident.
    const std::string base = "Quorvik.Engine.JsonClass`1[[" + fullName + "]]";
    // The work hangs on the base row. The record's row has an initialiser that does nothing and
    // names this base, so code that initialises a record has to follow its bases to reach the
    // table.
    catalogue[base] = {"JsonClass`1", std::move(initialize), {}, true};
    catalogue[fullName] = {simpleName, [] {}, {base}, true};
}

// Runs once, while Get is still creating the state. It and its helpers therefore work on the
// `state` passed in: a call from here to Get, Define or Extend would re-enter the unfinished
// static initialisation, which C++ leaves undefined.
void Fill(State& state) {
    auto& statics = AssemblyOf(SourceOf(state.sources, "Static"), Runtime);
    // Plain strings, not checked against real types by the compiler, so a renamed type has to be
    // changed here by hand.
    for (const char* name :
         {"Quorvik.Engine.AsyncGlobal", "Quorvik.Engine.AudioGlobal", "Quorvik.Engine.DatabaseGlobal",
          "Quorvik.Engine.DateGlobal", "Quorvik.Engine.DebugGlobal", "Quorvik.Engine.EventGlobal",
          "Quorvik.Engine.GlobalBehaviour", "Quorvik.Engine.GlobalBehaviour`1", "Quorvik.Engine.GlobalClass",
          "Quorvik.Engine.GlobalClass`1", "Quorvik.Engine.GlobalResource", "Quorvik.Engine.GlobalResource`1",
          "Quorvik.Engine.GUIColorizeAbstract", "Quorvik.Engine.GUIColorizeBehaviour", "Quorvik.Engine.GUIColorizeGroup",
          "Quorvik.Engine.GUIColorizeImage", "Quorvik.Engine.GUIColorizeText", "Quorvik.Engine.GUIColorizeInteractable",
          "Quorvik.Engine.JsonClass`1", "Quorvik.Engine.JsonTestAttribute", "Quorvik.Engine.LocaleGlobal",
          "Quorvik.Engine.LocationGlobal", "Quorvik.Engine.PoolGlobal", "Quorvik.Engine.PushGlobal",
          "Quorvik.Engine.PushGlobalAndroid", "Quorvik.Engine.QualityGlobal", "Quorvik.Engine.ServiceAbstract",
          "Quorvik.Engine.ServiceAbstract`1", "Quorvik.Engine.ServiceApplication", "Quorvik.Engine.ServiceConfig",
          "Quorvik.Engine.ServiceFacebook", "Quorvik.Engine.ServiceGlobal", "Quorvik.Engine.SheetGlobal",
          "Quorvik.Engine.TouchGlobal", "Quorvik.Engine.EventUser+Variables", "Quorvik.Engine.LayoutRebuild+Marker",
          "Quorvik.Engine.MaskUpdate+Marker", "Quorvik.Engine.TextMeshUpdate+Marker"})
        statics.push_back(name);
    // Fetched only after the static names are in, because adding this source may move the entry
    // that `statics` points into.
    auto& dynamic = SourceOf(state.sources, "Dynamic");
    auto& game = AssemblyOf(dynamic, "Trevalo.Game");
    // These names carry no namespace, so "DataAvatar" is the whole full name and a row for it must
    // be defined under exactly that key. Fill adds no rows for this assembly.
    for (const char* name :
         {"DataAvatar", "DataBank", "DataBoost", "DataTrevalo", "DataDaily", "DataGarage", "DataGarageVehicle",
          "DataGiftMonth", "DataHardmode", "DataHardmodeLevel", "DataHardmodeReward", "DataLeaderboard", "DataLevel",
          "DataMailbox", "DataMonthly", "DataMonthlyLevel", "DataMonthlyMonth", "DataMonthlyReward", "DataPlayer",
          "DataQuestLevel", "DataQuests", "DataRace", "DataSeasonChallenges", "DataSeasonEvent", "DataSeasonEventGoal",
          "DataSeasons", "DataStore", "DataStoreGift", "DataTaskGift", "DataTaskItem", "DataTasks", "DataWheel",
          "TutorialBlockTrevalo"})
        game.push_back(name);
    // `game` must not be used from here on, since adding a second assembly can move the first.
    auto& engine = AssemblyOf(dynamic, Runtime);
    // A nested type is written with a plus sign between the outer and the inner name, and a
    // generic one with a backtick and its parameter count. The catalogue keys below use the same
    // spelling, and lookups match it exactly.
    for (const char* name :
         {"Quorvik.Engine.JsonClass`1", "Quorvik.Engine.JsonBigValue", "Quorvik.Engine.JsonBool",
          "Quorvik.Engine.JsonDateTime", "Quorvik.Engine.JsonDouble", "Quorvik.Engine.JsonFloat", "Quorvik.Engine.JsonInt",
          "Quorvik.Engine.JsonLong", "Quorvik.Engine.JsonMoneyValue", "Quorvik.Engine.JsonString",
          "Quorvik.Engine.JsonTimeSpan", "Quorvik.Engine.JsonTimeTable", "Quorvik.Engine.JsonVector2",
          "Quorvik.Engine.JsonVector2Int", "Quorvik.Engine.JsonVector3", "Quorvik.Engine.JsonVector3Int",
          "Quorvik.Engine.JsonVector4", "Quorvik.Engine.DataScoreBoard", "Quorvik.Engine.DataScoreReward",
          "Quorvik.Engine.DataScoreUser", "Quorvik.Engine.TutorialBlock", "Quorvik.Engine.TutorialBlock`1",
          "Quorvik.Engine.TutorialBlockAnimation", "Quorvik.Engine.TutorialBlockCamera",
          "Quorvik.Engine.TutorialBlockCheckpoint", "Quorvik.Engine.TutorialBlockElements",
          "Quorvik.Engine.TutorialBlockGUI", "Quorvik.Engine.TutorialBlockScroll", "Quorvik.Engine.TutorialBlockShade",
          "Quorvik.Engine.TutorialBlockWait", "Quorvik.Engine.JsonTest+JsonTestAttribute",
          "Quorvik.Engine.JsonTest+JsonTestAttribute2", "Quorvik.Engine.ModeUtils+DataCategory",
          "Quorvik.Engine.ModeUtils+DataModeGame", "Quorvik.Engine.ModeUtils+DataModeVersion",
          "Quorvik.Engine.ModeUtils+DataModeValue"})
        engine.push_back(name);

    // The "Static" rows name services and helpers without the marker: they run nothing, and the
    // services register through their own initialisers.
    state.catalogue["Quorvik.Engine.JsonClass`1"] = {"JsonClass`1", nullptr, {}, true};
    // The simple name leaves out the outer class. StaticInitialize is called when the row's
    // initialiser is run, not while the catalogue is filled.
    RecordEntries(state.catalogue, "Quorvik.Engine.JsonTest+JsonTestAttribute", "JsonTestAttribute",
                  [] { JsonTest::JsonTestAttribute::StaticInitialize(); });
    RecordEntries(state.catalogue, "Quorvik.Engine.JsonTest+JsonTestAttribute2", "JsonTestAttribute2",
                  [] { JsonTest::JsonTestAttribute2::StaticInitialize(); });
    // The mode server's records: known by name, nothing here reads them.
    RecordEntries(state.catalogue, "Quorvik.Engine.ModeUtils+DataCategory", "DataCategory",
                  [] { ModeUtils::DataCategory::StaticInitialize(); });
    RecordEntries(state.catalogue, "Quorvik.Engine.ModeUtils+DataModeGame", "DataModeGame",
                  [] { ModeUtils::DataModeGame::StaticInitialize(); });
    RecordEntries(state.catalogue, "Quorvik.Engine.ModeUtils+DataModeVersion", "DataModeVersion",
                  [] { ModeUtils::DataModeVersion::StaticInitialize(); });
    RecordEntries(state.catalogue, "Quorvik.Engine.ModeUtils+DataModeValue", "DataModeValue",
                  [] { ModeUtils::DataModeValue::StaticInitialize(); });
    // The template argument picks the code to run and the string picks the key. Nothing ties the
    // two together, so they have to be kept in step by hand.
    AddConverter<JsonBigValue>(state, "JsonBigValue");
    AddConverter<JsonBool>(state, "JsonBool");
    AddConverter<JsonDateTime>(state, "JsonDateTime");
    AddConverter<JsonDouble>(state, "JsonDouble");
    AddConverter<JsonFloat>(state, "JsonFloat");
    AddConverter<JsonInt>(state, "JsonInt");
    AddConverter<JsonLong>(state, "JsonLong");
    AddConverter<JsonMoneyValue>(state, "JsonMoneyValue");
    AddConverter<JsonString>(state, "JsonString");
    AddConverter<JsonTimeSpan>(state, "JsonTimeSpan");
    AddConverter<JsonTimeTable>(state, "JsonTimeTable");
    AddConverter<JsonVector2>(state, "JsonVector2");
    AddConverter<JsonVector2Int>(state, "JsonVector2Int");
    AddConverter<JsonVector3>(state, "JsonVector3");
    AddConverter<JsonVector3Int>(state, "JsonVector3Int");
    AddConverter<JsonVector4>(state, "JsonVector4");
    // The score boards' save records.
    RecordEntries(state.catalogue, "Quorvik.Engine.DataScoreBoard", "DataScoreBoard",
                  [] { JsonClass<DataScoreBoard>::StaticInitialize(); });
    // Here the call goes to the JsonClass base itself, the type that the row's key describes.
    RecordEntries(state.catalogue, "Quorvik.Engine.DataScoreReward", "DataScoreReward",
                  [] { JsonClass<DataScoreReward>::StaticInitialize(); });
    RecordEntries(state.catalogue, "Quorvik.Engine.DataScoreUser", "DataScoreUser",
                  [] { JsonClass<DataScoreUser>::StaticInitialize(); });
    // The tutorial blocks: each registers its factory at the scene hook.
    state.catalogue["Quorvik.Engine.TutorialBlock"] = {"TutorialBlock", [] {}, {}, true};
    // Unlike a record, a block carries its initialiser on its own row, and its base is the shared
    // TutorialBlock row, whose initialiser does nothing. A new block needs a row of this form as
    // well as its name in the engine list above.
    state.catalogue["Quorvik.Engine.TutorialBlockCheckpoint"] = {
        "TutorialBlockCheckpoint", [] { TutorialBlockCheckpoint::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockElements"] = {
        "TutorialBlockElements", [] { TutorialBlockElements::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockGUI"] = {
        "TutorialBlockGUI", [] { TutorialBlockGUI::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockShade"] = {
        "TutorialBlockShade", [] { TutorialBlockShade::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockWait"] = {
        "TutorialBlockWait", [] { TutorialBlockWait::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockAnimation"] = {
        "TutorialBlockAnimation", [] { TutorialBlockAnimation::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockCamera"] = {
        "TutorialBlockCamera", [] { TutorialBlockCamera::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
    state.catalogue["Quorvik.Engine.TutorialBlockScroll"] = {
        "TutorialBlockScroll", [] { TutorialBlockScroll::StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true};
}

// Created on first use, so static initialisers in other source files can call in before this
// file's own statics are set up. C++ makes that first creation thread-safe. The object is never
// deleted, so it is still usable from destructors that run at exit.
State& Get() {
    static State* state = [] {
        auto* created = new State();
        // Filled before the pointer is published, so no caller sees a half-built catalogue.
        Fill(*created);
        return created;
    }();
    return *state;
}

}  // namespace

// The live table and not a copy, so names added later by Extend show up through the same
// reference.
const StaticTypes::Table& StaticTypes::Sources() { return Get().sources; }

// Appends (assembly, type) pairs to a source. The pair ("Trevalo.Game", "DataExtra") under
// "Dynamic" lands after "TutorialBlockTrevalo", the last name Fill puts there. Duplicates are
// kept, and no catalogue row is made. The result is true in every case, so a call can serve as the
// initialiser of a static variable.
bool StaticTypes::Extend(const std::string& source, const std::vector<std::pair<std::string, std::string>>& values) {
    State& state = Get();
    std::lock_guard lock(state.lock);
    // The source is created even when `values` is empty.
    auto& assemblies = SourceOf(state.sources, source);
    // The assembly is looked up afresh for each pair, so no list reference is held across an
    // append.
    for (const auto& [assembly, type] : values) AssemblyOf(assemblies, assembly).push_back(type);
    return true;
}

// Writes two rows, the record's and its constructed base's. Defining the same name again replaces
// both, including the initialiser.
void StaticTypes::DefineRecord(const std::string& fullName, const std::string& simpleName,
                               std::function<void()> initialize) {
    State& state = Get();
    std::lock_guard lock(state.lock);
    RecordEntries(state.catalogue, fullName, simpleName, std::move(initialize));
}

// Replaces a row that has the same full name. The assignment is made in place, so a pointer
// obtained earlier from Find then shows the new contents.
void StaticTypes::Define(const std::string& fullName, Type type) {
    State& state = Get();
    std::lock_guard lock(state.lock);
    state.catalogue[fullName] = std::move(type);
}

// Gives a pointer into the catalogue itself, so changes made through it are seen by later callers.
// The lock covers the lookup only and is released on return. The pointer stays valid because rows
// are overwritten but not erased here.
StaticTypes::Type* StaticTypes::Find(const std::string& fullName) {
    State& state = Get();
    std::lock_guard lock(state.lock);
    const auto found = state.catalogue.find(fullName);
    // An unknown name gives null and adds no row, which operator[] would do.
    return found == state.catalogue.end() ? nullptr : &found->second;
}

}  // namespace Quorvik::Engine
