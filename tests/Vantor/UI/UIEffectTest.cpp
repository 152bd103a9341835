/*
 * Checks that an effect starts without a preset, takes one, passes it on to a clone and gives it
 * up when cleared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/UIEffect.h"

namespace Vantor {
namespace {

TEST(UIEffectTest, LoadsAPresetClearsItAndACopyKeepsIt) {
    Player::Reset();
    auto* effect = SceneObject::Create("Effect")->AddComponent<UIEffect>();
    EXPECT_EQ(effect->Preset(), nullptr);
    auto glow = std::make_shared<UIEffectPreset>(UIEffectPreset{"glow"});
    effect->LoadPreset(glow);
    ASSERT_NE(effect->Preset(), nullptr);
    EXPECT_EQ(effect->Preset()->name, "glow");
    auto copy = effect->Clone();
    // The clone points to the very same preset object; the preset itself is not duplicated.
    EXPECT_EQ(static_cast<UIEffect*>(copy.get())->Preset(), glow.get());
    effect->Clear();
    EXPECT_EQ(effect->Preset(), nullptr);
    Player::Reset();
}

}  // namespace
}  // namespace Vantor
