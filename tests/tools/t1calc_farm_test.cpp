// t1calc on a farm: the AgriStability and AgriInvest statement's income and
// expenses reach T1 line 14100.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

namespace {

using t1::test::t1calc;

TEST(T1calcFarm, PrintsLine14100OfAnAgriStabilityStatement) {
    // Ontario: grain sales 80,000; fertilizer 20,000 and interest 5,000:
    // net farming income 55,000.
    EXPECT_EQ(t1calc("--set 'T1163.province_of_main_farmstead=ON' --set 'T1163.commodity_sale_amount1=80000' "
                     "--set 'T1163.line9662=20000' --set 'T1163.line9796=5000' --get 'T1163.line9946' "
                     "--get 'T1.line14100'"),
              "T1163.line9946=55000.000000\nT1.line14100=55000.000000\n");
    // A restricted farm loss: sales 5,000 and expenses 15,000, a loss of
    // 10,000 of which 2,500 + 7,500 / 2 = 6,250 is deductible.
    EXPECT_EQ(t1calc("--set 'T1163.province_of_main_farmstead=SK' --set 'T1163.farm_loss_type=P' "
                     "--set 'T1163.commodity_sale_amount1=5000' --set 'T1163.line9662=15000' --get 'T1.line14100'"),
              "T1.line14100=-6250.000000\n");
}

TEST(T1calcFarm, PrintsLine14100OfAHarmonizedStatement) {
    // Manitoba: cattle sales 60,000 and program payments 4,000 (line 9614);
    // feed bought 15,000 (commodity purchases) and veterinary fees 3,000:
    // net farming income 60,000 + 4,000 - 15,000 - 3,000 = 46,000.
    EXPECT_EQ(t1calc("--set 'T1273.province_of_main_farmstead=MB' --set 'T1273.commodity_sale_amount1=60000' "
                     "--set 'T1273.line9614=4000' --set 'T1273.commodity_purchase_amount2=15000' "
                     "--set 'T1273.line9713=3000' --get 'T1273.line9946' --get 'T1.line14100'"),
              "T1273.line9946=46000.000000\nT1.line14100=46000.000000\n");
}

} // namespace
