/*
 * Builds small interface trees by hand and checks how three level widgets show their state: the
 * hearts row, the stage indicator and the siren background. A test drives a widget through its own
 * calls, advances frames of a fixed length and then reads object activity, image colour, audio
 * plays or the notes that effects leave. Those notes go into one static journal that is emptied
 * between checks, so the order of calls, frames and reads matters. Trees are put together under an
 * inactive object and switched on only when their fields are set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/BonusSirenBackground.h"
#include "Assets/Scripts/GUI/GUILivesValue.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicator.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/GUI/LevelGUIFixture.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace LevelGUITests {
namespace {

// Three hearts, each with a loss effect and a warning effect noted as "<n>d" and "<n>w".
class LevelWidgetsTest : public LevelGUIFixture {
protected:
    // Both behaviours are None so that notes come from the widget's own calls rather than from
    // objects being switched on or off. The id becomes the prefix of the notes, as in "2d:Play"
    // for the loss effect of the third heart.
    GUIEffectParticleSystem* Effect(Vantor::SceneObject* parent, const std::string& id) {
        auto* object = UI(id, parent);
        auto* effect = object->AddComponent<GUIEffectParticleSystem>();
        effect->onEnable = GUIEffectParticleSystem::Behaviour::None;
        effect->onDisable = GUIEffectParticleSystem::Behaviour::None;
        UI(id + "-fx", object)->AddComponent<NoteEffect>()->id = id;
        return effect;
    }
    // The tree stays inactive until the hearts have their texts and effects, so nothing wakes half
    // wired. `hearts` is not filled here: the component finds the three heart children itself,
    // which the first test checks by count.
    GUILivesValue* Lives() {
        auto* object = UI("Lives");
        object->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* heartObject = UI("Heart" + std::to_string(i), object);
            heartObject->AddComponent<Vantor::RichText>();
            auto* text = heartObject->AddComponent<GUIText>();
            text->localeOnAwake = false;
            auto* heart = heartObject->AddComponent<GUILivesValueText>();
            heart->textHeart = text;
            heart->effectDecrease = Effect(heartObject, std::to_string(i) + "d");
            heart->effectWarning = Effect(heartObject, std::to_string(i) + "w");
        }
        auto* lives = object->AddComponent<GUILivesValue>();
        object->SetActive(true);
        Frames(1, 0.0625);
        return lives;
    }
    // std::exchange hands over the notes and leaves the journal empty, so a call returns just what
    // was noted since the last one.
    static std::vector<std::string> Take() { return std::exchange(NoteEffect::journal, {}); }
};

TEST_F(LevelWidgetsTest, TwoHeartsLostAtOncePlayOneStepApart) {
    GUILivesValue* lives = Lives();
    ASSERT_EQ(lives->hearts.size(), 3u);
    // Full hearts on the first update: nothing was lost, so no effect plays.
    lives->UpdateValue(3, 3, false, nullptr);
    EXPECT_TRUE(Take().empty());
    for (const auto& heart : lives->hearts) EXPECT_FALSE(heart->textHeart->Text().empty());
    int called = 0;
    lives->UpdateValue(1, 3, false, [&] { ++called; });
    EXPECT_EQ(called, 1);  // at once
    // Going from 3 to 1 loses indexes 2 and 1. The highest goes first and at once, and the
    // remaining heart 0 starts its warning in the same call.
    EXPECT_EQ(Take(), (std::vector<std::string>{"2d:Play", "0w:Play"}));
    // 0.0625 is a power of two, so two frames add up to exactly 0.125 without rounding; after one
    // frame the second loss is still waiting.
    Frames(1, 0.0625);
    EXPECT_TRUE(Take().empty());
    Frames(1, 0.0625);  // 0.125 s
    EXPECT_EQ(Take(), (std::vector<std::string>{"1d:Play"}));
}

TEST_F(LevelWidgetsTest, TheLastHeartLostPlaysAfterOneStep) {
    GUILivesValue* lives = Lives();
    lives->UpdateValue(1, 3, true, nullptr);
    // Drops the notes of going straight to one heart, so the next check sees just the loss of the
    // last one.
    Take();
    lives->UpdateValue(0, 3, false, nullptr);
    // The warning stops within the call, but the loss effect waits one step of 0.125 s.
    EXPECT_EQ(Take(), (std::vector<std::string>{"0w:Stop"}));
    Frames(1, 0.0625);
    EXPECT_TRUE(Take().empty());
    Frames(1, 0.0625);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0d:Play"}));
    // Hidden hearts past the count; nothing changes for the same values.
    lives->UpdateValue(0, 2, true, nullptr);
    // The total decides visibility: with 2 in all, index 2 is switched off, while index 1 is lost
    // but still shown.
    EXPECT_FALSE(lives->hearts[2]->sceneObject()->activeSelf());
    EXPECT_TRUE(lives->hearts[1]->sceneObject()->activeSelf());
}

TEST_F(LevelWidgetsTest, OneHeartLeftLoopsItsWarningUntilARevive) {
    GUILivesValue* lives = Lives();
    lives->UpdateValue(2, 3, true, nullptr);
    lives->UpdateValue(1, 3, true, nullptr);
    // Going from 2 to 1 with the third argument true leaves no "1d:Play"; just the warning is
    // noted.
    EXPECT_EQ(Take(), (std::vector<std::string>{"0w:Play"}));
    GUILivesValueText* last = lives->hearts[0].get();
    // A play id of 0 means that no play is held, so a running warning must have another value.
    const int32_t first = last->audioUid;
    EXPECT_NE(first, 0);
    Frames(2, 0.0625);
    EXPECT_TRUE(audio->IsPlaying(first));
    EXPECT_EQ(last->audioUid, first);  // a play still starting is not played again
    EXPECT_TRUE(Take().empty());
    // With the 2 frames before, 26 frames make 1.625 s: past the end of the first play at about 1
    // s but short of the end of the second at about 2 s, hence exactly one more note.
    Frames(24, 0.0625);  // 1.5 s: the 1 s sound ended and was played again
    EXPECT_NE(last->audioUid, first);
    EXPECT_TRUE(audio->IsPlaying(last->audioUid));
    EXPECT_EQ(Take(), (std::vector<std::string>{"0w:Play"}));
    // Fewer hearts in all with one still left: the running warning goes on, none is added.
    const int32_t running = last->audioUid;
    lives->UpdateValue(1, 2, true, nullptr);
    EXPECT_EQ(last->audioUid, running);
    EXPECT_TRUE(Take().empty());
    // A revive to two hearts stops it; no play of it is left running.
    lives->UpdateValue(2, 3, true, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0w:Stop"}));
    EXPECT_EQ(last->audioUid, 0);
    Frames(3, 0.0625);
    // Asks by sound identity because the id is already 0; this also catches a play left running
    // under another id.
    EXPECT_FALSE(audio->IsPlaying(AudioSettings::LastLiveWarning));
    // 1.5 s is longer than the 1 s sound, so a loop still alive would have noted another play by
    // now.
    Frames(24, 0.0625);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LevelWidgetsTest, AHeartEnabledAgainDropsItsWarningEffectAndPlayId) {
    GUILivesValue* lives = Lives();
    lives->UpdateValue(1, 3, true, nullptr);
    Frames(2, 0.0625);
    Take();
    lives->sceneObject()->SetActive(false);
    Frames(1, 0.0625);
    lives->sceneObject()->SetActive(true);
    EXPECT_EQ(lives->hearts[0]->audioUid, 0);
    // Other notes may come with the switching, so the clear is looked for anywhere in the list.
    const auto notes = Take();
    EXPECT_NE(std::find(notes.begin(), notes.end(), "0w:Clear"), notes.end());
    Frames(24, 0.0625);  // the sound ends and is not played again
    EXPECT_FALSE(audio->IsPlaying(AudioSettings::LastLiveWarning));
}

TEST_F(LevelWidgetsTest, TheStageIndicatorShowsPassedCurrentAndComingStages) {
    auto* object = UI("Stages");
    object->SetActive(false);
    auto* root = UI("Root", object);
    std::vector<Vantor::SceneObject*> images;
    for (int i = 0; i < 4; ++i) {
        auto* cellObject = UI("Cell" + std::to_string(i), root);
        auto* cell = cellObject->AddComponent<GUIStageLevelIndicatorCell>();
        cell->completeImage = UI("complete", cellObject);
        cell->currentImage = UI("current", cellObject);
        cell->incompleteImage = UI("incomplete", cellObject);
    }
    auto* indicator = object->AddComponent<GUIStageLevelIndicator>();
    indicator->root = static_cast<Vantor::RectTransform*>(root->transform());
    // The root is off before the indicator wakes, so the four cells must be found under an
    // inactive parent, and SetProgress has to switch the root on itself.
    root->SetActive(false);
    object->SetActive(true);
    ASSERT_EQ(indicator->cells.size(), 4u);
    // Three stages with the second one current, counted from 1: cell 0 is passed, cell 1 current,
    // cell 2 to come, and the spare cell 3 is switched off.
    indicator->SetProgress(3, 2);
    EXPECT_TRUE(root->activeSelf());
    // Joins the names of the images that are on, so a cell showing two at once gives something
    // like "completecurrent" and fails the comparison.
    auto on = [&](int i) {
        GUIStageLevelIndicatorCell* cell = indicator->cells[static_cast<size_t>(i)].get();
        std::string state;
        if (cell->completeImage->activeSelf()) state += "complete";
        if (cell->currentImage->activeSelf()) state += "current";
        if (cell->incompleteImage->activeSelf()) state += "incomplete";
        return state;
    };
    EXPECT_EQ(on(0), "complete");
    EXPECT_EQ(on(1), "current");
    EXPECT_EQ(on(2), "incomplete");
    EXPECT_FALSE(indicator->cells[3]->sceneObject()->activeSelf());
    indicator->Hide();
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(LevelWidgetsTest, TheSirenBackgroundFadesOnGameTimeAndEndsWithItsObject) {
    auto* object = UI("Siren");
    object->SetActive(false);
    auto* image = object->AddComponent<Vantor::Image>();
    auto* siren = object->AddComponent<GUI::BonusSirenBackground>();
    siren->background = image;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);  // hidden when created
    int shown = 0;
    siren->Show(true, [&] { ++shown; });
    Frames(2, 0.125);
    // Two frames make 0.25 s of a 0.3 s linear fade, so alpha is about 0.833; the third reaches
    // 0.375 s, which ends the fade at 1 and calls back once.
    EXPECT_NEAR(image->color().a, 0.25f / 0.3f, 1e-5f);
    EXPECT_EQ(shown, 0);
    Frames(1, 0.125);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f);  // only the alpha changes

    int hidden = 0;
    siren->Hide(true, [&] { ++hidden; });
    Frames(1, 0.125);
    siren->ShowInstant();  // kills the fade
    // 0.375 s is more than a whole fade, so a Hide still running would have lowered alpha and
    // called back by now.
    Frames(3, 0.125);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(hidden, 0);

    siren->Hide(true, [&] { ++hidden; });
    Frames(1, 0.125);
    // Keeps its own handle on the tween, because the siren can't be asked once its object is
    // destroyed.
    auto fade = siren->alphaTween;
    Vantor::Object::Destroy(object);
    Frames(4, 0.125);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(hidden, 0);
}

// No game launcher, so no audio manager: the last heart's warning is its effect alone.
class LivesWithoutAudioTest : public GUIFixture {};

TEST_F(LivesWithoutAudioTest, TheWarningPlaysOnlyItsEffectAndDoesNotLoop) {
    // The journal is static, so it is cleared at both ends to keep notes from leaking between
    // tests.
    NoteEffect::journal.clear();
    auto* object = UI("Heart");
    object->SetActive(false);
    auto* effectObject = UI("Warning", object);
    auto* effect = effectObject->AddComponent<GUIEffectParticleSystem>();
    effect->onEnable = GUIEffectParticleSystem::Behaviour::None;
    effect->onDisable = GUIEffectParticleSystem::Behaviour::None;
    UI("fx", effectObject)->AddComponent<NoteEffect>()->id = "w";
    auto* heart = object->AddComponent<GUILivesValueText>();
    heart->effectWarning = effect;
    object->SetActive(true);
    heart->EffectWarning(true);
    EXPECT_EQ(heart->audioUid, 0);
    // Ten frames of 0.25 s make 2.5 s, long enough for a looping 1 s warning to have been noted
    // again.
    for (int i = 0; i < 10; ++i) {
        Vantor::Player::Step(1);
        Frame(0.25f);
    }
    EXPECT_EQ(NoteEffect::journal, (std::vector<std::string>{"w:Play"}));
    NoteEffect::journal.clear();
}

}  // namespace
}  // namespace LevelGUITests
