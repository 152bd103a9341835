#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Audio/AudioData.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"

namespace Quorvik::Engine {

// A curve that, at every sample, interpolates between a begin and a final settings record and
// applies the result to the sound it drives; a side without inline data or an asset is the
// sound's own settings.
class AudioFilterCurve : public UniversalCurve {
public:
    static constexpr const char* EditorPropertyFilterFinalData = "filterFinalData";
    static constexpr const char* EditorPropertyFilterBeginData = "filterBeginData";

    // Anything a filter curve drives.
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual const AudioData::Data& SettingsData() const = 0;
        // The six sections, source first.
        virtual void Filter(const AudioData::Data& data) {
            Filter(data.source);
            Filter(data.chorus);
            Filter(data.distortion);
            Filter(data.echo);
            Filter(data.highpass);
            Filter(data.lowpass);
        }
        virtual void Filter(const AudioData::SourceData& data) = 0;
        virtual void Filter(const AudioData::ChorusData& data) = 0;
        virtual void Filter(const AudioData::DistortionData& data) = 0;
        virtual void Filter(const AudioData::EchoData& data) = 0;
        virtual void Filter(const AudioData::HighpassData& data) = 0;
        virtual void Filter(const AudioData::LowpassData& data) = 0;
    };

    std::string identity;
    std::shared_ptr<AudioData> filterBegin;
    std::shared_ptr<AudioData> filterFinal;
    bool useFilterBegin = false;
    AudioData::Data filterBeginData = AudioData::DefaultData;
    bool useFilterFinal = false;
    AudioData::Data filterFinalData = AudioData::DefaultData;

    const std::string& Identity() const { return identity; }
    bool UseFilterBegin() const { return useFilterBegin; }
    void SetUseFilterBegin(bool value) { useFilterBegin = value; }
    bool UseFilterFinal() const { return useFilterFinal; }
    void SetUseFilterFinal(bool value) { useFilterFinal = value; }

    void Lerp(const Frame& playback, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
