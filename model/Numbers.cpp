#include "model/Numbers.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace t1 {

namespace {

// Extent of the leading number: [start, end) within text, or end == start.
void scanNumber(std::string_view t, size_t& start, size_t& end) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    start = i;
    size_t j = i;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    size_t digits = 0;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) { ++j; ++digits; }
    if (j < t.size() && t[j] == '.') {
        ++j;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) { ++j; ++digits; }
    }
    if (digits == 0) { end = start; return; }
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
        size_t k = j + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        size_t ed = 0;
        while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) { ++k; ++ed; }
        if (ed > 0) j = k;
    }
    end = j;
}

const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                         1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

double pow10(int d) { return d >= 0 && d <= 16 ? kPow10[d] : std::pow(10.0, d); }

// Rounds the decimal digits of the shortest text of x.
double roundDecimalText(double x, int d) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (r.ec != std::errc()) return x;
    std::string s(buf, r.ptr);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    size_t dot = s.find('.');
    if (dot == std::string::npos) return x;
    std::string ip = s.substr(0, dot), fp = s.substr(dot + 1);
    if (static_cast<int>(fp.size()) <= d) return x;
    bool up = fp[d] >= '5';
    std::string digits = ip + fp.substr(0, d);
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0) {
            if (digits[i] == '9') { digits[i] = '0'; --i; }
            else { ++digits[i]; break; }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    std::string out = digits.substr(0, digits.size() - d);
    if (out.empty()) out = "0";
    if (d > 0) out += "." + digits.substr(digits.size() - d);
    double v = 0;
    std::from_chars(out.data(), out.data() + out.size(), v);
    return neg ? -v : v;
}

