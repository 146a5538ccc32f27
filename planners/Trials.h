// Trying values in the returns without leaving them there.
//
// A planner writes each trial value into an input field of a return and
// reads the recalculated balance (T1 line48400_48500). Trials are written
// straight into the field: nothing reaches the ReFILE record, the document's
// unsaved mark stays as it was, and the returns' reviewed marks are put back
// when the trials are undone. Every input field of both returns is noted
// when the trials begin, so that undoing them puts back every input a trial
// changed, even one a calculation lowered along the way.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace t1 {
class FieldData;
}

namespace t1::planners {

// A value for a field of copy 0 of a form of a return (0 the taxpayer, 1 the spouse).
struct FieldWrite {
    int ret = 0;
    std::string form;
    std::string field;
    double amount = 0;
};

// The balance of a return: positive when tax is owing, negative for a refund.
double balance(int ret);
// A field of copy 0 of a form of a return, 0 when absent or blank.
double amount(int ret, const std::string& form, const std::string& field);
// Whether the field of copy 0 shows a value.
bool shows(int ret, const std::string& form, const std::string& field);
// The amount as the planners write it ("%f").
std::string amountText(double v);
// Builds a form that is built on first use, as showing it does, keeping the
// returns' reviewed marks (a form switched on with nothing in it changes
// no amount the review saw).
void buildForm(int ret, const char* form);

class Trials {
public:
    // Notes every input of the returns in use and their reviewed marks.
    Trials();
    // Undoes whatever the trials left.
    ~Trials();
    Trials(const Trials&) = delete;
    Trials& operator=(const Trials&) = delete;

    // Writes a trial value (recalculating both returns).
    void write(const FieldWrite& w);
    void write(int ret, const std::string& form, const std::string& field, double v) { write({ret, form, field, v}); }
    // The combined balance of the returns in use.
    double combined() const;
    // Puts every noted input back and the reviewed marks as they were.
    void undo();
    // Makes values the person's own: the trials are undone, then each value
    // is written as an edit is (a filed return records it for ReFILE and is
    // stamped amended; the reviewed marks follow the change), the return is
    // marked unsaved, and the result is what a later undo() puts back.
    void apply(const std::vector<FieldWrite>& writes);
    // Trial writes since the trials began.
    long writes() const { return writes_; }

private:
    void note();
    struct Noted {
        FieldData* field;
        std::string value;
    };
    std::vector<Noted> inputs_;
    std::map<FieldData*, std::string> written_;   // trial fields and their values before
    struct Marks {
        bool reviewed, done, barcode;
    };
    std::vector<Marks> marks_;
    long writes_ = 0;
};

} // namespace t1::planners
