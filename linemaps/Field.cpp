/*
 * Works out the text for each T1 line code, by reading one form field or by calling a member.
 * kRows says which, and lineMethods connects the "$" names in it to the members. The members fetch
 * amounts, sums, counts and ticks through the LineReader functions, and recurring decisions sit in
 * helpers such as s3Pair, t1Statement, trustGains and cwbAnswer. A "0" is the usual answer when a
 * line's condition fails, while "1" can stand for a mark on a line whose own amount is zero. Some
 * members also raise a shared condense flag to tell such a mark from a real amount, and nothing
 * here lowers it again.
 */
#include "linemaps/Field.h"

#include "forms/figures/Federal.h"
#include "linemaps/CondenseFlags.h"
#include "linemaps/LineReader.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using linemaps::amount;
using linemaps::countOf;
using linemaps::money;
using linemaps::residence;
using linemaps::sumOf;
using linemaps::textOf;
using linemaps::ticked;
using linemaps::whole;

namespace {

// The lines the T1 files by line code: first those its line methods
// answer, then those read from a field of one form.
constexpr LineRowSpec kRows[] = {
    {"10000", "$", "$line10000"},
    {"10019", "$", "$line10019"},
    {"10026", "$", "$line10026"},
    {"10683", "$", "$line10683"},
    {"10684", "$", "$line10684"},
    {"10685", "$", "$line10685"},
    {"10686", "$", "$line10686"},
    {"10687", "$", "$line10687"},
    {"10688", "$", "$line10688"},
    {"10689", "$", "$line10689"},
    {"10690", "$", "$line10690"},
    {"10691", "$", "$line10691"},
    {"10692", "$", "$line10692"},
    {"10693", "$", "$line10693"},
    {"10694", "$", "$line10694"},
    {"10695", "$", "$line10695"},
    {"10696", "$", "$line10696"},
    {"10699", "$", "$line10699"},
    {"10700", "$", "$line10700"},
    {"10999", "$", "$line10999"},
    {"11000", "$", "$line11000"},
    {"12399", "$", "$line12399"},
    {"12400", "$", "$line12400"},
    {"12600", "$", "$line12600"},
    {"12700", "$", "$line12700"},
    {"12701", "$", "$line12701"},
    {"13199", "$", "$line13199"},
    {"13200", "$", "$line13200"},
    {"13500", "$", "$line13500"},
    {"13599", "$", "$line13599"},
    {"13700", "$", "$line13700"},
    {"13800", "$", "$line13800"},
    {"13900", "$", "$line13900"},
    {"14100", "$", "$line14100"},
    {"14300", "$", "$line14300"},
    {"15199", "$", "$line15199"},
    {"15300", "$", "$line15300"},
    {"15499", "$", "$line15499"},
    {"15500", "$", "$line15500"},
    {"12599", "$", "$line12599"},
    {"13499", "$", "$line13499"},
    {"13699", "$", "$line13699"},
    {"13899", "$", "$line13899"},
    {"14099", "$", "$line14099"},
    {"14299", "$", "$line14299"},
    {"17599", "$", "$line17599"},
    {"17600", "$", "$line17600"},
    {"17900", "N", "$line17900"},
    {"17905", "N", "$line17905"},
    {"17906", "N", "$line17906"},
    {"22300", "$/C", "$line22300"},
    {"25200", "$", "$line25200"},
    {"25900", "N", "$line25900"},
    {"26400", "N", "$line26400"},
    {"26600", "N", "$line26600"},
    {"30800", "$/C", "$line30800"},
    {"31000", "$/C", "$line31000"},
    {"31200", "$/C", "$line31200"},
    {"32900", "$", "$line32900"},
    {"33300", "$", "$line33300"},
    {"33400", "$", "$line33400"},
    {"32005", "N", "$line32005"},
    {"36100", "$", "$line36100"},
    {"35200", "$", "$line35200"},
    {"35500", "$", "$line35500"},
    {"35700", "$", "$line35700"},
    {"36000", "$", "$line36000"},
    {"35300", "$", "$line35300"},
    {"31205", "$/C", "$line31205"},
    {"31210", "$/C", "$line31210"},
    {"31215", "$/C", "$line31215"},
    {"38100", "N", "$line38100"},
    {"38105", "N", "$line38105"},
    {"38101", "N", "$line38101"},
    {"38106", "$", "$line38106"},
    {"38107", "$", "$line38107"},
    {"38108", "$", "$line38108"},
    {"38109", "$", "$line38109"},
    {"38110", "$", "$line38110"},
    {"38102", "N", "$line38102"},
    {"38103", "N", "$line38103"},
    {"38104", "N", "$line38104"},
    {"38120", "$/C", "$line38120"},
    {"38121", "$/C", "$line38121"},
    {"38122", "$/C", "$line38122"},
    {"43100", "$/C", "$line43100"},
    {"43300", "$", "$line43300"},
    {"43400", "$/C", "$line43400"},
    {"43700", "$/C", "$line43700"},
    {"43800", "$/C", "$line43800"},
    {"43900", "$", "$line43900"},
    {"44000", "$/C", "$line44000"},
    {"44100", "$/C", "$line44100"},
    {"44800", "$/C", "$line44800"},
    {"45000", "$/C", "$line45000"},
    {"45200", "$/C", "$line45200"},
    {"45400", "$/C", "$line45400"},
    {"45600", "$/C", "$line45600"},
    {"45700", "$/C", "$line45700"},
    {"46500", "$/C", "$line46500"},
    {"46600", "$/C", "$line46600"},
    {"47600", "$/C", "$line47600"},
    {"47900", "$/C", "$line47900"},
    {"48800", "N", "$line48800"},
    {"10100", "$", "(line10100,T1)"},
    {"10120", "$", "(line10120,T1)"},
    {"10130", "$", "(line10130,T1)"},
    {"10400", "$", "(line10400,T1)"},
    {"10105", "$", "(line10105,T1)"},
    {"11300", "$", "(line11300,T1)"},
    {"11400", "$", "(line11400,T1)"},
    {"11500", "$", "(line11500,T1)"},
    {"11600", "$", "(line11600,T1)"},
    {"11700", "$", "(line11700,T1)"},
    {"11900", "$", "(line11900,T1)"},
    {"11905", "$", "(line11905,T1)"},
    {"12000", "$", "(line12000,T1)"},
    {"12100", "$", "(line12100,T1)"},
    {"12200", "$", "(line12200,T1)"},
    {"12500", "$", "(line12500,T1)"},
    {"12800", "$", "(line12800,T1)"},
    {"12900", "$", "(line12900,T1)"},
    {"12905", "$", "(line12905,T1)"},
    {"12906", "$", "(line12906,T1)"},
    {"13000", "$", "(line13000,T1)"},
    {"13010", "$", "(line13010,T1)"},
    {"14400", "$", "(line14400,T1)"},
    {"14500", "$", "(line14500,T1)"},
    {"14600", "$", "(line14600,T1)"},
    {"15000", "$", "(line15000,T1)"},
    {"11410", "$", "(line11410,T1)"},
    {"12799", "$", "(line12799,T1)"},
    {"12010", "$", "(line12010,T1)"},
    {"11701", "$", "(line11701,T1)"},
    {"20810", "$", "(line20810,T1)"},
    {"20600", "$", "(line20600,T1)"},
    {"20700", "$", "(line20700,T1)"},
    {"20800", "$", "(line20800,T1)"},
    {"20805", "$", "(line20805,T1)"},
    {"21000", "$", "(line21000,T1)"},
    {"21200", "$", "(line21200,T1)"},
    {"21300", "$", "(line21300,T1)"},
    {"21400", "$", "(line21400,T1)"},
    {"21500", "$", "(line21500,T1)"},
    {"21700", "$", "(line21700,T1)"},
    {"21900", "$", "(line21900,T1)"},
    {"22000", "$", "(line22000,T1)"},
    {"22100", "$", "(line22100,T1)"},
    {"22200", "$/C", "(line22200,T1)"},
    {"22215", "$/C", "(line22215,T1)"},
    {"22400", "$", "(line22400,T1)"},
    {"21698", "$", "(line21698,T1)"},
    {"21699", "$", "(line21699,T1)"},
    {"22900", "$", "(line22900,T1)"},
    {"21999", "$", "(line21999,T1)"},
    {"23100", "$", "(line23100,T1)"},
    {"23200", "$", "(line23200,T1)"},
    {"23500", "$/C", "(line23500,T1)"},
    {"23600", "$", "(line23600,T1)"},
    {"24400", "$", "(line24400,T1)"},
    {"24900", "$", "(line24900,T1)"},
    {"24901", "$", "(line24901,T1)"},
    {"25000", "$", "(line25000,T1)"},
    {"25100", "$", "(line25100,T1)"},
    {"25300", "$", "(line25300,T1)"},
    {"25395", "$", "(line25395,T1)"},
    {"25400", "$", "(line25400,T1)"},
    {"25500", "$", "(line25500,T1)"},
    {"25600", "$", "(line25600,T1)"},
    {"25999", "$", "(line25999,T1)"},
    {"26000", "$", "(line26000,T1)"},
    {"30000", "$", "(line30000,T1)"},
    {"30100", "$", "(line30100,T1)"},
    {"30300", "$", "(line30300,T1)"},
    {"30425", "$", "(line30425,T1)"},
    {"30400", "$", "(line30400,T1)"},
    {"30450", "$", "(line30450,T1)"},
    {"31300", "$", "(line31300,T1)"},
    {"31350", "$", "(line31350,T1)"},
    {"31400", "$", "(line31400,T1)"},
    {"31600", "$", "(line31600,T1)"},
    {"31217", "$/C", "(line31217,T1)"},
    {"31800", "$", "(line31800,T1)"},
    {"31900", "$", "(line31900,T1)"},
    {"32300", "$", "(line32300,T1)"},
    {"32400", "$", "(line32400,T1)"},
    {"32600", "$", "(line32600,T1)"},
    {"33099", "$", "(line33099,T1)"},
    {"33199", "$", "(line33199,T1)"},
    {"33200", "$", "(line33200,T1)"},
    {"33500", "$", "(line33500,T1)"},
    {"33800", "$", "(line33800,T1)"},
    {"34900", "$", "(line34900,T1)"},
    {"35000", "$", "(line35000,T1)"},
    {"30499", "N", "(line30499,T1)"},
    {"31220", "$", "(line31220,T1)"},
    {"31260", "$", "(line31260,T1)"},
    {"31270", "$", "(line31270,T1)"},
    {"30500", "$", "(line30500,T1)"},
    {"31240", "$", "(line31240,T1)"},
    {"31285", "$", "(line31285,T1)"},
    {"40600", "$/C", "(line40600,T1)"},
    {"40900", "$", "(line40900,T1)"},
    {"41000", "$/C", "(line41000,T1)"},
    {"41200", "$/C", "(line41200,T1)"},
    {"41300", "$", "(line41300,T1)"},
    {"41400", "$/C", "(line41400,T1)"},
    {"41500", "$/C", "(line41500,T1)"},
    {"41700", "$/C", "(line41700,T1)"},
    {"41800", "$/C", "(line41800,T1)"},
    {"40424", "$/C", "(line40424,T1)"},
    {"40425", "$/C", "(line40425,T1)"},
    {"40427", "$/C", "(line40427,T1)"},
    {"42100", "$/C", "(line42100,T1)"},
    {"42800", "$/C", "(line42800,T1)"},
    {"43200", "$/C", "(line43200,T1)"},
    {"43500", "$/C", "(line43500,T1)"},
    {"45300", "$/C", "(line45300,T1)"},
    {"45350", "$/C", "(line45350,T1)"},
    {"45355", "$/C", "(line45355,T1)"},
    {"46800", "$", "(line46800,T1)"},
    {"46900", "$/C", "(line46900,T1)"},
    {"47555", "$/C", "(line47555,T1)"},
    {"47556", "$/C", "(line47556,T1)"},
    {"48400", "$/C", "(line48400,T1)"},
    {"48500", "$/C", "(line48500,T1)"},
    {"10697", "$", "(line10697,S3)"},
    {"10698", "$", "(line10698,S3)"},
    {"15800", "$", "(line15800,S3)"},
    {"15900", "$", "(line15900,S3)"},
    {"16099", "$", "(line16099,S3)"},
    {"16100", "$", "(line16100,S3)"},
    {"17399", "$", "(line17399,S3)"},
    {"17400", "$", "(line17400,S3)"},
    {"17799", "$", "(line17799,S3)"},
    {"17800", "$", "(line17800,S3)"},
    {"17212", "$", "(line17212,T2048)"},
    {"17213", "$", "(line17213,T2048)"},
    {"17700", "N", "(line17700,T1248)"},
    {"24640", "$", "(line24640,S7)"},
    {"24500", "$", "(line24500,S7)"},
    {"24600", "$", "(line24600,S7)"},
    {"24700", "$", "(line24700,S7)"},
    {"24620", "$", "(line24620,S7)"},
    {"26300", "$", "(line26300,S7)"},
    {"26700", "$", "(line26700,S7)"},
    {"32000", "$", "(line32000,S11)"},
    {"32001", "$", "(line32001,S11)"},
    {"32010", "N", "(line32010,S11)"},
    {"32020", "N", "(line32020,S11)"},
    {"32700", "$", "(line32700,S11)"},
    {"33700", "$", "(line33700,S9)"},
    {"33900", "$", "(line33900,S9)"},
    {"34000", "$", "(line34000,S9)"},
    {"34200", "$", "(line34200,S9)"},
    {"34210", "$", "(line34210,S9)"},
    {"45354", "$", "(line45354,S12)"},
};

// Compares the whole province code. An empty residence equals none of the codes used here, so
// lines kept for one province answer "0", while lines that only exclude QC are still read.
bool resident(const char* prov) { return residence() == prov; }

} // namespace

