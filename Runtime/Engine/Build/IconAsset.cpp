/*
 * Registers the reader that fills an icon asset from JSON: one plain field for the main image path
 * and a hand-written reader for the list of Apple setups.
 */
#include "Runtime/Engine/Build/IconAsset.h"

#include "Runtime/Engine/Build/BuildAssetFields.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

void IconAsset::RegisterAssetType() {
    // A second call finds the type name taken and does nothing.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<IconAsset>(
        TypeName, Vantor::AssetFieldTable<IconAsset>()
                      .Field("texture", &IconAsset::texture)
                      .Custom("apple", [](const auto& value, IconAsset& asset, std::string& error) {
                          if (!value.is_array()) {
                              error = "not a list";
                              return false;
                          }
                          for (const auto& item : value) {
                              if (!item.is_object()) {
                                  error = "a setup is not an object";
                                  return false;
                              }
                              AppleSetup setup;
                              // A missing key takes the default given here, but a present key of
                              // the wrong type throws, null included; the catch turns that into
                              // the field's error text.
                              try {
                                  setup.texture = item.value("texture", "");
                                  setup.size = item.value("size", 0);
                                  setup.kind = item.value("kind", 0);
                                  setup.variant = item.value("variant", "");
                              } catch (const nlohmann::json::exception& e) {
                                  error = e.what();
                                  return false;
                              }
                              // A setup is added only once its keys have all been read, so a
                              // failing one leaves no half-filled entry.
                              asset.apple.push_back(std::move(setup));
                          }
                          return true;
                      }));
}

}  // namespace Quorvik::Engine
