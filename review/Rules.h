// What a review rule sees: the return shown, read by form and field name,
// and the findings list it adds to. Each rule family (one source file)
// holds its rules and a table naming them; review/Chains.cpp lists the
// chains by name and review/Families.cpp the families' tables.
#pragma once

#include "review/Findings.h"

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace t1 {

class FieldData;
class FormBase;
class FormData;
class Taxpayer;

namespace review {

class Review;

// A rule: reads the return, adds findings, answers whether its chain goes on.
using RuleFn = bool (*)(Review&);
struct RuleEntry {
    const char* name;
    RuleFn fn;
};

// The reader underneath the rules: review/RuleKit.h reads and reports
// through the review a rule runs in (rules do not call this class
// themselves). Copies count from 0 here; the findings name them from 1
// (error/review below take the index from 0 too and convert).
class Review {
public:
    explicit Review(ReviewList& list) : list(list) {}
    ReviewList& list;

    // --- the return shown, and the other return of a couple ---
    Taxpayer* shown() const;
    Taxpayer* other() const;     // nullptr for a single return
    bool couple() const;

    // --- reads of a return (review/RuleKit.h hands in the return shown or
    // the one a rule names) ---
    FormBase* def(const Taxpayer& tp, std::string_view form) const;
    FieldData* field(const Taxpayer& tp, std::string_view name, std::string_view form, int copy = 0) const;
    // A number (an empty or missing field: 0).
    double num(const Taxpayer& tp, std::string_view name, std::string_view form, int copy = 0) const;
    // The stored text ("" for a missing field).
    std::string text(const Taxpayer& tp, std::string_view name, std::string_view form, int copy = 0) const;
    // The display text: whether something was entered.
    std::string disp(const Taxpayer& tp, std::string_view name, std::string_view form, int copy = 0) const;
    bool ticked(const Taxpayer& tp, std::string_view name, std::string_view form, int copy = 0) const {
        return !text(tp, name, form, copy).empty();
    }
    bool entered(const Taxpayer& tp, std::string_view name, std::string_view form, int copy = 0) const {
        return !disp(tp, name, form, copy).empty();
    }
    // Copies of a form (0 for a form the return does not hold).
    int copies(const Taxpayer& tp, std::string_view form) const;
    // The form's entry in the catalogue is in use.
    bool used(const Taxpayer& tp, std::string_view form) const;
    // The catalogue guard of the rules that walk a form's copies: false when
    // the form's entry in the catalogue is not in use (a form the catalogue
    // does not list passes).
    bool inUseOrUnlisted(std::string_view form) const;
    // The sum of a field over every copy.
    double sum(const Taxpayer& tp, std::string_view name, std::string_view form) const;

    // --- findings on copy `copy` (from 0) of the shown return ---
    void error(std::string_view message, std::string_view field, std::string_view form, int copy = 0) {
        list.add_review_list(message, 1, field, form, copy + 1);
    }
    void review(std::string_view message, std::string_view field, std::string_view form, int copy = 0) {
        list.add_review_list(message, 0, field, form, copy + 1);
    }
};

// The self-employment rules' check that the province of self-employment is
// given, for the income line named by `lineLabel`, in the current review
// (identification rules).
bool EPSProvince(std::string_view lineLabel);

// The present moment as the time limits see it: the platform's clock
// unless a test sets its own (an empty function: the platform's).
std::function<std::chrono::system_clock::time_point()>& reviewNow();
// Whether the present moment is strictly later than 00:00:00 of the day
// y-m-d in the eastern time zone.
bool pastEasternMidnight(int y, int m, int d);
// Whether the day y-m-d comes after today's date.
bool afterToday(int y, int m, int d);

// Replaces each "%@", in order, by the next of `args` (a "%@" without an
// argument left is left as it is).
std::string fill(std::string_view text, std::initializer_list<std::string_view> args);
// A whole number's text ("%d").
std::string whole(double x);

// Every family's table (review/Families.cpp lists them).
using FamilyFn = std::span<const RuleEntry> (*)();
std::span<const FamilyFn> families();

} // namespace review
} // namespace t1
