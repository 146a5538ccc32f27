// The filing getters of each form are its own class's table, found through
// the form's registration rather than a list kept beside the forms.
#include "forms/Registry.h"
#include "forms/business/T2042.h"
#include "forms/business/T2121.h"
#include "forms/business/T2125.h"
#include "forms/business/T776.h"
#include "forms/employment/T777.h"
#include "forms/employment/TL2.h"
#include "forms/farm/T1273.h"
#include "forms/farm/T1274.h"
#include "forms/foreign/T1134.h"
#include "forms/foreign/T11341.h"
#include "forms/foreign/T11341s1.h"
#include "forms/foreign/T11341s2.h"
#include "forms/foreign/T11341s3.h"
#include "forms/foreign/T11341s4.h"
#include "forms/foreign/T11341s5.h"
#include "forms/foreign/T1134KEY.h"
#include "forms/foreign/T1134s1.h"
#include "forms/foreign/T1134s2.h"
#include "forms/foreign/T1135.h"
#include "forms/foreign/T1135A.h"
#include "forms/gains/T2091.h"
#include "forms/slips/Getters.h"
#include "forms/slips/T5013.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace t1::test {
namespace {

TEST(FormGetters, EachFormAnswersItsOwnClassTable) {
    const std::pair<const char*, const GetterTable*> owners[] = {
        {"T5013", &FormT5013::getters()},
        {"T2125", &FormT2125::getters()},
        {"T2042", &FormT2042::getters()},
        {"T2121", &FormT2121::getters()},
        {"T776", &FormT776::getters()},
        {"T1163", &FormT1163::getters()},
        {"T1164", &FormT1164::getters()},
        {"T1273", &FormT1273::getters()},
        {"T1274", &FormT1274::getters()},
        {"T777", &FormT777::getters()},
        {"TL2", &FormTL2::getters()},
        {"T2091(IND)", &FormPrincipalResidence::getters()},
        {"T1255", &FormPrincipalResidence::getters()},
        {"T1135", &FormT1135::getters()},
        {"T1135A", &FormT1135A::getters()},
        {"T1134", &FormT1134::getters()},
        {"T1134KEY", &FormT1134KEY::getters()},
        {"T1134s1", &FormT1134s1::getters()},
        {"T1134s2", &FormT1134s2::getters()},
        {"T1134s3", &FormT1134s3::getters()},
        {"T11341", &FormT11341::getters()},
        {"T11341s1", &FormT11341s1::getters()},
        {"T11341s2", &FormT11341s2::getters()},
        {"T11341s3", &FormT11341s3::getters()},
        {"T11341s4", &FormT11341s4::getters()},
        {"T11341s5", &FormT11341s5::getters()},
    };
    for (const auto& [name, table] : owners) EXPECT_EQ(formGetters(name), table) << name;
    // The harmonized statement derives from the T1163 but files its own getters.
    EXPECT_NE(formGetters("T1273"), formGetters("T1163"));

    // No other form answers getters (a class inheriting a table by mistake,
    // a stub, a name that is no form).
    int answering = 0;
    for (const FormRegistration& r : formRegistry())
        if (formGetters(r.name)) ++answering;
    EXPECT_EQ(answering, static_cast<int>(std::size(owners)));
    EXPECT_EQ(formGetters("T1"), nullptr);
    EXPECT_EQ(formGetters("NOSUCHFORM"), nullptr);
    EXPECT_EQ(formGetters(""), nullptr);
}

} // namespace
} // namespace t1::test
