/*
 * Checks colour presets from two sides. A garage card built in code must load the preset of its
 * open button from the resource folder and recolour the button's image by state name. The asset
 * registry must turn preset JSON into typed states, or return null with an error text. The first
 * test depends on the resource root that its fixture sets; the second uses no fixture and
 * registers the preset kinds itself before creating any.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Assets/Scripts/GUI/Colorize/ColorizeUIEffect.h"
#include "Assets/Scripts/GUI/GUIGarageVehicleItem.h"
#include "Assets/Scripts/GUI/GUIGarageViews.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeAssets.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeColor.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeText.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeImage.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace {

using namespace Quorvik::Engine;

// The shipped colour preset of a garage card's open button, loaded from its file as the card
// is built.
class GUIGarageCardTintTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        // This has to come before a card is built, because the card loads its preset while it is
        // being built. The folder is taken from a macro that the build defines.
        Vantor::Resources::SetRoot(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources");
    }
    void TearDown() override {
        // The root is static and outlives the fixture, so it is reset here rather than carried
        // into other tests.
        Vantor::Resources::SetRoot("");
        GUIFixture::TearDown();
    }
};

TEST_F(GUIGarageCardTintTest, TheOpenButtonTakesThePresetColourByStateAndItsOwnBack) {
    auto* parent = UI("Grid");
    GUIGarageVehicleItem* card = GUIGarageViews::Card(parent->transform(), {VehicleType::YellowSedan});
    auto* tint = card->buttonOpen->GetComponent<GUIColorizeImage>();
    ASSERT_NE(tint, nullptr);
    ASSERT_EQ(tint->settings.size(), 1u);
    // The settings are held through a base type; the cast shows that this one is the plain colour
    // kind and gives access to its states.
    auto preset = std::dynamic_pointer_cast<ColorizeColor>(tint->settings[0]);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->path(), GUIGarageViews::OpenPreset);
    ASSERT_EQ(preset->states.size(), 3u);
    EXPECT_EQ(preset->states[0].colorizeState, "Default");
    EXPECT_EQ(preset->states[1].colorizeState, "Unreachable");
    EXPECT_EQ(preset->states[1].color, Vantor::Color(1.0f, 0.6f, 0.0f, 1.0f));
    EXPECT_EQ(preset->states[2].colorizeState, "InteractDisabled");
    GUIImage* image = tint->image.get();
    ASSERT_NE(image, nullptr);
    // Read before any state is applied. This colour, and not one from the preset, is what
    // "Default" must bring back at the end.
    const Vantor::Color own = image->Color();
    card->sceneObject()->SetActive(true);
    card->contentLocked->sceneObject()->SetActive(true);
    Frame();
    card->buttonOpenColorize->UpdateState("Unreachable");
    Frame();
    EXPECT_EQ(image->Color(), preset->states[1].color);
    // Without this difference, the last check would pass even if "Default" changed nothing.
    EXPECT_NE(image->Color(), own);
    card->buttonOpenColorize->UpdateState("Default");
    Frame();
    EXPECT_EQ(image->Color(), own);
}

// Every preset kind reads its states from JSON; a bad entry fails the asset with a reason.
TEST(ColorizeAssetsTest, PresetsReadTheirStatesAndRefuseBadEntries) {
    // The registry can create these kinds only once they are registered, so a failure here ends
    // the test.
    ASSERT_TRUE(ColorizeAssets::Register());
    using Json = ColorizeAssets::Json;
    std::string error;
    // Channels are given from 0 to 255 and stored from 0 to 1, so g = 51 becomes 51 / 255 = 0.2.
    auto text = Vantor::AssetRegistry::Create(std::string(ColorizeAssets::Namespace) + "ColorizeText",
                                              Json::parse(R"({"states": [{"colorizeState": "Off", "type": "Sprite",
                                                              "color": {"r": 0, "g": 51, "b": 255}}]})"),
                                              error);
    // When creation fails, text is null and so is the cast, and the assertion then prints the
    // reason from error.
    auto* texts = dynamic_cast<ColorizeText*>(text.get());
    ASSERT_NE(texts, nullptr) << error;
    ASSERT_EQ(texts->states.size(), 1u);
    EXPECT_EQ(texts->states[0].type, GUIText::ElementType::Sprite);
    EXPECT_EQ(texts->states[0].color, Vantor::Color(0.0f, 0.2f, 1.0f, 1.0f));  // an absent alpha is opaque
    // The game's effect presets: a named preset, or none to clear the effect.
    ASSERT_TRUE(GUI::Colorize::ColorizeUIEffect::Register());
    auto effect = Vantor::AssetRegistry::Create(GUI::Colorize::ColorizeUIEffect::TypeName,
                                                Json::parse(R"({"states": [{"colorizeState": "Glow", "preset": "glow_soft"},
                                                                {"colorizeState": "Off"}]})"),
                                                error);
    auto* effects = dynamic_cast<GUI::Colorize::ColorizeUIEffect*>(effect.get());
    ASSERT_NE(effects, nullptr) << error;
    ASSERT_EQ(effects->states.size(), 2u);
    ASSERT_NE(effects->states[0].preset, nullptr);
    EXPECT_EQ(effects->states[0].preset->name, "glow_soft");
    EXPECT_EQ(effects->states[1].colorizeState, "Off");
    EXPECT_EQ(effects->states[1].preset, nullptr);
    const std::string color = std::string(ColorizeAssets::Namespace) + "ColorizeColor";
    // In order: a state without its name, a channel of 256 (one above the limit), states given as
    // an object instead of a list, and a preset given as a number instead of a name.
    const std::pair<std::string, const char*> bads[] = {
        {color, R"({"states": [{"color": {"r": 1, "g": 1, "b": 1}}]})"},
        {color, R"({"states": [{"colorizeState": "A", "color": {"r": 256, "g": 1, "b": 1}}]})"},
        {color, R"({"states": {"colorizeState": "A"}})"},
        {GUI::Colorize::ColorizeUIEffect::TypeName, R"({"states": [{"colorizeState": "A", "preset": 3}]})"},
    };
    for (const auto& [kind, bad] : bads) {
        // Cleared for each entry, or the text left by the one before would satisfy the check that
        // a reason was given.
        error.clear();
        EXPECT_EQ(Vantor::AssetRegistry::Create(kind, Json::parse(bad), error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
