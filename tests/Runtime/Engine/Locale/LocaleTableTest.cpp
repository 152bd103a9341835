#include "Runtime/Engine/Locale/LocaleTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Locale/LocaleAsset.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Sheet/TableArray.h"

namespace Quorvik::Engine {
namespace {

TableArray Parse(const std::string& text) { return TableArray::New(text, ',', '\n', TableType::PlusMinus); }

TEST(LocaleTableTest, LookupsNeverFail) {
    const LocaleTable table(SystemLanguage::French, Parse("hello,Bonjour\n  spaced  ,kept \nempty\n,no key\n"));
    struct Case {
        std::string key;
        std::string indexed;
        std::string orKey;
    };
    const std::vector<Case> cases = {
        {"hello", "Bonjour", "Bonjour"},
        {"Hello", LocaleTable::Undef, "Hello"},
        {" hello", LocaleTable::Undef, " hello"},
        {"spaced", "kept ", "kept "},  // keys are trimmed, texts are not
        {"empty", "", ""},
        {"missing", LocaleTable::Undef, "missing"},
        {"", LocaleTable::Undef, LocaleTable::Undef},
        {"  ", LocaleTable::Undef, LocaleTable::Undef},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table[c.key], c.indexed) << c.key;
        EXPECT_EQ(table.ValueOrKey(c.key), c.orKey) << c.key;
    }
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Language(), SystemLanguage::French);
}

TEST(LocaleTableTest, LineBreaksAndDuplicates) {
    LocaleTable table(SystemLanguage::English, Parse("two,first\\nsecond\nother,a\\tb\\\\n\ndup,one\ndup,two\n"));
    EXPECT_EQ(table["two"], "first\nsecond");
    EXPECT_EQ(table["other"], "a\\tb\\\n");
    EXPECT_EQ(table["dup"], "one");  // the first text of a duplicate wins when building
    EXPECT_TRUE(table.Extend(Parse("dup,three\nnew,four")));
    EXPECT_EQ(table["dup"], "three");  // and the last when extending
    EXPECT_EQ(table["new"], "four");
    EXPECT_FALSE(table.Extend(Parse(" ,lost\nafter,kept")));
    EXPECT_EQ(table["after"], "kept");
}

TEST(LocaleTableTest, EmptyTableIsEnglishWithoutKeys) {
    LocaleGlobal::Reset();
    EXPECT_EQ(LocaleTable::Empty().Language(), SystemLanguage::English);
    EXPECT_EQ(LocaleTable::Empty().Count(), 0);
    EXPECT_EQ(&LocaleGlobal::Table(), &LocaleTable::Empty());
}

TEST(LocaleTableTest, TheBestVariantOfALanguageWins) {
    auto asset = [](SystemLanguage language, std::vector<std::string> versions) {
        auto a = std::make_shared<LocaleAsset>();
        a->language = language;
        a->variant = AppVariant({}, {}, std::move(versions));
        return a;
    };
    const std::vector<std::shared_ptr<LocaleAsset>> locales = {
        asset(SystemLanguage::English, {}), asset(SystemLanguage::English, {"1.2"}),
        asset(SystemLanguage::English, {"2.0"}), asset(SystemLanguage::French, {})};
    std::shared_ptr<LocaleAsset> found;
    ASSERT_TRUE(LocaleGlobal::ResolveVariant(locales, "com.trevalo.game", "Android", "1.5", SystemLanguage::English, found));
    EXPECT_EQ(found, locales[1]);
    ASSERT_TRUE(LocaleGlobal::ResolveVariant(locales, "com.trevalo.game", "Android", "1.0", SystemLanguage::English, found));
    EXPECT_EQ(found, locales[0]);
    EXPECT_FALSE(LocaleGlobal::ResolveVariant(locales, "com.trevalo.game", "Android", "1.0", SystemLanguage::German, found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine
