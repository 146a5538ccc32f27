// The File commands: the question about unsaved changes, new, open, save as
// and save for ReFILE, and which forms may not be deleted.
#include "tests/document/DocumentTestSupport.h"

#include "forms/FormsState.h"
#include "model/Accessors.h"
#include "platform/Platform.h"

#include <sys/stat.h>

namespace t1::test {
namespace {

// Panels that remember what they were asked.
class RecordingPanels final : public platform::Panels {
public:
    std::optional<std::string> answer;
    std::string suggested, directory;
    std::vector<std::string> extensions;
    std::optional<std::string> openPanel(const std::string&, const std::string& dir,
                                         const std::vector<std::string>& ext) override {
        directory = dir;
        extensions = ext;
        return answer;
    }
    std::optional<std::string> savePanel(const std::string&, const std::string& dir, const std::string& name,
                                         const std::vector<std::string>& ext) override {
        directory = dir;
        suggested = name;
        extensions = ext;
        return answer;
    }
};

class DocumentCommandsTest : public DocumentTest {
protected:
    void usePanels() {
        platform::Services s = platform::services();
        s.panels = &panels;
        platform::install(s);
    }
    RecordingPanels panels;
};

TEST_F(DocumentCommandsTest, TheUnsavedQuestionIsAskedOnlyForChangesAndCanStopTheCommand) {
    EXPECT_TRUE(thisWorkBook->checkSaved());
    EXPECT_TRUE(ui->alertsShown.empty());

    thisWorkBook->saved = false;
    ui->alertAnswers = {1};   // No
    EXPECT_TRUE(thisWorkBook->checkSaved());
    EXPECT_EQ(ui->lastAlertBody(), "Do you want to save the changes you made to newtaxfile.X24?\n\n(You will need "
                                   "the .X24 file to review the tax return.)");
    EXPECT_EQ(ui->alertsShown.back().buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_TRUE(thisWorkBook->saved);

    thisWorkBook->saved = false;
    ui->alertAnswers = {2};   // Cancel
    EXPECT_FALSE(thisWorkBook->checkSaved());
    ui->alertAnswers = {0};   // Yes, then the save panel is cancelled
    EXPECT_FALSE(thisWorkBook->checkSaved());
    EXPECT_FALSE(thisWorkBook->saved);

    // A named document: the question names the file; Yes saves it there.
    const std::string a = tmp.file("Smith.X24");
    thisWorkBook->changeFileName(a);
    thisWorkBook->taxFileSaved = true;
    ui->alertAnswers = {0};
    EXPECT_TRUE(thisWorkBook->checkSaved());
    EXPECT_EQ(ui->lastAlertBody(), "Do you want to save the changes you made to " + a + "?");
    EXPECT_TRUE(std::filesystem::exists(a));
}

TEST_F(DocumentCommandsTest, SaveForReFileProposesTheDashRNameAndMarksBothReturns) {
    usePanels();
    session().taxpayerNumber = 2;
    thisWorkBook->changeFileName("/somewhere/Smith.X24");
    thisWorkBook->taxFileSaved = true;
    taxpayerAt(0)->ReFileXML = "earlier amendment";
    const std::string r = tmp.file("Smith-R.X24");
    panels.answer = r;

    ASSERT_TRUE(thisWorkBook->saveAsReFile());
    EXPECT_EQ(panels.suggested, "Smith-R.X24");
    // Beside the return's own file, not in the home folder.
    EXPECT_EQ(panels.directory, "/somewhere");
    EXPECT_EQ(panels.extensions, std::vector<std::string>{"X24"});
    EXPECT_FALSE(thisWorkBook->ReFile);
    for (int ret = 0; ret < 2; ++ret) {
        EXPECT_EQ(getFieldValue("ReFile", "ID", 0, ret).str(), "Ready");
        EXPECT_TRUE(taxpayerAt(ret)->ReFileXML.empty());
        EXPECT_TRUE(taxpayerAt(ret)->isFiled());
    }
    EXPECT_EQ(thisWorkBook->windowTitle(), "Vantorelle 2024 - " + r);
    EXPECT_EQ(platform::defaults().get("StartingDirectory").value_or(""), tmp.path().string());
    EXPECT_TRUE(std::filesystem::exists(r));
    EXPECT_TRUE(thisWorkBook->saved);

    // A cancelled panel changes nothing; Save As starts in the home folder.
    panels.answer.reset();
    EXPECT_FALSE(thisWorkBook->saveAsTaxFile());
    EXPECT_EQ(thisWorkBook->fileName, r);
    EXPECT_EQ(panels.directory, homeFolder());
    // A return never saved has no folder of its own.
    thisWorkBook->changeFileName(kNewTaxFileName);
    thisWorkBook->taxFileSaved = false;
    EXPECT_FALSE(thisWorkBook->saveAsReFile());
    EXPECT_EQ(panels.directory, homeFolder());
    thisWorkBook->ReFile = false;
}

// A Save As (or Save for ReFILE) that cannot write the file chosen shows why
// and leaves the document named after the file that was open: the title,
// Save and the Quit question name it, and Save still writes it.
TEST_F(DocumentCommandsTest, AFailedSaveAsKeepsTheFileTheDocumentIsNamedAfter) {
    usePanels();
    session().taxpayerNumber = 2;
    const std::string open = tmp.file("Smith.X24");
    set("ID", "first_name", "Anne");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(open)) << ui->lastAlertBody();
    thisWorkBook->changeFileName(open);
    thisWorkBook->taxFileSaved = true;
    const FileStamp stamp = thisWorkBook->fileStamp;
    // A read-only file (no one may write it: refused to root too), a folder
    // that does not exist, and a path through a file.
    const std::string readOnly = tmp.file("kept.X24");
    spit(readOnly, "someone's return");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    spit(tmp.file("plain"), "");
    struct Case {
        std::string chosen;
        const char* why;
        bool refile;
    };
    const Case cases[] = {
        {readOnly, "you may not write this file", false},
        {tmp.file("missing/new.X24"), "does not exist", false},
        {tmp.file("plain/new.X24"), "is not a folder", false},
        {readOnly, "you may not write this file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen + (c.refile ? " (ReFILE)" : ""));
        set("ID", "first_name", "Paula");
        thisWorkBook->saved = false;   // as the form view marks an entry
        taxpayerAt(0)->ReFileXML = "earlier amendment";
        const std::string ready0 = getFieldValue("ReFile", "ID", 0, 0).str();
        panels.answer = c.chosen;
        ui->alertsShown.clear();
        EXPECT_FALSE(c.refile ? thisWorkBook->saveAsReFile() : thisWorkBook->saveAsTaxFile());
        EXPECT_NE(ui->lastAlertBody().find(c.why), std::string::npos) << ui->lastAlertBody();
        EXPECT_EQ(thisWorkBook->fileName, open);
        EXPECT_EQ(thisWorkBook->windowTitle(), "Vantorelle 2024 - " + open);
        EXPECT_TRUE(thisWorkBook->taxFileSaved);
        EXPECT_EQ(thisWorkBook->fileStamp.path, stamp.path);
        EXPECT_FALSE(thisWorkBook->saved);
        EXPECT_FALSE(thisWorkBook->ReFile);
        // A failed save for ReFILE leaves the returns' change records too.
        EXPECT_EQ(taxpayerAt(0)->ReFileXML, "earlier amendment");
        EXPECT_EQ(getFieldValue("ReFile", "ID", 0, 0).str(), ready0);
        EXPECT_EQ(slurp(readOnly), "someone's return");
        // The Quit question names the open file; Save writes it.
        ui->alertAnswers = {2};   // Cancel
        EXPECT_FALSE(thisWorkBook->checkSaved());
        EXPECT_EQ(ui->lastAlertBody(), "Do you want to save the changes you made to " + open + "?");
        ASSERT_TRUE(thisWorkBook->saveTaxFile()) << ui->lastAlertBody();
        EXPECT_NE(slurp(open).find("Paula"), std::string::npos);
        EXPECT_TRUE(thisWorkBook->saved);
        set("ID", "first_name", "Anne");
    }
}

TEST_F(DocumentCommandsTest, OpenAndCarryForwardPanelsStartInTheLastFolderAndRememberIt) {
    usePanels();
    set("ID", "first_name", "Anne");
    const std::string a = tmp.file("a.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    set("ID", "first_name", "Changed");
    thisWorkBook->saved = true;

    panels.answer = a;
    thisWorkBook->openTaxFile();
    EXPECT_EQ(panels.directory, homeFolder());
    EXPECT_EQ(panels.extensions, std::vector<std::string>{"X24"});
    EXPECT_EQ(field("ID", "first_name")->value, "Anne");
    EXPECT_EQ(thisWorkBook->fileName, a);
    EXPECT_TRUE(thisWorkBook->saved);

    panels.answer.reset();
    thisWorkBook->openCarryForward();
    EXPECT_EQ(panels.directory, tmp.path().string());
    EXPECT_EQ(panels.extensions, std::vector<std::string>{"X23"});
}

TEST_F(DocumentCommandsTest, NewLeavesASingleEmptyReturn) {
    session().taxpayerNumber = 2;
    set("ID", "first_name", "Anne");
    set("ID", "first_name", "Paul", 0, 1);
    addCopy("T4");
    addCopy("T4");
    set("T4", "box14", "500", 1);
    taxpayerAt(0)->NetfileXML = "filed";
    thisWorkBook->changeFileName(tmp.file("old.X24"));
    thisWorkBook->taxFileSaved = true;

    thisWorkBook->newTaxFile();

    EXPECT_EQ(session().taxpayerNumber, 1);
    EXPECT_EQ(field("ID", "first_name")->value, "");
    EXPECT_EQ(field("ID", "first_name", 0, 1)->value, "");
    EXPECT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 1u);
    EXPECT_FALSE(taxpayerAt(0)->formList.getFormUsed(taxpayerAt(0)->formList.indexOf("T4")));
    EXPECT_TRUE(taxpayerAt(0)->NetfileXML.empty());
    EXPECT_EQ(thisWorkBook->fileName, "newtaxfile.X24");
    EXPECT_FALSE(thisWorkBook->taxFileSaved);
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_TRUE(thisWorkBook->pageShown(0, "I2mn1"));
    EXPECT_EQ(thisWorkBook->taxpayerTitles(), (std::array<std::string, 2>{"Taxpayer 1", "Add spouse return"}));
    EXPECT_EQ(platform::screen().form, "ID");
}

TEST_F(DocumentCommandsTest, FormsThatMayNotBeDeleted) {
    currProvince = "ON";
    const std::pair<const char*, bool> cases[] = {
        {"ON428", false}, {"S3 (1)", false}, {"ID", false},     {"S12 (1)", false}, {"ON-WSA", true},
        {"ON-WSA (2)", true}, {"S3 (2)", true}, {"T4 (1)", true}, {"ABIL", true},
    };
    for (const auto& [label, ok] : cases) EXPECT_EQ(thisWorkBook->deletable(label), ok) << label;
}

TEST_F(DocumentCommandsTest, PopUpTitlesNameThePeople) {
    set("ID", "first_name", "Anne");
    EXPECT_EQ(thisWorkBook->taxpayerTitles()[0], "Anne");   // no space trails a first name alone
    set("ID", "last_name", "Roy");
    EXPECT_EQ(thisWorkBook->taxpayerTitles(), (std::array<std::string, 2>{"Anne Roy", "Add spouse return"}));
    session().taxpayerNumber = 2;
    EXPECT_EQ(thisWorkBook->taxpayerTitles(), (std::array<std::string, 2>{"Anne Roy", "Taxpayer 2"}));
}

} // namespace
} // namespace t1::test
