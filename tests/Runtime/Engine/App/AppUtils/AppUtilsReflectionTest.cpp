#include "Runtime/Engine/App/AppUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Reflection/NonSerialized.h"
#include "Runtime/Engine/App/Reflection/ReflectionTable.h"
#include "Runtime/Engine/App/Reflection/SerializeField.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Values/ValueLog.h"

using namespace Quorvik::Engine;
using Reflection = AppUtils::Reflection;

namespace {

// Plain (no table pointer) so that its part sits at an offset inside the polymorphic Derived.
class Base {
public:
    int32_t basePublic = 1;
    static int32_t baseStatic;

    static void ReflectionFields(ReflectionTable<Base>& table) {
        table.Public("basePublic", &Base::basePublic)
            .Protected("baseProtected", &Base::baseProtected)
            .Protected("baseProtectedMarked", &Base::baseProtectedMarked, SerializeField())
            .Private("basePrivateMarked", &Base::basePrivateMarked, SerializeField())
            .Private("basePrivate", &Base::basePrivate)
            .Static("baseStatic", ReflectionAccess::Public, &Base::baseStatic);
    }

protected:
    int32_t baseProtected = 2;
    int32_t baseProtectedMarked = 3;

private:
    int32_t basePrivateMarked = 4;
    int32_t basePrivate = 5;
};
int32_t Base::baseStatic = 9;

class Derived : public Base {
public:
    virtual ~Derived() = default;
    std::string name = "d";
    float ratio = 0.5f;

    static void ReflectionFields(ReflectionTable<Derived>& table) {
        table.Public("name", &Derived::name).Public("ratio", &Derived::ratio, NonSerialized()).Private("hidden", &Derived::hidden, SerializeField());
    }

private:
    int32_t hidden = 6;
};

// Every combination of access and the two markers, and the static kinds.
class Matrix {
public:
    int32_t publicPlain = 0, publicNonSerialized = 0, publicSerializeField = 0, publicBoth = 0;
    static int32_t staticPublic;
    static int32_t staticMarked;

    static void ReflectionFields(ReflectionTable<Matrix>& table) {
        table.Public("publicPlain", &Matrix::publicPlain)
            .Public("publicNonSerialized", &Matrix::publicNonSerialized, NonSerialized())
            .Public("publicSerializeField", &Matrix::publicSerializeField, SerializeField())
            .Public("publicBoth", &Matrix::publicBoth, SerializeField(), NonSerialized())
            .Protected("protectedPlain", &Matrix::protectedPlain)
            .Private("privatePlain", &Matrix::privatePlain)
            .Private("privateSerializeField", &Matrix::privateSerializeField, SerializeField())
            .Private("privateNonSerialized", &Matrix::privateNonSerialized, NonSerialized())
            .Private("privateBoth", &Matrix::privateBoth, NonSerialized(), SerializeField())
            .Static("staticPublic", ReflectionAccess::Public, &Matrix::staticPublic)
            .Static("staticMarked", ReflectionAccess::Private, &Matrix::staticMarked, SerializeField());
    }

protected:
    int32_t protectedPlain = 0;

private:
    int32_t privatePlain = 0, privateSerializeField = 0, privateNonSerialized = 0, privateBoth = 0;
};
int32_t Matrix::staticPublic = 0;
int32_t Matrix::staticMarked = 0;

class Item {
public:
    explicit Item(std::string label = "") : label(std::move(label)) {}
    virtual ~Item() = default;
    std::string label;
};
class SpecialItem : public Item {
public:
    using Item::Item;
};

using ItemRef = std::shared_ptr<Item>;
using ItemList = std::vector<ItemRef>;

class Holder {
public:
    ItemRef first;
    ItemRef empty;
    ItemList list;
    std::shared_ptr<ItemList> absentList;
    ItemRef last;
    std::shared_ptr<ItemList> sharedList;
    int32_t count = 7;

