/*
 * Ties the ad unit and postbid records to their JSON keys and copies postbid values onto the ad
 * core's configuration. The key texts are separate from the member names, so renaming a member
 * does not change the stored documents.
 */
#include "Assets/Packages/Ondrel/OndrelAdUnitJson.h"
#include "Assets/Packages/Ondrel/OndrelPostbid.h"

namespace Quorvik::Third {

using Quorvik::Engine::JsonAttribute;

void OndrelAdUnitJson::JsonFields(JsonAttribute::Table<OndrelAdUnitJson>& table) {
    table.Json("type", &OndrelAdUnitJson::type);
    table.Json("disableAutoLoad", &OndrelAdUnitJson::disableAutoLoad);
    // The converter is named because this record does its own parsing. A JSON null gives a null
    // pointer, and a record that fails to parse leaves the previous value in place.
    table.Json<OndrelRecordJson<QX::Ads::Config::AdUnitSettings>>("settings", &OndrelAdUnitJson::settings);
}

void OndrelAdUnitsJson::JsonFields(JsonAttribute::Table<OndrelAdUnitsJson>& table) {
    table.Json("banners", &OndrelAdUnitsJson::banners);
    table.Json("inters", &OndrelAdUnitsJson::inters);
    table.Json("rewards", &OndrelAdUnitsJson::rewards);
    table.Json("audio", &OndrelAdUnitsJson::audio);
}

void SerializableNullableDouble::JsonFields(JsonAttribute::Table<SerializableNullableDouble>& table) {
    table.Json("hasValue", &SerializableNullableDouble::hasValue);
    table.Json("value", &SerializableNullableDouble::value);
}

// The wrapper wins over whatever the target held: a ConsecutiveShowLimit of 3 becomes 7 when the
// wrapper has its default. Applying it twice changes nothing more, so it can run on each read.
void PostbidConfigWrapper::ApplyTo(QX::Ads::Config::PostbidConfig* target) const {
    if (target == nullptr) return;
    target->Enabled = Enabled;
    target->PostbidCoefficient = PostbidCoefficient;
    target->ConsecutiveShowLimit = ConsecutiveShowLimit;
    target->ReductionPercentage = ReductionPercentage;
    target->RewardedReductionLimit = RewardedReductionLimit;
    target->InterstitialReductionLimit = InterstitialReductionLimit;
    target->DiscountThreshold = DiscountThreshold;
    // An unset floor clears the target: with hasValue false, an earlier floor of 0.5 becomes
    // nullopt instead of staying.
    target->DefaultRewardedPriceFloor = DefaultRewardedPriceFloor.Value();
    target->DefaultInterstitialPriceFloor = DefaultInterstitialPriceFloor.Value();
}

void PostbidConfigWrapper::JsonFields(JsonAttribute::Table<PostbidConfigWrapper>& table) {
    table.Json("Enabled", &PostbidConfigWrapper::Enabled);
    table.Json("PostbidCoefficient", &PostbidConfigWrapper::PostbidCoefficient);
    table.Json("ConsecutiveShowLimit", &PostbidConfigWrapper::ConsecutiveShowLimit);
    table.Json("ReductionPercentage", &PostbidConfigWrapper::ReductionPercentage);
    table.Json("RewardedReductionLimit", &PostbidConfigWrapper::RewardedReductionLimit);
    table.Json("InterstitialReductionLimit", &PostbidConfigWrapper::InterstitialReductionLimit);
    table.Json("DiscountThreshold", &PostbidConfigWrapper::DiscountThreshold);
    // Both floors are read through their own table of hasValue and value, not as bare numbers.
    table.Json("DefaultRewardedPriceFloor", &PostbidConfigWrapper::DefaultRewardedPriceFloor);
    table.Json("DefaultInterstitialPriceFloor", &PostbidConfigWrapper::DefaultInterstitialPriceFloor);
}

}  // namespace Quorvik::Third