// A view of the static table above: valid for the whole run and owned by no instance.
std::span<const LineRowSpec> FormField::rows() { return kRows; }

// Covers the rows of kRows whose third text starts with "$"; rows of the form "(field,form)" need
// no entry. Renaming a method means changing its row text as well, because the two are matched by
// name.
const LineMethodTable<FormField>& FormField::lineMethods() {
    // Filled once, on the first call, and shared by all instances from then on.
    static const LineMethodTable<FormField> table = {
        LINE_METHOD(line10000),
        LINE_METHOD(line10019),
        LINE_METHOD(line10026),
        LINE_METHOD(line10683),
        LINE_METHOD(line10684),
        LINE_METHOD(line10685),
        LINE_METHOD(line10686),
        LINE_METHOD(line10687),
        LINE_METHOD(line10688),
        LINE_METHOD(line10689),
        LINE_METHOD(line10690),
        LINE_METHOD(line10691),
        LINE_METHOD(line10692),
        LINE_METHOD(line10693),
        LINE_METHOD(line10694),
        LINE_METHOD(line10695),
        LINE_METHOD(line10696),
        LINE_METHOD(line10699),
        LINE_METHOD(line10700),
        LINE_METHOD(line10999),
        LINE_METHOD(line11000),
        LINE_METHOD(line12399),
        LINE_METHOD(line12400),
        LINE_METHOD(line12600),
        LINE_METHOD(line12700),
        LINE_METHOD(line12701),
        LINE_METHOD(line13199),
        LINE_METHOD(line13200),
        LINE_METHOD(line13500),
        LINE_METHOD(line13599),
        LINE_METHOD(line13700),
        LINE_METHOD(line13800),
        LINE_METHOD(line13900),
        LINE_METHOD(line14100),
        LINE_METHOD(line14300),
        LINE_METHOD(line15199),
        LINE_METHOD(line15300),
        LINE_METHOD(line15499),
        LINE_METHOD(line15500),
        LINE_METHOD(line12599),
        LINE_METHOD(line13499),
        LINE_METHOD(line13699),
        LINE_METHOD(line13899),
        LINE_METHOD(line14099),
        LINE_METHOD(line14299),
        LINE_METHOD(line17599),
        LINE_METHOD(line17600),
        LINE_METHOD(line17900),
        LINE_METHOD(line17905),
        LINE_METHOD(line17906),
        LINE_METHOD(line22300),
        LINE_METHOD(line25200),
        LINE_METHOD(line25900),
        LINE_METHOD(line26400),
        LINE_METHOD(line26600),
        LINE_METHOD(line30800),
        LINE_METHOD(line31000),
        LINE_METHOD(line31200),
        LINE_METHOD(line32900),
        LINE_METHOD(line33300),
        LINE_METHOD(line33400),
        LINE_METHOD(line32005),
        LINE_METHOD(line36100),
        LINE_METHOD(line35200),
        LINE_METHOD(line35500),
        LINE_METHOD(line35700),
        LINE_METHOD(line36000),
        LINE_METHOD(line35300),
        LINE_METHOD(line31205),
        LINE_METHOD(line31210),
        LINE_METHOD(line31215),
        LINE_METHOD(line38100),
        LINE_METHOD(line38105),
        LINE_METHOD(line38101),
        LINE_METHOD(line38106),
        LINE_METHOD(line38107),
        LINE_METHOD(line38108),
        LINE_METHOD(line38109),
        LINE_METHOD(line38110),
        LINE_METHOD(line38102),
        LINE_METHOD(line38103),
        LINE_METHOD(line38104),
        LINE_METHOD(line38120),
        LINE_METHOD(line38121),
        LINE_METHOD(line38122),
        LINE_METHOD(line43100),
        LINE_METHOD(line43300),
        LINE_METHOD(line43400),
        LINE_METHOD(line43700),
        LINE_METHOD(line43800),
        LINE_METHOD(line43900),
        LINE_METHOD(line44000),
        LINE_METHOD(line44100),
        LINE_METHOD(line44800),
        LINE_METHOD(line45000),
        LINE_METHOD(line45200),
        LINE_METHOD(line45400),
        LINE_METHOD(line45600),
        LINE_METHOD(line45700),
        LINE_METHOD(line46500),
        LINE_METHOD(line46600),
        LINE_METHOD(line47600),
        LINE_METHOD(line47900),
        LINE_METHOD(line48800),
    };
    return table;
}

