/*
 * Small tests of the interface base class, the text and image wrappers and the particle that
 * colours its target. Update events are raised by hand through the launcher, so the ticks an
 * element gets are exactly the raised values. Colours are read back from the mesh vertices or the
 * graphic. In the text meshes used here, entry 0 holds the characters and entry 1 the sprites.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Engine/Effects/EffectTransformsParticle.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/GUI/GUITextExtension.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// Records what the base class delivers. An element receives only the events it returns from its
// awake, so the field asked has to be set before the object wakes.
class Ticker : public GUIBehaviour {
public:
    Event asked = Event::Update;
    std::vector<float> ticks;
    int starts = 0;

protected:
    // Adds to the base's events instead of replacing them, so whatever the base needs for itself
    // stays subscribed.
    Event OnLifecycleAwake() override { return GUIBehaviour::OnLifecycleAwake() | asked; }
    void OnLifecycleStart() override { ++starts; }
    void OnEventUpdate(float deltaTime, float) override { ticks.push_back(deltaTime); }
};

using GUILeastTest = SceneFixture;

TEST_F(GUILeastTest, UpdatesReachStartedEnabledElementsThatAskedForThem) {
    auto* asking = Vantor::SceneObject::Create<Vantor::RectTransform>("a")->AddComponent<Ticker>();
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("b");
    object->SetActive(false);
    auto* quiet = object->AddComponent<Ticker>();
    // Asks for focus instead of updates while the object is inactive; set after the awake it would
    // come too late.
    quiet->asked = GUIBehaviour::Event::Focus;
    object->SetActive(true);
    GUILauncher::OnUpdate().Raise(1.0f, 1.0f);  // started in its awake: the default start does not wait
    Vantor::Player::Step();
    GUILauncher::OnUpdate().Raise(2.0f, 2.0f);
    // The third raise falls after this, so only 1 and 2 are recorded.
    asking->SetEnabled(false);
    GUILauncher::OnUpdate().Raise(3.0f, 3.0f);
    EXPECT_EQ(asking->ticks, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_TRUE(quiet->ticks.empty());
    EXPECT_EQ(asking->starts, 1);
    EXPECT_NE(asking->RectTransform(), nullptr);
    EXPECT_TRUE(GUIBehaviour::Has(quiet->Events(), GUIBehaviour::Event::Focus));
}

// Setting new text rebuilds the mesh and would lose the vertex colours, so the wrapper puts the
// last colour and element kind on again after each rebuild. The kind None ends this, and the next
// rebuild leaves the vertices white.
TEST_F(GUILeastTest, VertexColourByElementKindIsReappliedAfterRebuildsUntilNone) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("t");
    auto* rich = object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<GUIText>();
    rich->SetText("ab<sprite=1>");
    text->VertexColor(Vantor::Color::red, GUIText::ElementType::Sprite);
    EXPECT_EQ(rich->meshInfo()[0].colors[0], Vantor::Color::white);
    EXPECT_EQ(rich->meshInfo()[1].colors[0], Vantor::Color::red);
    text->VertexColor(Vantor::Color::blue, GUIText::ElementType::Any);
    rich->SetText("c<sprite=2>");
    EXPECT_EQ(rich->meshInfo()[0].colors[3], Vantor::Color::blue);
    EXPECT_EQ(rich->meshInfo()[1].colors[0], Vantor::Color::blue);
    text->VertexColor(Vantor::Color::green, GUIText::ElementType::None);
    rich->SetText("d");
    EXPECT_EQ(rich->meshInfo()[0].colors[0], Vantor::Color::white);
    // The counter is taken before the text is emptied, so the later check covers that change and
    // both extension calls, the null one included.
    const int pushes = rich->vertexDataUpdates();
    rich->SetText("");
    GUITextExtension::ExtVertexColor(rich, Vantor::Color::red);  // an empty mesh: nothing pushed
    GUITextExtension::ExtVertexColor(nullptr, Vantor::Color::red);
    EXPECT_EQ(rich->vertexDataUpdates(), pushes);
}

TEST_F(GUILeastTest, ImageColourIsEightBitsAndAFlyingParticleColoursTextOrImage) {
    auto* imageObject = Vantor::SceneObject::Create<Vantor::RectTransform>("i");
    auto* graphic = imageObject->AddComponent<Vantor::Graphic>();
    auto* image = imageObject->AddComponent<GUIImage>();
    // Each channel is cut to 0..1 and rounded to a step of 1/255: 0.5 × 255 = 127.5 becomes 128,
    // 1.2 becomes 1 and -1 becomes 0.
    image->Color(Vantor::Color(0.5f, 1.2f, -1.0f, 1.0f));
    EXPECT_FLOAT_EQ(graphic->color().r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(graphic->color().g, 1.0f);
    EXPECT_FLOAT_EQ(graphic->color().b, 0.0f);
    Make("bare")->AddComponent<GUIImage>()->Color(Vantor::Color::red);  // no graphic: nothing

    auto* particle = Make("coin")->AddComponent<EffectTransformsParticle>();
    particle->target = imageObject->transform();
    particle->Color(Vantor::Color::green);
    EXPECT_EQ(graphic->color(), Vantor::Color::green);
    auto* textObject = Vantor::SceneObject::Create<Vantor::RectTransform>("t");
    auto* rich = textObject->AddComponent<Vantor::RichText>();
    textObject->AddComponent<GUIText>();
    // This object carries both a text and an image, and the colour must reach the vertices of the
    // text.
    textObject->AddComponent<GUIImage>();
    rich->SetText("x<sprite=0>");
    particle->target = textObject->transform();
    particle->Color(Vantor::Color::red);
    EXPECT_EQ(rich->meshInfo()[1].colors[0], Vantor::Color::red);
    // Colours the characters alone, so the sprite keeps the red of the call before.
    particle->SetColor(Vantor::Color::blue, GUIText::ElementType::Character);
    EXPECT_EQ(rich->meshInfo()[0].colors[0], Vantor::Color::blue);
    EXPECT_EQ(rich->meshInfo()[1].colors[0], Vantor::Color::red);
}

}  // namespace
}  // namespace Quorvik::Engine
