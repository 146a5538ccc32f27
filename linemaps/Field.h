// "Field": the line map of the federal lines. Its 257 rows give, for each
// T1 line code the return files, encodes in its barcode or prints in the
// condensed return, the value type and the source; 104 of them take their
// value from a line method of the copy (a line filed only for some
// provinces or with a spouse, a capped or netted amount, a code made from
// tick boxes, or the indicator "1" for a zero line that goes with others).
// One copy per return; no fields, no entries, never printed.
#pragma once

#include "linemaps/LineMap.h"
#include "model/FormBase.h"

#include <span>
#include <string>

namespace t1 {

class FormField : public LineMapWithTable<FormField> {
public:
    using Self = FormField;
    static const LineMethodTable<FormField>& lineMethods();
    // The rows as written down (before the table is sorted by code).
    static std::span<const LineRowSpec> rows();

    void add_netfile_fields() override { addRows(rows()); }

    // Whether the provincial Schedule 2 of the residence province carries a
    // transfer from the spouse.
    static bool getProvS2();

    std::string line10000();
    std::string line10019();
    std::string line10026();
    std::string line10683();
    std::string line10684();
    std::string line10685();
    std::string line10686();
    std::string line10687();
    std::string line10688();
    std::string line10689();
    std::string line10690();
    std::string line10691();
    std::string line10692();
    std::string line10693();
    std::string line10694();
    std::string line10695();
    std::string line10696();
    std::string line10699();
    std::string line10700();
    std::string line10999();
    std::string line11000();
    std::string line12399();
    std::string line12400();
    std::string line12600();
    std::string line12700();
    std::string line12701();
    std::string line13199();
    std::string line13200();
    std::string line13500();
    std::string line13599();
    std::string line13700();
    std::string line13800();
    std::string line13900();
    std::string line14100();
    std::string line14300();
    std::string line15199();
    std::string line15300();
    std::string line15499();
    std::string line15500();
    std::string line12599();
    std::string line13499();
    std::string line13699();
    std::string line13899();
    std::string line14099();
    std::string line14299();
    std::string line17599();
    std::string line17600();
    std::string line17900();
    std::string line17905();
    std::string line17906();
    std::string line22300();
    std::string line25200();
    std::string line25900();
    std::string line26400();
    std::string line26600();
    std::string line30800();
    std::string line31000();
    std::string line31200();
    std::string line32900();
    std::string line33300();
    std::string line33400();
    std::string line32005();
    std::string line36100();
    std::string line35200();
    std::string line35500();
    std::string line35700();
    std::string line36000();
    std::string line35300();
    std::string line31205();
    std::string line31210();
    std::string line31215();
    std::string line38100();
    std::string line38105();
    std::string line38101();
    std::string line38106();
    std::string line38107();
    std::string line38108();
    std::string line38109();
    std::string line38110();
    std::string line38102();
    std::string line38103();
    std::string line38104();
    std::string line38120();
    std::string line38121();
    std::string line38122();
    std::string line43100();
    std::string line43300();
    std::string line43400();
    std::string line43700();
    std::string line43800();
    std::string line43900();
    std::string line44000();
    std::string line44100();
    std::string line44800();
    std::string line45000();
    std::string line45200();
    std::string line45400();
    std::string line45600();
    std::string line45700();
    std::string line46500();
    std::string line46600();
    std::string line47600();
    std::string line47900();
    std::string line48800();


private:
    // Schedule 3: the indicator "1" for a zero line whose partner is not zero.
    static std::string s3Pair(const char* own, const char* other, const char* t1170 = nullptr);
    // T1 statement lines: "1" for a zero line when its partner or a statement is filed.
    static std::string t1Statement(const char* own, const char* other,
                                   std::initializer_list<const char*> forms, const char* filled);
    // Schedule 3 capital gains from trust slips.
    static std::string trustGains(const char* own, const char* other);
    // Schedule 6: the Canada workers benefit applies.
    static bool cwbClaimed();
    static std::string cwbAnswer(const char* line);
    // Whether the return carries a spouse's amounts.
    static bool hasSpouse();
};

class FormFields : public FormDef<FormField> {
public:
    void init() override {
        formName = "Field";
        add_formData();
        calculationInited = true;
    }
};

} // namespace t1
