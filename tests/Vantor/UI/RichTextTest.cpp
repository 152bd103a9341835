/*
 * Checks what a text makes of its markup: quads and colours for characters and sprites, and links
 * that can be hit by a point. Setting a text rebuilds both the mesh entries and the link list, so
 * each test sets a text and reads the result at once. One test covers what layout relies on
 * instead, the transform's changed flag and the marks for a rebuild. Positions along a text are
 * counted in visible characters, not in bytes or tags.
 */
#include "Vantor/UI/RichText.h"

#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/LayoutElement.h"
#include "Vantor/UI/LayoutRebuilder.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {
namespace {

class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Text"));
    }
    void TearDown() override { Player::Reset(); }
};

TEST_F(RichTextTest, ARebuildMakesAQuadPerCharacterAndSpriteInTheTextColour) {
    auto* text = SceneObject::Create<RectTransform>("t")->AddComponent<RichText>();
    text->SetColor(Color::red);
    int rebuilds = 0;
    text->OnRebuild() += [&] { ++rebuilds; };
    text->SetText("a b<sprite=3>\xC3\xA9");
    // Entry 0 holds the characters and entry 1 the sprites.
    ASSERT_EQ(text->meshInfo().size(), 2u);
    // The space gets no quad, and the two-byte letter gets one, not two.
    EXPECT_EQ(text->meshInfo()[0].quads.size(), 3u);  // a, b, é
    // Four colours per quad, one for each corner: 3 * 4 = 12.
    EXPECT_EQ(text->meshInfo()[0].colors.size(), 12u);
    EXPECT_EQ(text->meshInfo()[1].quads, (std::vector<RichText::Element>{RichText::Element::Sprite}));
    EXPECT_EQ(text->meshInfo()[1].colors[0], Color::red);
    // The colour was set before the handler was added, so only SetText can count here, and it
    // rebuilds once.
    EXPECT_EQ(rebuilds, 1);
    text->SetText("");
    // An empty text keeps the character entry, now without quads, and drops the sprite entry.
    ASSERT_EQ(text->meshInfo().size(), 1u);
    EXPECT_TRUE(text->meshInfo()[0].colors.empty());
}

TEST_F(RichTextTest, ChangedFlagAndRebuildRequests) {
    auto* object = SceneObject::Create<RectTransform>("t");
    auto* rect = static_cast<RectTransform*>(object->transform());
    auto* element = object->AddComponent<LayoutElement>();
    EXPECT_FLOAT_EQ(element->preferredWidth(), -1.0f);
    // The flag stays set until it is cleared by hand, so it is cleared before each change to show
    // which one set it.
    rect->SetHasChanged(false);
    rect->SetLocalScale(Vector3(2, 2, 2));
    EXPECT_TRUE(rect->hasChanged());
    rect->SetHasChanged(false);
    rect->SetPosition(Vector3(1, 0, 0));
    EXPECT_TRUE(rect->hasChanged());
    LayoutRebuilder::MarkLayoutForRebuild(rect);
    LayoutRebuilder::MarkLayoutForRebuild(rect);
    // A rectangle marked twice is listed once, and taking the marks empties the list.
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 1);
    EXPECT_EQ(LayoutRebuilder::TakeMarked().size(), 1u);
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 0);
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

class RichTextLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Links"));
    }
    void TearDown() override { Player::Reset(); }
};

TEST_F(RichTextLinkTest, LinksCoverTheShareOfTheirVisibleCharacters) {
    auto* object = SceneObject::Create<RectTransform>("t");
    // The size matters: links are hit by their share of this rectangle's width.
    object->GetComponent<RectTransform>()->SetSizeDelta({100.0f, 20.0f});
    auto* text = object->AddComponent<RichText>();
    // Ten visible code points: "ab", "cd" linked (with its colour tags), "e", "\xC3\xA9" (one),
    // then "fghi" in a link with an unquoted id.
    text->SetText("ab<link=\"first\"><color=#fff>cd</color></link>e\xC3\xA9<link=second>fghi</link>");
    ASSERT_EQ(text->linkInfo().size(), 2u);
    EXPECT_EQ(text->linkInfo()[0].id, "first");
    EXPECT_EQ(text->linkInfo()[0].text, "cd");
    // Tags do not count: a and b are 0 and 1, so c is 2. After d, e and the two-byte letter, f is
    // 6.
    EXPECT_EQ(text->linkInfo()[0].firstCharacter, 2);
    EXPECT_EQ(text->linkInfo()[0].length, 2);
    EXPECT_EQ(text->linkInfo()[1].id, "second");
    EXPECT_EQ(text->linkInfo()[1].firstCharacter, 6);
    // The rectangle spans -50 to 50: ten shares of 10.
    const struct {
        float x, y;
        // The index into linkInfo, or -1 where the point meets no link.
        int32_t link;
    } hits[] = {{-45.0f, 0.0f, -1}, {-25.0f, 5.0f, 0}, {-11.0f, -9.0f, 0}, {-5.0f, 0.0f, -1},
                {15.0f, 0.0f, 1},   {49.0f, 0.0f, 1},  {15.0f, 30.0f, -1}};
    // The character index is (x + 50) / 10 rounded down: -25 gives 2, in the first link; -5 gives
    // 4, the unlinked e; 15 gives 6, in the second. The last point is level with the second link
    // but misses, as 30 lies above the top edge at 10.
    for (const auto& hit : hits) EXPECT_EQ(text->FindIntersectingLink({hit.x, hit.y}, nullptr), hit.link) << hit.x << "," << hit.y;
    Vector2 middle;
    ASSERT_TRUE(text->TryLinkScreenPoint(1, nullptr, middle));
    // The second link covers characters 6 to 9, so it runs from 10 to 50 and its middle is 30.
    EXPECT_FLOAT_EQ(middle.x, 30.0f);
    EXPECT_EQ(text->FindIntersectingLink(middle, nullptr), 1);
    // Two links have the indices 0 and 1, so 2 is refused.
    EXPECT_FALSE(text->TryLinkScreenPoint(2, nullptr, middle));
    // A new text has new links.
    text->SetText("plain");
    EXPECT_TRUE(text->linkInfo().empty());
    EXPECT_EQ(text->FindIntersectingLink({0.0f, 0.0f}, nullptr), -1);
}

}  // namespace
}  // namespace Vantor
