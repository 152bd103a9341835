/*
 * Turns JSON assets into curve objects by giving the asset registry one field table per curve
 * kind. Small readers convert vectors, colours, key lists, gradients and enumerations, and share
 * one convention: they return false and fill the error text on bad input, and leave the target's
 * value alone for a missing key. Curves that contain other curves load them by path through
 * ReadCurve, which keeps a per-thread set of the paths in progress. Register puts the tables
 * together and adds each kind under the common namespace prefix.
 */
#include "Runtime/Engine/Curves/Render/CurveAssets.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Runtime/Engine/Curves/Render/ColorCurve.h"
#include "Runtime/Engine/Curves/CycleCurve.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Runtime/Engine/Curves/InfinityCurve.h"
#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/Curves/Render/PostprocessCurve.h"
#include "Runtime/Engine/Curves/RotateCurve.h"
#include "Runtime/Engine/Curves/ScaleCurve.h"
#include "Runtime/Engine/Curves/SequenceCurve.h"
#include "Runtime/Engine/Curves/SpawnCurve.h"
#include "Runtime/Engine/Curves/TranslateCurve.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Runtime/Engine/Curves/WaitCurve.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {
namespace {

using Json = nlohmann::ordered_json;

// A missing key counts as success and keeps the current value, which is how defaults survive a
// partial asset. Reading {"x": 2} into (1, 1, 1) therefore gives (2, 1, 1). A key that is present
// with another type, null included, is an error.
bool Number(const Json& value, const char* key, float& target, std::string& error) {
    auto it = value.find(key);
    if (it == value.end()) return true;
    if (!it->is_number()) {
        error = std::string(key) + " is not a number";
        return false;
    }
    target = it->get<float>();
    return true;
}

// Components are written one at a time and reading stops at the first bad one, so a failure at y
// leaves x already changed.
bool ReadVector(const Json& value, Vantor::Vector3& target, std::string& error) {
    if (!value.is_object()) {
        error = "not a vector object";
        return false;
    }
    return Number(value, "x", target.x, error) && Number(value, "y", target.y, error) && Number(value, "z", target.z, error);
}

// Channels left out keep what the target held before, so a colour given without "a" keeps its
// earlier alpha.
bool ReadColor(const Json& value, Vantor::Color& target, std::string& error) {
    if (!value.is_object()) {
        error = "not a colour object";
        return false;
    }
    return Number(value, "r", target.r, error) && Number(value, "g", target.g, error) &&
           Number(value, "b", target.b, error) && Number(value, "a", target.a, error);
}

// Reads each item with the given reader into a separate list and replaces the target only when the
// whole list has been read. One bad item therefore leaves the old list as it was, while an empty
// array is valid and clears it.
template <class T, class Read>
bool ReadList(const Json& value, std::vector<T>& target, std::string& error, Read read) {
    if (!value.is_array()) {
        error = "not a list";
        return false;
    }
    std::vector<T> items;
    for (const Json& item : value) {
        // Each item starts from its type's own defaults, so a key missing in one item does not
        // take over the value of the item before it.
        T one{};
        // The object check must come first: find on a JSON value that is not an object reports the
        // key as missing, so a bare number would otherwise pass as an item with all defaults.
        if (!item.is_object() || !read(item, one, error)) {
            // Keeps the more exact message of the item reader; the text is still empty when the
            // item was not an object at all.
            if (error.empty()) error = "not an object";
            return false;
        }
        items.push_back(one);
    }
    target = std::move(items);
    return true;
}

// [{"time", "value", "inTangent", "outTangent"}, ...]
bool ReadKeyframes(const Json& value, Vantor::AnimationCurve& target, std::string& error) {
    // Gathered apart from the curve, so a bad key returns before SetKeys and the curve keeps its
    // earlier keys.
    std::vector<Vantor::Keyframe> keys;
    if (!ReadList(value, keys, error, [](const Json& item, Vantor::Keyframe& key, std::string& e) {
            return Number(item, "time", key.time, e) && Number(item, "value", key.value, e) &&
                   Number(item, "inTangent", key.inTangent, e) && Number(item, "outTangent", key.outTangent, e);
        }))
        return false;
    target.SetKeys(std::move(keys));
    return true;
}

// {"colorKeys": [{"color", "time"}], "alphaKeys": [{"alpha", "time"}], "mode": "Blend" | "Fixed"}
bool ReadGradient(const Json& value, Vantor::Gradient& target, std::string& error) {
    if (!value.is_object()) {
        error = "not a gradient object";
        return false;
    }
    // Starts from the present keys because SetKeys takes both lists at once: an asset that gives
    // only "alphaKeys" keeps the colour keys it had.
    std::vector<Vantor::GradientColorKey> colors = target.colorKeys();
    std::vector<Vantor::GradientAlphaKey> alphas = target.alphaKeys();
    if (auto it = value.find("colorKeys"); it != value.end()) {
        if (!ReadList(*it, colors, error, [](const Json& item, Vantor::GradientColorKey& key, std::string& e) {
                auto color = item.find("color");
                // A key without "color" keeps its default colour and still reads its time.
                return (color == item.end() || ReadColor(*color, key.color, e)) && Number(item, "time", key.time, e);
            }))
            return false;
    }
    if (auto it = value.find("alphaKeys"); it != value.end()) {
        if (!ReadList(*it, alphas, error, [](const Json& item, Vantor::GradientAlphaKey& key, std::string& e) {
                return Number(item, "alpha", key.alpha, e) && Number(item, "time", key.time, e);
            }))
            return false;
    }
    // Read after both key lists, with nothing that can fail behind it, so a failed read leaves
    // mode and keys alike untouched.
    if (auto it = value.find("mode"); it != value.end()) {
        if (*it == "Blend" || *it == 0) {
            target.SetMode(Vantor::GradientMode::Blend);
        } else if (*it == "Fixed" || *it == 1) {
            target.SetMode(Vantor::GradientMode::Fixed);
        } else {
            error = "not a gradient mode";
            return false;
        }
    }
    target.SetKeys(std::move(colors), std::move(alphas));
    return true;
}

// An enumeration by member name or number, only among `names`.
template <class E>
bool ReadEnum(const Json& value, E& target, const std::vector<const char*>& names, std::string& error) {
    // Only whole numbers from 0 up to the last name are taken. With two names, 1 is accepted,
    // while 2, -1 and 1.0 all end in the error below.
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= 0 && number < static_cast<int64_t>(names.size())) {
            target = static_cast<E>(number);
            return true;
        }
    } else if (value.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The position in the list becomes the enumeration value, so the names must stand in
            // numeric order from 0 without gaps. "PingPong" at index 1 gives
            // InfinityCurve::Type::PingPong, which is 1. Case matters.
            if (value == names[i]) {
                target = static_cast<E>(i);
                return true;
            }
        }
    }
    error = "not a member of the enumeration";
    return false;
}

