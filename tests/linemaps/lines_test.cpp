// Whole returns worked by hand from the CRA's 2024 line definitions, and
// the lines `t1calc --lines` prints for them: the rows a NETFILE document
// carries, one CODE=VALUE a line ("$" rows in whole dollars, "$/C" rows in
// cents), the spouse's marked "@2".
//
// 2024 figures used: federal brackets 15% to 55,867 and 20.5% to 111,733;
// basic personal amount 15,705; age amount 8,790 (less 15% of net income
// over 44,325); pension income amount up to 2,000; Canada employment amount
// up to 1,433; CPP 5.95% (4.95% base, 1% first enhanced) over the 3,500
// exemption; EI 1.66%. Ontario 5.05% to 51,446 and 9.15% to 102,894, basic
// personal amount 12,399, health premium 450 + 25% over 48,000 to at most
// 600 between 48,000 and 72,000. British Columbia 5.06% to 47,937, basic
// personal amount 12,580, age amount 5,799, pension amount up to 1,000, tax
// reduction 562 less 3.56% of net income over 24,338.
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace t1::driver {
namespace {

// The lines t1calc prints for the entries, by code ("12100", "12100@2").
std::map<std::string, std::string> lines(std::vector<std::string> args) {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    args.push_back("--lines");
    std::string out, err;
    EXPECT_EQ(run(args, out, err), 0) << err;
    std::map<std::string, std::string> rows;
    std::istringstream in(out);
    std::string line, previous;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string code = line.substr(0, eq);
        // In filing order: codes ascend within each return's map.
        bool spouse = code.find('@') != std::string::npos;
        if (!previous.empty() && (previous.find('@') != std::string::npos) == spouse) {
            EXPECT_LT(previous.substr(0, 5), code.substr(0, 5)) << out;
        }
        previous = code;
        EXPECT_EQ(rows.count(code), 0u) << code;
        rows[code] = line.substr(eq + 1);
    }
    resetModel();
    return rows;
}

void expectRows(const std::map<std::string, std::string>& rows,
                const std::vector<std::pair<std::string, std::string>>& expected,
                const std::vector<std::string>& absent) {
    for (const auto& [code, value] : expected) {
        auto it = rows.find(code);
        if (it == rows.end()) { ADD_FAILURE() << code << " missing"; }
        else EXPECT_EQ(it->second, value) << code;
    }
    for (const std::string& code : absent) EXPECT_EQ(rows.count(code), 0u) << code << " should be left out";
}

// A single Ontario resident with 60,000 of interest (T5 box 13).
// Federal: 55,867 x 15% = 8,380.05, plus (60,000 - 55,867) x 20.5% = 847.27,
// less 15,705 x 15% = 2,355.75: 6,871.57. Ontario: 51,446 x 5.05% =
// 2,598.02, plus 8,554 x 9.15% = 782.69, less 12,399 x 5.05% = 626.15:
// 2,754.56, no surtax; health premium 600 (450 + 25% x 12,000, capped):
// line 42800 = 3,354.56. Line 43500 = 6,871.57 + 3,354.56 = 10,226.13,
// all owing (line 48500).
TEST(FiledLines, OntarioInterest) {
    auto rows = lines({"--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1980", "--set", "T5.box13=60000"});
    expectRows(rows,
               {{"12100", "60000"},
                {"15000", "60000"},
                {"23600", "60000"},
                {"26000", "60000"},
                {"30000", "15705"},
                {"33500", "15705"},
                {"35000", "2356"},       // 2,355.75 in whole dollars
                {"42800", "335456"},     // "$/C": in cents
                {"43500", "1022613"},
                {"48500", "1022613"}},
               {"10100", "17599", "17600", "30800", "31200", "48400", "12100@2"});
}

// A single Ontario employee: 50,000 of employment income, contributions
// deducted at source. CPP (50,000 - 3,500) x 4.95% = 2,301.75 (line 30800)
// and x 1% = 465.00 (line 22215); EI 50,000 x 1.66% = 830.00.
// Net and taxable income 50,000 - 465 = 49,535. Federal: 49,535 x 15% =
// 7,430.25 less (15,705 + 2,301.75 + 830 + 1,433) x 15% = 3,040.46:
// 4,389.79. Ontario: 49,535 x 5.05% = 2,501.52 less (12,399 + 2,301.75 +
// 830) x 5.05% = 784.30: 1,717.22; low-income credit 875 less 5% x
// (49,535 - 32,500) = 23.25, leaving 1,693.97; health premium 600:
// line 42800 = 2,293.97. Line 43500 = 6,683.76; 7,000 deducted leaves a
// refund of 316.24.
TEST(FiledLines, OntarioEmployee) {
    auto rows = lines({"--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1985", "--set", "T4.box14=50000",
                       "--set", "T4.box16=2766.75", "--set", "T4.box18=830", "--set", "T4.box22=7000"});
    expectRows(rows,
               {{"10100", "50000"},
                {"15000", "50000"},
                {"22215", "46500"},
                {"23600", "49535"},
                {"26000", "49535"},
                {"30800", "230175"},
                {"31200", "83000"},
                {"31260", "1433"},
                {"42800", "229397"},
                {"43500", "668376"},
                {"43700", "700000"},
                {"48400", "31624"}},
               {"12100", "48500", "31000"});
}

// A retired British Columbia couple, both past 65: the taxpayer's pension
// of 40,000 is split, 15,000 to the spouse, who has a pension of 10,000.
// Each then has 25,000 of net income: age amount 8,790 (under 44,325),
// pension amount 2,000. Federal tax 25,000 x 15% = 3,750 is below the
// credits (15,705 + 8,790 + 2,000) x 15% = 3,974.25; British Columbia tax
// 25,000 x 5.06% = 1,265 less (12,580 + 5,799 + 1,000) x 5.06% = 980.58
// leaves 284.42, which the tax reduction 562 - 3.56% x (25,000 - 24,338) =
// 538.43 takes to nil. Neither return owes tax.
TEST(FiledLines, BritishColumbiaCoupleSplittingAPension) {
    auto rows = lines({"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=BC", "--set",
                       "ID.DOB_year=1955", "--set", "ID.spouse_DOB_year=1956", "--set", "ID@2.DOB_year=1956",
                       "--set", "T4A.box016=40000", "--set", "T4A@2.box016=10000", "--set", "T1032.line22=15000"});
    expectRows(rows,
               {{"11500", "40000"},
                {"21000", "15000"},
                {"23600", "25000"},
                {"30100", "8790"},
                {"31400", "2000"},
                {"11500@2", "10000"},
                {"11600@2", "15000"},
                {"23600@2", "25000"},
                {"30100@2", "8790"},
                {"31400@2", "2000"}},
               {"11600", "21000@2", "42800", "43500", "42800@2", "43500@2"});
}

// A Nova Scotia resident with 20,000 of interest, who gets the province's
// low-income tax reduction. Federal: 20,000 x 15% = 3,000 less 2,355.75:
// 644.25. Nova Scotia: 20,000 x 8.79% = 1,758.00 less the basic personal
// amount with its supplement for an income up to 25,000, (8,481 + 3,000) x
// 8.79% = 1,009.18: 748.82; the reduction 300 - 5% x (20,000 - 15,000) =
// 50 leaves 698.82 (line 42800). Line 43500 = 644.25 + 698.82 = 1,343.07.
TEST(FiledLines, NovaScotiaLowIncomeReduction) {
    auto rows = lines({"--set", "ID.dec31_province=NS", "--set", "ID.DOB_year=1984", "--set", "T5.box13=20000"});
    expectRows(rows, {{"12100", "20000"}, {"23600", "20000"}, {"42800", "69882"}, {"43500", "134307"}},
               {"10100", "46500", "46600"});
}

// A self-employed Alberta resident: a business with 60,000 of sales and
// 10,000 of expenses, net 50,000 (line 13500). CPP on self-employment:
// (50,000 - 3,500) x 11.9% = 5,533.50 payable (line 42100). Line 22200
// deducts the employer's half, 46,500 x 5.95% = 2,766.75, and the
// enhanced part of the employee's half, 46,500 x 1% = 465.00: 3,231.75;
// the employee's base share 46,500 x 4.95% = 2,301.75 is a credit (line
// 31000). Net income 50,000 - 3,231.75 = 46,768.25. Federal: 46,768.25 x 15% =
// 7,015.24 less (15,705 + 2,301.75) x 15% = 2,701.01: 4,314.23. Alberta
// (10%, basic personal amount 21,885): 4,676.83 less (21,885 + 2,301.75) x
// 10% = 2,418.68: 2,258.15. Line 43500 = 4,314.23 + 2,258.15 + 5,533.50 =
// 12,105.88.
TEST(FiledLines, AlbertaSelfEmployed) {
    auto rows = lines({"--set", "ID.dec31_province=AB", "--set", "ID.DOB_year=1979", "--set", "T2125.part1=X",
                       "--set", "T2125.line_A=60000", "--set", "T2125.line8810=10000"});
    expectRows(rows,
               {{"13500", "50000"},
                {"22200", "323175"},
                {"23600", "46768"},
                {"26000", "46768"},
                {"31000", "230175"},
                {"42100", "553350"},
                {"42800", "225815"},
                {"43500", "1210588"},
                {"48500", "1210588"}},
               {"10100", "22215", "30800", "46500"});
}

// An Ontario resident with business (partnership) income of 40,000 earned
// 30,000 in Ontario and 10,000 at a British Columbia establishment, and
// 10,000 of interest allocated to Ontario: Ontario 80%, British Columbia
// 20% of a taxable income of 50,000.
//   Ontario: 50,000 x 5.05% = 2,525.00 less 12,399 x 5.05% = 626.15:
//   1,898.85, x 80% = 1,519.08, with the health premium 600: 2,119.08.
//   British Columbia: 47,937 x 5.06% = 2,425.61 + 2,063 x 7.70% = 158.85,
//   less 12,580 x 5.06% = 636.55: 1,947.91, x 20% = 389.58.
//   Line 42800 = 2,119.08 + 389.58 = 2,508.66. Federal: 50,000 x 15% less
//   15,705 x 15% = 5,144.25; 43500 = 5,144.25 + 2,508.66 = 7,652.91.
TEST(FiledLines, SeveralJurisdictions) {
    auto rows = lines({"--set", "ID.dec31_province=ON", "--set", "ID.self_employ_province=MJ", "--set",
                       "APPENDIX.line12200_1=40000", "--set", "T5.box13=10000", "--set", "T2203.column2_ON=30000",
                       "--set", "T2203.column2_BC=10000", "--set", "T2203.column3_ON=10000"});
    expectRows(rows,
               {{"12100", "10000"},
                {"12200", "40000"},
                {"15000", "50000"},
                {"23600", "50000"},
                {"42800", "250866"},
                {"43500", "765291"}},
               {"10100", "13500"});
}

} // namespace
} // namespace t1::driver
