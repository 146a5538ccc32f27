/*
 * Decides whether a text may go into a field and shows a message when a check here refuses it.
 * validate_call runs the check by field type, then asks what the owning form allows, then runs
 * that form's own validation, stopping at the first refusal. Checks that fail here call setMsgBox
 * before returning false, so they are chained with && and the earliest failure is the one
 * reported. Most text checks first turn UTF-8 into UTF-16 units, so positions are characters
 * rather than bytes. The guards take another path: they commit what is pending and then read the
 * shared validationError and validation globals.
 */
#include "model/Validation.h"

#include "platform/Platform.h"

#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/TypedText.h"

#include <algorithm>
#include <cstdlib>

namespace t1 {

namespace {

// ---------------------------------------------------------------- text as UTF-16 units
// Characters are judged one UTF-16 unit at a time, as the entry's text is
// counted by the page.

std::u16string units(std::string_view s) {
    std::u16string out;
    // The byte count is an upper bound: one to three bytes give one unit and four bytes give two.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and pass the ASCII test
        // below.
        unsigned char c = static_cast<unsigned char>(s[i]);
        // These defaults stand when no branch fits. A stray continuation byte, or a sequence cut
        // off by the end of the text, gives one U+FFFD and consumes one byte, so the loop still
        // advances.
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        }
        // A continuation byte that is not one gives a replacement character.
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) { cp = 0xFFFD; len = 1; break; }
        // Characters past U+FFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600: its top
        // ten bits, 0x3D, give 0xD83D and its low ten bits, 0x200, give 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Writes one code point in the shortest UTF-8 form, the reverse of units. U+00E9 takes the
// two-byte branch: 0xC0 | 3 is 0xC3 and 0x80 | 0x29 is 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The character at unit i as UTF-8 (a surrogate pair as its one character).
std::string charAt(const std::u16string& u, size_t i) {
    // The index must be inside the text. A surrogate without its partner can't be written as
    // UTF-8, so it comes out as U+FFFD.
    std::string out;
    char16_t c = u[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000)
        appendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (u[i + 1] - 0xDC00));
    else if (c >= 0xD800 && c < 0xE000)
        appendUtf8(out, 0xFFFD);
    else
        appendUtf8(out, c);
    return out;
}

// ASCII only, unlike the locale-dependent functions of the C library: an accented letter is no
// letter here, so the fixed forms refuse it.
bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Lower case lies 32 above upper case in ASCII; anything outside a to z is returned as it came.
char16_t upperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

// A character belongs to a set when a case-insensitive search finds it
// there; the accented letters U+00C0 to U+00FF join the sets that say so.
bool inSet(char16_t c, std::u16string_view set, bool accented) {
    // Tested before the set, so the sets themselves need not list these 64 characters.
    if (accented && c >= 192 && c <= 255) return true;
    // Both sides are folded to upper case, which is why the sets below list capitals only and
    // still accept small letters.
    char16_t C = upperAscii(c);
    for (char16_t s : set)
        if (upperAscii(s) == C) return true;
    return false;
}

// The first unit outside the set refuses the text, naming it.
bool charsIn(std::string_view text, std::u16string_view set, bool accented, const char* lead) {
    // An empty text has no unit to refuse and passes, so a field whose only check is this one can
    // be cleared.
    std::u16string u = units(text);
    for (size_t i = 0; i < u.size(); ++i) {
        if (!inSet(u[i], set, accented)) {
            setMsgBox(std::string(lead) + "\"" + charAt(u, i) + "\" found in last field entered.");
            return false;
        }
    }
    return true;
}

