/*
 * Turns a record into JSON text and back, and builds Clone on that round trip, so only encoded
 * fields reach a copy.
 */
#include "Runtime/Engine/Profile/Data.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

Data* Data::ReadData(const std::string& json) { return Decode(json, *this); }

std::string Data::WriteData() const { return Encode(*this); }

std::shared_ptr<Data> Data::Clone() const {
    const std::string text = WriteData();
    if (text.empty()) {
        if (auto* log = Dev::Log()) log->Error("Data", "Error clone data <" + Dev::FullTypeName(typeid(*this)) + ">");
        return nullptr;
    }
    // NewData is virtual, so the copy has the kind of this record.
    std::shared_ptr<Data> copy = NewData();
    if (copy) copy->ReadData(text);
    return copy;
}

}  // namespace Quorvik::Engine
