/*
 * Tests how named states turn into colours and sprites on images and texts. A state request is
 * only stored; the element's next update looks it up in the preset assets listed in its settings
 * and writes the result to the graphic. Groups pass a state on to their members, and the
 * interactable binding derives one from a button's interactability. The tests therefore set a
 * state, run Frame and then read the graphic, using its count of colour writes to prove that
 * nothing was applied twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/Colorize/ColorizeColor.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeSprite.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeText.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeGroup.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeImage.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeInteractable.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeText.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Color;

// Eight-bit channels, so the image keeps it exactly.
const Color Grey(51.0f / 255.0f, 102.0f / 255.0f, 153.0f / 255.0f, 1.0f);

// Builds a colour preset in memory. Entries keep their order, which decides the lookup when a name
// occurs twice.
std::shared_ptr<ColorizeColor> Colors(std::initializer_list<ColorizeColor::Data> states) {
    auto asset = std::make_shared<ColorizeColor>();
    asset->states = states;
    return asset;
}

class GUIColorizeTest : public GUIFixture {
protected:
    // An image coloured grey with a sprite, and its colouriser (built inactive so that the
    // scene tooling's step sees the image's authored look).
    GUIColorizeImage* Image(Vantor::SceneObject* parent = nullptr) {
        auto* object = UI("Image", parent);
        object->SetActive(false);
        graphic = object->AddComponent<Vantor::Image>();
        graphic->SetColor(Grey);
        graphic->SetSprite(authored);
        object->AddComponent<GUIImage>();
        auto* colorize = object->AddComponent<GUIColorizeImage>();
        // Activated last, once the grey colour and the sprite are in place, because those are the
        // values later restored as the authored look.
        object->SetActive(true);
        return colorize;
    }

    // Kept in the fixture so that tests can tell by pointer whether an image is back on its own
    // sprite.
    std::shared_ptr<Vantor::Sprite> authored = std::make_shared<Vantor::Sprite>();
    // The image built by the latest call of Image; a second call in the same test replaces it.
    Vantor::Image* graphic = nullptr;
};

TEST_F(GUIColorizeTest, ThePresetLookupTellsEntryListedKindAndAbsentKind) {
    auto colors = Colors({{"A", Color::red}, {"A", Color::blue}, {"B", Color::green}});
    const ColorizeAbstract::IColorizeColor* color = nullptr;
    // The lookup answers twice: the return value says whether the asset deals with this kind at
    // all, and the pointer whether it has an entry for the state. "C" therefore gives true with
    // null, and asking a colour asset for a sprite gives false.
    EXPECT_TRUE(colors->TryState("A", color));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->Color(), Color::red);  // the first of the asset
    EXPECT_TRUE(colors->TryState("C", color));
    EXPECT_EQ(color, nullptr);
    const ColorizeAbstract::IColorizeSprite* sprite = nullptr;
    EXPECT_FALSE(colors->TryState("A", sprite));
}

TEST_F(GUIColorizeTest, AStateAppliesAtTheNextUpdateAndTheLaterAssetWins) {
    auto* colorize = Image();
    // The null entry must be skipped. Both remaining assets list "Hot", and the later one decides,
    // so blue is expected.
    colorize->settings = {Colors({{"Hot", Color::red}}), nullptr, Colors({{"Hot", Color::blue}})};
    colorize->UpdateState("Hot");
    EXPECT_EQ(graphic->color(), Grey);  // deferred
    EXPECT_TRUE(colorize->Pending());
    Frame();
    EXPECT_EQ(graphic->color(), Color::blue);
    EXPECT_EQ(colorize->State(), "Hot");
    // The colour alone could not show a repeated write of the same blue, so the number of writes
    // is compared.
    const int sets = graphic->colorSets();
    colorize->UpdateState("Hot");  // the current state again
    Frame();
    EXPECT_EQ(graphic->colorSets(), sets);
}

TEST_F(GUIColorizeTest, DefaultOnAFreshElementChangesNothing) {
    auto* colorize = Image();
    colorize->settings = {Colors({{"Default", Color::red}})};
    const int sets = graphic->colorSets();
    // An element that has had no state yet ignores "Default", even though the asset maps that name
    // to red.
    colorize->UpdateState("Default");
    Frame();
    EXPECT_EQ(graphic->colorSets(), sets);
    EXPECT_EQ(graphic->color(), Grey);
}

TEST_F(GUIColorizeTest, AColourAssetLackingTheStateRestoresTheAuthoredColourAndLeavesTheSprite) {
    auto* colorize = Image();
    auto other = std::make_shared<Vantor::Sprite>();
    auto sprites = std::make_shared<ColorizeSprite>();
    sprites->states = {{"Hot", other}};
    colorize->settings = {Colors({{"Hot", Color::red}, {"Cold", Color::blue}})};
    colorize->UpdateState("Hot");
    Frame();
    EXPECT_EQ(graphic->color(), Color::red);
    graphic->SetSprite(other);  // changed by someone else: no sprite asset, so left alone
    // "Warm" is in no asset, but the settings do hold a colour asset, so the colour returns to the
    // authored grey instead of staying red.
    colorize->UpdateState("Warm");
    Frame();
    EXPECT_EQ(graphic->color(), Grey);
    EXPECT_EQ(graphic->sprite(), other);
    colorize->settings.push_back(sprites);
    colorize->UpdateState("Cold");  // the sprite asset lists other states: back to the authored sprite
    Frame();
    EXPECT_EQ(graphic->color(), Color::blue);
    EXPECT_EQ(graphic->sprite(), authored);
}

TEST_F(GUIColorizeTest, AStateSetWhileHiddenAppliesOnceWhenShown) {
    auto* object = UI("Panel");
    auto* group = object->AddComponent<Vantor::CanvasGroup>();
    auto* colorize = Image(object);
    colorize->settings = {Colors({{"A", Color::red}, {"B", Color::blue}})};
    // The parent's group makes the image invisible, and requested states wait for as long as that
    // lasts.
    group->SetAlpha(0.0f);
    colorize->UpdateState("A");
    colorize->UpdateState("B");  // collapses into the last
    Frame();
    EXPECT_EQ(graphic->color(), Grey);
    const int sets = graphic->colorSets();
    group->SetAlpha(1.0f);
    Frame();
    EXPECT_EQ(graphic->color(), Color::blue);
    // Exactly one write proves that "A" was dropped and not applied briefly before "B".
    EXPECT_EQ(graphic->colorSets(), sets + 1);
}

TEST_F(GUIColorizeTest, AnImageColouriserWithoutItsImageWarnsAndChangesNothing) {
    // The object gets neither an image nor its GUI wrapper, so the colouriser has nothing to act
    // on.
    auto* colorize = UI("Bare")->AddComponent<GUIColorizeImage>();
    colorize->settings = {Colors({{"A", Color::red}})};
    colorize->UpdateState("A");
    Frame();
    bool warned = false;
    // Searches for the message inside each captured line, so other text around it does not matter.
    for (const auto& line : capture->Texts()) warned |= line.find("GUIImage require component has not found") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(GUIColorizeTest, AColourOnlyTextPresetRecoloursCharactersNotSprites) {
    auto* object = UI("Label");
    object->SetActive(false);
    auto* rich = object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<GUIText>();
    auto* colorize = object->AddComponent<GUIColorizeText>();
    object->SetActive(true);
    text->Text("ab<sprite=0>");
    // The sprite tag splits the text into two meshes, characters at 0 and the sprite at 1. This
    // must hold before both are indexed below.
    ASSERT_EQ(rich->meshInfo().size(), 2u);
    colorize->settings = {Colors({{"Hot", Color::red}})};
    colorize->UpdateState("Hot");
    Frame();
    for (const auto& colour : rich->meshInfo()[0].colors) EXPECT_EQ(colour, Color::red);
    // A colour asset names no element kind, and its colour goes to the characters only.
    for (const auto& colour : rich->meshInfo()[1].colors) EXPECT_NE(colour, Color::red);
    // A text preset names the kind.
    auto kinds = std::make_shared<ColorizeText>();
    kinds->states = {{"Cold", GUIText::ElementType::Sprite, Color::blue}};
    colorize->settings = {kinds};
    colorize->UpdateState("Cold");
    Frame();
    for (const auto& colour : rich->meshInfo()[1].colors) EXPECT_EQ(colour, Color::blue);
}

TEST_F(GUIColorizeTest, AGroupFansItsStateOutAtOnceAndMembersApplyAtTheirUpdate) {
    auto* colorize = Image();
    colorize->settings = {Colors({{"On", Color::red}})};
    auto* group = UI("Group")->AddComponent<GUIColorizeGroup>();
    // The null member must be tolerated when the group passes its state on.
    group->colorizes = {Vantor::Ref<GUIColorizeBehaviour>(colorize), nullptr};
    group->UpdateState("On");
    EXPECT_EQ(group->State(), "On");
    // The group takes its state at once, but the member only notes it and changes its colour in
    // the following frame.
    EXPECT_TRUE(colorize->Pending());
    Frame();
    EXPECT_EQ(graphic->color(), Color::red);
}

TEST_F(GUIColorizeTest, TwoInteractabilityTogglesApplyOnceAtTheNextUpdate) {
    auto* colorize = Image();
    colorize->settings = {Colors({{GUIColorizeInteractable::InteractEnabled, Color::green},
                                  {GUIColorizeInteractable::InteractDisabled, Color::red}})};
    auto* object = UI("Button");
    object->SetActive(false);
    auto* button = object->AddComponent<GUIButton>();
    auto* binding = object->AddComponent<GUIColorizeInteractable>();
    binding->colorize = {Vantor::Ref<GUIColorizeAbstract>(colorize)};
    // The binding is complete before activation, so enabling it finds the button and subscribes to
    // it.
    object->SetActive(true);
    EXPECT_EQ(binding->Interactable(), button);
    Frame();
    // No toggle has happened yet: the binding reports the button's current interactability by
    // itself when it is enabled.
    EXPECT_EQ(graphic->color(), Color::green);
    const int sets = graphic->colorSets();
    button->Interact(false);
    button->Interact(true);
    // Off, on and off again within one frame end in the disabled state, so one write of red is
    // expected rather than three writes.
    button->Interact(false);
    Frame();
    EXPECT_EQ(graphic->color(), Color::red);
    EXPECT_EQ(graphic->colorSets(), sets + 1);
    object->SetActive(false);  // unsubscribed while disabled
    button->Interact(true);
    Frame();
    // A binding that still listened would have turned the image green here.
    EXPECT_EQ(graphic->color(), Color::red);
}

TEST_F(GUIColorizeTest, TheBindingFindsColourisersBelowItWhenAsked) {
    auto* object = UI("Button");
    object->SetActive(false);
    object->AddComponent<GUIButton>();
    auto* binding = object->AddComponent<GUIColorizeInteractable>();
    binding->findColorizeInChildren = true;
    auto* child = UI("Child", object);
    // The child is inactive when the parent is activated, so the search has to include inactive
    // objects to find it.
    child->SetActive(false);
    child->AddComponent<GUIColorizeImage>();
    object->SetActive(true);
    EXPECT_EQ(binding->colorize.size(), 1u);
    // The flag is cleared once the search has filled the list.
    EXPECT_FALSE(binding->findColorizeInChildren);
}

}  // namespace
}  // namespace Quorvik::Engine