// The lead goes straight before the quoted character: "A*B" checked as a name shows Invalid
// character "*" found in last field entered.
constexpr const char* kInvalid = "Invalid character ";
constexpr const char* kInvalidColon = "Invalid character: ";
// Shared by names, spouse names and cities. It has no slash, comma or ampersand, so changing it
// changes all three checks.
constexpr std::u16string_view kNameSet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'.";
// The slash is allowed here and in the care-of set, so "C/O" gets past the character check and
// needs forbiddenStrings to stop it.
constexpr std::u16string_view kStreetSet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'./,#()";
constexpr std::u16string_view kCareOfSet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'./&";
constexpr std::u16string_view kEmailSet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890@.-_";
// There is no space in this set, so "555 1234" is refused while "555.1234" passes. The X matches a
// small x too.
constexpr std::u16string_view kIntlPhoneSet = u"1234567890().-X";
constexpr std::u16string_view kIntlPostalSet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-";
// The set for sub-types without a check of their own. The curly apostrophe matters to direct
// callers of charValid; on the way through enterValid it has already become a straight one.
constexpr std::u16string_view kCharSet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'\u2019\"./&(),#?%";

// The model's grouping character; an entry checked never holds the user's own.
constexpr std::string_view kGroup = ",";

// Counts UTF-16 units, so an accented letter is one and a character past U+FFFF is two.
int unitLength(std::string_view s) { return static_cast<int>(units(s).size()); }

// The usual leading-integer reading of a text.
long long leadingInt(std::string_view s) {
    // strtoll needs a terminating null, which a string_view doesn't promise, hence the copy. It
    // stops at the first character that doesn't fit, so "12.7" reads as 12, and a number too large
    // is held at the limit of long long, which rangeValid still refuses.
    std::string t(s);
    return std::strtoll(t.c_str(), nullptr, 10);
}

// The index must be inside the text. A character that is no digit counts as 0, so the check-digit
// sums need no error path; callers test the text beforehand.
int digitAt(std::string_view s, size_t i) {
    char c = s[i];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty search text is found at every position, so the loop below would not end.
    if (from.empty()) return s;
    size_t p = 0;
    while ((p = s.find(from, p)) != std::string::npos) {
        s.replace(p, from.size(), to);
        // The search resumes after the inserted text, so a replacement that contains the searched
        // text is not replaced again.
        p += to.size();
    }
    return s;
}

// Case-insensitive search (ASCII).
bool containsNoCase(std::string_view hay, std::string_view needle) {
    return upper(hay).find(upper(needle)) != std::string::npos;
}

// The numeric check shared by money, number and percent fields. `what`
// names the kind in the message on the bound ("Amount", "Number").
bool signedAmountValid(const std::string& t, int subType, int sourceCount, bool spouseField, const char* notNumber,
                       const char* negative, const char* what) {
    // The text must already be free of commas and signs such as $ or %. The order matters:
    // numberOf is read only once the text is known to be a number.
    if (!isNumeric(t)) {
        setMsgBox(notNumber);
        return false;
    }
    const double x = numberOf(t);
    // The bound comes before the sign rules, so a hugely negative amount is refused with the bound
    // message even where negatives are allowed.
    if (!withinAmountBound(x)) {
        setMsgBox(std::string(what) + " in this field can't be " +
                  (x < 0 ? std::string("less than -") : std::string("more than ")) + kAmountBoundText + ".");
        return false;
    }
    if (x >= 0) return true;
    // These sub-types take a negative whatever the field's sources or owner.
    if (subType == 7 || subType == 9 || subType == 11) return true;
    // Elsewhere a negative needs a field with calculation sources. With sub-type 3, -50 is refused
    // at a source count of 0 and accepted at 2, unless it is a spouse field while taxpayerNumber
    // is 1.
    if (sourceCount == 0 || (spouseField && session().taxpayerNumber == 1)) {
        setMsgBox(negative);
        return false;
    }
    return true;
}

