/*
 * Empties tables and rows, and takes typed cells off the ends of a row. The typed overloads each
 * wrap a parser and go through the header's Take, which resets the value, calls Pop and then
 * parses. Every successful or failed take from a non-empty row shortens it, so the calls must
 * follow the column order.
 */
#include "Runtime/Engine/Extensions/LineExtension.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "LineExtension";

}  // namespace

bool LineExtension::ExtLinesClear(Table* table) {
    if (table != nullptr) table->clear();
    // A null table counts as empty, so it also answers true.
    return table == nullptr || table->empty();
}

bool LineExtension::ExtLineClear(Line* line) {
    if (line != nullptr) line->clear();
    return line == nullptr || line->empty();
}

bool LineExtension::Pop(Line* line, bool first, std::string& cell) {
    // Cleared first, so a missing or empty row ends in the same empty cell that the test below
    // turns into a failure.
    cell.clear();
    if (line != nullptr && !line->empty()) {
        if (first) {
            cell = std::move(line->front());
            // The remaining cells move down one place, so taking from the front costs more on long
            // rows than taking from the back.
            line->erase(line->begin());
        } else {
            cell = std::move(line->back());
            line->pop_back();
        }
    }
    // An empty cell fails but is already gone: with {"", "5"} the first call returns false and the
    // second gives "5".
    if (!cell.empty()) return true;
    if (auto* log = Dev::Log()) log->Warning(Sender, "Empty pop line");
    return false;
}

void LineExtension::WarnParse(const std::string& cell) {
    if (auto* log = Dev::Log()) log->Warning(Sender, "Error parse line <" + cell + ">");
}

bool LineExtension::ExtLineFirst(Line* line, bool& flag) {
    return ExtLineFirst<bool>(line, ExtParseLine<bool>([](const std::string& text, bool& parsed) {
                                  // The parser fills a local in Take, so flag stays false when
                                  // parsing fails.
                                  return StringExtension::ExtTryToBool(text, parsed);
                              }),
                              flag);
}

bool LineExtension::ExtLineFirst(Line* line, int32_t& number) {
    return ExtLineFirst<int32_t>(line, ExtParseLine<int32_t>([](const std::string& text, int32_t& parsed) {
                                     return StringExtension::ExtTryToInt(text, parsed);
                                 }),
                                 number);
}

bool LineExtension::ExtLineFirst(Line* line, float& number) {
    return ExtLineFirst<float>(line, ExtParseLine<float>([](const std::string& text, float& parsed) {
                                   return StringExtension::ExtTryToFloat(text, parsed);
                               }),
                               number);
}

bool LineExtension::ExtLineFirst(Line* line, std::string& text) {
    return ExtLineFirst<std::string>(line, ExtParseLine<std::string>([](const std::string& cell, std::string& parsed) {
                                         // Text is taken as it is, so only a missing or empty cell
                                         // makes this overload fail.
                                         parsed = cell;
                                         return true;
                                     }),
                                     text);
}

bool LineExtension::ExtLineLast(Line* line, std::string& text) {
    return ExtLineLast<std::string>(line, ExtParseLine<std::string>([](const std::string& cell, std::string& parsed) {
                                        parsed = cell;
                                        return true;
                                    }),
                                    text);
}

}  // namespace Quorvik::Engine