// ---------------------------------------------------------------- shared rules

std::string FormField::s3Pair(const char* own, const char* other, const char* t1170) {
    // Handles two S3 lines that belong together, where a zero on one side still has to be reported
    // if the other side is in use. With own 0 and other 500 the answer is "1"; with own 250 it is
    // the amount, whatever the other holds; with both 0, and nothing on T1170, it is money(0).
    double mine = amount(own, "S3");
    // Most pairs have no T1170 line, and the null test keeps the lookup from being made with a
    // null name. Where there is one, its amount triggers the mark even if both S3 lines are zero.
    if (mine == 0 && (amount(other, "S3") != 0 || (t1170 && amount(t1170, "T1170") != 0))) {
        // Separates this "1" from a real amount of one dollar, which takes the return below and
        // leaves the flag alone.
        condenseFieldP = true;
        return "1";
    }
    // Also reached with a zero when the other line, and T1170 where used, are zero as well.
    return money(mine);
}

std::string FormField::t1Statement(const char* own, const char* other, std::initializer_list<const char*> forms,
                                   const char* filled) {
    // Like s3Pair but for T1 lines, with the statement forms as a second reason for the mark. If
    // line13499 and line13500 are both 0 and a T2125 counts for "netfile135", both lines answer
    // "1".
    double mine = amount(own, "T1");
    bool statement = false;
    // One form with a non-zero count is enough; after that the remaining forms are not counted,
    // because of the short-circuit.
    for (const char* f : forms) statement = statement || countOf(filled, f) != 0;
    // No condense flag is raised here, unlike in s3Pair, so on the condensed return nothing sets
    // this "1" apart from an amount of 1.
    if (mine == 0 && (amount(other, "T1") != 0 || statement)) return "1";
    return money(mine);
}