// The edge rules of the street and the care-of line.
bool edgeRules(std::string_view text, bool street) {
    std::u16string u = units(text);
    // front and back are undefined on an empty string, so an empty line leaves here, accepted.
    if (u.empty()) return true;
    const char16_t first = u.front(), last = u.back();
    auto edge = [&](char16_t c) { return first == c || last == c; };
    // The chain picks one message by character, not by which end is wrong: "/12 Main-" reports the
    // hyphen. The bracket rules are one-sided, so a street may start with "(" or end with ")".
    const char* msg = nullptr;
    if (edge(u'-')) msg = "Can't have leading or trailing hyphen.";
    else if (edge(u'\'')) msg = "Can't have leading or trailing apostrophe.";
    else if (edge(u'/')) msg = "Can't have leading or trailing slash.";
    else if (edge(u'&')) msg = "Can't have leading or trailing ampersand.";
    else if (street && edge(u'#')) msg = "Can't have leading or trailing pound symbol.";
    else if (street && first == u')') msg = "Can't have leading right bracket.";
    else if (street && last == u'(') msg = "Can't have trailing left bracket.";
    if (msg) {
        setMsgBox(msg);
        return false;
    }
    return true;
}

// Neither line may hold "A/S" or "C/O" in any case.
bool forbiddenStrings(std::string_view text) {
    // The last two entries alone decide whether the text is refused, since the others contain one
    // of them. The longer forms stand first so that the message names more of what was typed: "c/o
    // Smith" is reported as "C/O " with its space.
    static const char* const kList[] = {"A/S: ", "C/O: A/S:", "C/O:", "A/S ", "C/O ", "A/S", "C/O"};
    for (const char* s : kList) {
        if (containsNoCase(text, s)) {
            setMsgBox(std::string("Invalid string: ") + s);
            return false;
        }
    }
    return true;
}

// Numbers of fixed form: the length, then each position from the left.
// pattern: 'N' a digit, 'A' a letter.
int firstWrong(const std::u16string& u, std::string_view pattern) {
    // The text must have at least as many units as the pattern, because u[i] is not checked;
    // callers compare lengths first. The result is the index of the first mismatch, or -1 when all
    // positions fit.
    for (size_t i = 0; i < pattern.size(); ++i) {
        bool ok = pattern[i] == 'N' ? isDigit(u[i]) : isLetter(u[i]);
        if (!ok) return static_cast<int>(i);
    }
    return -1;
}

bool fixedForm(std::string_view text, std::string_view pattern, const char* lengthMsg, const char* formatMsg) {
    std::u16string u = units(text);
    // Length is compared exactly and nothing is stripped, so a space or hyphen typed inside the
    // number is refused as a wrong length.
    if (u.size() != pattern.size()) {
        setMsgBox(lengthMsg);
        return false;
    }
    if (firstWrong(u, pattern) >= 0) {
        setMsgBox(formatMsg);
        return false;
    }
    return true;
}

bool rangeValid(std::string_view text, long long lo, long long hi, const char* notNumber, const char* outOfRange) {
    if (!isNumeric(text)) {
        setMsgBox(notNumber);
        return false;
    }
    // Both limits are included. Only the leading integer is compared, so leading zeros don't
    // matter: "05" is month 5.
    long long v = leadingInt(text);
    if (v < lo || v > hi) {
        setMsgBox(outOfRange);
        return false;
    }
    return true;
}

std::function<void()>& reviewCloser() {
    // Built on first use, so setReviewWindowCloser can be called before this file's other statics
    // exist. It starts empty.
    static std::function<void()> fn;
    return fn;
}

bool guard() {
    // The form view holds the entry being typed and commits it first.
    validationError = false;
    if (!platform::formView().commitPending()) return false;
    // Reached only when the form view accepted its own entry; a refusal there ends the guard and
    // leaves this one uncommitted.
    commitPendingEntry();
    return !validationError && validation != 0;
}

