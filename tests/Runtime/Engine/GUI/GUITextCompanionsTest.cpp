/*
 * Checks the components that accompany a text or wrap an effect for the canvas: they play an
 * effect, fire an animator trigger or write a localized format. FakeEffect sits at the far end of
 * the effect chain and notes the controls that reach it. Objects are mostly built inactive, given
 * their fields and then activated, so that waking sees the finished setup. Enabling a canvas
 * effect already plays or stops the wrapped one, which is why several tests clear the fake's log
 * before the part they measure. Text changes travel over one static event that all companions
 * hear, so each must pick out its own target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/GUI/GUITextAnimation.h"
#include "Runtime/Engine/GUI/GUITextEffect.h"
#include "Runtime/Engine/GUI/GUITextLocaleFormatter.h"
#include "Runtime/Engine/Locale/LocaleTable.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// An effect that writes down what it is told and answers set values.
class FakeEffect : public Vantor::Behaviour, public IEffectSystem {
public:
    // The copy takes along the recorded calls as well, so a clone starts with the log of its
    // source.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<FakeEffect>(*this); }
    std::vector<std::string> calls;
    bool alive = true;

    // Notes the call without its number; the layer itself is checked on the wrapper and its scene
    // object.
    void Layer(int32_t) override { calls.push_back("layer"); }
    void Play() override { calls.push_back("play"); }
    // The two behaviours get different words, because the wrapper must pass on which kind of stop
    // was asked for.
    void Stop(EffectStopBehavior behavior) override {
        calls.push_back(behavior == EffectStopBehavior::StopAndClear ? "stop and clear" : "stop emitting");
    }
    void Pause() override { calls.push_back("pause"); }
    void Clear() override { calls.push_back("clear"); }
    bool IsAlive() override { return alive; }
    bool IsPlaying() override { return true; }
    // This value and the time below differ from the 0 that a wrapper without an effect answers, so
    // a passed value can't be taken for the default.
    float Duration() override { return 2.5f; }
    float Time() override { return 1.5f; }
};

using Calls = std::vector<std::string>;

class GUITextCompanionsTest : public GUIFixture {
protected:
    // The change event is static, so subscribers left on it would still be called in the next
    // test.
    void TearDown() override {
        GUIText::OnChange().Clear();
        GUIFixture::TearDown();
    }

    // The rich text goes on first, so it is already there when the text element joins the active
    // object.
    GUIText* Text(const std::string& name) {
        auto* object = UI(name);
        object->AddComponent<Vantor::RichText>();
        return object->AddComponent<GUIText>();
    }
    // A canvas effect over a fake one below it; built inactive so that awake finds it.
    GUIEffectParticleSystem* Effect(const std::string& name, FakeEffect*& fake) {
        auto* object = UI(name);
        object->SetActive(false);
        object->AddComponent<Vantor::CanvasRenderer>();
        auto* effect = object->AddComponent<GUIEffectParticleSystem>();
        // The fake sits on a child object, so the wrapper has to search below itself to find it.
        fake = UI(name + "-particles", object)->AddComponent<FakeEffect>();
        // The editor hook is called by hand, after the child exists and before the object wakes.
        effect->OnEditorBeforeSerialize();
        object->SetActive(true);
        return effect;
    }
    // Counts from the start of the renderer's life. Compare with a count taken earlier, since
    // building and enabling may already have cleared it.
    int Clears(GUIEffectParticleSystem* effect) { return effect->CanvasRenderer()->clears(); }
};

TEST_F(GUITextCompanionsTest, TheCanvasEffectPassesEveryControlToTheEffectItWraps) {
    FakeEffect* fake = nullptr;
    auto* effect = Effect("Burst", fake);
    EXPECT_EQ(effect->RootSystem(), fake);  // not itself, though it is an effect too
    EXPECT_EQ(fake->calls, (Calls{"play"}));  // enabled: plays by default
    const int cleared = Clears(effect);
    effect->Stop(EffectStopBehavior::StopEmitting);
    EXPECT_EQ(Clears(effect), cleared);  // live particles keep being drawn
    effect->Stop(EffectStopBehavior::StopAndClear);
    EXPECT_EQ(Clears(effect), cleared + 1);
    effect->Clear();
    EXPECT_EQ(Clears(effect), cleared + 2);
    effect->Pause();
    EXPECT_EQ(fake->calls, (Calls{"play", "stop emitting", "stop and clear", "clear", "pause"}));
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FLOAT_EQ(effect->Duration(), 2.5f);
    EXPECT_FLOAT_EQ(effect->Time(), 1.5f);
    // Asks through the interface, as a caller would that doesn't know the concrete type; the
    // answer is the wrapper, not the effect inside it.
    IEffectSystem* asEffect = effect;
    GUIEffectParticleSystem* viewed = nullptr;
    EXPECT_TRUE(asEffect->TryGetExtension(viewed));
    EXPECT_EQ(viewed, effect);
    fake->calls.clear();
    effect->CanvasRenderer()->SetMaterial(std::make_shared<Vantor::Material>());  // as if it drew
    effect->SetEnabled(false);  // disabled: stops and clears, and the canvas is emptied
    EXPECT_EQ(fake->calls, (Calls{"stop and clear"}));
    // Asks just for more clears than before, so the test doesn't fix how many a disable makes.
    EXPECT_GT(Clears(effect), cleared + 2);
    EXPECT_EQ(effect->CanvasRenderer()->materialCount(), 0);
}

TEST_F(GUITextCompanionsTest, TheCanvasEffectAppliesItsAwakeBehaviourWhenItStarts) {
    auto* object = UI("Glow");
    object->SetActive(false);
    auto* effect = object->AddComponent<GUIEffectParticleSystem>();
    effect->onAwake = IEffectSystemBehaviour::Behaviour::Stop;
    // With nothing to do on enable, the one call in the log can come only from the awake
    // behaviour.
    effect->onEnable = IEffectSystemBehaviour::Behaviour::None;
    auto* fake = UI("particles", object)->AddComponent<FakeEffect>();
    effect->OnEditorBeforeSerialize();
    object->SetActive(true);
    // The awake behaviour Stop ends the emission but doesn't clear the particles.
    EXPECT_EQ(fake->calls, (Calls{"stop emitting"}));
    EXPECT_EQ(effect->TypeAwake(), IEffectSystemBehaviour::Behaviour::Stop);
    effect->Layer(5);
    EXPECT_EQ(effect->Layer(), 5);
    EXPECT_EQ(object->layer(), 5);
}

TEST_F(GUITextCompanionsTest, WithoutAWrappedEffectTheControlsDoNothing) {
    // There is no effect below this object, so the controls must return quietly and the queries
    // answer false or 0.
    auto* effect = UI("Empty")->AddComponent<GUIEffectParticleSystem>();
    effect->Play();
    effect->Stop(EffectStopBehavior::StopAndClear);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(effect->Duration(), 0.0f);
    EXPECT_EQ(effect->Time(), 0.0f);
    FakeEffect* fake = nullptr;
    auto* wrapping = Effect("Gone", fake);
    // After this the fake pointer is dangling and must not be used again. The wrapper has to
    // notice by itself that its effect is gone.
    Vantor::Object::DestroyImmediate(fake->sceneObject());
    EXPECT_FALSE(wrapping->IsAlive());
    wrapping->Play();  // the wrapped effect went: nothing to reach
}

TEST_F(GUITextCompanionsTest, AMoveUnderAnotherParentAsksForTheStencilAgain) {
    FakeEffect* fake = nullptr;
    auto* effect = Effect("Spark", fake);
    // A newly built effect still has the recalculation pending, and one frame settles it. Without
    // that frame the check after the move would prove nothing.
    EXPECT_TRUE(effect->RecalculateMask());
    Frame();
    EXPECT_FALSE(effect->RecalculateMask());
    effect->transform()->SetParent(UI("Other")->transform());
    EXPECT_TRUE(effect->RecalculateMask());
}

TEST_F(GUITextCompanionsTest, ATextEffectPlaysOnlyForItsOwnTarget) {
    auto* first = Text("First");
    auto* second = Text("Second");
    FakeEffect* firstFake = nullptr;
    FakeEffect* secondFake = nullptr;
    auto* firstCanvas = Effect("FirstEffect", firstFake);
    auto* secondCanvas = Effect("SecondEffect", secondFake);
    // This watcher joins an active object and gets its fields after it was enabled; the second one
    // has them before. Both ways must work.
    auto* watchFirst = UI("WatchFirst")->AddComponent<GUITextEffect>();
    watchFirst->target = first;
    watchFirst->effect = firstCanvas;
    auto* object = UI("WatchSecond");
    object->SetActive(false);
    auto* watchSecond = object->AddComponent<GUITextEffect>();
    watchSecond->target = second;
    watchSecond->effect = secondCanvas;
    object->SetActive(true);
    // Building the canvas effects and enabling the watchers has already left calls in both logs.
    firstFake->calls.clear();
    secondFake->calls.clear();
    // Both watchers hear this change, as the event is shared, but just the one whose target
    // changed may play.
    second->Text("2");
    EXPECT_TRUE(firstFake->calls.empty());
    EXPECT_EQ(secondFake->calls, (Calls{"play"}));
    first->Text("1");  // two texts in one frame: each its own companion
    first->Text("1");  // no real change
    EXPECT_EQ(firstFake->calls, (Calls{"play"}));
    EXPECT_EQ(secondFake->calls, (Calls{"play"}));
    // Switching the watcher off stops the emission, and the text change after it adds no further
    // play.
    watchFirst->SetEnabled(false);
    first->Text("one");
    EXPECT_EQ(firstFake->calls, (Calls{"play", "stop emitting"}));
}

TEST_F(GUITextCompanionsTest, ATextEffectHoldsTheEmissionOffWhenEnabled) {
    FakeEffect* fake = nullptr;
    auto* canvas = Effect("Effect", fake);
    auto* object = UI("Watch");
    object->SetActive(false);
    auto* watch = object->AddComponent<GUITextEffect>();
    // The target is left unset on purpose, so a change of some other text must not be taken for a
    // match.
    watch->effect = canvas;
    // Drops the play that the canvas effect made when it was enabled, so what follows comes from
    // the watcher.
    fake->calls.clear();
    object->SetActive(true);
    EXPECT_EQ(fake->calls, (Calls{"stop emitting"}));
    Text("Other")->Text("x");  // without a target nothing plays
    EXPECT_EQ(fake->calls, (Calls{"stop emitting"}));
}

TEST_F(GUITextCompanionsTest, ATextAnimationFiresItsTriggerOnItsTargetsChanges) {
    auto* watched = Text("Watched");
    auto* other = Text("Other");
    auto* animator = UI("Animated")->AddComponent<Vantor::Animator>();
    animator->AddParameter("Pulse", Vantor::Animator::ParameterType::Trigger);
    auto* companion = UI("Companion")->AddComponent<GUITextAnimation>();
    companion->target = watched;
    companion->animator = animator;
    companion->parameter = AnimatorParameter("Pulse");
    // The animator is asked by hash, while the companion got its parameter by name; both must lead
    // to the same trigger.
    const int32_t pulse = Vantor::Animator::StringToHash("Pulse");
    other->Text("x");
    EXPECT_FALSE(animator->GetBool(pulse));
    watched->Text("x");
    // The animator isn't stepped here, so nothing uses up the trigger and it stays set until it is
    // reset by hand.
    EXPECT_TRUE(animator->GetBool(pulse));
    animator->ResetTrigger(pulse);
    animator->SetEnabled(false);  // an animator that is off takes no trigger
    watched->Text("y");
    EXPECT_FALSE(animator->GetBool(pulse));
    // With the animator on again, the last check can fail to see a trigger only because the
    // companion is off.
    animator->SetEnabled(true);
    companion->SetEnabled(false);
    watched->Text("z");
    EXPECT_FALSE(animator->GetBool(pulse));
}

TEST_F(GUITextCompanionsTest, TheLocaleFormatterWritesThePlainTextOnAFreshEnable) {
    auto* object = UI("Label");
    object->SetActive(false);
    object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<GUIText>();
    auto* formatter = object->AddComponent<GUITextLocaleFormatter>();
    formatter->format = "Buy {0}!";
    formatter->locale = "missing_key";
    object->SetActive(true);
    // The key isn't in the table, so the table's marker takes the place of {0}.
    EXPECT_EQ(text->Text(), std::string("Buy ") + LocaleTable::Undef + "!");
    // Gives the text a key as a tell-tale: a write by the formatter would remove it, so a key that
    // is still there shows that nothing was written.
    text->Locale("title");
    formatter->SetEnabled(false);
    formatter->SetEnabled(true);  // the same frame: no refresh, nothing written
    EXPECT_EQ(text->Locale(), "title");
    Vantor::Player::Step();
    formatter->format = "{0}";
    formatter->SetEnabled(false);
    // This step puts the disable and the enable in different frames, and so the formatter writes
    // again.
    Vantor::Player::Step();
    formatter->SetEnabled(true);
    EXPECT_EQ(text->Text(), LocaleTable::Undef);
    EXPECT_TRUE(text->Locale().empty());  // written as a plain text: the key is gone
}

TEST_F(GUITextCompanionsTest, TheLocaleFormatterGivesEmptyTextForAnEmptyOrMalformedFormat) {
    struct Case {
        const char* format;
        bool warned;
    };
    // An empty format is accepted silently. "{1}" asks for a second argument where there is just
    // {0}, and "{0" is never closed; both give a warning and empty text.
    for (const Case& c : {Case{"", false}, Case{"{1}", true}, Case{"{0", true}}) {
        auto* object = UI("Label");
        object->SetActive(false);
        // Starts with visible text, so an empty result shows that the formatter really wrote.
        object->AddComponent<Vantor::RichText>()->SetText("before");
        // Keeps the text element from writing its own localized text on awake, which would blur
        // what the formatter did.
        object->AddComponent<GUIText>()->localeOnAwake = false;
        auto* formatter = object->AddComponent<GUITextLocaleFormatter>();
        formatter->format = c.format;
        // Counted before the object wakes, because the warning comes during activation.
        const std::size_t lines = capture->Count();
        object->SetActive(true);
        EXPECT_EQ(object->GetComponent<GUIText>()->Text(), "") << c.format;
        EXPECT_EQ(capture->Count() > lines, c.warned) << c.format;
    }
}

TEST_F(GUITextCompanionsTest, TheLocaleFormatterAlwaysTakesTheTextOfItsOwnObject) {
    auto* elsewhere = Text("Elsewhere");
    auto* own = Text("Own");
    auto* formatter = own->sceneObject()->AddComponent<GUITextLocaleFormatter>();
    // A reference to another object's text doesn't last: the editor hook replaces it with the text
    // beside the formatter.
    formatter->text = elsewhere;
    formatter->OnEditorBeforeSerialize();
    EXPECT_EQ(formatter->text.get(), own);
}

}  // namespace
}  // namespace Quorvik::Engine
