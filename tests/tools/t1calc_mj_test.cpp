// t1calc on a return of several jurisdictions: the T2203 allocation and the
// two provinces' credit blocks agree with a hand reckoning of the 2024 T2203
// and the Ontario and British Columbia 428 forms.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using t1::test::t1calc;

TEST(T1calcMJ, AnOntarioResidentWithABritishColumbiaEstablishment) {
    // Business (partnership) income 40,000, of which 30,000 earned in
    // Ontario and 10,000 in BC; interest 10,000, allocated to Ontario.
    // Line 1 (net income) 50,000 >= line 2 (business income) 40,000, so
    // each column 4 is column 2 + column 3: ON 40,000, BC 10,000 (20 %).
    // Ontario block: 12,399 x 5.05% = 626.1495 -> 626.15.
    // BC block: 12,580 x 5.06% = 636.548 -> 636.55.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=ON' --set 'ID.self_employ_province=MJ'"
                     " --set 'APPENDIX.line12200_1=40000' --set 'T5.box13=10000' --set 'T2203.column2_ON=30000'"
                     " --set 'T2203.column2_BC=10000' --set 'T2203.column3_ON=10000' --get 'T2203.line52150'"
                     " --get 'T2203.line52190' --get 'T2203.column5_BC' --get 'T2203.line57920'"
                     " --get 'T2203.line57950'"),
              "T2203.line52150=40000.000000\nT2203.line52190=10000.000000\nT2203.column5_BC=20.000000\n"
              "T2203.line57920=626.150000\nT2203.line57950=636.550000\n");
    // The same business with 10,000 earned outside Canada instead: federal
    // tax 50,000 x 15% - 15,705 x 15% = 5,144.25; 20 % of it is 1,028.85;
    // the surtax 48% of that, 493.848 -> 493.85, on the T1.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=ON' --set 'ID.self_employ_province=MJ'"
                     " --set 'APPENDIX.line12200_1=40000' --set 'T5.box13=10000' --set 'T2203.column2_ON=30000'"
                     " --set 'T2203.column2_NR=10000' --set 'T2203.column3_ON=10000' --get 'T2203.line8'"
                     " --get 'T1.federal_surtax_outside'"),
              "T2203.line8=1028.850000\nT1.federal_surtax_outside=493.850000\n");
}

} // namespace
