#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvik::Engine {

class JsonValue;

// One JSON text written piece by piece in the engine's forms (those of JsonUtils::ObjectEncode:
// no white space, keys as given, round-trip numbers), so records write their fields straight
// into text instead of building a tree of values first. The commas come from here.
class JsonTextWriter {
public:
    JsonTextWriter();
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Inside an object: the key and its colon, after a comma when it is not the first.
    void Key(std::string_view key);
    // The same with the key already written as text with its colon (see JsonAttribute's fields).
    void WrittenKey(std::string_view written);
    // Inside an array: the comma before every element but the first.
    void Element();
    void Value(const JsonValue& value);
    void Null();
    // The plain values a field holds, in the forms their converters store (integers, the
    // round-trip single and double forms, flags, texts), without a value in between.
    template <typename M>
    static constexpr bool Direct = std::is_same_v<M, bool> || std::is_same_v<M, int32_t> || std::is_same_v<M, int64_t> ||
                                   std::is_same_v<M, float> || std::is_same_v<M, double> || std::is_same_v<M, std::string>;
    void Write(bool value);
    void Write(int32_t value) { Write(static_cast<int64_t>(value)); }
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    // The text written; false, and empty text, when a container nested too deep or a value could
    // not be written.
    bool Finish(std::string& text);

private:
    class Buffer;
    void Next();

    std::unique_ptr<Buffer> buffer;
    std::vector<char> first;  // per open container: nothing written in it yet (not bits: read per value)
    bool failed = false;
};

}  // namespace Quorvik::Engine
