// Review rules of the foreign reporting forms: the foreign income
// verification statement (T1135) and the foreign affiliate information
// return (T1134 with its key table, sub-forms and supplements).
#include "review/RuleKit.h"

#include "model/FieldData.h"
#include "model/FormData.h"
#include "platform/Platform.h"

#include <string>

namespace t1::review {
namespace {

// The values index kTexts, so the two lists must stay in step. The six names from kT1135Period to
// kT1135Individual, and the six from kT1134Period to kT1134Individual, must also stay together and
// in the same order, because filerChecks reaches five of them by adding 1 to 5 to the first.
enum Text {
    kT1135Unused, kT1134Unused, kT1135NotSent, kT1134NotSent, kT1135Period, kT1135Currency, kT1135Corp, kT1135Trust,
    kT1135Partnership, kT1135Individual, kT1134Period, kT1134Currency, kT1134Corp, kT1134Trust, kT1134Partnership,
    kT1134Individual, kT1135Box, kT1135PartA, kPartAType, kPartACountry, kPartAIncome, kPartAGain, kPartB, kMaxChart,
    kMaxChartA, kKeySIN, kKeyBN, kKeyTrust, kKeyPartnership, kKeyRef, kGroupNoSub, kGroupNoRow, kEntityNoSub,
    kEntityRow, kKeyAffiliate, kCapNoSub, kCapShares, kCapOwned, kDivNoSub, kDivRow, kB1NoSub, kB1Row, kB2NoSub,
    kB2Row, kB5NoSub, kB5Row, kS41, kS42, kStatements,
};

// The number and order of the %@ marks must agree with the values at the fill call. The texts that
// ask for a missing sub-form of T11341 mostly carry the copy number twice, while kCapNoSub carries
// it once.
const char* const kTexts[] = {
    "You have select Yes to line 26600 for specified foreign property on form ID. Please complete form T1135.",
    "You have select Yes to controlled and non-controlled foreign affiliates on form ID. Please complete form T1134.",
    "Form T1135 is NOT sent to CRA when you NETFILE T1 tax return.\nYou can use menu Tax Return->NETFILE "
    "Options->Directly Send T1135 to CRA to send T1135 form to CRA.",
    "Form T1134 is NOT sent to CRA when you NETFILE T1 tax return.\nYou can use menu Tax Return->NETFILE "
    "Options->Directly Send T1134 to CRA to send T1134 form to CRA.",
    "Taxation year start date can't be greater than taxation year end date on form T1135.",
    "Functional currency code on form T1135 can't be used for Netfile. Please print T1135 and mail it to CRA.",
    "Corporation can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.",
    "Trust can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.",
    "Partnership can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.",
    "Only individual taxpayer can use form T1135 for Netfile. If you don't use form T1135, use menu Form->Delete to "
    "delete the form.",
    "Taxation year start date can't be greater than taxation year end date on form T1134.",
    "Functional currency code on form T1134 can't be used for NETFILE. Please print T1134 and mail it to CRA.",
    "Corporation can't use form T1134 for NETFILE. Please print T1134 and mail it to CRA.",
    "Trust can't use form T1134 for NETFILE. Please print T1134 and mail it to CRA.",
    "Partnership can't use form T1134 for NETFILE. Please print T1134 and mail it to CRA.",
    "Only individual taxpayer can use form T1134 for NETFILE. If you don't use form T1134, use menu Form->Delete to "
    "delete the form.",
    "Please check the appropriate box on form T1135; Total Cost of foreign property exceeds $100,000 but less than "
    "$250,000 OR Total Cost of foreign property is $250,000 or more.",
    "You have selected total Cost of foreign property exceeds $100,000 but less than $250,000 on form T1135. Please "
    "select either Part A or Part B.",
    "Part A of form T1135 - at least one type of property must be selected.",
    "Part A of form T1135 - please select at least one country code.",
    "Part A of form T1135 - please enter an amount in the Income from all specified foreign property field. If nil "
    "enter 0.",
    "Part A of form T1135 - please enter an amount in the Gain/Loss from the disposition from all specified foreign "
    "property field. If nil enter 0.",
    "Part B of form T1135 - Specified foreign property has been divided into 7 categories. At least one row must be "
    "fully completed in one of the 7 tables provided.",
    "Maximum amount during the year is lower than year-end amount at chart %@ of form T1135.\nIf this is correct, "
    "tick the checkbox at the same row to confirm it.",
    "Maximum amount during the year is lower than year-end amount at row %@ of chart %@ of form T1135A(%@).\nIf this "
    "is correct, tick the checkbox at the same row to confirm it.",
    "SIN %@ on form T1134KEY(%@) is not listed on Part I, section 3.A.I) of form T1134s1.",
    "Bussiness number %@ on form T1134KEY(%@) is not listed on Part I, section 3.A.II) of form T1134s1.",
    "Trust number %@ on form T1134KEY(%@) is not listed on Part I, section 3.A.III) of form T1134s1.",
    "Partnership's account number %@ on form T1134KEY(%@) is not listed on Part I, section 3.A.IV) of form T1134s1.",
    "The formIdx(%@)+seqNum(%@) combination on form %@(%@) refers to an empty item on form T1134KEY.",
    "You have designated that form T1134 is filed for a group of reporting entities that are related to each other. "
    "Please add sub-form T1134s1 to T1134 to provide information of the reporting entity (-ies).",
    "At least one complete row is required in either tables i) to iv) on any sub-form T1134s1 of T1134.",
    "You have designated that form T1134 is filed for one reporting entity. Please add sub-form T1134s1 to T1134 to "
    "provide other information of the reporting entity (Part I, Section 3.B).",
    "You have designated that form T1134 is filed for one reporting entity. Don't enter any row in Part I, Section "
    "3.A, tables i) to iv) on any sub-form T1134s1 of T1134.",
    "Foreign affiliate %@ on form T1134KEY(%@) is listed neither on Part I, section 3.D of form T1134s2 as dormant "
    "foreign affiliates, nor on Part I, section 3.E of form T1134s2 as lower-tier non-controlled foreign "
    "affiliates.\nPlease add form T11341 to enter information for the foreign affiliate.",
    "Please add sub-form T11341s1 to T11341(%@) to enter capital stock of the foreign affiliate.",
    "A complete row in either the Common Shares or Preferred Shares table is required on any sub-form T11341s1 of "
    "T11341(%@)",
    "A complete entry in either the Directly owned FA table or the Indirectly owned FA table is required on any "
    "sub-form T11341s1 of T11341(%@)",
    "You have selected Yes to the question at Part II, section 3.A.1 on form T11341(%@). Please add sub-form "
    "T11341s3 to T11341(%@) to enter the amount of dividend on a share of the capital stock of the foreign "
    "affiliate.",
    "At least one complete row is required in either the Exempt, Hybrid, Taxable or Pre-acquisition Surplus tables "
    "on any sub-form T11341s3 of T11341(%@)",
    "You have selected Yes to at least one of the three questions at Part II, section 3.B.1 on form T11341(%@). "
    "Please add sub-form T11341s4 to T11341(%@) to provide the identity of the reporting entity (-ies).",
    "At least one complete row is required in the table at Part II, section 3.B.1 on any sub-form T11341s4 of "
    "T11341(%@).",
    "You have selected Yes to the question at Part II, section 3.B.2 on form T11341(%@). Please add sub-form "
    "T11341s4 to T11341(%@) to provide the identity of the reporting entity (-ies).",
    "At least one complete row is required in the table at Part II, section 3.B.2 on any sub-form T11341s4 of "
    "T11341(%@).",
    "You have selected Yes to the question at Part II, section 3.B.5 on form T11341(%@). Please add sub-form "
    "T11341s4 to T11341(%@) to provide the identity of the reporting entity (-ies).",
    "At least one complete row is required in the table at Part II, section 3.B.5 on any sub-form T11341s4 of "
    "T11341(%@).",
    "You have selected Yes to the question at Part III, section 4.1 on form T11341(%@). At least one YES is required "
    "in one of the questions at Part III, section 4 1.1, 1.2 or 1.3.",
    "You have selected Yes to the question at Part III, section 4.2 on form T11341(%@). At least one YES is required "
    "in one of the questions at Part III, section 4 2.1, 2.2, 2.3, 2.4 or 2.5.",
    "You have selected to include the unconsolidated financial statements of the foreign affiliate as part of this "
    "information return at Part II, section 2 on form T11341(%@). Please send all related financial statements by "
    "paper copy to the following address:\n\nWinnipeg Taxation Centre\nData Assessment & Evaluation "
    "Programs\nValidation & Verification Section\nForeign Reporting Returns\n66 Stapon Road\nWinnipeg MB\nR3C 3M2",
};
std::string T(Text t) { return kTexts[t]; }

// The period, currency and filer type of T1135 and T1134 (the same checks,
// their own texts).
void filerChecks(const char* F, Text period) {
    // Only months and days are compared, and only when all four are entered. From March 15 to
    // March 10 is reported; a start and end on the same day pass.
    const long fm = intOf("from_month", F), fd = intOf("from_day", F), tm = intOf("to_month", F),
               td = intOf("to_day", F);
    if (fm && fd && tm && td && (fm > tm || (fm == tm && fd > td))) error(T(period), "from_month", F);
    // The currency text directly follows the period text in the enum, hence the offset of 1; the
    // offsets below work the same way.
    if (filled("currency", F)) error(T(Text(period + 1)), "currency", F);
    // The chain gives at most one error about the filer type. Corporation, trust and partnership
    // are tested in that order, so a ticked corporation box is reported even if individual is
    // ticked too.
    if (filled("corporation", F)) error(T(Text(period + 2)), "corporation", F);
    else if (filled("trust", F)) error(T(Text(period + 3)), "trust", F);
    else if (filled("partnership", F)) error(T(Text(period + 4)), "partnership", F);
    else if (!filled("individual", F)) error(T(Text(period + 5)), "individual", F);
}

// The three fields of a category of Part B: year end, maximum, confirmation.
struct Category {
    // These hold the names of the fields, not their values. The caller reads them from T1135
    // itself or from a copy of T1135A.
    std::string yearEnd, max, more;
};
// Categories 1 and 7 end their field names in funds and value, the other five in cost. The row is
// added at the very end: category(4, "2") gives chart4_year_end_cost2, chart4_max_cost2 and
// chart4_yearend_more2. An empty row gives the names used on T1135.
Category category(int k, const std::string& row = "") {
    if (k == 1) return {"chart1_year_end_funds" + row, "chart1_max_funds" + row, "chart1_yearend_more" + row};
    if (k == 7) return {"chart7_year_end_value" + row, "chart7_max_value" + row, "chart7_yearend_more" + row};
    const std::string c = "chart" + whole(k);
    return {c + "_year_end_cost" + row, c + "_max_cost" + row, c + "_yearend_more" + row};
}

bool EPST1135() {
    const char* F = "T1135";
    // With the form off, the only thing left to check is whether the answer on form ID calls for
    // it.
    if (catalogueOff(F)) {
        if (filled("foreign_property_yes", "ID")) reviewItem(T(kT1135Unused), "foreign_property_yes", "ID");
        return true;
    }
    reviewItem(T(kT1135NotSent), "individual", F);
    filerChecks(F, kT1135Period);
    const bool simplified = filled("simplified", F), partA = filled("partA", F), partB = filled("partB", F);
    // The user has to choose one of the two reporting methods, and the checks that follow depend
    // on that choice.
    if (!simplified && !filled("detailed", F)) error(T(kT1135Box), "simplified", F);
    if (simplified && !partA && !partB) error(T(kT1135PartA), "partA", F);
    if (simplified && partA) {
        // One ticked type of property is enough, and likewise one of the three country codes. If
        // no type is ticked, the error goes to the first box, funds.
        bool type = false;
        for (const char* f : {"funds", "shares", "indebtedness", "interests", "real_property", "other_property",
                              "property_account"})
            type = type || filled(f, F);
        if (!type) error(T(kPartAType), "funds", F);
        if (!filled("simplified_country_code1", F) && !filled("simplified_country_code2", F) &&
            !filled("simplified_country_code3", F))
            error(T(kPartACountry), "simplified_country_code1", F);
        // A test for an amount other than 0 would reject the 0 that the text asks for when there
        // is nothing to report, so the two amounts are tested with shown.
        if (!shown("all_income", F)) error(T(kPartAIncome), "all_income", F);
        if (!shown("all_disposition", F)) error(T(kPartAGain), "all_disposition", F);
    }
    // The seven tables are required for the detailed method and also for the simplified method
    // when Part B was chosen.
    if ((simplified && partB) || filled("detailed", F)) {
        // The totals stand in for the rows: one total other than 0 in any table satisfies the
        // check. Categories 2, 3, 5 and 6 share the same three name endings and fit in a loop; the
        // totals of 1, 4 and 7 are named one by one.
        bool any = num("chart1_year_end_funds_total", F) != 0 || num("chart1_income_total", F) != 0;
        for (int k : {2, 3, 5, 6})
            for (const char* t : {"_year_end_cost_total", "_income_total", "_gain_total"})
                any = any || num("chart" + whole(k) + t, F) != 0;
        for (const char* t : {"chart4_year_end_cost_total", "chart4_income_received_total",
                              "chart4_capital_received_total", "chart4_gain_total", "chart7_year_end_value_total",
                              "chart7_income_total", "chart7_gain_total"})
            any = any || num(t, F) != 0;
        if (!any) error(T(kPartB), "chart1_year_end_funds_total", F);
    }
    // Runs whichever method was chosen. A year-end amount of 120,000 with a maximum of 100,000 is
    // reported unless the confirmation box is ticked; equal amounts pass.
    for (int k = 1; k <= 7; ++k) {
        const Category c = category(k);
        if (num(c.yearEnd, F) > num(c.max, F) && !filled(c.more, F)) error(fill(T(kMaxChart), {whole(k)}), c.more, F);
    }
    int m = 0;
    // T1135A repeats the comparison by row, with five rows for each of the seven categories, so
    // one copy goes through 35 comparisons. The error names row, category and copy in that order,
    // as its text expects.
    for (FormData* a : copies("T1135A")) {
        ++m;
        for (int n = 1; n <= 5; ++n)
            for (int k = 1; k <= 7; ++k) {
                const Category c = category(k, whole(n));
                if (cnum(*a, c.yearEnd) > cnum(*a, c.max) && !cfilled(*a, c.more))
                    error(fill(T(kMaxChartA), {whole(n), whole(k), whole(m)}), c.more, "T1135A", m);
            }
    }
    return true;
}

// A field that the copy lacks gives the same empty text as a blank one, so callers need no null
// check. Identifiers are compared as displayed text and not as numbers.
std::string disp(const FormData& c, const std::string& field) {
    FieldData* f = c.field(field);
    return f ? f->dispValue : std::string();
}

// An identifier of the key table is listed in rows 1 to 3 of some T1134s1.
bool listedInEntities(const std::string& kind, const std::string& id) {
    // The field name is the kind plus the row, such as corp_BN2. The search covers the copies of
    // T1134s1 as a whole and stops at the first match.
    for (FormData* s : copies("T1134s1"))
        for (int r = 1; r <= 3; ++r)
            if (disp(*s, kind + whole(r)) == id) return true;
    return false;
}

// A row counts as soon as one of the listed fields is filled in rows 1 to 3 of one of the
// sub-copies; other fields of the row are not looked at. An empty list of sub-copies gives false,
// so callers test for that case first to choose the right message.
bool anyRow(const std::vector<FormData*>& subs, std::initializer_list<const char*> fields) {
    for (FormData* s : subs)
        for (int r = 1; r <= 3; ++r)
            for (const char* f : fields)
                if (cfilled(*s, f + whole(r))) return true;
    return false;
}

// The copy number of a sub-copy among all copies of its form (from 1).
int positionOf(const FormData* sub, const char* form) {
    // subCopies gives the copies of one parent, while an error needs the number among all copies
    // of the form. If a supplement's first sub-copy stands third in copies(form), the result is 3.
    // The match is by pointer, so two copies with the same content are still told apart.
    const auto& all = copies(form);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == sub) return static_cast<int>(i) + 1;
    // A copy that is not in the list falls back to the first number.
    return 1;
}

bool EPST1134() {
    const char* F = "T1134";
    // Works as in EPST1135: with the form off, only the answer on form ID is looked at.
    if (catalogueOff(F)) {
        if (filled("FA_yes", "ID")) reviewItem(T(kT1134Unused), "FA_yes", "ID");
        return true;
    }
    reviewItem(T(kT1134NotSent), "individual", F);
    // The amendment date recorded on ID shows on the summary as its mark.
    if (intOf("T1134Amended", "ID") != 0 && !filled("amended", F)) {
        // The mark is written only while it is still blank, so a later run neither writes it again
        // nor redraws the chart.
        writeAnswer("X", "amended", F, true);
        platform::chart().redraw();
    }
    filerChecks(F, kT1134Period);

    const auto& keys = copies("T1134KEY");
    const bool group = filled("group", F);
    if (group) {
        // The two arrays run in parallel: the text at a position belongs to the identifier kind at
        // the same position.
        const char* kinds[] = {"person_SIN", "corp_BN", "trust_acct_num", "partnership_acct_num"};
        const Text texts[] = {kKeySIN, kKeyBN, kKeyTrust, kKeyPartnership};
        for (size_t k = 0; k < keys.size(); ++k)
            for (int i = 0; i < 4; ++i)
                for (int n = 1; n <= 10; ++n) {
                    const std::string id = disp(*keys[k], kinds[i] + whole(n));
                    // Blank identifiers are skipped, and so is row 1 of the first key copy, for
                    // each of the four kinds. The other rows must be listed on some T1134s1.
                    if (id.empty() || (k == 0 && n == 1)) continue;
                    if (!listedInEntities(kinds[i], id))
                        error(fill(T(texts[i]), {id, whole(static_cast<int>(k) + 1)}), kinds[i] + whole(n), "T1134KEY",
                              static_cast<int>(k) + 1);
                }
    }
    for (const char* form : {"T1134s1", "T1134s2", "T1134s3", "T11341", "T11341s1", "T11341s2", "T11341s3",
                             "T11341s4", "T11341s5"}) {
        // A form that is not in use is left out, so its copies cannot raise errors about
        // references.
        if (!catalogueUsed(form)) continue;
        int m = 0;
        for (FormData* c : copies(form)) {
            ++m;
            // The references are found by field name and not from a fixed list: a field abc_seq
            // leads to abc_idx and to the field abc itself. New fields that follow this naming are
            // therefore checked without a change here.
            for (FieldData* f : c->fieldDatas) {
                const std::string name(f->fieldName);
                // The length test keeps the subtraction below from wrapping around and makes sure
                // that something is left in front of the ending.
                if (name.size() <= 4 || name.compare(name.size() - 4, 4, "_seq") != 0) continue;
                const std::string base = name.substr(0, name.size() - 4);
                const long s = static_cast<long>(f->fieldValue().num());
                const long i = static_cast<long>(cnum(*c, base + "_idx"));
                // Only a reference with both numbers set is checked. If the field it should fill
                // is still blank, the pair points to an empty item. The text takes the index first
                // and the sequence number second.
                if (s != 0 && i != 0 && !cfilled(*c, base))
                    error(fill(T(kKeyRef), {whole(static_cast<int>(i)), whole(static_cast<int>(s)), form, whole(m)}), base, form, m);
            }
        }
    }
    // Only the first T1134 copy serves as the summary. Without one, the lists of sub-copies below
    // are empty, which has the same effect as a summary without sub-forms.
    const FormData* summary = copies(F).empty() ? nullptr : copies(F)[0];
    const auto entities = summary ? subCopies(*summary, "T1134s1") : std::vector<FormData*>{};
    // This is an initializer_list of four field names. Its values live as long as the variable, so
    // it can be handed to anyRow more than once.
    const auto names = {"person_first_name", "corp_name", "trust_name", "partnership_name"};
    // A group must have at least one T1134s1 with a row filled in tables i) to iv).
    if (group) {
        if (entities.empty()) error(T(kGroupNoSub), "group", F);
        else if (!anyRow(entities, names)) error(T(kGroupNoRow), "person_first_name1", "T1134s1");
    }
    // A single entity also needs the sub-form, but the rule on rows is the reverse of the one for
    // a group: a filled name there is the error.
    if (filled("entity", F)) {
        if (entities.empty()) error(T(kEntityNoSub), "entity", F);
        else if (anyRow(entities, names)) error(T(kEntityRow), "person_first_name1", "T1134s1");
    }
    const auto dormant = summary ? subCopies(*summary, "T1134s2") : std::vector<FormData*>{};
    const auto lower = summary ? subCopies(*summary, "T1134s3") : std::vector<FormData*>{};
    for (size_t k = 0; k < keys.size(); ++k)
        for (int n = 1; n <= 10; ++n) {
            // A foreign affiliate of the key table must turn up by exactly the same name in one of
            // three places: the 12 dormant rows of T1134s2, the 3 lower-tier rows of T1134s3 or a
            // T11341 supplement.
            const std::string fa = ctext(*keys[k], "fa_name" + whole(n));
            if (fa.empty()) continue;
            bool found = false;
            for (FormData* s : dormant)
                for (int r = 1; r <= 12; ++r) found = found || ctext(*s, "dormant_fa_name" + whole(r)) == fa;
            for (FormData* s : lower)
                for (int r = 1; r <= 3; ++r) found = found || ctext(*s, "lower_tier_fa_name" + whole(r)) == fa;
            // The supplements are the last place searched, and only if the form is in use, so with
            // T11341 off a name must be on one of the two lists.
            if (!found && catalogueUsed("T11341"))
                for (FormData* s : copies("T11341")) found = found || ctext(*s, "fa_name") == fa;
            if (!found)
                error(fill(T(kKeyAffiliate), {fa, whole(static_cast<int>(k) + 1)}), "fa_name" + whole(n), "T1134KEY",
                      static_cast<int>(k) + 1);
        }
    // What follows concerns the supplements alone, so there is nothing more to do when that form
    // is not in use.
    if (!catalogueUsed("T11341")) return true;

    const auto& supplements = copies("T11341");
    // Runs one check over all supplements and numbers them from 1. As each check makes its own
    // pass, the messages come grouped by check and not by supplement.
    auto pass = [&](auto&& check) {
        int m = 0;
        for (FormData* c : supplements) check(*c, ++m);
    };
    // A question answered Yes needs its sub-form, and then a row in it.
    auto needs = [&](const FormData& c, int m, bool asked, const char* sub, const char* askField, Text noSub,
                     std::initializer_list<const char*> rowFields, const char* rowTarget, Text noRow) {
        if (!asked) return;
        // Only the sub-copies that belong to this supplement count; a row under another supplement
        // does not answer its question.
        const auto subs = subCopies(c, sub);
        const std::string k = whole(m);
        // A missing sub-form is reported on the question itself, in T11341. If the sub-form is
        // there but has no row, the error goes to its first copy instead, with the number that
        // positionOf finds among all copies.
        if (subs.empty()) error(fill(T(noSub), {k, k}), askField, "T11341", m);
        else if (!anyRow(subs, rowFields))
            error(fill(T(noRow), {k}), rowTarget, sub, positionOf(subs.front(), sub));
    };
    // This check does not use needs, because it hangs on the affiliate's name and not on a
    // question, and because it asks for rows in two separate pairs of tables. A supplement without
    // a name is skipped.
    pass([&](const FormData& c, int m) {
        if (!cfilled(c, "fa_name")) return;
        const auto subs = subCopies(c, "T11341s1");
        if (subs.empty()) {
            error(fill(T(kCapNoSub), {whole(m)}), "fa_name", "T11341", m);
            return;
        }
        const int first = positionOf(subs.front(), "T11341s1");
        // The two tests are independent, so a sub-form without any rows gives both errors. In
        // each, a row in one of the two tables is enough.
        if (!anyRow(subs, {"re_common_share_acct_num", "re_prefer_share_acct_num"}))
            error(fill(T(kCapShares), {whole(m)}), "re_common_share_acct_num1", "T11341s1", first);
        if (!anyRow(subs, {"re_name", "low_tier_re_name"}))
            error(fill(T(kCapOwned), {whole(m)}), "re_name1", "T11341s1", first);
    });
    // A row in any one of the four surplus tables answers the dividend question. If there is none,
    // the error points to the exempt table.
    pass([&](const FormData& c, int m) {
        needs(c, m, cfilled(c, "fa_dividend_received_yes"), "T11341s3", "fa_dividend_received_yes", kDivNoSub,
              {"exempt_surplus_re_acct_num", "hybrid_surplus_re_acct_num", "taxable_surplus_re_acct_num",
               "acquisition_surplus_re_acct_num"},
              "exempt_surplus_re_acct_num1", kDivRow);
    });
    // Any of the three questions answered Yes calls for the sub-form, but a missing one is
    // reported on the first question, whichever was ticked.
    pass([&](const FormData& c, int m) {
        needs(c, m, cfilled(c, "re_sub_883_yes") || cfilled(c, "re_sub_8831_yes") || cfilled(c, "re_section_51_yes"),
              "T11341s4", "re_sub_883_yes", kB1NoSub, {"trans_re_acct_num"}, "trans_re_acct_num1", kB1Row);
    });
    // This check, the one before and the one after share the sub-form T11341s4 but look at
    // different row fields. One copy of it can serve all three questions only if each has its own
    // row there.
    pass([&](const FormData& c, int m) {
        needs(c, m, cfilled(c, "re_fa_share_yes"), "T11341s4", "re_fa_share_yes", kB2NoSub,
              {"acquisition_re_acct_num"}, "acquisition_re_acct_num1", kB2Row);
    });
    pass([&](const FormData& c, int m) {
        needs(c, m, cfilled(c, "fa_other_type_yes"), "T11341s4", "fa_other_type_yes", kB5NoSub,
              {"fa_other_type_re_acct_num"}, "fa_other_type_re_acct_num1", kB5Row);
    });
    // Yes to the main question needs at least one Yes among its three follow-up questions; the
    // error stays on the main question.
    pass([&](const FormData& c, int m) {
        if (cfilled(c, "property_to_active_income_yes") && !cfilled(c, "paragraph_952ai_yes") &&
            !cfilled(c, "section_951_yes") && !cfilled(c, "paragraph_952li_yes"))
            error(fill(T(kS41), {whole(m)}), "property_to_active_income_yes", "T11341", m);
    });
    // The same pattern with five follow-up questions. They are gathered first, and the result
    // matters only when the main question is Yes.
    pass([&](const FormData& c, int m) {
        bool any = false;
        for (const char* f : {"paragraph_952a1_yes", "section_9523_yes", "section_9524_yes", "section_953_yes",
                              "section_952301_yes"})
            any = any || cfilled(c, f);
        if (cfilled(c, "business_to_active_income_yes") && !any)
            error(fill(T(kS42), {whole(m)}), "business_to_active_income_yes", "T11341", m);
    });
    // Nothing is wrong in this case: the message reminds the user to send the statements on paper,
    // so it goes through reviewItem.
    pass([&](const FormData& c, int m) {
        if (cfilled(c, "fa_statement_included_yes"))
            reviewItem(fill(T(kStatements), {whole(m)}), "fa_statement_included_yes", "T11341", m);
    });
    return true;
}

} // namespace

// Ties the rule names to their functions, which have internal linkage and cannot be named
// elsewhere.
const RuleEntry kForeignRules[] = {{"EPST1135", rule<EPST1135>}, {"EPST1134", rule<EPST1134>}};
// The span does not own the entries; it stays valid because the table has static storage.
std::span<const RuleEntry> foreignRules() { return kForeignRules; }

} // namespace t1::review