// The check by type of a field that is not text.
bool typeValid(const FieldData& f, std::string_view t) {
    // The number of calculation sources decides, for the three amount types, whether a negative
    // can be accepted.
    const int sources = static_cast<int>(f.calculationLocal.srcField.size());
    switch (f.fieldType) {
    case kMoney: return moneyValid(t, f.fieldSubType, sources, f.spouse_field);
    case kNumber: return numberValid(t, f.fieldSubType, sources, f.spouse_field);
    case kPercent: return percentValid(t, f.fieldSubType, sources, f.spouse_field);
    case kSIN: return SINValid(t);
    case kYear: return yearValid(t);
    case kYear2: return year2dValid(t);
    case kMonth: return monthValid(t);
    case kDay: return dayValid(t);
    case kPhone: return phoneNumberValid(t);
    case kNisaPin: return NISAPINValid(t);
    case kPartnership: return PartnerNumValid(t);
    case kPartnershipDual: return PartnerNumDualValid(t);
    // The three business number types share one check, so all of them need the same
    // fifteen-character form.
    case kBusinessNumber:
    case kBusinessNumber17:
    case kBusinessNumber18: return BusinessNumValid(t);
    case kTaxShelter: return TaxShelterNumValid(t);
    case kTrustNumber: return TrustNumValid(t);
    default: return true;   // flags and anything else
    }
}

} // namespace

// ---------------------------------------------------------------- the road of an entry

bool validate_call(FieldData& f, std::string_view text) {
    // The type check goes first, so the form is consulted only about a text that is already well
    // formed for its type.
    if (!enterValid(f, text) || !valueAllowed(f, text)) return false;
    // The copy that owns the field checks it (in an edit that is the copy
    // on screen; for an import or a scripted entry it may not be).
    if (!f.parent) return true;
    // This must stay a named local: it has to live until form_validate has returned, and a
    // temporary would end at its own semicolon.
    EntryScope scope(f);
    return f.parent->form_validate(f, formEntryText(f, text));
}

bool enterValid(const FieldData& f, std::string_view t) {
    // Text is measured first, so no check of its characters reads past the
    // bound; any other type says first what its own check finds.
    if (f.fieldType == kText)
        return lengthValid(t) && textValid(replaceAll(std::string(t), "\u2019", "'"), f.fieldSubType);
    return typeValid(f, t) && lengthValid(t);
}

// ---------------------------------------------------------------- guards

void setReviewWindowCloser(std::function<void()> fn) { reviewCloser() = std::move(fn); }

bool validateField() {
    // Calling an empty std::function throws, hence the test. The window is closed even if the
    // guard then refuses.
    if (reviewCloser()) reviewCloser()();
    return guard();
}

bool validateField1() { return guard(); }

// ---------------------------------------------------------------- numbers

bool moneyValid(std::string_view text, int subType, int sourceCount, bool spouseField) {
    // Grouping is judged while the commas are still there; once they are removed a misplaced one
    // could no longer be noticed. "$1,234" is tested as "1,234" and then read as "1234".
    if (!groupedAtThousands(removeAll(text, "$"))) {
        setMsgBox("Amount must be a number.");
        return false;
    }
    std::string t = removeAll(removeAll(text, kGroup), "$");
    return signedAmountValid(t, subType, sourceCount, spouseField, "Amount must be a number.",
                             "Amount in this field can't be negative.", "Amount");
}

bool numberValid(std::string_view text, int subType, int sourceCount, bool spouseField) {
    // No symbol is stripped here, so a $ or % stays in the text for the checks to judge.
    if (!groupedAtThousands(text)) {
        setMsgBox("Field must be a number.");
        return false;
    }
    std::string t = removeAll(text, kGroup);
    return signedAmountValid(t, subType, sourceCount, spouseField, "Field must be a number.",
                             "Number in this field can't be negative.", "Number");
}

bool percentValid(std::string_view text, int subType, int sourceCount, bool spouseField) {
    if (!groupedAtThousands(removeAll(text, "%"))) {
        setMsgBox("Field must be a number.");
        return false;
    }
    // The percent sign is dropped without scaling: "12%" is checked as 12, not 0.12.
    std::string t = removeAll(removeAll(text, "%"), kGroup);
    return signedAmountValid(t, subType, sourceCount, spouseField, "Field must be a number.",
                             "Number in this field can't be negative.", "Number");
}

// ---------------------------------------------------------------- check digits

