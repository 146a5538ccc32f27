// Province codes, the per-province line table, visited provinces, dates,
// and small text helpers.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

struct ProvinceEntry;

// The table of provinces the model was built with (see ModelOptions).
void setProvinceTable(std::span<const ProvinceEntry> table);
// The entry of a code, or nullptr.
const ProvinceEntry* provinceEntry(std::string_view code);
bool isProvinceCode(std::string_view code);   // a province or territory of residence

// A province's credit form that also follows business done there ("ON479").
bool isSelfEmploymentCreditForm(std::string_view form);
// The credit forms a province's allocation switches on ("ON479", "ON479-A").
std::vector<std::string> allocationCreditForms(std::string_view prov);

// The T2203 allocation line of a province ("line52150" for "ON"), or "".
std::string lineFromProvMJ(std::string_view prov);

// The provinces of residence chosen since the last clearing.
class VisitedProvince {
public:
    static constexpr int kMax = 20;
    void reset();
    void addProv(std::string_view code);
    bool found(std::string_view formName) const;
    int count() const { return static_cast<int>(codes_.size()); }
    const std::string& at(int i) const { return codes_.at(i); }
private:
    std::vector<std::string> codes_;
};

// Calendar dates in the eastern zone; a date value is days since 1970-01-01.
struct DateValue {
    long days = 0;
    bool operator==(const DateValue&) const = default;
    auto operator<=>(const DateValue&) const = default;
};
DateValue DateSerial(int y, int m, int d);   // month and day overflow roll over
bool isDate(int y, int m, int d);
void civilFromDays(long days, int& y, int& m, int& d);

bool isNumeric(std::string_view text);
std::string Space(int n);
// Opens an http or https address in the user's browser; anything else is refused.
bool openURL(const std::string& url);

// A thin number formatter with a pattern such as "#,##0.00", "#,##0", "0000".
class NumberFormatter {
public:
    void setFormat(std::string pattern) { pattern_ = std::move(pattern); }
    std::string stringFromNumber(double x) const;
private:
    std::string pattern_ = "#,##0.00";
};
// The process-wide formatter (C form; the view applies the user's separators).
NumberFormatter& numberFormatter();

} // namespace t1
