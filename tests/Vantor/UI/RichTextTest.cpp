#include "Vantor/UI/RichText.h"

#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"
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
    ASSERT_EQ(text->meshInfo().size(), 2u);
    EXPECT_EQ(text->meshInfo()[0].quads.size(), 3u);  // a, b, é
    EXPECT_EQ(text->meshInfo()[0].colors.size(), 12u);
    EXPECT_EQ(text->meshInfo()[1].quads, (std::vector<RichText::Element>{RichText::Element::Sprite}));
    EXPECT_EQ(text->meshInfo()[1].colors[0], Color::red);
    EXPECT_EQ(rebuilds, 1);
    text->SetText("");
    ASSERT_EQ(text->meshInfo().size(), 1u);
    EXPECT_TRUE(text->meshInfo()[0].colors.empty());
}

TEST_F(RichTextTest, ChangedFlagAndRebuildRequests) {
    auto* object = SceneObject::Create<RectTransform>("t");
    auto* rect = static_cast<RectTransform*>(object->transform());
    auto* element = object->AddComponent<LayoutElement>();
    EXPECT_FLOAT_EQ(element->preferredWidth(), -1.0f);
    rect->SetHasChanged(false);
    rect->SetLocalScale(Vector3(2, 2, 2));
    EXPECT_TRUE(rect->hasChanged());
    rect->SetHasChanged(false);
    rect->SetPosition(Vector3(1, 0, 0));
    EXPECT_TRUE(rect->hasChanged());
    LayoutRebuilder::MarkLayoutForRebuild(rect);
    LayoutRebuilder::MarkLayoutForRebuild(rect);
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 1);
    EXPECT_EQ(LayoutRebuilder::TakeMarked().size(), 1u);
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 0);
}

}  // namespace
}  // namespace Vantor
