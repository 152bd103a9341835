/*
 * Checks when a text element announces a change, when it follows the language and how it colours
 * inline sprites, then how an image element stores its colour. The text tests write either through
 * the element or straight into the rich text below it, and the difference shows what the element
 * compares and remembers. Changes are collected from the static event, which TearDown clears
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Locale/LocaleTable.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

class GUITextTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        object = UI("Label");
        rich = object->AddComponent<Vantor::RichText>();
        text = object->AddComponent<GUIText>();
        GUIText::OnChange().Add([this](GUIText* changed) { changes.push_back(changed); });
    }
    void TearDown() override {
        GUIText::OnChange().Clear();
        GUIFixture::TearDown();
    }

    Vantor::SceneObject* object = nullptr;
    Vantor::RichText* rich = nullptr;
    GUIText* text = nullptr;
    std::vector<GUIText*> changes;
};

TEST_F(GUITextTest, OnlyRealChangesAreAnnounced) {
    // Started with an empty authored key: the table's marker shows.
    EXPECT_EQ(rich->text(), LocaleTable::Undef);
    // Drops what was noted before the first write, so that the count starts from zero.
    changes.clear();
    text->Text("12");
    text->Text("12");
    EXPECT_EQ(changes, (std::vector<GUIText*>{text}));
    // Writing to the rich text directly announces nothing. The element then gets the text already
    // shown, finds no difference and stays silent too.
    rich->SetText("shown");
    text->Value("shown");
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(text->Text(), "shown");
}

TEST_F(GUITextTest, PlainTextStopsFollowingTheLanguage) {
    text->Locale("title");
    EXPECT_EQ(text->Locale(), "title");
    const std::string keyed = rich->text();
    text->Text("plain");
    EXPECT_TRUE(text->Locale().empty());
    // The plain text took the key away, so a change of language has nothing to look up and leaves
    // the text alone.
    LocaleGlobal::OnLanguageChanged.Raise();
    EXPECT_EQ(rich->text(), "plain");
    text->Locale("title");
    rich->SetText("stale");
    // Setting the value already on show leaves the key in place, so the next change of language
    // replaces "stale" with the keyed text.
    text->Value("stale");
    LocaleGlobal::OnLanguageChanged.Raise();
    EXPECT_EQ(rich->text(), keyed);
}

TEST_F(GUITextTest, SpriteColourOverrideSurvivesRegeneration) {
    text->Text("ab<sprite=1>");
    text->VertexColor(Vantor::Color::red, GUIText::ElementType::Sprite);
    // Builds a new mesh with two sprites where there was one; the colour must reach both, while
    // the letters in mesh 0 stay white.
    text->Text("c<sprite=2><sprite=3>");
    ASSERT_EQ(rich->meshInfo().size(), 2u);
    for (const auto& colour : rich->meshInfo()[1].colors) EXPECT_EQ(colour, Vantor::Color::red);
    for (const auto& colour : rich->meshInfo()[0].colors) EXPECT_EQ(colour, Vantor::Color::white);
    text->VertexColor(Vantor::Color::red, GUIText::ElementType::None);
    EXPECT_EQ(rich->meshInfo()[1].colors[0], Vantor::Color::red);  // kept until the next regeneration
    text->Text("d<sprite=4>");
    EXPECT_EQ(rich->meshInfo()[1].colors[0], Vantor::Color::white);
    EXPECT_EQ(text->FontColor(), Vantor::Color::white);
}

}  // namespace
}  // namespace Quorvik::Engine

#include "Runtime/Engine/GUI/GUIImage.h"

namespace Quorvik::Engine {
namespace {

using GUIImageTest = GUIFixture;

TEST_F(GUIImageTest, ColourIsEightBitsWithTiesToEvenAndAlphaAlone) {
    auto* object = UI("Icon");
    auto* image = object->AddComponent<Vantor::Image>();
    auto* element = object->AddComponent<GUIImage>();
    // 0.5 * 255 = 127.5 rounds to the even 128; channels are clamped first.
    element->Color(Vantor::Color(0.5f, -1.0f, 0.2f, 2.0f));
    EXPECT_FLOAT_EQ(image->color().r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(image->color().g, 0.0f);
    EXPECT_FLOAT_EQ(image->color().b, 51.0f / 255.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    // Alpha alone isn't rounded to eight bits: 0.25 * 255 = 63.75 would have become 64 / 255,
    // about 0.251.
    element->Alpha(0.25f);
    EXPECT_FLOAT_EQ(element->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().r, 128.0f / 255.0f);
    auto sprite = std::make_shared<Vantor::Sprite>(Vantor::Sprite{"coin", {}});
    element->Sprite(sprite);
    EXPECT_EQ(image->sprite(), sprite);

    // Without an image on the object the setters do nothing and the getters answer 0 or null.
    auto* bare = UI("Bare")->AddComponent<GUIImage>();
    bare->Color(Vantor::Color::red);
    bare->Alpha(1.0f);
    EXPECT_EQ(bare->Alpha(), 0.0f);
    EXPECT_EQ(bare->Sprite(), nullptr);
    EXPECT_EQ(bare->Color().a, 0.0f);
}

}  // namespace
}  // namespace Quorvik::Engine
