// Every name the pages and page tables call resolves to an operation that
// exists, and the registry holds exactly the operations the interview
// defines: a resolver that answered any name would fail here.
#include "tests/interview/InterviewFixture.h"

#include "model/FormBase.h"
#include "model/Session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace t1::test {
namespace {

// The interview's operations by kind, as the interview defines them.
const std::vector<std::string> kConditions = {
    "I2mn2", "I2mn41", "I2mn5", "I2mn6", "I3mn01", "I3mn02", "I3mn021", "I3mn024", "I3mn025", "I3mn026",
    "I3mn028", "I3mn029", "I3mn031", "I3mn032", "I3mn0321", "I3mn0322", "I3mn034", "I3mn035", "I3mn036",
    "I3mn041", "I3mn042", "I3mn0421", "I3mn0422", "I3mn0423", "I3mn0424", "I3mn0425", "I3mn0426", "I3mn0427",
    "I3mn0428", "I3mn043", "I3mn0432", "I3mn0433", "I3mn0434", "I3mn0436", "I3mn0437", "I3mn044", "I3mn0441",
    "I3mn0442", "I3mn0443", "I3mn0444", "I3mn0445", "I3mn0446", "I3mn0447", "I3mn0448", "I3mn0449", "I3mn0450",
    "I3mn0451", "I3mn0452", "I3mn0453", "I3mn0454", "I3mn0455", "I3mn0461", "I3mn0462", "I3mn0463", "I3mn0464",
    "I3mn0465", "I3mn051", "I3mn054", "I3mn055", "I3mn056", "I3mn060", "I3mn061", "I3mn1", "I3mn10", "I3mn101",
    "I3mn11", "I3mn110", "I3mn111", "I3mn113", "I3mn114", "I3mn115", "I3mn117", "I3mn119", "I3mn12", "I3mn120",
    "I3mn121", "I3mn122", "I3mn123", "I3mn124", "I3mn125", "I3mn126", "I3mn127", "I3mn128", "I3mn129", "I3mn13",
    "I3mn130", "I3mn131", "I3mn14", "I3mn21", "I3mn221", "I3mn222", "I3mn25", "I3mn26", "I3mn27", "I3mn3",
    "I3mn30", "I3mn301", "I3mn302", "I3mn304", "I3mn311", "I3mn3111", "I3mn3112", "I3mn3113", "I3mn3114",
    "I3mn312", "I3mn313", "I3mn314", "I3mn315", "I3mn316", "I3mn317", "I3mn318", "I3mn32", "I3mn321", "I3mn322",
    "I3mn33", "I3mn34", "I3mn35", "I3mn36", "I3mn37", "I3mn38", "I3mn39", "I3mn4", "I3mn40", "I3mn41", "I3mn42",
    "I3mn43", "I3mn45", "I3mn46", "I3mn5", "I3mn6", "I3mn7", "I3mn9", "I4mn02", "I4mn03", "I4mn04", "I4mn05",
    "I4mn06", "I4mn07", "I4mn08", "I4mn09", "I4mn10", "I4mn11", "I4mn14", "I4mn15", "I4mn16", "I4mn17",
    "I4mn18", "I4mn21", "I4mn211", "I4mn22", "I4mn25", "I4mn26", "I4mn28", "I4mn29", "I4mn31", "I4mn32",
    "I4mn33", "I4mn35", "I4mn36", "I4mn37", "I4mn38", "I4mn39", "I4mn4", "I4mn40", "I4mn41", "I4mn41AB",
    "I4mn41MB", "I4mn41NB", "I4mn41NL", "I4mn41NS", "I4mn41NT", "I4mn41NU", "I4mn41PE", "I4mn41QC", "I4mn41YT",
    "I4mn42", "I4mn42AB", "I4mn42BC", "I4mn42MB", "I4mn42NB", "I4mn42NL", "I4mn42NS", "I4mn42NT", "I4mn42NU",
    "I4mn42PE", "I4mn42QC", "I4mn42SK", "I4mn42YT", "I4mn43AB", "I4mn43BC", "I4mn43MB", "I4mn43NB", "I4mn43NS",
    "I4mn43NU", "I4mn43ON", "I4mn43PE", "I4mn43SK", "I4mn43YT", "I4mn44BC", "I4mn44MB", "I4mn44NB", "I4mn44NL",
    "I4mn44NS", "I4mn44NU", "I4mn44PE", "I4mn44YT", "I4mn45BC", "I4mn45MB", "I4mn45NB", "I4mn45NU", "I4mn45PE",
    "I4mn45SK", "I4mn45YT", "I4mn46BC", "I4mn46MB", "I4mn46NL", "I4mn46NS", "I4mn46ON", "I4mn46YT", "I4mn47BC",
    "I4mn47MB", "I4mn47NL", "I4mn47NS", "I4mn47SK", "I4mn47YT", "I4mn48BC", "I4mn48MB", "I4mn48NL", "I4mn48NS",
    "I4mn48ON", "I4mn49BC", "I4mn49MB", "I4mn49NL", "I4mn49SK", "I4mn5", "I4mn50MB", "I4mn50NS", "I4mn50NT",
    "I4mn50NU", "I4mn50ON", "I4mn50YT", "I4mn51BC", "I4mn51NS", "I4mn51ON", "I4mn51SK", "I4mn52MB", "I4mn52NL",
    "I4mn52NS", "I4mn52ON", "I4mn52SK", "I4mn53BC", "I4mn53MB", "I4mn53NS", "I4mn53SK", "I4mn54BC", "I4mn54MB",
    "I4mn54NS", "I4mn54SK", "I4mn55BC", "I4mn55MB", "I4mn55ON", "I4mn56MB", "I4mn56ON", "I4mn58BC", "I4mn58MB",
    "I4mn59BC", "I4mn59MB", "I4mn6", "I4mn60BC", "I4mn60MB", "I4mn62MB", "I4mn64MB", "I4mn65MB", "I4mn7",
    "I4mn8", "I5mn11", "I5mn12", "I5mn13", "I5mn14", "I5mn2", "I5mn3", "I5mn4", "I5mn5", "I5mn6", "I5mn7",
    "I6mn5", "I6mn7", "IfCCA", "IfMotor",
};
const std::vector<std::string> kPredicates = {
    "BCCapital", "BCClean1", "BCClean2", "BCMining", "BCPartner", "BCRenter", "BCSales", "BCSenior", "BCShip",
    "BCTraining1", "BCTraining2", "CAIS1", "CAIS2", "Dec31", "HBPIncome", "LLPIncome", "MBBook", "MBCaregiver",
    "MBCommunity", "MBCoop", "MBEducation", "MBEmployee", "MBFertility", "MBGreenEnergy", "MBOdour",
    "MBPersonal", "MBPrinting", "MBRenter", "MBSchool", "MBSeniorRebate", "NLActivity", "NLResearch", "NSSport",
    "NTCost", "NTCostSelf", "NUCost", "NUPolitical", "NUS2", "ONChildCare", "ONCoop", "ONPolitical",
    "ONSeniorCare", "ONShare", "ONTransit", "RPPIncome", "RRSP1", "RRSP2", "RRSPOver", "SKActive", "SKS2",
    "YTCarbon", "YTCarbon1", "YTChildFitness", "YTRD", "capitalGain1", "capitalGain2", "claim30500",
    "claim31300", "claim32400", "climate", "dependantCredit", "donor", "election", "employment1", "employment2",
    "investment1", "investment2", "line31205", "line31210", "line31215", "line47900", "noDependantCredit",
    "pensionAmount", "provS11", "provS2", "selfEmployment1", "selfEmployment2",
};
const std::vector<std::string> kAmounts = {
    "BCCapitalAmount", "BCClean1Amount", "BCClean2Amount", "BCCreditAmount", "BCMiningAmount",
    "BCPartnerAmount", "BCRenterAmount", "BCSalesAmount", "BCSeniorAmount", "BCShipAmount", "BCTraining1Amount",
    "BCTraining2Amount", "HBPAmount", "LLPAmount", "MBBookAmount", "MBCaregiverAmount", "MBCommunityAmount",
    "MBCoopAmount", "MBCredit", "MBEducationAmount", "MBEmployeeAmount", "MBFertilityAmount",
    "MBGreenEnergyAmount", "MBOdourAmount", "MBPersonalAmount", "MBPrintingAmount", "MBRenterAmount",
    "MBSchoolAmount", "MBSeniorRebateAmount", "NLActivityAmount", "NLCredit", "NLResearchAmount", "NSCredit",
    "NSSportAmount", "NTCostAmount", "NTCostSelfAmount", "NTCredit", "NUCostAmount", "NUCredit",
    "NUPoliticalAmount", "ONChildCareAmount", "ONCoopAmount", "ONCredit", "ONPoliticalAmount",
    "ONSeniorCareAmount", "ONShareAmount", "ONTransitAmount", "RPPAmount", "SKActiveAmount", "SKCreditAmount",
    "YTCarbon1Amount", "YTCarbonAmount", "YTChildFitnessAmount", "YTCredit", "YTRDAmount", "amountG", "amountL",
    "overContribution",
};

using interview::CallKind;

TEST_F(InterviewTest, RegistryHoldsExactlyTheInterviewsOperations) {
    EXPECT_EQ(interview::names(CallKind::Condition), kConditions);
    EXPECT_EQ(interview::names(CallKind::Predicate), kPredicates);
    EXPECT_EQ(interview::names(CallKind::Amount), kAmounts);
    EXPECT_EQ(interview::buttonActions().size(), 15u);
}

TEST_F(InterviewTest, EveryConditionalPageOfBothTreesHasItsCondition) {
    std::set<std::string> missing;
    int conditional = 0;
    auto check = [&](interview::PageNode* n, int) {
        if (!n->condition_show || n->pageName.empty()) return;
        ++conditional;
        if (!interview::has(CallKind::Condition, n->pageName)) missing.insert(n->pageName);
    };
    tree().walk(check);
    for (const char* code : interview::kProvinceCodes) {
        interview::PageNode* root = tree().setRoot(code);
        ASSERT_NE(root, nullptr) << code;
        for (interview::PageNode* c : root->children) {
            check(c, 1);
            for (interview::PageNode* d : c->children) check(d, 2);
        }
    }
    EXPECT_TRUE(missing.empty()) << *missing.begin();
    // Federal 163, closing 10, provincial sets 102 (less the ones shown always).
    EXPECT_GT(conditional, 250);
}

TEST_F(InterviewTest, UnknownNamesAreLoggedAndAnswerNo) {
    EXPECT_FALSE(interview::condition("I9mn999", nullptr));
    EXPECT_FALSE(interview::predicate("noSuchPredicate:", nullptr));
    EXPECT_EQ(interview::amount("noSuchAmount", nullptr), "");
    interview::runAction("rm -rf");
    EXPECT_TRUE(ui->logged("I9mn999"));
    EXPECT_TRUE(ui->logged("noSuchPredicate"));
    EXPECT_TRUE(ui->logged("rm -rf"));
    EXPECT_TRUE(ui->alertsShown.empty());
}

TEST_F(InterviewTest, ButtonActionsRunOnlyThroughTheHandler) {
    std::vector<std::string> ran;
    interview::actionHandler() = [&](const std::string& a) { ran.push_back(a); };
    interview::runAction("review");
    interview::runAction("deleteEverything");
    interview::actionHandler() = nullptr;
    EXPECT_EQ(ran, std::vector<std::string>{"review"});
    // Without a desktop the command answers that it is not there yet.
    interview::runAction("netfile");
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_NE(ui->alertsShown[0].body.find("not available yet"), std::string::npos);
}

// Every name a page or template of the interview folder uses exists: its
// page, flags, operations, fields, forms and button actions.
TEST_F(InterviewTest, PagesAndTemplatesUseOnlyKnownNames) {
    namespace fs = std::filesystem;
    // The pages and templates as the build writes them.
    const fs::path folder = fs::path(T1_BUILD_DIR) / "config" / "Interview";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().extension() == ".htm") files.push_back(e.path());
    ASSERT_GE(files.size(), 10u);
    auto flagKnown = [](std::string id) {
        if (id.size() >= 2 && id[id.size() - 2] == '_') id.resize(id.size() - 2);
        return taxpayerAt(0)->interviewFlags(id) != nullptr;
    };
    auto formKnown = [](const std::string& f) { return taxpayerAt(0)->form(f) != nullptr; };
    std::vector<std::string> faults;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        const std::string page = file.stem().string();
        if (page == "errorNext") continue;
        // A page of the tree, or of one of the provincial sets kept aside.
        interview::PageNode* node = tree().findPage2(page);
        for (const char* code : interview::kProvinceCodes) {
            interview::PageNode* root = tree().setRoot(code);
            if (node || !root) continue;
            if (root->pageName == page) node = root;
            for (interview::PageNode* c : root->children) {
                if (c->pageName == page) node = c;
                for (interview::PageNode* d : c->children)
                    if (d->pageName == page) node = d;
            }
        }
        if (!node) faults.push_back(page + ": no such page");
        const std::string form = node ? node->formName : std::string();
        auto each = [&](const char* pattern, auto&& check) {
            const std::regex re(pattern);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
                if (!check((*it)[2].str(), (*it)[1].str())) faults.push_back(page + ": " + (*it)[0].str());
        };
        each(R"re(<input type="(checkbox)"[^>]*id="([^"]+)")re", [&](const std::string& id, const std::string&) {
            return flagKnown(id);
        });
        each(R"re(<input type="(radio)"[^>]*id="([^"]+?)(Yes|No)")re", [&](const std::string& id, const std::string&) {
            return flagKnown(id);
        });
        each(R"re(id="(showfunction|functionvalue)_([^"]+)")re", [&](const std::string& name, const std::string& kind) {
            return kind == "showfunction" ? interview::has(CallKind::Predicate, name)
                                          : interview::has(CallKind::Amount, name);
        });
        each(R"re(id="(showfield|fieldvalue)_([^"]+)")re", [&](const std::string& field, const std::string&) {
            FormBase* d = form.empty() ? nullptr : taxpayerAt(0)->form(form);
            return d && d->copy(0) && d->copy(0)->field(field);
        });
        each(R"re(<button (id)="([^"]+)")re", [&](const std::string& id, const std::string&) {
            return interview::isButtonAction(id);
        });
        each(R"re(id="(form|frm)_([^"]+)")re", [&](const std::string& f, const std::string&) { return formKnown(f); });
    }
    EXPECT_TRUE(faults.empty()) << faults.front();
}

} // namespace
} // namespace t1::test