    static void ReflectionFields(ReflectionTable<Holder>& table) {
        table.Public("first", &Holder::first)
            .Public("empty", &Holder::empty)
            .Public("list", &Holder::list)
            .Public("absentList", &Holder::absentList)
            .Public("last", &Holder::last)
            .Public("sharedList", &Holder::sharedList)
            .Public("count", &Holder::count);
    }
};

class BaseMarker {
public:
    std::string tag;
};
class ChildMarker : public BaseMarker {};

class Marked {
public:
    int32_t a = 0, b = 0, c = 0, d = 0;
    static void ReflectionFields(ReflectionTable<Marked>& table) {
        table.Public("a", &Marked::a, JsonAttribute("a_json", false))
            .Public("b", &Marked::b, ChildMarker{{"child"}})
            .Public("c", &Marked::c)
            .Public("d", &Marked::d, BaseMarker{"base"}, JsonAttribute("d_json", true));
    }
};

class Counters {
public:
    int32_t a = 1, b = 2, c = 3;
    static void ReflectionFields(ReflectionTable<Counters>& table) {
        table.Public("a", &Counters::a).Public("b", &Counters::b).Public("c", &Counters::c);
    }
};

// Types are registered before any object of theirs is seen: a first use registers a type
// without its base.
// Tables that count their builds: a build is a read of the type's descriptors.
int lazyBaseBuilds = 0;
int lazyDerivedBuilds = 0;
class LazyBase {
public:
    int32_t inherited = 0;
    static void ReflectionFields(ReflectionTable<LazyBase>& table) {
        ++lazyBaseBuilds;
        table.Public("inherited", &LazyBase::inherited);
    }
};
class LazyDerived : public LazyBase {
public:
    int32_t own = 0;
    static void ReflectionFields(ReflectionTable<LazyDerived>& table) {
        ++lazyDerivedBuilds;
        table.Public("own", &LazyDerived::own);
    }
};

class GameThing {};

class EarlyBase {
public:
    int32_t inherited = 1;
    static void ReflectionFields(ReflectionTable<EarlyBase>& table) { table.Public("inherited", &EarlyBase::inherited); }
};
class EarlyDerived : public EarlyBase {
public:
    virtual ~EarlyDerived() = default;
    int32_t own = 2;
    static void ReflectionFields(ReflectionTable<EarlyDerived>& table) { table.Public("own", &EarlyDerived::own); }
};

void Register() {
    static const bool once = [] {
        ReflectionTable<Base>::Register("ReflectBase", "Trevalo.Tests.ReflectBase");
        ReflectionTable<Derived>::Register<Base>("ReflectDerived", "Trevalo.Tests.ReflectDerived");
        ReflectionTable<Matrix>::Register("ReflectMatrix", "Trevalo.Tests.ReflectMatrix");
        ReflectionTable<Item>::Register("ReflectItem", "Trevalo.Tests.ReflectItem");
        ReflectionTable<SpecialItem>::Register<Item>("ReflectSpecialItem", "Trevalo.Tests.ReflectSpecialItem");
        ReflectionTable<Holder>::Register("ReflectHolder", "Trevalo.Tests.ReflectHolder");
        ReflectionTable<BaseMarker>::Register("ReflectBaseMarker", "Trevalo.Tests.ReflectBaseMarker");
        ReflectionTable<ChildMarker>::Register<BaseMarker>("ReflectChildMarker", "Trevalo.Tests.ReflectChildMarker");
        ReflectionTable<Marked>::Register("ReflectMarked", "Trevalo.Tests.ReflectMarked");
        ReflectionTable<Counters>::Register("ReflectCounters", "Trevalo.Tests.ReflectCounters");
        ReflectionTable<LazyBase>::Register("ReflectLazyBase", "Trevalo.Tests.ReflectLazyBase");
        ReflectionTable<LazyDerived>::Register<LazyBase>("ReflectLazyDerived", "Trevalo.Tests.ReflectLazyDerived");
        ReflectionTable<GameThing>::Register("GameThing", "Trevalo.Tests.GameThing", ReflectionAssembly::Game);
        return true;
    }();
    (void)once;
}

template <typename T>
const Vantor::Type* TypeOf() {
    Register();
    return &ReflectionType::Of<T>();
}

std::vector<std::string> Names(const Reflection::Fields& fields) {
    std::vector<std::string> names;
    for (const auto* field : fields) names.push_back(field->Name());
    return names;
}

template <typename Ref>
std::vector<std::string> Labels(const ReflectionSequence<Ref>& items) {
    std::vector<std::string> labels;
    for (const auto& item : items) labels.push_back(item ? item->label : "<absent>");
    return labels;
}

const ReflectionField* FieldNamed(const Vantor::Type* type, const std::string& name) {
    for (const auto* field : Reflection::Field::All(type, Reflection::Field::InstanceSet | ReflectionFieldSet::Static))
        if (field->Name() == name) return field;
    return nullptr;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(AppUtilsReflectionTest, FieldSetsListOwnFieldsThenTheBasesInDeclarationOrder) {
    const auto* derived = TypeOf<Derived>();
    const auto* base = TypeOf<Base>();
    const auto instance = Reflection::Field::InstanceSet;
    struct Case {
        const char* what;
        Reflection::Fields fields;
        Strings expected;
    };
    const Case cases[] = {
        {"all instance: base private fields left out", Reflection::Field::AllInstance(derived),
         {"name", "ratio", "hidden", "basePublic", "baseProtected", "baseProtectedMarked"}},
        {"saved: base private fields take part, only when marked", Reflection::Serialize::Fields(derived),
         {"name", "hidden", "basePublic", "baseProtectedMarked", "basePrivateMarked"}},
        {"declared only", Reflection::Field::All(derived, instance | ReflectionFieldSet::DeclaredOnly), {"name", "ratio", "hidden"}},
        {"public instance", Reflection::Field::All(derived, ReflectionFieldSet::Instance | ReflectionFieldSet::Public),
         {"name", "ratio", "basePublic"}},
        {"own private fields of the type itself", Reflection::Field::All(base, instance),
         {"basePublic", "baseProtected", "baseProtectedMarked", "basePrivateMarked", "basePrivate"}},
        {"static only", Reflection::Field::All(base, ReflectionFieldSet::Static | ReflectionFieldSet::Public), {"baseStatic"}},
        {"typed: string fields", Reflection::Field::AllInstance<std::string>(derived), {"name"}},
        {"typed: int fields", Reflection::Field::AllInstance<int32_t>(derived),
         {"hidden", "basePublic", "baseProtected", "baseProtectedMarked"}},
        {"saved and typed", Reflection::Serialize::FieldsValues<float>(derived), {}},
        {"absent type", Reflection::Field::All(nullptr, instance), {}},
        {"absent type, saved", Reflection::Serialize::Fields(nullptr), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(c.fields), c.expected) << c.what;
}

TEST(AppUtilsReflectionTest, SavedFieldRuleOverAccessAndMarkers) {
    const auto saved = Names(Reflection::Serialize::Fields(TypeOf<Matrix>()));
    const std::pair<const char*, bool> cases[] = {
        {"publicPlain", true},        {"publicNonSerialized", false},  {"publicSerializeField", true},
        {"publicBoth", false},        {"protectedPlain", false},       {"privatePlain", false},
        {"privateSerializeField", true}, {"privateNonSerialized", false}, {"privateBoth", true},
        {"staticPublic", false},      {"staticMarked", false},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(std::find(saved.begin(), saved.end(), name) != saved.end(), expected) << name;
    EXPECT_EQ(saved, (Strings{"publicPlain", "publicSerializeField", "privateSerializeField", "privateBoth"}));
}

TEST(AppUtilsReflectionTest, ValuesAreReadThroughTheBasePartAtItsOffset) {
    Register();
    Derived object;
    object.basePublic = 11;
    std::vector<int32_t> values;
    for (int32_t value : Reflection::Serialize::Objects<int32_t>(ReflectionObject::Of(object))) values.push_back(value);
    EXPECT_EQ(values, (std::vector<int32_t>{6, 11, 3, 4}));

    std::string name;
    EXPECT_TRUE(Reflection::Field::TryValueInstance(FieldNamed(TypeOf<Derived>(), "name"), ReflectionObject::Of(object), name));
    EXPECT_EQ(name, "d");
    int32_t statics = 0;
    EXPECT_TRUE(Reflection::Field::TryValueInstance(FieldNamed(TypeOf<Base>(), "baseStatic"), ReflectionObject(), statics));
    EXPECT_EQ(statics, 9);
}

TEST(AppUtilsReflectionTest, TryValueInstanceTakesTheValueOnlyWhenItIsAT) {
    Register();
    const auto* holder = TypeOf<Holder>();
    Holder object;
    object.first = std::make_shared<SpecialItem>("first");
    object.last = std::make_shared<Item>("last");
    const auto self = ReflectionObject::Of(object);
    struct Case {
        const char* what;
        std::function<std::pair<bool, std::string>()> run;
        bool ok;
        std::string value;
    };
    auto item = [&](const char* field, auto none) {
        return [&, field, none]() mutable {
            auto value = none;
            const bool ok = Reflection::Field::TryValueInstance(FieldNamed(holder, field), self, value);
            return std::make_pair(ok, value ? value->label : std::string("<none>"));
        };
    };
    auto number = [&](const char* field, auto zero) {
        return [&, field, zero]() mutable {
            auto value = zero;
            value = decltype(zero)(42);
            const bool ok = Reflection::Field::TryValueInstance(FieldNamed(holder, field), self, value);
            return std::make_pair(ok, std::to_string(static_cast<int64_t>(value)));
        };
    };
    const Case cases[] = {
        {"reference at its run-time type", item("first", std::shared_ptr<SpecialItem>()), true, "first"},
        {"reference as its declared type", item("first", ItemRef()), true, "first"},
        {"reference of the base type is not a derived one", item("last", std::shared_ptr<SpecialItem>()), false, "<none>"},
        {"field holding nothing", item("empty", ItemRef()), false, "<none>"},
        {"absent field", item("missing", ItemRef()), false, "<none>"},
        {"value type copied", number("count", int32_t()), true, "7"},
        {"value of another type", number("count", float()), false, "0"},
        {"list is no item", item("list", ItemRef()), false, "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), std::make_pair(c.ok, c.value)) << c.what;

    ItemRef none = std::make_shared<Item>("stale");
    EXPECT_FALSE(Reflection::Field::TryValueInstance(FieldNamed(holder, "first"), ReflectionObject(), none));
    EXPECT_EQ(none, nullptr);
    int32_t onOther = 5;
    Counters other;
    EXPECT_FALSE(Reflection::Field::TryValueInstance(FieldNamed(holder, "count"), ReflectionObject::Of(other), onOther));
    EXPECT_EQ(onOther, 0);
}

TEST(AppUtilsReflectionTest, ObjectsThenListItemsWithAbsentItemsAndNoAbsentLists) {
    Register();
    Holder object;
    object.first = std::make_shared<SpecialItem>("first");
    object.last = std::make_shared<Item>("last");
    object.list = {std::make_shared<Item>("a"), nullptr, std::make_shared<SpecialItem>("b")};
    object.sharedList = std::make_shared<ItemList>(ItemList{std::make_shared<Item>("c")});
    const auto self = ReflectionObject::Of(object);

    EXPECT_EQ(Labels(Reflection::Serialize::Objects<ItemRef>(self)), (Strings{"first", "last"}));
    EXPECT_EQ(Labels(Reflection::Serialize::ObjectsValuesAndLists<ItemRef>(self)),
              (Strings{"first", "last", "a", "<absent>", "b", "c"}));
    // The filter is the declared type: fields and lists of Item hold no SpecialItem values.
    EXPECT_EQ(Labels(Reflection::Serialize::ObjectsValuesAndLists<std::shared_ptr<SpecialItem>>(self)), Strings{});
    EXPECT_EQ(Labels(Reflection::Serialize::ObjectsValuesAndLists<ItemRef>(ReflectionObject())), Strings{});

    object.list.clear();
    object.first = nullptr;
    EXPECT_EQ(Labels(Reflection::Serialize::ObjectsValuesAndLists<ItemRef>(self)), (Strings{"last", "c"}));
}

TEST(AppUtilsReflectionTest, MarkersByTypeWithDerivedMarkersCounting) {
    const auto* marked = TypeOf<Marked>();
    std::vector<std::string> json;
    for (const auto& [marker, field] : Reflection::Attribute::All<JsonAttribute>(Reflection::Field::AllInstance(marked)))
        json.push_back(marker->nameJson + ":" + field->Name());
    EXPECT_EQ(json, (Strings{"a_json:a", "d_json:d"}));

    std::vector<std::string> tags;
    for (const auto& [marker, field] : Reflection::Attribute::All<BaseMarker>(Reflection::Field::AllInstance(marked)))
        tags.push_back(marker->tag + ":" + field->Name());
    EXPECT_EQ(tags, (Strings{"child:b", "base:d"}));

    const ChildMarker* child = nullptr;
    EXPECT_TRUE(Reflection::Attribute::Try(FieldNamed(marked, "b"), child));
    EXPECT_EQ(child->tag, "child");
    EXPECT_FALSE(Reflection::Attribute::Try(FieldNamed(marked, "d"), child));  // a base marker is no child marker
    EXPECT_EQ(child, nullptr);
    const JsonAttribute* attribute = nullptr;
    EXPECT_FALSE(Reflection::Attribute::Try(FieldNamed(marked, "c"), attribute));
    EXPECT_FALSE(Reflection::Attribute::Try(static_cast<const ReflectionField*>(nullptr), attribute));
    int count = 0;
    for (const auto& pair : Reflection::Attribute::All<JsonAttribute>(Reflection::Fields())) count += pair.first != nullptr;
    EXPECT_EQ(count, 0);
}

TEST(AppUtilsReflectionTest, AssembliesAndTypesByExactName) {
    const auto* runtime = &ReflectionAssembly::Load(ReflectionAssembly::Runtime);
    TypeOf<GameThing>();
    const std::vector<const ReflectionAssembly*> engineOnly{runtime};
    struct Case {
        const std::vector<const ReflectionAssembly*>* list;  // null: the loaded ones
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {nullptr, "Trevalo.Game", true}, {nullptr, "Quorvik.Runtime", true}, {nullptr, "trevalo.game", false},
        {nullptr, "Quorvik.runtime", false}, {nullptr, "", false},           {nullptr, "Nowhere", false},
        {&engineOnly, "Trevalo.Game", false}, {&engineOnly, "Quorvik.Runtime", true},
    };
    for (const auto& c : cases) {
        const ReflectionAssembly* assembly = runtime;
        const bool found = c.list ? Reflection::Assembly::Try(c.list, c.name, assembly) : Reflection::Assembly::Try(c.name, assembly);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(assembly != nullptr, c.found) << c.name;
        if (found) {
            EXPECT_EQ(assembly->Name(), c.name);
        }
    }
    const ReflectionAssembly* absent = runtime;
    EXPECT_FALSE(Reflection::Assembly::Try(static_cast<const std::vector<const ReflectionAssembly*>*>(nullptr), "Quorvik.Runtime", absent));
    EXPECT_EQ(absent, nullptr);

    const ReflectionAssembly* game = nullptr;
    ASSERT_TRUE(Reflection::Assembly::Try("Trevalo.Game", game));
    const std::tuple<const ReflectionAssembly*, const char*, bool> types[] = {
        {game, "Trevalo.Tests.GameThing", true},
        {game, "GameThing", false},  // the short name is not enough
        {game, "trevalo.tests.gamething", false},
        {runtime, "Trevalo.Tests.GameThing", false},
        {nullptr, "Trevalo.Tests.GameThing", false},
    };
    for (const auto& [assembly, name, found] : types) {
        const Vantor::Type* type = TypeOf<Item>();
        EXPECT_EQ(Reflection::Type::Try(assembly, name, type), found) << name;
        EXPECT_EQ(type, found ? TypeOf<GameThing>() : nullptr) << name;
    }
}

TEST(AppUtilsReflectionTest, SequencesReadNothingUntilTheyStepAndStopWhereTheCallerStops) {
    Register();
    const auto fields = Reflection::Field::AllInstance(&ReflectionType::Of<LazyDerived>());
    auto cursor = fields.GetEnumerator();
    EXPECT_EQ(lazyDerivedBuilds + lazyBaseBuilds, 0);
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.Current()->Name(), "own");
    EXPECT_EQ(lazyDerivedBuilds, 1);
    EXPECT_EQ(lazyBaseBuilds, 0);  // a caller that stops here read none of the base
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.Current()->Name(), "inherited");
    EXPECT_EQ(lazyBaseBuilds, 1);
    EXPECT_FALSE(cursor.MoveNext());
    EXPECT_FALSE(cursor.MoveNext());
}

TEST(AppUtilsReflectionTest, EachStepReadsTheValueOfThatMoment) {
    Register();
    Counters object;
    const auto values = Reflection::Serialize::Objects<int32_t>(ReflectionObject::Of(object));
    object.a = 10;  // after creating the sequence, before the first step
    auto cursor = values.GetEnumerator();
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.Current(), 10);
    object.b = 20;
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.Current(), 20);
    object.a = 30;  // already passed
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.Current(), 3);
    EXPECT_FALSE(cursor.MoveNext());

    std::vector<int32_t> again;
    for (int32_t value : values) again.push_back(value);  // afresh, with the new values
    EXPECT_EQ(again, (std::vector<int32_t>{30, 20, 3}));
}

TEST(AppUtilsReflectionTest, EnumerationsKeepTheirOwnPositionsAndDoNotRewind) {
    const auto fields = Reflection::Serialize::Fields(TypeOf<Derived>());
    EXPECT_EQ(Names(fields), Names(fields));

    auto one = fields.GetEnumerator();
    auto two = fields.GetEnumerator();
    ASSERT_TRUE(one.MoveNext());
    ASSERT_TRUE(one.MoveNext());
    ASSERT_TRUE(two.MoveNext());
    EXPECT_EQ(one.Current()->Name(), "hidden");
    EXPECT_EQ(two.Current()->Name(), "name");

    EXPECT_EQ(one.Reset(), ReflectionResult::NotSupported);
    ASSERT_TRUE(one.MoveNext());  // the cursor stays where it was
    EXPECT_EQ(one.Current()->Name(), "basePublic");
}

TEST(AppUtilsReflectionTest, ATypeSeenBeforeItsRegistrationKeepsNoBaseAndSaysSo) {
    std::vector<std::string> lines;
    ValueLog::SetSink([&](Vantor::LogType, const std::string& sender, const std::string& text) { lines.push_back(sender + ": " + text); });
    EarlyDerived object;
    const auto early = ReflectionObject::Of(object);  // registers EarlyDerived on its own
    ReflectionTable<EarlyBase>::Register("EarlyBase", "Trevalo.Tests.EarlyBase");
    ReflectionTable<EarlyDerived>::Register<EarlyBase>("EarlyDerived", "Trevalo.Tests.EarlyDerived");
    ValueLog::SetSink(nullptr);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ReflectionType: Check logic for type:<" + early.Type()->FullName() + "> registered with another base");
    std::vector<int32_t> values;
    for (int32_t value : Reflection::Serialize::Objects<int32_t>(early)) values.push_back(value);
    EXPECT_EQ(values, std::vector<int32_t>{2});  // its own table still works; the base is not reached
}
