#include "Runtime/Engine/Sheet/TableTypeJson.h"

#include <array>
#include <utility>
#include <vector>

#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {
namespace {

template <typename E, size_t N>
bool ReadName(const TableTypeJson::Json& value, const std::array<std::pair<const char*, E>, N>& names, E& target,
              std::string& error) {
    if (!value.is_string()) {
        error = "not a member name";
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    for (const auto& [name, member] : names) {
        if (text == name) {
            target = member;
            return true;
        }
    }
    error = "unknown member " + text;
    return false;
}

bool ReadList(const TableTypeJson::Json& value, const char* key, std::vector<std::string>& list, std::string& error) {
    const auto it = value.find(key);
    if (it == value.end()) return true;
    if (!it->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    for (const auto& item : *it) {
        if (!item.is_string()) {
            error = std::string(key) + " holds a value that is not a text";
            return false;
        }
        list.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

bool TableTypeJson::Read(const Json& value, TableType::Separator& target, std::string& error) {
    static constexpr std::array<std::pair<const char*, TableType::Separator>, 3> names = {
        {{"Comma", TableType::Separator::Comma}, {"Tab", TableType::Separator::Tab}, {"Colon", TableType::Separator::Colon}}};
    return ReadName(value, names, target, error);
}

bool TableTypeJson::Read(const Json& value, TableType::Warp& target, std::string& error) {
    static constexpr std::array<std::pair<const char*, TableType::Warp>, 2> names = {
        {{"Line", TableType::Warp::Line}, {"Colon", TableType::Warp::Colon}}};
    return ReadName(value, names, target, error);
}

bool TableTypeJson::Read(const Json& value, TableType::Version& target, std::string& error) {
    static constexpr std::array<std::pair<const char*, TableType::Version>, 1> names = {
        {{"PlusMinus", TableType::Version::PlusMinus}}};
    return ReadName(value, names, target, error);
}

bool TableTypeJson::Read(const Json& value, TableType::Mime& target, std::string& error) {
    static constexpr std::array<std::pair<const char*, TableType::Mime>, 3> names = {
        {{"Table", TableType::Mime::Table}, {"Excel", TableType::Mime::Excel}, {"OdfOds", TableType::Mime::OdfOds}}};
    return ReadName(value, names, target, error);
}

bool TableTypeJson::Read(const Json& value, AppVariant& target, std::string& error) {
    if (!value.is_object()) {
        error = "not an object";
        return false;
    }
    std::vector<std::string> packages, platforms, versions;
    if (!ReadList(value, "packages", packages, error) || !ReadList(value, "platforms", platforms, error) ||
        !ReadList(value, "versions", versions, error)) {
        return false;
    }
    target = AppVariant(std::move(packages), std::move(platforms), std::move(versions));
    return true;
}

bool TableTypeJson::Read(const Json& value, std::shared_ptr<Vantor::TextAsset>& target, std::string& error) {
    if (!value.is_string()) {
        error = "not a resource path";
        return false;
    }
    target = Vantor::Resources::Load<Vantor::TextAsset>(value.get<std::string>());
    if (!target) {
        error = "no text asset " + value.get<std::string>();
        return false;
    }
    return true;
}

}  // namespace Quorvik::Engine
