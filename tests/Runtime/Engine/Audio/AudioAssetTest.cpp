/*
 * Checks the audio asset's defaults, the mixing of its settings records, its two factor generators
 * and the filter curve that applies a mix to a sound. The record tests call the static Lerp on
 * hand-built values and need no scene, while the curve test runs in the scene fixture with a
 * component that stores what it is given. The factor tests depend on call order, because a call to
 * a factor method moves on state kept in the asset.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Audio/AudioAsset.h"
#include "Vantor/Core/Behaviour.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

TEST(AudioAssetTest, NewAssetDefaults) {
    AudioAsset asset;
    EXPECT_EQ(asset.PoolThreshold(), 4);
    EXPECT_TRUE(asset.Settings().source.active);
    EXPECT_FALSE(asset.Settings().chorus.active || asset.Settings().distortion.active || asset.Settings().echo.active ||
                 asset.Settings().highpass.active || asset.Settings().lowpass.active);
    EXPECT_EQ(asset.linearBehaviour.step, 0.1f);
    EXPECT_EQ(asset.linearBehaviour.direction, AbstractCurve::Direction::Forward);
    EXPECT_EQ(asset.randomBehaviour.steps, 2);
    EXPECT_EQ(AudioData::DefaultData.lowpass.priority, 5);
    EXPECT_EQ(AudioData::DefaultData.echo.delay, 500);
}

TEST(AudioAssetTest, EchoDelayRoundsHalvesToEven) {
    struct Case {
        int32_t from, to;
        float t;
        int32_t delay;
    };
    // The halves tell round-half-to-even from rounding up: 500.5 goes down to 500, but 501.5 goes
    // up to 502. The last row passes t = 2 and expects the right end, 600, so the factor is
    // clamped before mixing.
    for (const Case& c : {Case{500, 501, 0.5f, 500}, Case{500, 502, 0.5f, 501}, Case{501, 502, 0.5f, 502},
                          Case{500, 600, 0.25f, 525}, Case{500, 600, 2.0f, 600}}) {
        AudioData::EchoData left, right;
        left.delay = c.from;
        right.delay = c.to;
        EXPECT_EQ(AudioData::Lerp(left, right, c.t).delay, c.delay) << c.from << "->" << c.to << " at " << c.t;
    }
}

TEST(AudioAssetTest, RecordLerpClampsAndZeroesPriorities) {
    AudioData::Data left = AudioData::DefaultData;
    AudioData::Data right = AudioData::DefaultData;
    right.source.volume = 0.2f;
    right.lowpass.active = true;
    right.lowpass.cutoffFrequency = 1000.0f;
    right.chorus.depth = 0.5f;
    struct Case {
        float t;
        float volume, cutoff, depth;
    };
    // Both factors lie outside 0 to 1, so the expected numbers are the plain ends: 1.5 gives the
    // right record's values and -1 gives the left record's, which are the defaults.
    for (const Case& c : {Case{1.5f, 0.2f, 1000.0f, 0.5f}, Case{-1.0f, 1.0f, 22000.0f, 0.03f}}) {
        const AudioData::Data mixed = AudioData::Lerp(left, right, c.t);
        EXPECT_FLOAT_EQ(mixed.source.volume, c.volume) << c.t;
        EXPECT_FLOAT_EQ(mixed.lowpass.cutoffFrequency, c.cutoff) << c.t;
        EXPECT_FLOAT_EQ(mixed.chorus.depth, c.depth) << c.t;
        EXPECT_TRUE(mixed.source.active);
        EXPECT_FALSE(mixed.lowpass.active);  // only active at one end
        // Priorities are not mixed. The default low-pass priority is 5 at both ends, yet the
        // result holds 0.
        EXPECT_EQ(mixed.lowpass.priority, 0);
        EXPECT_EQ(mixed.echo.priority, 0);
    }
}

TEST(AudioAssetTest, LinearFactorRunsAndReflectsBackward) {
    AudioAsset asset;
    asset.linearBehaviour.direction = AbstractCurve::Direction::Backward;
    for (int n = 1; n <= 9; ++n) {
        // The returned factor is reflected while the stored one keeps running forward: after the
        // third call they are 0.7 and 0.3.
        EXPECT_NEAR(asset.LinearFactor().ToFloat(), 1.0f - 0.1f * n, 1e-5f) << n;
        EXPECT_NEAR(asset.LinearLastFactor(), 0.1f * n, 1e-5f) << n;
    }
    // Clearing resets the running position but leaves the direction, so the next call gives the
    // first backward value, 0.9, again.
    asset.ClearBehaviourData();
    EXPECT_NEAR(asset.LinearFactor().ToFloat(), 0.9f, 1e-6f);
}

TEST(AudioAssetTest, RandomFactorNeverRepeatsAndSurvivesBadSteps) {
    AudioAsset asset;
    // No factor is negative, so the first comparison below cannot fail by chance.
    float last = -1.0f;
    for (int n = 0; n < 20; ++n) {
        const float factor = asset.RandomFactor().ToFloat();
        // Two steps give the values 0 and 0.5, and 1 is not among them. As a repeat is refused,
        // the two alternate.
        EXPECT_TRUE(factor == 0.0f || factor == 0.5f);
        EXPECT_NE(factor, last);
        last = factor;
    }
    asset.randomBehaviour.steps = 3;
    // Taken from the run with two steps, so the first comparison also checks that no step repeats
    // across the change to three.
    int previous = asset.RandomLastStep();
    for (int n = 0; n < 20; ++n) {
        asset.RandomFactor();
        EXPECT_NE(asset.RandomLastStep(), previous);
        previous = asset.RandomLastStep();
    }
    // One step leaves no different step to pick, and zero or a negative count has no steps at all.
    // The call must still return, with factor 0.
    for (int32_t steps : {1, 0, -3}) {
        asset.randomBehaviour.steps = steps;
        EXPECT_EQ(asset.RandomFactor().ToFloat(), 0.0f) << steps;
    }
}

namespace {
// Records the settings a filter curve applies.
class Driven : public Vantor::Behaviour, public AudioFilterCurve::IInterface {
public:
    AudioData::Data own = AudioData::DefaultData;
    std::vector<AudioData::Data> applied;
    const AudioData::Data& SettingsData() const override { return own; }
    void Filter(const AudioData::Data& data) override {
        applied.push_back(data);
        // The qualified name runs the interface's own version. An unqualified call would pick this
        // override again and recurse without end.
        AudioFilterCurve::IInterface::Filter(data);
    }
    void Filter(const AudioData::SourceData&) override {}
    void Filter(const AudioData::ChorusData&) override {}
    void Filter(const AudioData::DistortionData&) override {}
    void Filter(const AudioData::EchoData&) override {}
    void Filter(const AudioData::HighpassData&) override {}
    void Filter(const AudioData::LowpassData&) override {}
};
class AudioFilterCurveTest : public SceneFixture {};
}  // namespace

TEST_F(AudioFilterCurveTest, SidesComeFromInlineAssetOrTheSoundItself) {
    auto* driven = Make("Sound")->AddComponent<Driven>();
    driven->own.source.volume = 0.5f;
    auto curve = std::make_shared<AudioFilterCurve>();
    // Only the final side is given inline. The begin side has no source of its own, so it falls
    // back to the sound's 0.5, and halfway to 0 that makes 0.25.
    curve->useFilterFinal = true;
    curve->filterFinalData.source.volume = 0.0f;
    curve->filterFinalData.lowpass.active = true;
    AbstractCurve::Frame frame;
    frame.value = PercentValue(0.5f);
    curve->Lerp(frame, driven);
    ASSERT_EQ(driven->applied.size(), 1u);
    EXPECT_FLOAT_EQ(driven->applied[0].source.volume, 0.25f);
    EXPECT_FALSE(driven->applied[0].lowpass.active);  // the sound keeps its low-pass inactive

    auto begin = std::make_shared<AudioData>();
    begin->values.source.volume = 1.0f;
    curve->filterBegin = begin;
    curve->useFilterFinal = false;  // the final side is the sound's own settings
    frame.value = PercentValue(1.0f);
    curve->Lerp(frame, driven);
    // The inline final data still holds volume 0, so 0.5 here shows that the flag, not the
    // leftover data, decides the side.
    EXPECT_FLOAT_EQ(driven->applied[1].source.volume, 0.5f);
    frame.value = PercentValue(0.0f);
    curve->Lerp(frame, driven);
    EXPECT_FLOAT_EQ(driven->applied[2].source.volume, 1.0f);
}