const uint64_t kPow10i[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
// 2^53 / 10^d: below it, a whole part with d decimals is an exact integer.
constexpr uint64_t kExactWhole[] = {
    (uint64_t{1} << 53) / 1,          (uint64_t{1} << 53) / 10,         (uint64_t{1} << 53) / 100,
    (uint64_t{1} << 53) / 1000,       (uint64_t{1} << 53) / 10000,      (uint64_t{1} << 53) / 100000,
    (uint64_t{1} << 53) / 1000000,    (uint64_t{1} << 53) / 10000000,   (uint64_t{1} << 53) / 100000000,
    (uint64_t{1} << 53) / 1000000000};

// "00" to "99".
constexpr char kPairs[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes x with `d` decimals as std::to_chars(x, fixed, d) does (grouped
// with "," when asked) without its general algorithm: the whole part and
// the decimals are worked apart, each exactly. Answers nullptr where that
// quick way could differ (a value near a tie at the last decimal, a huge
// value, more than nine decimals); the caller then uses to_chars.
char* quickFixed(double x, int d, bool grouped, char* out, double* written = nullptr) {
    if (d < 0 || d > 9 || !(std::fabs(x) < 9e15)) return nullptr;
    // Truncating conversions stand for trunc and floor: the values are not
    // negative and below 2^63.
    const double a = std::fabs(x);
    uint64_t whole = static_cast<uint64_t>(a);
    const double fp = a - static_cast<double>(whole);   // exact: within a factor two of a, or 0
    const double y = fp * kPow10[d];   // below 10^d: an error far under 1e-6
    const uint64_t fi = static_cast<uint64_t>(y);
    const double rest = y - static_cast<double>(fi);
    if (std::fabs(rest - 0.5) < 1e-6) return nullptr;
    uint64_t frac = fi + (rest > 0.5 ? 1 : 0);
    if (frac >= kPow10i[d]) {
        frac -= kPow10i[d];
        ++whole;
    }
    if (written) {
        // The number the text reads as: its digits are an exact integer
        // below 2^53, so one division rounds it as reading the text does.
        if (whole >= kExactWhole[d]) return nullptr;
        // A whole number needs no division (and reads as itself exactly).
        const double v = frac == 0 ? static_cast<double>(whole)
                                   : static_cast<double>(whole * kPow10i[d] + frac) / kPow10[d];
        *written = std::signbit(x) ? -v : v;
    }
    char* o = out;
    if (std::signbit(x)) *o++ = '-';
    // The whole part's digits two at a time, from the right, into the end
    // of `digits[0, 24)`; the bytes after it let one fixed-size copy move
    // them out (every caller's buffer has room for 16 characters past the
    // sign, the copy's extra bytes being overwritten or past the end).
    char digits[40] = {};
    char* const digitsEnd = digits + 24;
    char* p = digitsEnd;
    while (whole >= 100) {
        const uint64_t q = whole / 100;
        p -= 2;
        std::memcpy(p, kPairs + 2 * (whole - q * 100), 2);
        whole = q;
    }
    if (whole >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * whole, 2);
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    const int n = static_cast<int>(digitsEnd - p);
    if (!grouped || n <= 3) {
        std::memcpy(o, p, 16);
        o += n;
    } else {
        // A comma before each group of three.
        const int first = n % 3 == 0 ? 3 : n % 3;
        for (int i = 0; i < first; ++i) *o++ = *p++;
        for (int left = n - first; left > 0; left -= 3) {
            *o++ = ',';
            std::memcpy(o, p, 3);
            o += 3;
            p += 3;
        }
    }
    if (d > 0) {
        *o++ = '.';
        if (frac == 0) {
            // A whole number's decimals (most amounts are whole dollars or
            // cents).
            std::memcpy(o, "0000000000000000", 16);
        } else {
            // Below 10^9: 32 bits are enough.
            uint32_t f = static_cast<uint32_t>(frac);
            char* q = o + d;
            int k = d;
            while (k >= 2) {
                const uint32_t t = f / 100;
                q -= 2;
                std::memcpy(q, kPairs + 2 * (f - t * 100), 2);
                f = t;
                k -= 2;
            }
            if (k) *--q = static_cast<char>('0' + f);
        }
        o += d;
    }
    return o;
}

} // namespace

bool withinAmountBound(double x) { return x >= -kAmountBound && x <= kAmountBound; }

double numberOf(std::string_view text) {
    // A plain decimal of at most 15 digits (an entry, a stored value): its
    // digits are an exact integer and 10^decimals an exact power, so one
    // division rounds as reading the text does.
    {
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
        bool neg = false;
        if (p < end && (*p == '+' || *p == '-')) neg = *p++ == '-';
        uint64_t m = 0;   // wraps past 19 digits, and is then not used
        int digits = 0, decimals = 0;
        for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p, ++digits) m = m * 10 + static_cast<unsigned>(*p - '0');
        if (p < end && *p == '.')
            for (++p; p < end && static_cast<unsigned>(*p - '0') < 10; ++p, ++digits, ++decimals)
                m = m * 10 + static_cast<unsigned>(*p - '0');
        if (digits > 0 && digits <= 15 && !(p < end && (*p == 'e' || *p == 'E'))) {
            const double v = decimals == 0 ? static_cast<double>(m) : static_cast<double>(m) / kPow10[decimals];
            return neg ? -v : v;
        }
    }
    size_t s, e;
    scanNumber(text, s, e);
    if (e == s) return 0;
    const char* b = text.data() + s;
    bool neg = false;
    if (*b == '+' || *b == '-') { neg = *b == '-'; ++b; }
    double v = 0;
    auto r = std::from_chars(b, text.data() + e, v);
    if (r.ec == std::errc::result_out_of_range) v = HUGE_VAL;
    else if (r.ec != std::errc()) return 0;
    return neg ? -v : v;
}

bool hasNumber(std::string_view text) {
    size_t s, e;
    scanNumber(text, s, e);
    return e > s;
}

double roundTo(double x, int d) {
    if (!std::isfinite(x)) return x;
    // A whole number rounds to itself (a zero to +0, as below).
    if (std::fabs(x) < 1e15 && static_cast<double>(static_cast<int64_t>(x)) == x) return x == 0 ? 0.0 : x;
    if (d < 0) d = 0;
    double m = pow10(d);
    double y = std::fabs(x) * m;
    if (y < 1e15) {
        double f = static_cast<double>(static_cast<uint64_t>(y));   // floor: y is not negative
        double frac = y - f;
        if (std::fabs(frac - 0.5) > 1e-7) {
            double r = (frac > 0.5 ? f + 1 : f) / m;
            return x < 0 ? -r : r;
        }
        return roundDecimalText(x, d);
    }
    return x;  // already beyond cent precision
}

double roundWhole(double x) { return roundTo(x, 0); }

std::string fmtFixed(double x, int decimals) {
    if (decimals < 0) decimals = 0;
    double r = roundTo(x, decimals);
    if (r == 0) r = 0;  // no negative zero
    char buf[400];
    if (char* e = quickFixed(r, decimals, false, buf)) return std::string(buf, e);
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

std::string fmtF(double x) {
    if (x == 0) x = 0;
    char buf[400];
    if (char* e = quickFixed(x, 6, false, buf)) return std::string(buf, e);
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
    if (res.ec != std::errc()) return "0.000000";
    return std::string(buf, res.ptr);
}

std::string fmtF(double x, double& written) {
    if (x == 0) x = 0;
    char buf[64];
    if (char* e = quickFixed(x, 6, false, buf, &written)) return std::string(buf, e);
    std::string s = fmtF(x);
    written = numberOf(s);
    return s;
}

char* writeF(double x, char* out, double& written) {
    if (x == 0) x = 0;
    if (char* e = quickFixed(x, 6, false, out, &written)) return e;
    const std::string s = fmtF(x);
    written = numberOf(s);
    return std::copy(s.begin(), s.end(), out);
}

void assignGroupedRounded(std::string& out, double r, int decimals) {
    if (decimals < 0) decimals = 0;
    if (r == 0) r = 0;
    char buf[64];
    if (char* e = quickFixed(r, decimals, true, buf)) {
        assignText(out, buf, static_cast<size_t>(e - buf));
        return;
    }
    out = fmtGroupedRounded(r, decimals);
}

std::string fmtWhole(double x) { return fmtFixed(x, 0); }

std::string fmtGrouped(double x, int decimals) {
    if (decimals < 0) decimals = 0;
    return fmtGroupedRounded(roundTo(x, decimals), decimals);
}

std::string fmtGroupedRounded(double r, int decimals) {
    if (decimals < 0) decimals = 0;
    if (r == 0) r = 0;  // no negative zero
    char buf[400];
    if (char* e = quickFixed(r, decimals, true, buf)) return std::string(buf, e);
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return "0";
    const char* b = buf;
    const char* e = res.ptr;
    const bool neg = *b == '-';
    if (neg) ++b;
    const char* dot = static_cast<const char*>(std::memchr(b, '.', static_cast<size_t>(e - b)));
    const char* ipEnd = dot ? dot : e;
    const int n = static_cast<int>(ipEnd - b);
    // Sign, the whole part with a comma before each group of three, the rest.
    char out[560];
    char* o = out;
    if (neg) *o++ = '-';
    for (int i = 0; i < n; ++i) {
        *o++ = b[i];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) *o++ = ',';
    }
    const size_t rest = static_cast<size_t>(e - ipEnd);
    std::memcpy(o, ipEnd, rest);
    o += rest;
    return std::string(out, o);
}

std::string fmtPadded(double x, int width) {
    std::string s = fmtFixed(x, 0);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return neg ? "-" + s : s;
}

std::string numberText(double x) {
    if (x == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

std::string removeChars(std::string_view text, std::string_view chars) {
    // Most texts hold none of the characters: one pass to find the first.
    // Letters match in either case (ASCII; the locale plays no part).
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto dropped = [&](char c) {
        const char lc = lower(c);
        for (char k : chars)
            if (lc == lower(k)) return true;
        return false;
    };
    size_t first = 0;
    while (first < text.size() && !dropped(text[first])) ++first;
    if (first == text.size()) return std::string(text);
    std::string out(text.substr(0, first));
    out.reserve(text.size());
    for (size_t i = first + 1; i < text.size(); ++i)
        if (!dropped(text[i])) out += text[i];
    return out;
}

std::string removeAll(std::string_view text, std::string_view sep) {
    if (sep.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, sep.size(), sep) == 0) { i += sep.size(); continue; }
        out += text[i++];
    }
    return out;
}

std::string upper(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace t1
