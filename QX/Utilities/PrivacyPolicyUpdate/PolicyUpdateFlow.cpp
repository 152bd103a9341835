#include "QX/Utilities/PrivacyPolicyUpdate/PolicyUpdateFlow.h"

#include <chrono>

#include "Vantor/Async/Tasks.h"
#include <stdexcept>
#include <string>

namespace QX::Utilities::PrivacyPolicyUpdate {
namespace {

bool Digits(std::string_view text, size_t at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool PolicyUpdateFlow::TryParseDate(std::string_view text, Quorvik::Engine::DateTime& utc) {
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, h) || text[13] != ':' ||
        !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s))
        return false;
    size_t at = 19;
    std::chrono::nanoseconds fraction{0};
    if (at < text.size() && text[at] == '.') {
        ++at;
        int64_t scale = 100000000;
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction += std::chrono::nanoseconds((text[at] - '0') * scale);
            scale /= 10;
            ++at;
        }
        if (at == first) return false;
    }
    int offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int oh, om;
        if (!Digits(text, at + 1, 2, oh) || at + 3 >= text.size() || text[at + 3] != ':' || !Digits(text, at + 4, 2, om))
            return false;
        offsetMinutes = (text[at] == '-' ? -1 : 1) * (oh * 60 + om);
        at += 6;
    } else {
        return false;
    }
    if (at != text.size() || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return false;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    if (!date.ok()) return false;
    const auto instant = std::chrono::sys_days(date) + std::chrono::hours(h) + std::chrono::minutes(mi) +
                         std::chrono::seconds(s) + fraction - std::chrono::minutes(offsetMinutes);
    utc = Quorvik::Engine::DateTime(std::chrono::time_point_cast<std::chrono::system_clock::duration>(instant));
    return true;
}

void from_json(const nlohmann::ordered_json& json, PolicyUpdateFlow::RemoteConfig& config) {
    if (!json.is_object()) throw std::invalid_argument("not an object");
    for (auto [name, field] : {std::pair{"StartDate", &config.StartDate}, std::pair{"EndDate", &config.EndDate}}) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_string() ||
            !PolicyUpdateFlow::TryParseDate(it->get<std::string>(), *field))
            throw std::invalid_argument(std::string(name) + " is not a date with an offset");
    }
}

Vantor::Task<bool> PolicyUpdateFlow::ShowAsync(const RemoteConfig&, Quorvik::Engine::DateTime) {
    return Vantor::Tasks::FromResult(false);
}

}  // namespace QX::Utilities::PrivacyPolicyUpdate
