#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace ProfileTests {

// A file of the profile fixtures, without its trailing line break.
inline std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(TREVALO_FIXTURES) + "/profile/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    return content;
}

}  // namespace ProfileTests
