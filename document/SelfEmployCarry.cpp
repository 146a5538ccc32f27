// Last year's income statements start this year's, through the
// carry-forward tables (".car" files of the help folder, one per prior-year
// form). A table row is "field|code" or "field|code|third", fields taken as
// they stand:
//   0   the current field of the same name <- the prior value
//   1   the same, as the prior whole number plus 1 (nothing when it is 0)
//   2   the current field named third <- the prior value of field
//   2-  as 2, then the current field <- its value before minus the value written
//   3   the current field named first <- the text of third
// Blank lines and lines starting with "#" are skipped, and so is a row whose
// code is unknown, that lacks a field its code needs, or that names a field
// the current form does not have.
#include "document/CarryForward.h"

#include "document/Resources.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <cctype>
#include <charconv>
#include <map>

namespace t1 {

namespace {

std::vector<std::vector<std::string>> readTable(const std::string& priorForm) {
    std::vector<std::vector<std::string>> rows;
    auto text = readWholeFile(helpDirectory() + priorForm + ".car");
    if (!text) return rows;
    size_t pos = 0;
    while (pos <= text->size()) {
        size_t nl = text->find('\n', pos);
        std::string line = text->substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text->size() + 1 : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool blank = true;
        for (unsigned char c : line)
            if (!std::isspace(c)) blank = false;
        if (blank || line[0] == '#') continue;
        std::vector<std::string> fields;
        size_t s = 0;
        while (true) {
            size_t bar = line.find('|', s);
            fields.push_back(line.substr(s, bar == std::string::npos ? std::string::npos : bar - s));
            if (bar == std::string::npos) break;
            s = bar + 1;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

// The leading whole number of a text; 0 when it does not start with one.
// The leading whole number of a text; 0 when there is none or it does not
// fit.
long long leadingInt(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}

bool hasField(std::string_view form, int copy, std::string_view field) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(form) : nullptr;
    FormData* c = d ? d->copy(static_cast<size_t>(copy)) : nullptr;
    return c && c->field(field);
}

void applyRow(const PriorYearFile& f, int fileReturn, const std::string& priorForm, int j, const std::string& form,
              int copy, const std::vector<std::string>& row) {
    if (row.size() < 2) return;
    const std::string& code = row[1];
    const std::string& name = row[0];
    auto missing = [&](const std::string& field) {
        if (hasField(form, copy, field)) return false;
        f.note("the table " + priorForm + ".car names " + field + ", which " + form + " does not have");
        return true;
    };
    if (code == "0") {
        if (missing(name)) return;
        setFieldValue(f.value(name, priorForm, j, fileReturn, form), name, form, copy);
    } else if (code == "1") {
        if (missing(name)) return;
        // Last year's fiscal year, one year on; anything that is not a year
        // is not carried.
        const long long n = leadingInt(f.value(name, priorForm, j, fileReturn, form));
        if (n >= 1000 && n < 9999) setFieldValue(std::to_string(n + 1), name, form, copy);
        else if (n != 0) f.note(priorForm + " " + name + " is not a year; not carried");
    } else if (code == "2" || code == "2-") {
        if (row.size() < 3 || missing(row[2])) return;
        const std::string& target = row[2];
        double before = getFieldValue(target, form, copy).num();
        setFieldValue(f.value(name, priorForm, j, fileReturn, form, target), target, form, copy);
        if (code == "2-") {
            double written = getFieldValue(target, form, copy).num();
            setFieldValue(fmtF(before - written), target, form, copy);
        }
    } else if (code == "3") {
        if (row.size() < 3 || missing(name)) return;
        setFieldValue(row[2], name, form, copy);
    }
}

// Last year's statements and the current forms they become.
struct Statement {
    const char* prior;
    const char* current;
};
constexpr Statement kStatements[] = {
    {"T776", "T776"},   {"T1163", "T1163"}, {"T1164", "T1164"}, {"T1273", "T1273"}, {"T1274", "T1274"},
    {"T2032", "T2125"}, {"T2042", "T2042"}, {"T2121", "T2121"}, {"T2124", "T2125"}, {"T2125", "T2125"},
};

} // namespace

std::map<std::string, long> statementCopies(const PriorYearFile& f, int fileReturn) {
    std::map<std::string, long> out;
    for (const Statement& s : kStatements)
        if (const int copies = f.copyCount(s.prior, fileReturn); copies > 0) out[s.current] += copies;
    return out;
}

void setSelfEmployValues(const PriorYearFile& f, int fileReturn) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    const int k32 = f.copyCount("T2032", fileReturn);
    const int k24 = f.copyCount("T2124", fileReturn);
    const int k25 = f.copyCount("T2125", fileReturn);

    for (const Statement& s : kStatements) {
        const std::string prior = s.prior;
        const std::string form = s.current;
        const int copies = f.copyCount(prior, fileReturn);
        if (copies == 0) continue;
        const int entry = tp->formList.indexOf(form);
        FormBase* d = tp->form(form);
        if (entry < 0 || !d) continue;
        const auto rows = readTable(prior);
        for (int j = 1; j <= copies; ++j) {
            int b = j;
            const int have = static_cast<int>(d->formDatas.size());
            if (form == "T2125") {
                if (!tp->formList.getFormUsed(entry)) {
                    tp->addForm(form);
                    b = static_cast<int>(d->formDatas.size());
                } else if (have < k32 + k24 + k25) {
                    tp->addForm(form);
                    b = static_cast<int>(d->formDatas.size());
                } else {
                    b = prior == "T2032" ? j : prior == "T2124" ? k32 + j : k32 + k24 + j;
                }
            } else if (!tp->formList.getFormUsed(entry)) {
                tp->addForm(form);
            } else if (have < j) {
                tp->addForm(form);
            }
            if (b < 1 || b > static_cast<int>(d->formDatas.size())) continue;
            for (const auto& row : rows) applyRow(f, fileReturn, prior, j, form, b - 1, row);
        }
        // A statement's lines may be worked out from another's (a farm
        // statement's province from the one it goes with): what one
        // statement carried is worked out before the next is written, as
        // a store worked it at once before the carry was one batch.
        BatchRecalc::settle();
    }
}

} // namespace t1
