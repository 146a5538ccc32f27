/*
 * Turns a line code into the text the condensed return shows for it. A kRows entry either names a
 * form field to read, such as "(line30800,T1)", or names a method after a "$"; lineMethods ties
 * those names to the members below. Most members are thin calls into planLine, which asks the
 * "Sfield" map, or provinceMark, which tests the residence. Besides the returned text, some
 * members raise a shared condense flag, so the caller must clear the flags before a line is read
 * and look at them before the next one.
 */
#include "linemaps/Condense.h"

#include "linemaps/CondenseFlags.h"
#include "linemaps/LineReader.h"
#include "model/Numbers.h"

namespace t1 {

// These are program-wide, not one set per return or per map. The methods below and those of
// FormField only ever set them to true, so a flag left over from one line would be taken as
// belonging to the next.
bool condenseField = false, condenseFieldP = false, condenseNoField = false;

using linemaps::amount;
using linemaps::money;
using linemaps::residence;
using linemaps::textOf;
using linemaps::zeroFilled;

namespace {

// The first four rows read a T1 field directly; the rest go through a method. 30800, 31000 and
// 31200 carry none of the province or slip conditions that FormField puts on the same codes, so
// the T1 amount is looked up here even where the other map answers "0".
constexpr LineRowSpec kRows[] = {
    {"30800", "$/C", "(line30800,T1)"},
    {"31000", "$/C", "(line31000,T1)"},
    {"31200", "$/C", "(line31200,T1)"},
    {"23600", "$", "(line23600,T1)"},
    {"50371_S8", "$", "$line50371_S8"},
    {"50371_RC381", "$", "$line50371_RC381"},
    {"50372_S8", "M", "$line50372_S8"},
    {"50372_RC381", "M", "$line50372_RC381"},
    {"50373_S8", "$", "$line50373_S8"},
    {"50373_RC381", "$", "$line50373_RC381"},
    {"50374_S8", "M", "$line50374_S8"},
    {"50374_RC381", "M", "$line50374_RC381"},
    {"50399_S8", "$", "$line50399_S8"},
    {"50399_RC381", "$", "$line50399_RC381"},
    {"50330_S8", "$/C", "$line50330_S8"},
    {"50330_RC381", "$/C", "$line50330_RC381"},
    {"50331_S8", "$/C", "$line50331_S8"},
    {"50331_RC381", "$/C", "$line50331_RC381"},
    {"50340_S8", "$/C", "$line50340_S8"},
    {"50340_RC381", "$/C", "$line50340_RC381"},
    {"50341_S8", "$/C", "$line50341_S8"},
    {"50341_RC381", "$/C", "$line50341_RC381"},
    {"54780", "N", "$line54780"},
    {"50329_S8", "$", "$line50329_S8"},
    {"50329_RC381", "$", "$line50329_RC381"},
    {"50339_S8", "$", "$line50339_S8"},
    {"50339_RC381", "$", "$line50339_RC381"},
    {"56000", "N", "$line56000"},
    {"56010", "N", "$line56010"},
    {"56020", "N", "$line56020"},
    {"56030", "N", "$line56030"},
    {"56050", "N", "$line56050"},
    {"56060", "N", "$line56060"},
    {"56070", "N", "$line56070"},
    {"56080", "N", "$line56080"},
    {"56090", "N", "$line56090"},
    {"56100", "N", "$line56100"},
    {"56110", "N", "$line56110"},
    {"56140", "N", "$line56140"},
    {"63260", "A", "$line63260"},
    {"66550", "N", "$line66550"},
    {"67900", "N", "$line67900"},
    {"68130", "N", "$line68130"},
};

} // namespace

// The span only views kRows, which lives as long as the program, so a caller may keep it and has
// nothing to free.
std::span<const LineRowSpec> FormCondense::rows() { return kRows; }

// The names here match the "$" texts in kRows, suffix included. A row added with a new "$" name
// needs its method listed here too.
const LineMethodTable<FormCondense>& FormCondense::lineMethods() {
    // Built on the first call and then shared by all instances, which is why a reference can be
    // returned.
    static const LineMethodTable<FormCondense> table = {
        LINE_METHOD(line50371_S8),
        LINE_METHOD(line50371_RC381),
        LINE_METHOD(line50372_S8),
        LINE_METHOD(line50372_RC381),
        LINE_METHOD(line50373_S8),
        LINE_METHOD(line50373_RC381),
        LINE_METHOD(line50374_S8),
        LINE_METHOD(line50374_RC381),
        LINE_METHOD(line50399_S8),
        LINE_METHOD(line50399_RC381),
        LINE_METHOD(line50330_S8),
        LINE_METHOD(line50330_RC381),
        LINE_METHOD(line50331_S8),
        LINE_METHOD(line50331_RC381),
        LINE_METHOD(line50340_S8),
        LINE_METHOD(line50340_RC381),
        LINE_METHOD(line50341_S8),
        LINE_METHOD(line50341_RC381),
        LINE_METHOD(line54780),
        LINE_METHOD(line50329_S8),
        LINE_METHOD(line50329_RC381),
        LINE_METHOD(line50339_S8),
        LINE_METHOD(line50339_RC381),
        LINE_METHOD(line56000),
        LINE_METHOD(line56010),
        LINE_METHOD(line56020),
        LINE_METHOD(line56030),
        LINE_METHOD(line56050),
        LINE_METHOD(line56060),
        LINE_METHOD(line56070),
        LINE_METHOD(line56080),
        LINE_METHOD(line56090),
        LINE_METHOD(line56100),
        LINE_METHOD(line56110),
        LINE_METHOD(line56140),
        LINE_METHOD(line63260),
        LINE_METHOD(line66550),
        LINE_METHOD(line67900),
        LINE_METHOD(line68130)
    };
    return table;
}

// The two methods of a pair pass the same name and opposite flags, so at most one of them shows
// the contribution. If RC381 on S8 is 1, line50330_RC381 gives the Sfield line50330 and
// line50330_S8 gives "0"; if it is 0, they swap.
std::string FormCondense::planLine(const char* sfieldMethod, bool onRC381) {
    // Only an exact 1 selects RC381. Another number, zero included, selects Schedule 8.
    if ((amount("RC381", "S8") == 1) != onRC381) return "0";
    // A lookup that yields no value is shown as "0", the same as the half of the pair that does
    // not apply.
    return linemaps::callMapMethod("Sfield", sfieldMethod).value_or("0");
}

std::string FormCondense::provinceMark(const char* prov) {
    // An "MJ" self-employment province turns off the mark for all twelve codes that use this
    // method, even the one that matches the residence.
    if (residence() != prov || textOf("self_employ_province", "ID") == "MJ") return "0";
    // Set only together with the "1"; the "0" answer above leaves the flag as it found it.
    condenseField = true;
    return "1";
}

// Sfield is asked for the plain line name: the _S8 and _RC381 endings exist only on this side.
std::string FormCondense::line50329_S8() { return planLine("line50329", false); }
std::string FormCondense::line50329_RC381() { return planLine("line50329", true); }
std::string FormCondense::line50330_S8() { return planLine("line50330", false); }
std::string FormCondense::line50330_RC381() { return planLine("line50330", true); }
std::string FormCondense::line50331_S8() { return planLine("line50331", false); }
std::string FormCondense::line50331_RC381() { return planLine("line50331", true); }
std::string FormCondense::line50339_S8() { return planLine("line50339", false); }
std::string FormCondense::line50339_RC381() { return planLine("line50339", true); }
std::string FormCondense::line50340_S8() { return planLine("line50340", false); }
std::string FormCondense::line50340_RC381() { return planLine("line50340", true); }
std::string FormCondense::line50341_S8() { return planLine("line50341", false); }
std::string FormCondense::line50341_RC381() { return planLine("line50341", true); }
std::string FormCondense::line50371_S8() { return planLine("line50371", false); }
std::string FormCondense::line50371_RC381() { return planLine("line50371", true); }
std::string FormCondense::line50372_S8() { return planLine("line50372", false); }
std::string FormCondense::line50372_RC381() { return planLine("line50372", true); }
std::string FormCondense::line50373_S8() { return planLine("line50373", false); }
std::string FormCondense::line50373_RC381() { return planLine("line50373", true); }
std::string FormCondense::line50374_S8() { return planLine("line50374", false); }
std::string FormCondense::line50374_RC381() { return planLine("line50374", true); }
std::string FormCondense::line50399_S8() { return planLine("line50399", false); }
std::string FormCondense::line50399_RC381() { return planLine("line50399", true); }
// One code for each of twelve provinces and territories, so a return gets at most one mark. QC has
// no code here, and a Quebec resident gets "0" on all of them.
std::string FormCondense::line56000() { return provinceMark("NL"); }
std::string FormCondense::line56010() { return provinceMark("PE"); }
std::string FormCondense::line56020() { return provinceMark("NS"); }
std::string FormCondense::line56030() { return provinceMark("NB"); }
std::string FormCondense::line56050() { return provinceMark("ON"); }
std::string FormCondense::line56060() { return provinceMark("MB"); }
std::string FormCondense::line56070() { return provinceMark("SK"); }
std::string FormCondense::line56080() { return provinceMark("AB"); }
std::string FormCondense::line56090() { return provinceMark("BC"); }
std::string FormCondense::line56100() { return provinceMark("NT"); }
std::string FormCondense::line56110() { return provinceMark("YT"); }
std::string FormCondense::line56140() { return provinceMark("NU"); }

// Outside Ontario, or with a zero amount, the answer is an empty string and not the "0" that most
// methods here give.
std::string FormCondense::line63260() {
    double v = amount("line63260", "ON479");
    return residence() == "ON" && v != 0 ? zeroFilled(v, 3) : std::string();
}

// Year, month and day are joined in that order with no separator, at widths 4, 2 and 2. There is
// no test for a blank date: the pieces are joined even when the amounts are 0.
std::string FormCondense::line66550() {
    return zeroFilled(amount("line66550_year", "T1A"), 4) + zeroFilled(amount("line66550_month", "T1A"), 2) +
           zeroFilled(amount("line66550_day", "T1A"), 2);
}

// Answers whether minimum tax shows up anywhere, looking first on T691 and then in the Sfield map.
// Once one source has said yes, the remaining lookups are skipped by the short-circuit tests.
std::string FormCondense::line67900() {
    bool minimumTax = amount("line67820", "T691") != 0;
    double l67830 = amount("line67830", "T691");
    // A line67830 of exactly 1 on T691 does not count by itself, while 2 or 500 does.
    minimumTax = minimumTax || (l67830 != 0 && l67830 != 1);
    for (const char* line :
         {"line67840", "line67860", "line67880", "line67870", "line67910", "line67914", "line67918", "line67930"})
        minimumTax = minimumTax || amount(line, "T691") != 0;
    // Here line67830 gets no exception: an Sfield answer of "1" for it is enough. The answers are
    // text, so they are parsed before being compared with zero.
    for (const char* line : {"line67820", "line67830", "line67840", "line67860"})
        minimumTax = minimumTax || numberOf(linemaps::callMapMethod("Sfield", line).value_or("0")) != 0;
    if (!minimumTax) return "0";
    // Tells the condensed return that the "1" is a mark and not an amount of one dollar.
    condenseFieldP = true;
    return "1";
}

// The first non-zero T936 line settles the answer. A negative amount counts as well, since the
// test is only for being different from zero.
std::string FormCondense::line68130() {
    for (const char* line : {"line68080", "line68100", "line68110", "line68140", "line68150"})
        if (amount(line, "T936") != 0) {
            condenseFieldP = true;
            return "1";
        }
    return "0";
}

// line9 of S13 acts as the gate: while it is zero, an amount in line54780 is not shown.
std::string FormCondense::line54780() {
    return amount("line9", "S13") != 0 ? money(amount("line54780", "S13")) : "0";
}

} // namespace t1