// The paths being built, so that a curve reaching itself fails instead of recursing.
thread_local std::set<std::string> loading;

// Null is a valid way to say there is no inner curve and empties the target. A path must load:
// when it does not, the target ends up empty and the read fails.
bool ReadCurve(const Json& value, std::shared_ptr<AbstractCurve>& target, std::string& error) {
    if (value.is_null()) {
        target.reset();
        return true;
    }
    if (!value.is_string()) {
        error = "not a curve path";
        return false;
    }
    const std::string path = value.get<std::string>();
    // The insert fails when the path is already being read further up on this thread. If a names b
    // and b names a, reading a, then b, then a again finds a still in the set and stops there.
    if (!loading.insert(path).second) {
        error = "curve " + path + " refers to itself";
        return false;
    }
    target = Vantor::Resources::Load<AbstractCurve>(path);
    // Removed before the result is checked, so a failed load does not leave its path behind and
    // make a later read look like a cycle. It also lets two entries of one list name the same
    // curve.
    loading.erase(path);
    if (!target) {
        error = "no curve asset " + path;
        return false;
    }
    return true;
}

// Keeps the order and the null entries, which stay as empty slots in the list. The target is
// replaced only after every entry has been read.
bool ReadCurves(const Json& value, std::vector<std::shared_ptr<AbstractCurve>>& target, std::string& error) {
    if (!value.is_array()) {
        error = "not a list";
        return false;
    }
    std::vector<std::shared_ptr<AbstractCurve>> curves;
    for (const Json& item : value) {
        std::shared_ptr<AbstractCurve> curve;
        if (!ReadCurve(item, curve, error)) return false;
        curves.push_back(std::move(curve));
    }
    target = std::move(curves);
    return true;
}