int mod10(std::string_view digits) {
    std::string s(digits);
    // Padding on the left keeps the weights tied to the right-hand end. "18" becomes "000000018",
    // whose 1 is doubled to 2, giving check digit 8.
    if (s.size() < 9) s.insert(0, 9 - s.size(), '0');
    int sum = 0;
    for (size_t i = 0; i < 8 && i < s.size(); ++i) {
        int d = digitAt(s, i);
        // Every second digit is doubled, and the digits of the product are added: 8 gives 16,
        // which counts as 7. For 12345678 the sum is 1+4+3+8+5+3+7+7 = 38, so the check digit is
        // 2.
        if (i % 2 == 1) d *= 2;
        sum += d / 10 + d % 10;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - sum % 10) % 10;
}

int mod10_1(std::string_view digits) {
    int sum = 0;
    // Doubling starts beside the check digit and alternates leftwards, so it fits a text of any
    // length without padding. For "12345674" the sum from the right is 5+6+1+4+6+2+2 = 26, giving
    // 4, its last digit. A text of fewer than two characters sums to 0.
    bool twice = true;
    for (size_t k = digits.size(); k-- > 1;) {   // from the character before the last, leftwards
        int d = digitAt(digits, k - 1);
        if (twice) d *= 2;
        sum += d / 10 + d % 10;
        twice = !twice;
    }
    return (10 - sum % 10) % 10;
}

bool SINValid(std::string_view text) {
    std::string t = removeAll(removeAll(text, "-"), " ");
    // A sign or a decimal point would otherwise take up a digit's place and count as 0 in the sum.
    const bool digitsOnly = std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly || !isNumeric(t)) {
        setMsgBox("SIN must be a number.");
        return false;
    }
    if (t.size() > 9 || t.size() < 2) {
        setMsgBox("SIN must be 9 digits long.");
        return false;
    }
    // mod10 pads shorter numbers on the left, so the last character typed is still the check
    // digit. "123 456 782" becomes "123456782", and both values are 2.
    int expected = mod10(t);
    int entered = digitAt(t, t.size() - 1);
    if (expected != entered) {
        setMsgBox("SIN failed mod 10 test:" + std::to_string(expected) + "<>" + std::to_string(entered) + ".");
        return false;
    }
    return true;
}

bool NISAPINValid(std::string_view text) {
    if (!isNumeric(text)) {
        setMsgBox("AgriStability and AgriInvest Programs PIN must be a number.");
        return false;
    }
    // The length is fixed before the last character is read, so size() - 1 can't wrap round on an
    // empty text.
    if (unitLength(text) != 8) {
        setMsgBox("AgriStability and AgriInvest Programs PIN must be 8 digits long.");
        return false;
    }
    int expected = mod10_1(text);
    int entered = digitAt(text, text.size() - 1);
    if (expected != entered) {
        setMsgBox("AgriStability and AgriInvest Programs PIN failed mod 10 test:" + std::to_string(expected) + "<>" +
                  std::to_string(entered) + ".");
        return false;
    }
    // Tested last, so a mistyped number is reported by its check digit first. The limit itself is
    // not over the bound.
    if (numberOf(text) > 30000000) {
        setMsgBox("AgriStability and AgriInvest Programs PIN can't be greater than 30000000.");
        return false;
    }
    return true;
}

bool phoneNumberValid(std::string_view text) {
    // Brackets, spaces and hyphens are layout only and don't count towards the length.
    std::string t = removeAll(removeAll(removeAll(removeAll(text, "("), ")"), " "), "-");
    if (!isNumeric(t)) {
        setMsgBox("Telephone number must be a number.");
        return false;
    }
    if (unitLength(t) < 10) {
        setMsgBox("Telephone number must be 10 digits.");
        return false;
    }
    // An area code may not start with 0: "(055) 123-4567" gives 055, read as 55. The length check
    // above makes sure three characters are there.
    if (leadingInt(t.substr(0, 3)) < 100) {
        setMsgBox("Area code of telephone number is not valid.");
        return false;
    }
    return true;
}

