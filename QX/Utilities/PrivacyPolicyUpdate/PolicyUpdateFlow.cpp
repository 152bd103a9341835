/*
 * Decides whether the privacy-policy popup is due, shows it and stores the confirmation. The
 * window arrives as JSON through from_json; ShowAsync weighs it against the install date, the
 * current time and the stored confirmation, then awaits ShowPolicyPopup. FormatDate and
 * TryParseDate must stay a matching pair, because the preference is written with one and read back
 * with the other. The confirmation is saved after the popup completes, so a failed popup stays due
 * for the next call.
 */
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyUpdateFlow.h"

#include <chrono>

#include <limits>
#include <stdexcept>
#include <string>

#include "QX/Utilities/DevLog.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyPopup.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Native/NativeShell.h"

namespace QX::Utilities::PrivacyPolicyUpdate {
namespace {

// Reads exactly `count` decimal digits; a sign, a space or a short text fails. The length is
// tested first, so `at` may lie beyond the end. After a failure `value` may hold a partial number.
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
        // The first fraction digit is worth 100000000 ns, the next a tenth of that: ".25" gives
        // 200000000 + 50000000 ns. From the tenth digit on the scale is 0, so further digits are
        // read but add nothing.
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
        // Minutes ahead of UTC, subtracted below: 12:00 at +02:00 gives 120 and so 10:00 UTC.
        offsetMinutes = (text[at] == '-' ? -1 : 1) * (oh * 60 + om);
        at += 6;
    } else {
        return false;
    }
    // Trailing text is refused here, and a leap second (60) too; the day's upper bound is left to
    // date.ok(), which knows month lengths and leap years.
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
    // Pairs each key with the member it fills, and the key goes into the error text. StartDate is
    // filled before EndDate is looked at, so a throw can leave `config` half filled.
    for (auto [name, field] : {std::pair{"StartDate", &config.StartDate}, std::pair{"EndDate", &config.EndDate}}) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_string() ||
            !PolicyUpdateFlow::TryParseDate(it->get<std::string>(), *field))
            throw std::invalid_argument(std::string(name) + " is not a date with an offset");
    }
}

std::string PolicyUpdateFlow::FormatDate(Quorvik::Engine::DateTime utc) {
    using namespace std::chrono;
    const auto instant = utc.Sys();
    // Flooring, not truncating, keeps the time of day positive before 1970: one second before the
    // epoch becomes 1969-12-31 23:59:59.
    const auto days = floor<std::chrono::days>(instant);
    const year_month_day date(days);
    const hh_mm_ss<Quorvik::Engine::TimeSpan> time(instant - days);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld+00:00", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  static_cast<long long>(time.subseconds().count()));
    return text;
}

std::string PolicyUpdateFlow::Description(const std::string& appName) {
    std::string text =
        "We\u2019ve updated our <link=\"policy\"><color=#1979F2><u>Privacy Policy</u></color></link> to clarify how we process "
        "your personal information and your rights over your personal information. By continuing to use $APP_NAME, you "
        "acknowledge that you have been notified of these updates";
    const std::string mark = "$APP_NAME";
    // The search resumes after the inserted name, so a name that itself contains the mark is not
    // expanded again and the loop ends.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + appName.size()))
        text.replace(at, mark.size(), appName);
    return text;
}

Quorvik::Engine::DateTime PolicyUpdateFlow::LastAcceptedPolicyUpdateDate() {
    const std::string stored = Vantor::Prefs::GetString(LastSeenKey, "");
    Quorvik::Engine::DateTime read;
    if (!stored.empty() && TryParseDate(stored, read)) return read;
    // Sorts below real start dates, so a missing or unreadable preference counts as not confirmed.
    return Quorvik::Engine::DateTime(Quorvik::Engine::TimeSpan(std::numeric_limits<int64_t>::min()));
}

void PolicyUpdateFlow::SetLastAcceptedPolicyUpdateDate(Quorvik::Engine::DateTime utc) {
    Vantor::Prefs::SetString(LastSeenKey, FormatDate(utc));
    Vantor::Prefs::Save();
}

Vantor::Task<bool> PolicyUpdateFlow::ShowAsync(const RemoteConfig& remoteConfig, Quorvik::Engine::DateTime installDate) {
    const RemoteConfig window = remoteConfig;
    if (installDate >= window.StartDate) co_return false;
    const Quorvik::Engine::DateTime now = Quorvik::Engine::DateGlobal::UtcNow();
    // The window includes its start and excludes its end. With a window from 1 March to 1 April
    // and a February install, a call on 5 March is due when nothing is stored; the stored 5 March
    // is then not below 1 March, so later calls return false.
    if (!(now >= window.StartDate && now < window.EndDate && LastAcceptedPolicyUpdateDate() < window.StartDate)) co_return false;
    bool shown = true;
    try {
        co_await ShowPolicyPopup();
    } catch (const std::exception& e) {
        QX::Utilities::DevLog::Error("Privacy policy popup failed: " + std::string(e.what()));
        shown = false;
    }
    if (!shown) co_return false;
    // Stores the time taken before the popup opened. It passed the window test, so it is not below
    // StartDate even when the press comes after the window closed.
    SetLastAcceptedPolicyUpdateDate(now);
    co_return true;
}

Vantor::Task<void> PolicyUpdateFlow::ShowPolicyPopup() {
    Vantor::Ref<Vantor::SceneObject> instance(Vantor::Templates::Has(PopupPath) ? Vantor::Templates::Instantiate(PopupPath) : nullptr);
    PolicyPopup* popup = instance.get() != nullptr ? instance->GetComponent<PolicyPopup>() : nullptr;
    if (popup == nullptr) {
        if (auto* object = instance.get()) Vantor::Object::Destroy(object);
        throw std::runtime_error(std::string("The template ") + PopupPath + " is missing");
    }
    popup->Setup(Title, Description(Vantor::NativeShell::ProductName()), AgreeText);
    Vantor::Ref<PolicyPopup> held(popup);
    co_await popup->ConfirmAsync();
    // Fetched anew from the Ref: the wait can span many frames, in which the object may have been
    // destroyed.
    if (auto* object = instance.get()) Vantor::Object::Destroy(object);
}

}  // namespace QX::Utilities::PrivacyPolicyUpdate