// Gives the fields that every UniversalCurve kind shares, in a table typed for T so that callers
// can chain T's own fields onto it. The casts are needed because the address of an inherited
// member has the base class's member type, not T's.
template <class T>
Vantor::AssetFieldTable<T> UniversalFields() {
    Vantor::AssetFieldTable<T> table;
    table
        .Custom(UniversalCurve::EditorTypeProperty,
                [](const Json& v, T& t, std::string& e) {
                    // The order is part of the asset format, since a type may also be given by its
                    // index here.
                    return ReadEnum(v, t.type,
                                    {"OneTime", "TwoTime", "OneTimeAndOneCurve", "TwoTimeAndOneCurve", "OneTimeAndTwoCurve",
                                     "TwoTimeAndTwoCurve", "OneCurve", "TwoCurve"},
                                    e);
                })
        .template Field<float>(UniversalCurve::EditorForwardTimeProperty, static_cast<float T::*>(&T::forwardTime))
        .template Field<float>(UniversalCurve::EditorBackwardTimeProperty, static_cast<float T::*>(&T::backwardTime))
        .Custom(UniversalCurve::EditorForwardCurveProperty,
                [](const Json& v, T& t, std::string& e) { return ReadKeyframes(v, t.forwardCurve, e); })
        .Custom(UniversalCurve::EditorBackwardCurveProperty,
                [](const Json& v, T& t, std::string& e) { return ReadKeyframes(v, t.backwardCurve, e); });
    return table;
}

// Makes a field reader for one vector member. The member pointer is captured by value, so the
// reader stays valid after this call returns.
template <class T>
auto Vector(Vantor::Vector3 T::*member) {
    return [member](const Json& v, T& t, std::string& e) { return ReadVector(v, t.*member, e); };
}

// The class is deduced from the member pointer, so &HintCurve::scaleX gives a reader that fits
// HintCurve's table.
template <class T>
auto Keyframes(Vantor::AnimationCurve T::*member) {
    return [member](const Json& v, T& t, std::string& e) { return ReadKeyframes(v, t.*member, e); };
}

// The gradient counterpart, used for the "color" field of both tinting kinds.
template <class T>
auto Colors(Vantor::Gradient T::*member) {
    return [member](const Json& v, T& t, std::string& e) { return ReadGradient(v, t.*member, e); };
}

// A name that is already registered counts as success and its new table is dropped, so registering
// again changes nothing.
template <class T>
bool Add(const std::string& name, Vantor::AssetFieldTable<T> table) {
    const std::string full = std::string(CurveAssets::Namespace) + name;
    return Vantor::AssetRegistry::Has(full) || Vantor::AssetRegistry::Register<T>(full, std::move(table));
}

}  // namespace

