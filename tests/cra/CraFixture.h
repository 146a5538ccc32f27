// Returns built through t1calc's driver in the test's own process (entries
// as a user types them), kept for the filing code to read; a copy of the
// help folder that a test may break; and the filing document's rows.
#pragma once

#include "cra/Builder.h"
#include "cra/FindingsList.h"
#include "document/Resources.h"
#include "document/Session.h"
#include "document/XmlSafe.h"
#include "linemaps/LineReader.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace t1::test {

// The identification a NETFILE return needs, for a single person living in
// the province given.
inline std::vector<std::string> identified(const std::string& prov, std::vector<std::string> args) {
    std::vector<std::string> id = {"--set", "ID.SIN=046454286",      "--set", "ID.first_name=Jeanne",
                                   "--set", "ID.last_name=Tremblay", "--set", "ID.DOB_month=4",
                                   "--set", "ID.DOB_day=15",         "--set", "ID.street=12 Main Street",
                                   "--set", "ID.city=Ottawa",        "--set", "ID.province_CAN=" + prov,
                                   "--set", "ID.postal_code_CAN=K1A0B1"};
    id.insert(id.end(), args.begin(), args.end());
    return id;
}

// The SIN digest of the person of identified(): SHA-256 of "046454286" in
// upper-case hexadecimal (Python's hashlib).
inline constexpr const char* kSinDigest = "1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2";

// A tax data reply (a Get reply with its data) for that person.
inline std::string taxData(const std::string& slips, const std::string& amounts,
                           const std::string& digest = kSinDigest, const std::string& prolog = "",
                           const std::string& remark = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prolog +
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Header/><soap:Body>"
           "<GetTDDNetfileResponse><ReturnCode>20</ReturnCode><TaxData><Identification><TaxYear>2024</TaxYear>"
           "<Language>en</Language><SINDigest>" + digest + "</SINDigest></Identification><Data><Summary>"
           "<TaxYear>2024</TaxYear><Issued>2025-02-20</Issued><Count>1</Count><T5008 remark=\"" + remark +
           "\"/></Summary><Slips>" + slips + "</Slips><Amounts>" + amounts +
           "</Amounts></Data></TaxData></GetTDDNetfileResponse></soap:Body></soap:Envelope>";
}

class CraModel : public ::testing::Test {
protected:
    void SetUp() override {
        resetModel();
        myAppDirectory = T1_BUILD_DIR;
        setHelpDirectory({});
        ui = std::make_unique<platform::testing::ScriptedPlatform>();
        scratch = std::filesystem::temp_directory_path() /
                  ("cra-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        setHelpDirectory({});
        resetModel();
        ui.reset();
        std::filesystem::remove_all(scratch);
    }
    // Runs t1calc's driver; the model stays built for the test to read.
    int drive(std::vector<std::string> args) {
        out.clear();
        err.clear();
        return driver::run(args, out, err);
    }
    // A copy of the application's help folder, made the help folder.
    std::string ownHelpFolder() {
        const std::filesystem::path dir = scratch / "HelpFiles";
        std::filesystem::copy(std::string(T1_BUILD_DIR) + "/config/HelpFiles", dir,
                              std::filesystem::copy_options::recursive);
        setHelpDirectory(dir.string() + "/");
        return dir.string() + "/";
    }
    // What a filing document refused for required entries left empty says:
    // each entry (`named`, "FORM[#COPY].FIELD: description" lines).
    static std::string emptyEntries(const std::string& named) {
        return "The filing document was not written. These required entries are empty:\n" + named;
    }
    // t1calc's bare document so refused: status 2, the message, no file.
    void expectEmptyEntries(int status, const std::string& path, const std::string& named) {
        EXPECT_EQ(status, 2);
        EXPECT_EQ(err, emptyEntries(named) + "\n");
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    FieldData* field(const std::string& form, const std::string& name, int copy = 0, int ret = 0) {
        const Taxpayer* tp = taxpayerAt(ret);
        return tp ? linemaps::fieldAt(*tp, name, form, copy) : nullptr;
    }
    std::unique_ptr<platform::testing::ScriptedPlatform> ui;
    std::filesystem::path scratch;
    std::string out, err;
};

// Every element of the document named `local` (any prefix), in order.
inline std::vector<xmlNode*> elements(xmlNode* n, const std::string& local) {
    std::vector<xmlNode*> found;
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (local == reinterpret_cast<const char*>(n->name)) found.push_back(n);
        auto below = elements(n->children, local);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

inline std::string childText(xmlNode* n, const std::string& local) {
    auto e = elements(n ? n->children : nullptr, local);
    return e.empty() ? std::string("<none>") : nodeText(e.front());
}

// The statements' groups of the NETFILE document built in review mode by
// `b` (which keeps the document).
inline std::vector<xmlNode*> statementGroups(cra::Builder& b, int code = cra::kT1Create) {
    if (b.build(code, {}) != 0) return {};
    return elements(xmlDocGetRootElement(b.output()), "SelectedFinancialData");
}

// The ReturnLine rows directly under `parent` (code, value), in order.
inline std::vector<std::pair<std::string, std::string>> returnLines(xmlNode* parent) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
        if (isElement(n, "ReturnLine")) rows.emplace_back(childText(n, "FieldCode"), childText(n, "FieldValue"));
    return rows;
}

} // namespace t1::test