std::string FormField::trustGains(const char* own, const char* other) {
    double mine = amount(own, "S3");
    if (mine == 0 && amount(other, "S3") == 0 &&
        (countOf("box21", "T3") != 0 || countOf("box30", "T3") != 0 || countOf("box37", "T3") != 0))
        return "1";
    return money(mine);
}

bool FormField::cwbClaimed() { return amount("line28", "S6") != 0 || amount("line42", "S6") != 0; }

// Codes a yes/no question as "1" for yes and "2" for no. "0" covers both an unclaimed benefit and
// a question with neither box ticked, so the two cannot be told apart from the result.
std::string FormField::cwbAnswer(const char* line) {
    if (!cwbClaimed()) return "0";
    // The two boxes are found by suffix: "line38100" leads to line38100_yes and line38100_no on
    // S6. If both were ticked, yes would win because it is tested first.
    std::string name = line;
    if (ticked(name + "_yes", "S6")) return "1";
    if (ticked(name + "_no", "S6")) return "2";
    return "0";
}

// Any one of the three signs is enough. The APPENDIX entry is text, so it is parsed first, and
// only a value of exactly 1 counts.
bool FormField::hasSpouse() {
    return ticked("married", "ID") || ticked("common_law", "ID") || numberOf(textOf("line55220", "APPENDIX")) == 1;
}

