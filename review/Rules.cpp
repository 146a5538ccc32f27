/*
 * Reads values out of a return by form, field and copy, and supplies the date and text helpers
 * that rules share. A read goes through def() to field(); num(), text() and disp() then turn a
 * null field into 0 or an empty string, so a caller need not test for a missing form first. The
 * state kept here is the clock override behind reviewNow(), which pastEasternMidnight() consults
 * on each call.
 */
#include "review/Rules.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Helpers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdio>

namespace t1::review {

Taxpayer* Review::shown() const { return currentReturn(); }

Taxpayer* Review::other() const { return otherReturnOfCouple(); }

bool Review::couple() const { return other() != nullptr; }

FormBase* Review::def(const Taxpayer& tp, std::string_view form) const { return tp.form(form); }

FieldData* Review::field(const Taxpayer& tp, std::string_view name, std::string_view form, int copy) const {
    FormBase* d = def(tp, form);
    // The sign test must precede the cast below: -1 as a size_t would become a huge index.
    if (!d || d->internalField || copy < 0) return nullptr;
    FormData* c = d->copy(static_cast<size_t>(copy));
    return c ? c->field(name) : nullptr;
}

double Review::num(const Taxpayer& tp, std::string_view name, std::string_view form, int copy) const {
    FieldData* f = field(tp, name, form, copy);
    return f ? f->fieldValue().num() : 0;
}

std::string Review::text(const Taxpayer& tp, std::string_view name, std::string_view form, int copy) const {
    FieldData* f = field(tp, name, form, copy);
    return f ? f->value : std::string();
}

std::string Review::disp(const Taxpayer& tp, std::string_view name, std::string_view form, int copy) const {
    FieldData* f = field(tp, name, form, copy);
    return f ? f->dispValue : std::string();
}

int Review::copies(const Taxpayer& tp, std::string_view form) const {
    FormBase* d = def(tp, form);
    return d && !d->internalField ? static_cast<int>(d->formDatas.size()) : 0;
}

bool Review::used(const Taxpayer& tp, std::string_view form) const {
    const int i = tp.formList.indexOf(form);
    return i >= 0 && tp.formList.getFormUsed(i);
}

bool Review::inUseOrUnlisted(std::string_view form) const {
    Taxpayer* tp = shown();
    if (!tp) return false;
    const int i = tp->formList.indexOf(form);
    return i < 0 || tp->formList.getFormUsed(i);
}

double Review::sum(const Taxpayer& tp, std::string_view name, std::string_view form) const {
    double s = 0;
    for (int i = 0, n = copies(tp, form); i < n; ++i) s += num(tp, name, form, i);
    return s;
}

std::function<std::chrono::system_clock::time_point()>& reviewNow() {
    static std::function<std::chrono::system_clock::time_point()> now;
    return now;
}

namespace {

// Second Sunday of March to first Sunday of November, 2:00 local: daylight time.
int easternOffsetHours(int y, int m, int d) {
    auto weekday = [](int yy, int mm, int dd) {   // 0 Sunday
        // Day 0 is 1970-01-01, a Thursday, so adding 4 makes Sunday come out as 0.
        return static_cast<int>((DateSerial(yy, mm, dd).days + 4) % 7);
    };
    // In 2024, March 1 is a Friday (5): 1 + 2 + 7 gives March 10, and November 1, also a Friday,
    // gives November 3.
    const int marchSunday = 1 + (7 - weekday(y, 3, 1)) % 7 + 7;
    const int novemberSunday = 1 + (7 - weekday(y, 11, 1)) % 7;
    // The offset is wanted at midnight, two hours before the clocks change. So the March Sunday
    // itself still counts as standard time and the November Sunday still as daylight time.
    const bool daylight = (m > 3 && m < 11) || (m == 3 && d > marchSunday) || (m == 11 && d <= novemberSunday);
    return daylight ? 4 : 5;
}

} // namespace

bool pastEasternMidnight(int y, int m, int d) {
    using namespace std::chrono;
    // Eastern midnight falls 4 or 5 hours after midnight UTC: for May 1 the limit is 04:00 UTC.
    const system_clock::time_point limit =
        system_clock::time_point(hours(24L * DateSerial(y, m, d).days + easternOffsetHours(y, m, d)));
    const system_clock::time_point now = reviewNow() ? reviewNow()() : platform::clock().now();
    return now > limit;
}

bool afterToday(int y, int m, int d) {
    const platform::Date t = platform::clock().today();
    return DateSerial(y, m, d) > DateSerial(t.year, t.month, t.day);
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    auto arg = args.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        // Inserted arguments are not scanned again, so a "%@" inside one stays as text.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '@' && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string whole(double x) {
    char buf[32];
    // "%.0f" alone would round; trunc drops the fraction first, so 2.7 gives "2".
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(x));
    return buf;
}

} // namespace t1::review
