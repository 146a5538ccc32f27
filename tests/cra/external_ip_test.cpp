// The user's external address a filing states: found in the echo
// service's answer, looked up over HTTPS only when needed, and started over
// with the document.
#include "cra/ExternalIP.h"

#include "document/Session.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::test {
namespace {

TEST(ExternalAddress, IsAValidDottedQuadOrNothing) {
    EXPECT_EQ(firstIPv4("Your IP: 203.0.113.7\n"), "203.0.113.7");
    EXPECT_EQ(firstIPv4("256.1.1.1 then 10.0.0.1"), "10.0.0.1");
    EXPECT_EQ(firstIPv4("1.2.3"), "");
    EXPECT_EQ(firstIPv4("1.2.3.4.5"), "");
    EXPECT_EQ(firstIPv4("<script>1.2.3.04</script>"), "");
    EXPECT_EQ(firstIPv4("no address"), "");
}

TEST(ExternalAddress, IsLookedUpOverHttpsOnlyWhenNeeded) {
    platform::testing::ScriptedPlatform ui;
    std::vector<std::string> got;
    auto use = [&](const std::string& ip) { got.push_back(ip); };

    // The model starts over without one; start-up tells nobody that the
    // program runs.
    ExternalIP = "203.0.113.9";
    resetModel();
    EXPECT_EQ(ExternalIP, "0.0.0.0");
    ui.httpAnswers[kExternalIPServiceDefault] = std::string("198.51.100.23");
    init_define();
    EXPECT_TRUE(ui.httpRequests.empty());
    EXPECT_EQ(ExternalIP, "0.0.0.0");

    // The first filing or download that needs it asks, over HTTPS; later ones reuse it.
    withExternalIP(use);
    withExternalIP(use);
    ASSERT_EQ(ui.httpRequests.size(), 1u);
    EXPECT_EQ(ui.httpRequests[0].rfind("https://", 0), 0u);
    EXPECT_EQ(got, (std::vector<std::string>{"198.51.100.23", "198.51.100.23"}));

    got.clear();
    resetModel();
    ui.httpAnswers[kExternalIPServiceDefault] = std::string("not an address");
    init_define();
    withExternalIP(use);
    EXPECT_EQ(got, std::vector<std::string>{"0.0.0.0"});

    got.clear();
    resetModel();
    ui.set(kExternalIPServiceKey, "http://plain.example/");
    init_define();
    withExternalIP(use);
    EXPECT_EQ(got, std::vector<std::string>{"0.0.0.0"});
    EXPECT_EQ(ui.httpRequests.size(), 2u) << "a plain-HTTP service is not asked";
    resetModel();
}

} // namespace
} // namespace t1::test
