// Helpers the federal credit schedules share (S2, S5, S9, S11, ...).
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormData.h"

#include <functional>
#include <string>
#include <string_view>

namespace t1::credits {

// A declared source shows nothing (no entry, not even 0). An entered 0 of a
// field that keeps it (noAutoClear) is not empty.
bool shownEmpty(std::string_view name, std::string_view form = {});

// The taxable income, or the income that the federal tax on it stands for
// above the first bracket, plus the split income turned into an income
// (Form T1206 line 8A): what the credits have to cover to bring federal
// tax to nil. Reads T1 line26000, col2_line2, col1_line4, line44 (or
// line47_QC in Quebec) and T1206 line8A.
double incomeToCover();
#define T1_INCOME_TO_COVER_SOURCES \
    "T1:line26000 T1:col2_line2 T1:col1_line4 T1:line44 T1:line47_QC T1206:line8A ~ID:dec31_province_internal"

// The spouse's credits other than the personal ones that come before a
// tuition amount (Schedule 2 line 9): T1 lines 30800 to 31350 (with the
// QPIP lines in Quebec) and RC269 line 51200.
double contributionCredits();
#define T1_CONTRIBUTION_CREDITS_SOURCES                                                                    \
    "T1:line30800 T1:line31000 T1:line31200 T1:line31217 T1:line31220 T1:line31240 T1:line31260"          \
    " T1:line31285 T1:line31270 T1:line31300 T1:line31350 RC269:line51200 T1:line31205 T1:line31210" \
    " T1:line31215 ~ID:dec31_province_internal"

// Once the store has settled (inside a load: once the load has ended and
// recalculated), lowers the entry `entry` of the copy to the amount
// `bound` of the same copy when it exceeds it. Nothing is ever raised.
void lowerToBound(FormData& copy, const char* entry, const char* bound);
// Runs `fn` when the load of a return file in progress has ended and its
// recalculation has settled; at once outside a whole-return operation.
void whenBatchEnds(std::function<void()> fn);
// Called by the load of a return file once it has ended: runs what waited.
void batchEnded();
// The entry check of an amount bounded by another field of the copy: a
// larger entry is refused with the message; an equal one is accepted.
bool withinBound(const FormData& copy, const std::string& typedText, const char* bound, const char* message);
// The entry check of an amount with a ceiling: more than `cap` is refused
// with "Line `line` can't be greater than $cap.".
bool withinCap(const std::string& typedText, double cap, const char* line);
// The same for an amount a couple shares under one ceiling (a home bought
// together): with the other return's entry on the same line, on a couple's
// returns prepared together, it may not exceed `cap` either.
bool withinSharedCap(const FieldData& f, const std::string& typedText, double cap, const char* line);

// The medical expenses with limits of their own: the part allowed
// federally and the part Ontario allows above it (ON428 line 58689).
// `died`: the person cared for died in the year.
double allowedAttendantCare(double paid, bool died = false);
double allowedAdaptedVan(double cost);
double allowedPatientMoving(double paid);
double ontarioAttendantCare(double paid, bool died = false);
double ontarioAdaptedVan(double cost);
double ontarioPatientMoving(double paid);

// A worksheet's last step: a - b, no more than the entered cap when it is
// not 0, and 0 when negative.
double cappedDifference(double a, double b, double cap);

// The marital status test of the return `ret`: married, living common-law,
// or a change of status designated on APPENDIX. When none holds it shows
// the refusal and answers false.
bool marriedOrRefuse(int ret);

// The single copy of a form that is built at start-up.
template <class Copy>
class SingleDef : public FormDef<Copy> {
public:
    SingleDef(const char* name, const char* number) : name_(name), number_(number) {}
    void init() override {
        this->formName = name_;
        if (number_) this->formNumber = number_;
        this->add_formData();
    }
    void add_cal_srcs() override { declareLines(*this, Copy::lines()); }

private:
    const char* name_;
    const char* number_;
};

} // namespace t1::credits