// Each Add stands to the left of "&& all", so it runs even after an earlier one has failed. If
// ColorCurve fails, the result is false but HintCurve and the kinds after it are still registered.
// Writing "all && Add(...)" would skip them.
bool CurveAssets::Register() {
    bool all = Add("UniversalCurve", UniversalFields<UniversalCurve>());
    all = Add("ColorCurve", UniversalFields<ColorCurve>().Custom("color", Colors(&ColorCurve::color))) && all;
    all = Add("HintCurve", UniversalFields<HintCurve>()
                               .Custom("color", Colors(&HintCurve::color))
                               .Custom("scaleX", Keyframes(&HintCurve::scaleX))
                               .Custom("scaleY", Keyframes(&HintCurve::scaleY))
                               .Custom("scaleZ", Keyframes(&HintCurve::scaleZ))
                               .Custom("beginPosition", Vector(&HintCurve::beginPosition))
                               .Custom("endPosition", Vector(&HintCurve::endPosition))) &&
          all;
    all = Add("RotateCurve", UniversalFields<RotateCurve>()
                                 .Custom("beginEuler", Vector(&RotateCurve::beginEuler))
                                 .Custom("endEuler", Vector(&RotateCurve::endEuler))) &&
          all;
    all = Add("ScaleCurve", UniversalFields<ScaleCurve>()
                                .Custom("beginScale", Vector(&ScaleCurve::beginScale))
                                .Custom("endScale", Vector(&ScaleCurve::endScale))) &&
          all;
    all = Add("TranslateCurve", UniversalFields<TranslateCurve>()
                                    .Custom("beginPosition", Vector(&TranslateCurve::beginPosition))
                                    .Custom("endPosition", Vector(&TranslateCurve::endPosition))) &&
          all;
    // Has no fields beyond the shared ones.
    all = Add("WaitCurve", UniversalFields<WaitCurve>()) && all;
    // Starts from an empty table, as this kind is not a UniversalCurve and has just its own time.
    all = Add("LinearCurve", Vantor::AssetFieldTable<LinearCurve>().Field("time", &LinearCurve::time)) && all;
    all = Add("InfinityCurve", Vantor::AssetFieldTable<InfinityCurve>()
                                   .Custom("type",
                                           [](const Json& v, InfinityCurve& t, std::string& e) {
                                               return ReadEnum(v, t.type, {"Loop", "PingPong"}, e);
                                           })
                                   .Custom("curve", [](const Json& v, InfinityCurve& t, std::string& e) {
                                       return ReadCurve(v, t.curve, e);
                                   })) &&
          all;
    // cyclesPass and cycleTime are left out because they are state of a play, not authored data.
    all = Add("CycleCurve", Vantor::AssetFieldTable<CycleCurve>()
                                .Field("cycles", &CycleCurve::cycles)
                                .Custom("curve", [](const Json& v, CycleCurve& t, std::string& e) {
                                    return ReadCurve(v, t.curve, e);
                                })) &&
          all;
    // Only the children are authored; the cached slots are measured by the curve's first Time
    // call.
    all = Add("SequenceCurve", Vantor::AssetFieldTable<SequenceCurve>().Custom(
                                   "curves", [](const Json& v, SequenceCurve& t, std::string& e) {
                                       return ReadCurves(v, t.curves, e);
                                   })) &&
          all;
    all = Add("SpawnCurve", Vantor::AssetFieldTable<SpawnCurve>().Custom(
                                "curves", [](const Json& v, SpawnCurve& t, std::string& e) {
                                    return ReadCurves(v, t.curves, e);
                                })) &&
          all;
    // Makes the reader for either Behaviour member, so onBegin and onEnd accept the same two
    // names.
    auto behaviour = [](PostprocessCurve::Behaviour PostprocessCurve::*member) {
        return [member](const Json& v, PostprocessCurve& t, std::string& e) {
            return ReadEnum(v, t.*member, {"Enable", "Disable"}, e);
        };
    };
    all = Add("PostprocessCurve", UniversalFields<PostprocessCurve>()
                                      .Field("effectKey", &PostprocessCurve::effectKey)
                                      .Field("cameraMain", &PostprocessCurve::cameraMain)
                                      .Field("cameraOverlay", &PostprocessCurve::cameraOverlay)
                                      .Custom("onBegin", behaviour(&PostprocessCurve::onBegin))
                                      .Custom("onEnd", behaviour(&PostprocessCurve::onEnd))) &&
          all;
    return all;
}

}  // namespace Quorvik::Engine
