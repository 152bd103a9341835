#pragma once

#include <memory>
#include <string>
#include <string_view>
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
    // Inside an array: the comma before every element but the first.
    void Element();
    void Value(const JsonValue& value);
    void Null();
    // The text written; false, and empty text, when a container nested too deep or a value could
    // not be written.
    bool Finish(std::string& text);

private:
    class Buffer;
    void Next();

    std::unique_ptr<Buffer> buffer;
    std::vector<bool> first;  // per open container: nothing written in it yet
    bool failed = false;
};

}  // namespace Quorvik::Engine