bool FormField::getProvS2() {
    const std::string& prov = residence();
    // Stays null for QC, for an empty residence and for codes not listed below, and the result is
    // then false.
    const char* line = nullptr;
    if (prov == "ON" || prov == "AB") line = "line8";
    else if (prov == "SK" || prov == "NU" || prov == "YT") line = "line10";
    else if (prov == "BC" || prov == "MB" || prov == "NB" || prov == "NL" || prov == "NS" || prov == "NT" ||
             prov == "PE")
        line = "line9";
    // The null test has to come first, as it stops a lookup without a line name. The form name is
    // built from the province: a resident of ON is checked on line8 of "ON(S2)", one of BC on
    // line9 of "BC(S2)".
    return line && amount(line, prov + "(S2)") != 0;
}

// ---------------------------------------------------------------- amounts passed through

std::string FormField::line10000() { return money(amount("line10000", "T90")); }
// These lines carry no condition: a zero goes through money like any other value and never becomes
// a mark.
std::string FormField::line10019() { return money(amount("line10019", "T90")); }
std::string FormField::line12700() { return money(amount("line12700", "T1")); }
std::string FormField::line12701() { return money(amount("line12701", "T1")); }
std::string FormField::line38122() { return money(amount("line38122", "S6")); }
// Reads the T2209 through sumOf, and the gate in line43300 tests the same sum. Both must keep
// using the same source, or the two lines could disagree. The same holds for line43400 and
// line43900.
std::string FormField::line43100() { return money(sumOf("line43100", "T2209")); }
std::string FormField::line43400() { return money(sumOf("line43400", "T2209")); }

// ---------------------------------------------------------------- Schedule 3 pairs

std::string FormField::line10683() { return s3Pair("line10683", "line10684"); }
// Each S3 pair is written twice with the names swapped, so each side can see the other. If
// line10683 is 0 and line10684 is 900, the first answers "1" and the second the amount. A call
// naming the wrong partner would put the mark on the wrong line.
std::string FormField::line10684() { return s3Pair("line10684", "line10683"); }
std::string FormField::line10685() { return s3Pair("line10685", "line10686"); }
std::string FormField::line10686() { return s3Pair("line10686", "line10685"); }
std::string FormField::line10687() { return s3Pair("line10687", "line10688"); }
std::string FormField::line10688() { return s3Pair("line10688", "line10687"); }
std::string FormField::line10689() { return s3Pair("line10689", "line10690"); }
std::string FormField::line10690() { return s3Pair("line10690", "line10689"); }
std::string FormField::line10691() { return s3Pair("line10691", "line10692"); }
std::string FormField::line10692() { return s3Pair("line10692", "line10691"); }
std::string FormField::line10693() { return s3Pair("line10693", "line10694"); }
std::string FormField::line10694() { return s3Pair("line10694", "line10693"); }
std::string FormField::line10695() { return s3Pair("line10695", "line10696"); }
std::string FormField::line10696() { return s3Pair("line10696", "line10695"); }
std::string FormField::line10699() { return s3Pair("line10699", "line10700"); }
std::string FormField::line10700() { return s3Pair("line10700", "line10699"); }
std::string FormField::line10999() { return s3Pair("line10999", "line11000"); }
std::string FormField::line11000() { return s3Pair("line11000", "line10999"); }
std::string FormField::line12399() { return s3Pair("line12399", "line12400"); }
std::string FormField::line12400() { return s3Pair("line12400", "line12399"); }
// The partner of 13599 is 13800, not the next code up; 13700 belongs to a T1 pair further down.
std::string FormField::line13599() { return s3Pair("line13599", "line13800"); }
std::string FormField::line13800() { return s3Pair("line13800", "line13599"); }
std::string FormField::line15499() { return s3Pair("line15499", "line15500"); }
std::string FormField::line15500() { return s3Pair("line15500", "line15499"); }
// This pair and the next one also name a T1170 line. A non-zero amount there makes both S3 lines
// of the pair answer "1" when both are zero.
std::string FormField::line13199() { return s3Pair("line13199", "line13200", "line68220"); }
std::string FormField::line13200() { return s3Pair("line13200", "line13199", "line68220"); }
std::string FormField::line15199() { return s3Pair("line15199", "line15300", "line68240"); }
std::string FormField::line15300() { return s3Pair("line15300", "line15199", "line68240"); }