bool yearValid(std::string_view text) {
    // The lower limit of 1000 is what demands four digits: "0999" reads as 999 and is refused.
    return rangeValid(text, 1000, 9999, "Year must be a number. Enter only a 4-digit number in the field",
                      "Not a valid year.");
}

bool year2dValid(std::string_view text) {
    return rangeValid(text, 0, 99, "Year must be a number. Enter only a 2-digit number in the field",
                      "Not a valid year (last 2 digits).");
}

bool monthValid(std::string_view text) {
    return rangeValid(text, 1, 12, "Month must be a number.", "Not a valid month.");
}

bool dayValid(std::string_view text) { return rangeValid(text, 1, 31, "Day must be a number.", "Not a valid day."); }

bool PartnerNumValid(std::string_view text) {
    return fixedForm(text, "NNNNNNNNN", "Partnership Number must be nine digits.",
                     "The format of Partnership Number must be NNNNNNNNN.");
}

bool PartnerNumDualValid(std::string_view text) { return PartnerNumValid(text); }

bool BusinessNumValid(std::string_view text) {
    // Letters are accepted in either case and not compared with any list: "123456789AB0001" fits.
    return fixedForm(text, "NNNNNNNNNAANNNN", "Account Number must be fifteen digits.",
                     "The format of Account Number must be NNNNNNNNNAANNNN (9Ns-2As-4Ns).");
}

bool TaxShelterNumValid(std::string_view text) {
    return fixedForm(text, "AANNNNNN", "Tax Shelter Number must be eight digits.",
                     "The format of Tax Shelter Number must be AANNNNNN (2As-6Ns).");
}

