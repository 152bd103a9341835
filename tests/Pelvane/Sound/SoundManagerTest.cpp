/*
 * Follows the sound and music switches between a manager and the preference store: their defaults,
 * the write made by each change, and what a manager created later reads back.
 */
#include "Pelvane/Sound/SoundManager.h"

#include <gtest/gtest.h>

#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane {
namespace {

using Sound::SoundManager;

class SoundManagerTest : public Tests::PelvaneFixture {};

TEST_F(SoundManagerTest, SwitchesReadOnWhenAbsentAndSaveEachSetAtOnce) {
    auto* manager = Vantor::SceneObject::Create("Sound")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_TRUE(manager->SoundEnabled());
    EXPECT_TRUE(manager->MusicEnabled());
    manager->SoundEnabled(false);
    EXPECT_EQ(Vantor::Prefs::GetInt(SoundManager::SoundEnabledPrefsKey, -1), 0);
    // Waking wrote both switches back.
    EXPECT_EQ(Vantor::Prefs::GetInt(SoundManager::MusicEnabledPrefsKey, -1), 1);
    // Waking already stored 1, so the switch goes off first; the 1 read below then has to come
    // from the second call.
    manager->MusicEnabled(false);
    manager->MusicEnabled(true);
    EXPECT_EQ(Vantor::Prefs::GetInt(SoundManager::MusicEnabledPrefsKey, -1), 1);
    Vantor::Object::DestroyImmediate(manager->sceneObject());
    // Destroying the object clears the instance at once, with no frame stepped in between.
    EXPECT_EQ(SoundManager::Instance(), nullptr);

    // A later manager reads what was saved; a stray value reads on.
    Vantor::Prefs::SetInt(SoundManager::MusicEnabledPrefsKey, 7);
    auto* next = Vantor::SceneObject::Create("Sound")->AddComponent<SoundManager>();
    // The 0 saved by the first manager reads as off.
    EXPECT_FALSE(next->SoundEnabled());
    EXPECT_TRUE(next->MusicEnabled());
    Vantor::Object::DestroyImmediate(next->sceneObject());
}

}  // namespace
}  // namespace Pelvane
