/*
 * Parses property-list XML into nested PlistValue objects by recursive descent. Value picks the
 * conversion from the element name and calls Dictionary or Array for containers, which call Value
 * again for their children. The depth travels along and bounds the recursion, and the first
 * failure is passed up unchanged, so no partial result is returned. The public parse functions
 * enter the same recursion at depth 0.
 */
#include "Runtime/Engine/Helpers/PlistUtils.h"

#include <pugixml.hpp>

#include <cstring>
#include <string>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

namespace {

// Nesting deeper than this is refused rather than recursed into.
constexpr int kMaxDepth = 200;

// Declared ahead because Dictionary and Array call it while it calls them.
CodecResult<PlistValue> Value(const pugi::xml_node& element, int depth);

CodecResult<PlistValue::Dictionary> Dictionary(const pugi::xml_node& element, int depth) {
    using Result = CodecResult<PlistValue::Dictionary>;
    PlistValue::Dictionary map;
    // A null element counts as an empty dictionary, not as an error.
    if (!element) return Result::Success(std::move(map));
    // The outermost container has depth 0, so depth 200 is still read and 201 is refused.
    if (depth > kMaxDepth) return Result::Failure("property list nested too deeply");
    // Holds the latest key until a value takes it; of two keys in a row the second wins.
    std::string pending;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // Comments and loose text between elements are skipped.
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") == 0) {
            pending = child.text().get();
            continue;
        }
        // The value is parsed before its key is looked at, so a bad value fails the dictionary
        // even if it has no key.
        auto value = Value(child, depth + 1);
        if (!value) return Result::Failure(value.Error());
        // A key that is empty or made only of spaces and the control characters from tab to
        // carriage return counts as blank, and its value is dropped. Other keys are kept as
        // written, without trimming.
        bool blank = true;
        for (char c : pending) {
            if (!(c == ' ' || (c >= '\t' && c <= '\r'))) blank = false;
        }
        if (!blank) {
            // Must be tested before emplace, which would silently keep the first value.
            if (map.count(pending) != 0) return Result::Failure("An item with the same key has already been added. Key: " + pending);
            map.emplace(pending, std::move(value).Value());
            // Without this the next value lacking a key would be taken as a duplicate. Key "a"
            // followed by the integers 1 and 2 gives just a = 1.
            pending.clear();
        }
    }
    return Result::Success(std::move(map));
}

CodecResult<PlistValue::Array> Array(const pugi::xml_node& element, int depth) {
    using Result = CodecResult<PlistValue::Array>;
    PlistValue::Array list;
    if (!element) return Result::Success(std::move(list));
    if (depth > kMaxDepth) return Result::Failure("property list nested too deeply");
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        auto value = Value(child, depth + 1);
        if (!value) return Result::Failure(value.Error());
        // Order is kept and each child element becomes one entry, so an index matches the
        // element's place in the array.
        list.push_back(std::move(value).Value());
    }
    return Result::Success(std::move(list));
}

CodecResult<PlistValue> Value(const pugi::xml_node& element, int depth) {
    using Result = CodecResult<PlistValue>;
    // A null element has an empty name and so ends at "Unsupported", unlike in Dictionary and
    // Array.
    const std::string name = element.name();
    if (name == "true") return Result::Success(PlistValue(true));
    if (name == "false") return Result::Success(PlistValue(false));
    if (name == "string") return Result::Success(PlistValue(std::string(element.text().get())));
    if (name == "integer") {
        int32_t number = 0;
        // Text that does not parse as a 32-bit integer fails the whole read instead of becoming 0.
        if (!StringExtension::ExtTryToInt(element.text().get(), number)) {
            return Result::Failure("The input string '" + std::string(element.text().get()) + "' was not in a correct format.");
        }
        return Result::Success(PlistValue(number));
    }
    if (name == "real") {
        float number = 0.0f;
        if (!StringExtension::ExtTryToFloat(element.text().get(), number)) {
            return Result::Failure("The input string '" + std::string(element.text().get()) + "' was not in a correct format.");
        }
        return Result::Success(PlistValue(number));
    }
    if (name == "dict") {
        // The depth is passed on as it is, since the loop that called Value has already added one.
        auto map = Dictionary(element, depth);
        if (!map) return Result::Failure(map.Error());
        return Result::Success(PlistValue(std::move(map).Value()));
    }
    if (name == "array") {
        auto list = Array(element, depth);
        if (!list) return Result::Failure(list.Error());
        return Result::Success(PlistValue(std::move(list).Value()));
    }
    return Result::Failure("Unsupported");
}

}  // namespace

CodecResult<PlistValue::Dictionary> PlistUtils::FromStringPlist(std::string_view text) {
    using Result = CodecResult<PlistValue::Dictionary>;
    // Owns the nodes read below; the result holds its own strings and numbers, so it outlives the
    // document.
    pugi::xml_document document;
    // Default parsing never reads a DTD or resolves entities beyond the predefined ones.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) return Result::Failure(std::string("XML: ") + parsed.description());
    const pugi::xml_node root = document.document_element();
    // Well-formed XML with another root, or a plist without a dict child, gives an empty
    // dictionary and not a failure.
    if (std::strcmp(root.name(), "plist") != 0) return Result::Success(PlistValue::Dictionary());
    // Only the first dict directly under the root is read.
    const pugi::xml_node dict = root.child("dict");
    if (!dict) return Result::Success(PlistValue::Dictionary());
    return Dictionary(dict, 0);
}

CodecResult<PlistValue::Dictionary> PlistUtils::ParseDictionary(const pugi::xml_node& element) {
    return Dictionary(element, 0);
}

CodecResult<PlistValue::Array> PlistUtils::ParseArray(const pugi::xml_node& element) { return Array(element, 0); }

CodecResult<PlistValue> PlistUtils::ParseValue(const pugi::xml_node& element) { return Value(element, 0); }

}  // namespace Quorvik::Engine
