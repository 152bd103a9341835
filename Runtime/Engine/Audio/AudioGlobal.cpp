/*
 * Prepares the sound assets of the database for playing. Pre-launch turns each into a template
 * object with a pool, both given one shared transform, and records the pool under the asset's
 * identity in poolAudios; launch then prewarms those pools in turn, so the list must be complete
 * by then. LoadPools gives other code a copy of it. Type registration also supplies the table that
 * reads an asset's fields.
 */
#include "Runtime/Engine/Audio/AudioGlobal.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Audio/AudioAsset.h"
#include "Runtime/Engine/Audio/AudioObject.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Vantor/Audio/AudioListener.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

namespace {
// Built during static initialisation, which hands RegisterTypes to AppGlobal without a call from
// elsewhere.
const AppGlobal::Initializer initializer(&AudioGlobal::RegisterTypes);

void Report(const AudioGlobal& global, const PoolStackLog::StringLog& lines, const char* header) {
    const std::string text = lines.Message(header);
    if (text.empty()) return;
    if (auto* log = Dev::Log()) log->Message(global, text);
}
}  // namespace

void AudioGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<AudioGlobal>("AudioGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<AudioGlobal>("AudioGlobal");
    Vantor::Type::Register<AudioAsset>(AudioAsset::TypeName, AudioAsset::FullTypeName);
    // An existing registration is kept, so a repeated call does not build the table again.
    if (!Vantor::AssetRegistry::Has(AudioAsset::TypeName)) {
        Vantor::AssetFieldTable<AudioAsset> table;
        // The clip as the recording's name and length in seconds: {"name": "...", "length": 1.5}.
        table.Custom("clip", [](const Vantor::AssetFieldTable<AudioAsset>::Json& value, AudioAsset& asset,
                                std::string& error) {
            if (!value.is_object()) {
                error = "not a JSON object";
                return false;
            }
            const auto name = value.find("name");
            const auto length = value.find("length");
            // The length test is written as "not at least 0" so that NaN fails it too.
            if (name == value.end() || !name->is_string() || length == value.end() || !length->is_number() ||
                !(length->get<float>() >= 0.0f)) {
                error = "needs a name and a length of 0 or more seconds";
                return false;
            }
            asset.clip = std::make_shared<Vantor::AudioClip>(name->get<std::string>(), length->get<float>());
            return true;
        });
        table.Field("identity", &AudioAsset::identity);
        table.Field("loop", &AudioAsset::loop);
        table.Field("poolThreshold", &AudioAsset::poolThreshold);
        Vantor::AssetRegistry::Register<AudioAsset>(AudioAsset::TypeName, std::move(table));
    }
}

std::vector<AudioGlobal::PoolAudio> AudioGlobal::LoadPools() {
    AudioGlobal* global = nullptr;
    if (!TryInstance(global)) return {};
    // Returned as a copy, so later changes to the service's list do not reach the caller.
    return global->poolAudios;
}

bool AudioGlobal::Pause() { return Vantor::AudioListener::pause(); }
void AudioGlobal::SetPause(bool value) { Vantor::AudioListener::SetPause(value); }

void AudioGlobal::AwakeGlobal() {
    // Set before the base runs; PreLaunchGlobal needs it as the parent of templates and pools.
    poolTransform = transform();
    AppGlobal::AwakeGlobal();
}

void AudioGlobal::PreLaunchGlobal() {
    PoolStackLog::StringLog lines(20);
    if (const AppDatabase* database = App::Database()) {
        for (const ResourceRefer& refer : database->ResourceAssets<AudioAsset>()) {
            std::shared_ptr<AudioAsset> asset;
            // A reference that yields no AudioAsset is skipped, and the remaining sounds still get
            // their pools.
            if (!refer.TryAsset(asset)) continue;
            AudioObject* audioTemplate = AudioObject::New(asset, poolTransform.get());
            PoolReferTemplate* pool = PoolReferTemplate::Global(audioTemplate, poolTransform.get(), 0);
            poolAudios.emplace_back(asset->Identity(), pool);
            lines.Append(asset->name());
        }
    }
    Report(*this, lines, "Use audio:");
    AppGlobal::PreLaunchGlobal();
}

Vantor::Routine AudioGlobal::LaunchGlobal() {
    PoolStackLog::StringLog lines(20);
    // The bindings refer into poolAudios across each suspension, so the vector must not grow or
    // shrink until the loop ends. A pool that is already gone is skipped, though its identity is
    // still listed.
    for (const auto& [identity, ref] : poolAudios) {
        lines.Append(identity);
        if (PoolReferTemplate* pool = ref.get()) co_await pool->Prewarm();
    }
    Report(*this, lines, "Prewarm audio:");
    co_await AppGlobal::LaunchGlobal();
}

}  // namespace Quorvik::Engine