// ---------------------------------------------------------------- statement lines of the T1

std::string FormField::line12599() { return t1Statement("line12599", "line12600", {"T776"}, "netfile"); }
std::string FormField::line12600() { return t1Statement("line12600", "line12599", {"T776"}, "netfile"); }
// T2125 serves three pairs, told apart only by the field that is counted: netfile135, netfile137
// or netfile139. A statement counted for one of them does not mark the lines of the other two.
std::string FormField::line13499() { return t1Statement("line13499", "line13500", {"T2125"}, "netfile135"); }
std::string FormField::line13500() { return t1Statement("line13500", "line13499", {"T2125"}, "netfile135"); }
std::string FormField::line13699() { return t1Statement("line13699", "line13700", {"T2125"}, "netfile137"); }
std::string FormField::line13700() { return t1Statement("line13700", "line13699", {"T2125"}, "netfile137"); }
std::string FormField::line13899() { return t1Statement("line13899", "line13900", {"T2125"}, "netfile139"); }
std::string FormField::line13900() { return t1Statement("line13900", "line13899", {"T2125"}, "netfile139"); }
// Four forms feed this pair, and a non-zero "netfile" count on any one of them is enough. The list
// must stay the same in line14100, or the two lines would answer differently for the same
// statement.
std::string FormField::line14099() {
    return t1Statement("line14099", "line14100", {"T1163", "T1164", "T1273", "T1274"}, "netfile");
}
std::string FormField::line14100() {
    return t1Statement("line14100", "line14099", {"T1163", "T1164", "T1273", "T1274"}, "netfile");
}
std::string FormField::line14299() { return t1Statement("line14299", "line14300", {"T2121"}, "netfile"); }
std::string FormField::line14300() { return t1Statement("line14300", "line14299", {"T2121"}, "netfile"); }

// ---------------------------------------------------------------- capital gains of trust slips

std::string FormField::line17599() { return trustGains("line17599", "line17600"); }
// The names are swapped as in the pairs above, but here the two lines turn to "1" together,
// because the mark needs both of them to be zero.
std::string FormField::line17600() { return trustGains("line17600", "line17599"); }

// ---------------------------------------------------------------- line 10026

std::string FormField::line10026() {
    double v = amount("line10026", "T90");
    if (v == 0 && (amount("line14", "T90") != 0 || amount("line15", "T90") != 0 || amount("line17", "T90") != 0 ||
                   amount("line19", "T90") != 0)) {
        // This uses condenseField, not condenseFieldP: the condensed return shows an empty box
        // here instead of a mark.
        condenseField = true;
        return "1";
    }
    return money(v);
}

// ---------------------------------------------------------------- codes from tick boxes

std::string FormField::line17900() {
    // Three boxes become one digit, and the lowest-numbered ticked box wins: with box1 and box3
    // both ticked the answer is "1".
    if (ticked("box1", "S3")) return "1";
    if (ticked("box2", "S3")) return "2";
    if (ticked("box3", "S3")) return "3";
    return "0";
}
// "0" means neither box is ticked, which keeps an unanswered question apart from a "no", coded
// "2".
std::string FormField::line17905() {
    if (ticked("under365_yes", "S3")) return "1";
    if (ticked("under365_no", "S3")) return "2";
    return "0";
}
// Packs the ticked events into one number, one digit per event in rising order. Ticks on 2, 5 and
// 9 give 2, then 2 * 10 + 5 = 25, then 259. With all nine ticked it is 123456789, which a double
// holds exactly; with none it stays 0.
std::string FormField::line17906() {
    double n = 0;
    // The upper limit of 9 matters: an event 10 would need two digits and would blur the digits
    // already packed.
    for (int k = 1; k <= 9; ++k)
        if (ticked("event" + std::to_string(k), "S3")) n = n * 10 + k;
    return money(n);
}
// Same coding as line17905, but the boxes are on ID: "1" for yes, "2" for no and "0" while neither
// is ticked.
std::string FormField::line26600() {
    if (ticked("foreign_property_yes", "ID")) return "1";
    if (ticked("foreign_property_no", "ID")) return "2";
    return "0";
}
// This and the next three lines have a single box, so "0" is simply an unticked box and there is
// no separate code for "no".
std::string FormField::line25900() { return ticked("line25900", "S7") ? "1" : "0"; }
std::string FormField::line26400() { return ticked("line26400", "S7") ? "1" : "0"; }
std::string FormField::line32005() { return ticked("line32005", "S11") ? "1" : "0"; }
// The tick is looked up under the name refundCarry, not under the line code as in the three
// methods above.
std::string FormField::line48800() { return ticked("refundCarry", "APPENDIX") ? "1" : "0"; }

// ---------------------------------------------------------------- gated amounts

