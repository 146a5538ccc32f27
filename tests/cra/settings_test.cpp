// The CRA's services as settings: defaults, the user's own value, the
// certification-test host under the build's test switches, the namespace
// table, and no built-in password.
#include "cra/Settings.h"
#include "linemaps/X12.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace t1::cra {
namespace {

TEST(CraSettings, DefaultsUserValuesAndTheTestHost) {
    platform::testing::ScriptedPlatform ui;
    EXPECT_EQ(endpoint(Service::FileReturn), "https://apps.cra-arc.gc.ca/ebci/pfno/ws/services/FileReturnService");
    EXPECT_EQ(endpoint(Service::TaxData), "https://apps.cra-arc.gc.ca/ebci/awsc/tdd/ws/2024/TaxDataDeliveryService");
    EXPECT_EQ(servicePassword(), "");
    EXPECT_EQ(craSoftwareId(), "000");
    platform::defaults().set(kFilingHost.key, "https://127.0.0.1:8443");
    platform::defaults().set(kCraSoftwareIdKey, "417");
    EXPECT_EQ(endpoint(Service::FileForm), "https://127.0.0.1:8443/ebci/efes/frrms/ws/services/FileFormService");
    EXPECT_EQ(craSoftwareId(), "417");
    {
        FlagScope test(session().CCRAEPS, true);
        EXPECT_EQ(endpoint(Service::SignIn), "https://apps.ccra-adrc.gc.ca/gol-ged/awsc/tdd/auth/start");
    }
    const std::pair<const char*, const char*> table[] = {
        {"comm", "http://www.cra-arc.gc.ca/xmlns/comm/2024/1-0-0"}, {"netfile", "http://www.cra-arc.gc.ca/xmlns/netfile/2024/1-0-0"},
        {"sdt", "http://www.cra-arc.gc.ca/xmlns/sdt/2-0-0"},        {"sfd", "http://www.cra-arc.gc.ca/xmlns/sfd/2024/1-0-0"},
        {"t1", "http://www.cra-arc.gc.ca/xmlns/t1/2024/1-0-0"},     {"tp", "http://www.cra-arc.gc.ca/xmlns/tp/2024/1-0-0"},
        {"t1rq", ""}};
    for (const auto& [prefix, uri] : table) EXPECT_EQ(getNS(prefix), uri) << prefix;
}

} // namespace
} // namespace t1::cra