bool TrustNumValid(std::string_view text) {
    std::u16string u = units(text);
    // The length comes first because firstWrong reads nine units unchecked. Its index then tells a
    // wrong leading letter (0) from a wrong digit (1 to 8).
    if (u.size() != 9) {
        setMsgBox("Trust Number must be night digits.");
        return false;
    }
    int wrong = firstWrong(u, "ANNNNNNNN");
    if (wrong == 0) {
        setMsgBox("The format of Trust Number must be ANNNNNNNN (A-8Ns).");
        return false;
    }
    if (wrong > 0) {
        setMsgBox("The format of Account Number must be ANNNNNNNN (A-8Ns).");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- texts

bool textValid(std::string_view text, int subType) {
    // These two rules hold for every sub-type, including 6, which has no other rule here. The
    // empty test protects front(), which is undefined on an empty text.
    if (!text.empty() && text.front() == ' ') {
        setMsgBox("Can't have leading space.");
        return false;
    }
    if (!text.empty() && text.front() == '.') {
        setMsgBox("Can't have leading period.");
        return false;
    }
    switch (subType) {
    case 1: return nameValid(text);
    case 2: return spouseNameValid(text);
    case 3: return streetValid(text);
    case 4: return cityValid(text);
    case 5: return postalCodeValid(text);
    case 6: return true;
    case 12: return careOfLineValid(text);
    case 13: return emailValid(text);
    case 14: return USZipCode5Plus4Valid(text);
    case 15: return InternationalPhoneValid(text);
    case 16: return InternationalPostalCodeValid(text);
    default: return charValid(text);
    }
}

bool valueAllowed(const FieldData& f, std::string_view text) {
    // A field without a parent has no form to restrict it, so any text is allowed.
    return !f.parent || f.parent->valueAllowed(f, text);
}

bool lengthValid(std::string_view text) {
    // The limit is inclusive: a text of exactly kMaxEntryCharacters passes.
    if (characterCount(text) <= kMaxEntryCharacters) return true;
    setMsgBox(std::string("Text in this field can't be longer than ") + kMaxEntryCharactersText + " characters.");
    return false;
}

bool charValid(std::string_view text) { return charsIn(text, kCharSet, true, kInvalid); }
bool nameValid(std::string_view text) { return charsIn(text, kNameSet, true, kInvalid); }
bool spouseNameValid(std::string_view text) { return charsIn(text, kNameSet, true, kInvalid); }
bool cityValid(std::string_view text) { return charsIn(text, kNameSet, true, kInvalid); }

bool streetValid(std::string_view text) {
    // An ampersand is missing from the street set, so it is refused anywhere; at an edge the edge
    // message is shown instead, because that rule runs first.
    return edgeRules(text, true) && charsIn(text, kStreetSet, true, kInvalid) && forbiddenStrings(text);
}

bool careOfLineValid(std::string_view text) {
    // The pound sign and brackets need no edge rule here, as the care-of set leaves them out
    // altogether.
    return edgeRules(text, false) && charsIn(text, kCareOfSet, true, kInvalid) && forbiddenStrings(text);
}

bool InternationalPhoneValid(std::string_view text) { return charsIn(text, kIntlPhoneSet, false, kInvalid); }

bool InternationalPostalCodeValid(std::string_view text) {
    return charsIn(text, kIntlPostalSet, false, kInvalidColon);
}

bool postalCodeValid(std::string_view text) {
    std::u16string u = units(text);
    // One space in the middle is tolerated: "A1B 2C3" is checked as "A1B2C3". Any other seventh
    // character leaves the length wrong. The change is made on a local copy, so the caller's text
    // keeps its space.
    if (u.size() == 7 && u[3] == u' ') u.erase(3, 1);
    if (u.size() != 6) {
        setMsgBox("Postal Code must be six characters.");
        return false;
    }
    if (firstWrong(u, "ANANAN") >= 0) {
        setMsgBox("The format of Postal Code must be ANANAN.");
        return false;
    }
    return true;
}

bool USZipCode5Plus4Valid(std::string_view text) {
    std::u16string u = units(text);
    if (u.size() != 5 && u.size() != 10) {
        setMsgBox("US Zip Code (5 + 4) must be fix or ten characters.");
        return false;
    }
    if (u.size() == 5) return true;
    // The ten-character form needs a hyphen at index 5 and digits elsewhere, as in "12345-6789".
    bool ok = u[5] == u'-';
    for (size_t i = 0; ok && i < 10; ++i)
        if (i != 5 && !isDigit(u[i])) ok = false;
    if (!ok) {
        setMsgBox("The format of US Zip Code (5 + 4) must be 99999-9999.");
        return false;
    }
    return true;
}

bool emailValid(std::string_view text) {
    if (!charsIn(text, kEmailSet, true, kInvalidColon)) return false;
    const char* msg = nullptr;
    // Byte positions will do here: @ and the period are ASCII and never occur inside a longer
    // UTF-8 sequence. An empty text stops at the missing @, so front() and back() further down
    // never see one.
    const size_t at = text.find('@');
    if (at == std::string_view::npos) msg = "Email must contain 1 and only 1 {@} At Sign.";
    else if (at == 0) msg = "Email must contain at least 1 character before {@} At Sign.";
    else if (at == text.size() - 1) msg = "Email must contain at least 1 character after {@} At Sign.";
    else if (text.find("@.") != std::string_view::npos || text.find(".@") != std::string_view::npos)
        msg = "Email must not have any {.} period adjacent to the {@} At Sign.";
    else if (text.substr(at + 1).find('@') != std::string_view::npos)
        msg = "Email must contain 1 and only 1 {@} At Sign.";
    else if (text.front() == '.') msg = "Email must not start with {.} Period.";
    else if (text.back() == '.') msg = "Email must not end with {.} Period.";
    else if (text.find("..") != std::string_view::npos) msg = "Email must not contain {..} Adjacent Periods.";
    else if (text.substr(at + 1).find('.') == std::string_view::npos)
        msg = "Email must contain at least 1 {.} Period following {@} At Sign.";
    // The first rule broken supplies the message. "a@@b.c" is refused for its second @, and
    // "a.b@c" for having no period after the @, since one before it doesn't count.
    if (msg) {
        setMsgBox(msg);
        return false;
    }
    return true;
}

} // namespace t1