std::string FormField::line32900() { return amount("line34000", "S9") != 0 ? money(amount("line32900", "S9")) : "0"; }
// line34000 of S9 decides for 32900, 33300 and 33400 alike. With 200 in line33300 and 0 in
// line34000 the answer is "0", so amounts typed into an S9 that comes to nothing do not reach the
// return.
std::string FormField::line33300() { return amount("line34000", "S9") != 0 ? money(amount("line33300", "S9")) : "0"; }
std::string FormField::line33400() { return amount("line34000", "S9") != 0 ? money(amount("line33400", "S9")) : "0"; }
// The gate for 38120 and 38121 is line46 of S6, not the cwbClaimed test used by the lines further
// down.
std::string FormField::line38120() { return amount("line46", "S6") != 0 ? money(amount("line38120", "S6")) : "0"; }
std::string FormField::line38121() { return amount("line46", "S6") != 0 ? money(amount("line38121", "S6")) : "0"; }
std::string FormField::line43300() {
    // The amount is given only when line43100 itself has a value, so 43300 never appears without
    // the line it supports.
    return sumOf("line43100", "T2209") != 0 ? money(sumOf("line43300", "T2209")) : "0";
}
std::string FormField::line43900() {
    // Same rule, with line43400 as the line that must be non-zero.
    return sumOf("line43400", "T2209") != 0 ? money(sumOf("line43900", "T2209")) : "0";
}

// ---------------------------------------------------------------- Canada workers benefit (Schedule 6)

std::string FormField::line38106() { return cwbClaimed() ? money(amount("line38106", "S6")) : "0"; }
// While neither gate line of S6 has an amount, figures already entered there are held back as "0"
// instead of being passed on.
std::string FormField::line38107() { return cwbClaimed() ? money(amount("line38107", "S6")) : "0"; }
std::string FormField::line38109() { return cwbClaimed() ? money(amount("line38109", "S6")) : "0"; }
std::string FormField::line38110() { return cwbClaimed() ? money(amount("line38110", "S6")) : "0"; }
// The argument is both the line code and the stem of the two box names on S6, so it has to follow
// the spelling of the form's fields.
std::string FormField::line38100() { return cwbAnswer("line38100"); }
std::string FormField::line38101() { return cwbAnswer("line38101"); }
std::string FormField::line38102() { return cwbAnswer("line38102"); }
std::string FormField::line38103() { return cwbAnswer("line38103"); }
std::string FormField::line38104() { return cwbAnswer("line38104"); }
std::string FormField::line38105() { return cwbAnswer("line38105"); }
// Differs from the other S6 amounts in that a zero can be an answer. With line38101_yes ticked and
// no amount, the result is "1"; without that tick, a zero goes out as money(0).
std::string FormField::line38108() {
    if (!cwbClaimed()) return "0";
    double v = amount("line38108", "S6");
    if (ticked("line38101_yes", "S6") && v == 0) {
        // Without the flag the condensed return would take this "1" for an amount of one dollar.
        condenseFieldP = true;
        return "1";
    }
    return money(v);
}

// ---------------------------------------------------------------- lines that follow the province

std::string FormField::line22300() { return resident("QC") ? money(amount("line22300", "T1")) : "0"; }
std::string FormField::line31215() { return resident("QC") ? money(amount("line31215", "T1")) : "0"; }
// Only Quebec residents get this line, and it is read from line43800_QC, not from a field named
// after the code alone as in the two lines above.
std::string FormField::line43800() { return resident("QC") ? money(amount("line43800_QC", "T1")) : "0"; }
std::string FormField::line44100() { return resident("YT") ? money(amount("line44100", "T1")) : "0"; }
std::string FormField::line46500() { return resident("ON") ? money(amount("line46500", "T1")) : "0"; }
// The smallest of three figures wins: the total of box55 on the T4s, line54388 of S10, and the
// yearly maximum. With 300 in box55 and 450 on S10, the result is 300 unless the maximum is lower
// still.
std::string FormField::line31205() {
    if (!resident("QC")) return "0";
    double v = std::min(sumOf("box55", "T4"), amount("line54388", "S10"));
    // std::min takes both arguments as one type, so the constant is cast to double to match v.
    return money(std::min(v, static_cast<double>(fed::kQpipMaximum)));
}
// Here only the S10 amount is held to the maximum; the T4 slips play no part, unlike in line31205.
std::string FormField::line31210() {
    if (!resident("QC")) return "0";
    return money(std::min(amount("line19", "S10"), static_cast<double>(fed::kQpipMaximum)));
}
// This line and the next two work opposite to the Quebec lines above: QC gets "0" and everyone
// else the T1 amount, a return with an empty residence included.
std::string FormField::line31000() { return resident("QC") ? "0" : money(amount("line31000", "T1")); }
std::string FormField::line44800() { return resident("QC") ? "0" : money(amount("line44800", "T1")); }
std::string FormField::line47900() { return resident("QC") ? "0" : money(amount("line47900", "T1")); }
// Eight lines, from here to line47600, keep two T1 figures and pick one by residence: the _QC
// field for Quebec, the plain one otherwise. A change to how one of them is calculated may
// therefore have to be made in both fields.
std::string FormField::line43700() { return money(amount(resident("QC") ? "line43700_QC" : "line43700", "T1")); }
std::string FormField::line44000() { return money(amount(resident("QC") ? "line44000_QC" : "line44000", "T1")); }
std::string FormField::line45000() { return money(amount(resident("QC") ? "line45000_QC" : "line45000", "T1")); }
std::string FormField::line45200() { return money(amount(resident("QC") ? "line45200_QC" : "line45200", "T1")); }
std::string FormField::line45400() { return money(amount(resident("QC") ? "line45400_QC" : "line45400", "T1")); }
std::string FormField::line45600() { return money(amount(resident("QC") ? "line45600_QC" : "line45600", "T1")); }
std::string FormField::line45700() { return money(amount(resident("QC") ? "line45700_QC" : "line45700", "T1")); }
std::string FormField::line47600() { return money(amount(resident("QC") ? "line47600_QC" : "line47600", "T1")); }
// Both conditions must hold: a residence other than QC, and T4 slips whose box17 adds up to zero.
// A resident of ON with 150 in box17 gets "0" even if line30800 has an amount.
std::string FormField::line30800() {
    return !resident("QC") && sumOf("box17", "T4") == 0 ? money(amount("line30800", "T1")) : "0";
}
// Here one condition is enough. A Quebec resident gets the T1 amount whatever box55 holds, while a
// resident of another province gets it only if box55 adds up to zero.
std::string FormField::line31200() {
    return resident("QC") || sumOf("box55", "T4") == 0 ? money(amount("line31200", "T1")) : "0";
}
// Depends on line46500: without a contribution there, or outside Ontario, the answer is "0". Past
// those gates a zero amount is reported as "1", so "0" here means the line does not apply.
std::string FormField::line46600() {
    if (!resident("ON")) return "0";
    if (amount("line46500", "T1") == 0) return "0";
    double v = amount("line46600", "T1");
    // No condense flag goes with this "1", unlike the similar mark in line36100.
    return v == 0 ? "1" : money(v);
}

