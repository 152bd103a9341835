/*
 * Reads the video and audio transcoding settings from JSON into a TranscodeAsset. Each registered
 * reader checks that its value is an object, then reads the clip list and the option groups one
 * after another, and the && chain stops at the first failure. Missing or null members succeed and
 * leave the asset's defaults in place, so a file needs to name only what it changes.
 */
#include "Runtime/Engine/Build/TranscodeAsset.h"

#include "Runtime/Engine/Build/BuildAssetFields.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

using Json = BuildAssetFields::Json;
using FF = TranscodeUtils::FFMPEG;

// last is the highest number accepted and 0 the lowest: a last of 3 takes 0 to 3 and refuses 4 or
// 1.5.
template <typename E>
bool Enum(const Json& item, const char* key, E& out, int32_t last, std::string& error) {
    auto found = item.find(key);
    if (found == item.end() || found->is_null()) return true;
    // Compared as 64-bit, so a number too large for int32_t is refused here and not cut down into
    // the valid range below.
    if (!found->is_number_integer() || found->get<int64_t>() < 0 || found->get<int64_t>() > last) {
        error = std::string(key) + " is not one of its values";
        return false;
    }
    out = static_cast<E>(found->get<int32_t>());
    return true;
}

bool Int(const Json& item, const char* key, int32_t& out, std::string& error) {
    auto found = item.find(key);
    if (found == item.end() || found->is_null()) return true;
    // The JSON type decides, not the value: 128 passes, while 128.0 is stored as a float and
    // refused.
    if (!found->is_number_integer()) return error = std::string(key) + " is not a whole number", false;
    out = found->get<int32_t>();
    return true;
}

bool ReadAudio(const Json& value, FF::AudioOptions& options, std::string& error) {
    if (value.is_null()) return true;
    if (!value.is_object()) return error = "audio options are not an object", false;
    // The number after each field is its highest accepted value: audioCodec takes 0 or 1,
    // audioRate 0 to 3.
    return Enum(value, "audioCodec", options.audioCodec, 1, error) &&
           Enum(value, "audioRate", options.audioRate, 3, error) && Int(value, "bitRate", options.bitRate, error);
}

bool ReadVideo(const Json& value, FF::VideoOptions& options, std::string& error) {
    if (value.is_null()) return true;
    if (!value.is_object()) return error = "video options are not an object", false;
    // With a limit of 0, videoCodec accepts nothing but 0.
    return Enum(value, "videoCodec", options.videoCodec, 0, error) &&
           Enum(value, "videoRate", options.videoRate, 1, error) && Int(value, "bitRate", options.bitRate, error);
}

bool Clips(const Json& value, std::vector<std::string>& clips, std::string& error) {
    auto found = value.find("clip");
    if (found == value.end() || found->is_null()) return true;
    // Texts empties clips first, so a given list replaces the old one, while a missing one keeps
    // it.
    return BuildAssetFields::Texts(*found, clips, error);
}

const Json& Member(const Json& value, const char* key) {
    // Static because the function returns a reference that must outlive the call. Its value is
    // null, which makes ReadVideo and ReadAudio succeed without touching the options.
    static const Json none;
    auto found = value.find(key);
    return found == value.end() ? none : *found;
}

}  // namespace

void TranscodeAsset::RegisterAssetType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<TranscodeAsset>(
        TypeName, Vantor::AssetFieldTable<TranscodeAsset>()
                      .Custom("video",
                              [](const Json& value, TranscodeAsset& asset, std::string& error) {
                                  if (!value.is_object()) return error = "video is not an object", false;
                                  return Clips(value, asset.video.clip, error) &&
                                         ReadVideo(Member(value, "optionsVideo"), asset.video.optionsVideo, error) &&
                                         ReadAudio(Member(value, "optionsAudio"), asset.video.optionsAudio, error);
                              })
                      .Custom("audio", [](const Json& value, TranscodeAsset& asset, std::string& error) {
                          if (!value.is_object()) return error = "audio is not an object", false;
                          return Clips(value, asset.audio.clip, error) &&
                                 ReadAudio(Member(value, "options"), asset.audio.options, error);
                      }));
}

}  // namespace Quorvik::Engine