// ---------------------------------------------------------------- amounts transferred from the spouse

std::string FormField::line36000() {
    return hasSpouse() && amount("line13", "S2") != 0 ? money(amount("line36000", "S2")) : "0";
}
// The S2 figure is scaled by rateS2 from ID before it is given: 1000 at a rate of 0.5 goes out as
// 500. line35300 does the same, whereas 36000, 35500, 35700 and 36100 pass the S2 figure on
// unscaled. A rate of 0 makes the result zero even when the transfer is claimed.
std::string FormField::line35200() {
    return hasSpouse() && amount("line13", "S2") != 0 ? money(amount("line35200", "S2") * amount("rateS2", "ID")) : "0";
}
std::string FormField::line35300() {
    return hasSpouse() && amount("line13", "S2") != 0 ? money(amount("line35300", "S2") * amount("rateS2", "ID")) : "0";
}
// A wider gate than for 35200 and 35300: the provincial Schedule 2 can open this line when line13
// of the federal one is zero. The brackets matter, because hasSpouse must hold in both cases.
std::string FormField::line35500() {
    return hasSpouse() && (amount("line13", "S2") != 0 || getProvS2()) ? money(amount("line35500", "S2")) : "0";
}
std::string FormField::line35700() {
    return hasSpouse() && (amount("line13", "S2") != 0 || getProvS2()) ? money(amount("line35700", "S2")) : "0";
}
// Runs from the gates to the amount and then to the mark: no spouse or no Schedule 2 in use gives
// "0", a non-zero amount goes out as it is, and only a zero amount reaches the tests that choose
// between "1" and "0".
std::string FormField::line36100() {
    if (!hasSpouse()) return "0";
    bool s2 = amount("line13", "S2") != 0;
    if (!s2 && !getProvS2()) return "0";
    double v = amount("line36100", "S2");
    if (v != 0) return money(v);
    const std::string& prov = residence();
    // An empty residence gets this far only through line13, since getProvS2 is false for it.
    // Stopping here keeps it from being marked, as s2 would otherwise do below.
    if (prov.empty()) return "0";
    // With line13 in use, a zero is marked for any known province. If only the provincial schedule
    // opened the line, line58640 decides: for ON it is read from "ON428", so 120 there gives "1"
    // and 0 there gives "0".
    if (prov == "QC" || s2 || amount("line58640", prov + "428") != 0) {
        // Shows the "1" on the condensed return as a mark, as in the S3 pairs.
        condenseFieldP = true;
        return "1";
    }
    return "0";
}

// ---------------------------------------------------------------- line 25200

std::string FormField::line25200() {
    // Starts from the T1 claim and takes off the parts listed on APPENDIX and the two farm losses
    // on LOSS, so that this line keeps only what is left. A claim of 10000 with 1000, 500 and 2000
    // to take off gives 6500.
    double v = amount("line25200", "T1") - amount("line11500_1", "APPENDIX") - amount("line11500_1_1", "APPENDIX") -
               amount("line23200_1", "APPENDIX") - amount("restrictFarm_thisyear", "LOSS") -
               amount("farm_thisyear", "LOSS");
    // If the deductions exceed the claim, the line is 0 and not negative: 1200 less 1500 would be
    // -300 and goes out as 0.
    return money(v < 0 ? 0 : v);
}

} // namespace t1
