// Saved downloads and their import: the file is the person's own, its page
// comes from the help folder's stylesheet with no file or network access,
// and the import fills only the slips and carry-forward forms, as one
// batch, or refuses the page as a whole.
#include "CraFixture.h"

#include "cra/DownloadFile.h"
#include "cra/Import.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Taxpayer.h"
#include "tests/support/CrowdedShapes.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>

namespace t1::test {
namespace {

const std::string kSlips =
    "<Group type=\"T4\"><Slip issuer=\"Acme Ltd\"><Box field=\"box14\">52000.00</Box><Box field=\"box22\">9000.00"
    "</Box></Slip><Slip issuer=\"Beta Inc\"><Box field=\"box14\">18000.00</Box><Box field=\"box22\">1500.00</Box>"
    "</Slip></Group><Group type=\"T5\"><Slip issuer=\"Bank\"><Box field=\"box13\">250.00</Box></Slip></Group>";
const std::string kAmounts =
    "<Group label=\"RRSP deduction limit\"><Amount target=\"S7.RRSPLimit\" label=\"Limit\">12000.00</Amount>"
    "</Group>";

class DownloadImport : public CraModel {
protected:
    void SetUp() override {
        CraModel::SetUp();
        ASSERT_EQ(drive(identified("ON", {})), 0) << err;
        help = ownHelpFolder();
    }
    // Saves the reply as a "TD4" file, opens it for the return's SIN and
    // makes its page.
    std::string page(const std::string& reply) {
        const std::string path = (scratch / "data.TD4").string();
        EXPECT_EQ(cra::writeDownloadFile(path, reply), "");
        cra::OpenedDownload d = cra::readDownloadFile(path, getFieldValue("SIN", "ID").str(), cra::DownloadKind::TaxData);
        EXPECT_EQ(d.message, "");
        if (!d.doc) return {};
        std::string error;
        std::string html = cra::renderDownload(d.doc.get(), help + "cratdd/tdd.xsl", error);
        EXPECT_EQ(error, "");
        return html;
    }
    size_t copies(const std::string& form) {
        const int i = currentReturn()->formList.indexOf(form);
        if (i < 0 || !currentReturn()->formList.getFormUsed(i)) return 0;
        return currentReturn()->form(form)->formDatas.size();
    }
    std::string help;
};

TEST_F(DownloadImport, TickedSlipsAndLimitFillNewCopies) {
    const std::string html = page(taxData(kSlips, kAmounts));
    ASSERT_FALSE(html.empty());
    thisWorkBook->saved = true;
    // Groups in page order: T4 slips, T5 slips, the RRSP limit.
    cra::ImportOutcome out = cra::importDownloadPage(html, {{true, true, true}, {}});
    EXPECT_TRUE(out.ticked);
    EXPECT_FALSE(out.refused);
    EXPECT_EQ(out.slips, 3);
    ASSERT_EQ(copies("T4"), 2u);
    EXPECT_DOUBLE_EQ(getFieldValue("box14", "T4", 0).num(), 52000);
    EXPECT_DOUBLE_EQ(getFieldValue("box22", "T4", 0).num(), 9000);
    EXPECT_DOUBLE_EQ(getFieldValue("box14", "T4", 1).num(), 18000);
    EXPECT_NE(getFieldValue("CRATDDHTML", "T4", 0).str(), getFieldValue("CRATDDHTML", "T4", 1).str());
    ASSERT_EQ(copies("T5"), 1u);
    EXPECT_DOUBLE_EQ(getFieldValue("box13", "T5", 0).num(), 250);
    EXPECT_DOUBLE_EQ(getFieldValue("RRSPLimit", "S7").num(), 12000);
    // Employment income, line 10100: 52,000 + 18,000 = 70,000 (T4 box 14).
    EXPECT_DOUBLE_EQ(getFieldValue("line10100", "T1").num(), 70000);
    EXPECT_EQ(getFieldValue("AFRFlag", "ID").str(), "Done");
    EXPECT_EQ(getFieldValue("AFRDate", "ID").str(), todayText());
    EXPECT_FALSE(thisWorkBook->saved);

    // The same file again: each T4 and the T5 asks; "No" to the first T4,
    // "Yes" to the others.
    std::vector<std::pair<std::string, int>> asked;
    int n = 0;
    out = cra::importDownloadPage(html, {{true, true, false}, {}}, [&](const std::string& form, int number) {
        asked.emplace_back(form, number);
        return n++ != 0;
    });
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"T4", 1}, {"T4", 2}, {"T5", 1}}));
    EXPECT_EQ(out.slips, 2);
    EXPECT_EQ(copies("T4"), 3u);
    EXPECT_DOUBLE_EQ(getFieldValue("box14", "T4", 2).num(), 18000);
    EXPECT_EQ(copies("T5"), 2u);
}

TEST_F(DownloadImport, FiledReturnRecordsTheChanges) {
    setFieldValue("2025-03-01", "returnNetfiled", "ID");
    const int before = ui->refile;
    cra::ImportOutcome out = cra::importDownloadPage(page(taxData(kSlips, kAmounts)), {{false, false, true}, {}});
    ASSERT_TRUE(out.ticked);
    EXPECT_EQ(getFieldValue("returnAmended", "ID").str(), todayText());
    EXPECT_GT(ui->refile, before);   // the limit, the stamps: recorded like typed entries
}

TEST_F(DownloadImport, NothingTickedStoresNothing) {
    const std::string html = page(taxData(kSlips, kAmounts));
    thisWorkBook->saved = true;
    const std::string limit = getFieldValue("RRSPLimit", "S7").str();
    cra::ImportOutcome out = cra::importDownloadPage(html, {{false, false, false}, {}});
    EXPECT_FALSE(out.ticked);
    EXPECT_EQ(copies("T4"), 0u);
    EXPECT_EQ(getFieldValue("RRSPLimit", "S7").str(), limit);
    EXPECT_EQ(getFieldValue("AFRFlag", "ID").str(), "");
    EXPECT_TRUE(thisWorkBook->saved);
    // Only the T5 group: only its slip comes in.
    out = cra::importDownloadPage(html, {{false, true, false}, {}});
    EXPECT_EQ(copies("T4"), 0u);
    EXPECT_EQ(copies("T5"), 1u);
}

// A hostile file or page leaves the return as it was.
TEST_F(DownloadImport, HostileFilesAreRefusedOrBounded) {
    const std::string path = (scratch / "bad.TD4").string();
    auto open = [&](const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        return cra::readDownloadFile(path, "046454286", cra::DownloadKind::TaxData);
    };
    // An external entity is never read.
    cra::OpenedDownload d = open(taxData("&x;", "", kSinDigest,
                                         "<!DOCTYPE soap:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"));
    EXPECT_FALSE(d.doc);
    EXPECT_NE(d.message.find("entity"), std::string::npos);
    // Another person's file.
    d = open(taxData(kSlips, "", std::string(64, 'A')));
    EXPECT_FALSE(d.doc);
    EXPECT_EQ(d.message, "Different SIN found in file. You cannot improt the file.\n");
    // Not shaped like a reply.
    d = open("<a/>");
    EXPECT_FALSE(d.doc);
    // Withheld T5008 slips are told, and the file still opens.
    d = open(taxData("", "", kSinDigest, "", "suppressed"));
    EXPECT_TRUE(d.doc);
    EXPECT_TRUE(d.suppressed);

    // Targets outside the download's forms: the whole page is refused.
    for (std::string target : {"ID.SIN", "T1.line10100", "S7.NoSuchField", "CARRY.AFRMsg"}) {
        const std::string html = page(taxData(kSlips, "<Group label=\"x\"><Amount target=\"" + target +
                                                          "\">1</Amount></Group>"));
        cra::ImportOutcome out = cra::importDownloadPage(html, {{true, true, true}, {}});
        EXPECT_TRUE(out.refused) << target;
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_NE(out.messages[0].find(target), std::string::npos);
        EXPECT_EQ(copies("T4"), 0u) << target;
    }
    // An unknown slip kind.
    cra::ImportOutcome out = cra::importDownloadPage(
        page(taxData("<Group type=\"XYZ\"><Slip issuer=\"a\"><Box field=\"box1\">1</Box></Slip></Group>", "")),
        {{true}, {}});
    EXPECT_TRUE(out.refused);

    // 10,000 slips: refused before any copy is made. (A page of 100,000
    // holds more elements than any page may, and is refused for that.)
    std::string many = "<Group type=\"T5\">";
    for (int i = 0; i < 10000; ++i) many += "<Slip issuer=\"b" + std::to_string(i) + "\"><Box field=\"box13\">1</Box></Slip>";
    many += "</Group>";
    out = cra::importDownloadPage(page(taxData(many, "")), {{true}, {}});
    EXPECT_TRUE(out.refused);
    ASSERT_FALSE(out.messages.empty());
    EXPECT_NE(out.messages[0].find("more than 1000 slips"), std::string::npos);
    EXPECT_EQ(copies("T5"), 0u);
    EXPECT_EQ(getFieldValue("AFRFlag", "ID").str(), "");
}

// What a page holds past what the program reads or keeps refuses it whole:
// an element of more attributes than any page has (the parser's time grows
// with their square), a slip described in more characters than the copy
// keeps of it (a return file holds no longer text).
TEST_F(DownloadImport, APagePastTheBoundsOfWhatIsReadOrKeptIsRefused) {
    const std::string html = page(taxData(kSlips, kAmounts));
    ASSERT_FALSE(html.empty());
    const size_t body = html.find("<body");
    ASSERT_NE(body, std::string::npos);
    auto withElement = [&](const std::string& element) {
        std::string h = html;
        return h.insert(h.find('>', body) + 1, element);
    };
    std::string crowded = "<p";
    for (int k = 0; k < 1000000; ++k) crowded += " a" + std::to_string(k) + "=1";
    const auto start = std::chrono::steady_clock::now();
    cra::ImportOutcome out = cra::importDownloadPage(withElement(crowded + ">x</p>"), {{true, true, true}, {}});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(out.refused);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "The downloaded page cannot be read: an element of it carries more than 64 attributes, "
                               "more than any page of a download holds. Nothing was imported.");
    EXPECT_EQ(copies("T4"), 0u);

    // A script's text is no markup, whatever it holds.
    std::string script = "<script>if (a";
    for (int k = 0; k < 100; ++k) script += " <b x" + std::to_string(k);
    out = cra::importDownloadPage(withElement(script + "</script>"), {{true, false, false}, {}});
    EXPECT_FALSE(out.refused) << (out.messages.empty() ? "" : out.messages[0]);
    EXPECT_EQ(copies("T4"), 2u);

    const std::string issuer(4001, 'I');
    out = cra::importDownloadPage(
        page(taxData("<Group type=\"T5\"><Slip issuer=\"" + issuer + "\"><Box field=\"box13\">1</Box></Slip></Group>",
                     "")),
        {{true}, {}});
    EXPECT_TRUE(out.refused);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "The downloaded page describes its T5 slip 1 in more than 4,000 characters, more than "
                               "the return keeps of a slip's description. Nothing was imported.");
    EXPECT_EQ(copies("T5"), 0u);

    // Slip entries described each inside the one before, around 10 MB of
    // text: each description was written out whole and kept (4 s, 770 MB).
    const std::string nested = "<html><body><h2>Slips</h2>" +
                               repeated("<ol><li>T4Slip</li><li><b></b><br><span></span><div>", 80) +
                               std::string(10000000, 'x') + repeated("</div></li></ol>", 80) + "</body></html>";
    const auto read = ReadingClock::now();
    out = cra::importDownloadPage(nested, {{true}, {}});
    EXPECT_LT(ReadingClock::now() - read, std::chrono::seconds(3));
    EXPECT_TRUE(out.refused);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "The downloaded page describes its T4 slip 1 in more than 4,000 characters, more than "
                               "the return keeps of a slip's description. Nothing was imported.");
}

// A slip group of the reply: one slip per list of boxes, each box
// "field=value".
std::string group(const std::string& type, const std::vector<std::vector<std::string>>& slips) {
    std::string g = "<Group type=\"" + type + "\">";
    int n = 0;
    for (const auto& boxes : slips) {
        g += "<Slip issuer=\"Payer " + std::to_string(++n) + "\">";
        for (const std::string& b : boxes) {
            const size_t eq = b.find('=');
            g += "<Box field=\"" + b.substr(0, eq) + "\">" + b.substr(eq + 1) + "</Box>";
        }
        g += "</Slip>";
    }
    return g + "</Group>";
}

// Every imported value gets the check of a typed entry, the bound on
// amounts included; one refused value refuses the page and changes nothing.
TEST_F(DownloadImport, AValueATypedEntryWouldNotTakeRefusesThePageWhole) {
    setFieldValue("5000", "RRSPLimit", "S7");
    const std::string good = "box14=52000.00";
    struct Case {
        std::string html;
        std::string says;   // in the one message
    };
    const std::string slipRefused = "for T4.box14 (the page's T4 slip 2) is refused: ";
    const std::string plain = "<html><body><h2>Summary</h2><ul><li><input type=\"checkbox\"/>x</li>";
    const Case cases[] = {
        {page(taxData(group("T4", {{good}, {"box14=1e308"}}), "")), "\"1e308\" " + slipRefused +
                                                                          "Amount must be a number."},
        {page(taxData(group("T4", {{good}, {"box14=99999999999999999999999.99"}}), "")),
         "\"99999999999999999999999.99\" " + slipRefused + "Amount must be a number."},
        {page(taxData(group("T4", {{good}, {"box14=100000000000000000000"}}), "")),
         "\"100000000000000000000\" " + slipRefused + "Amount in this field can't be more than 999,999,999.99."},
        // A long value is shown cut short.
        {page(taxData(group("T4", {{good}, {"box14=" + std::string(100000, '9')}}), "")),
         "\"" + std::string(40, '9') + "...\" " + slipRefused + "Amount must be a number."},
        {page(taxData(group("T4", {{good, "box16=-250.00"}}), "")),
         "\"-250.00\" for T4.box16 (the page's T4 slip 1) is refused: Amount in this field can't be negative."},
        // A line the program fills: Schedule 7's line 1 comes from CARRY.
        {page(taxData(group("T4", {{good}}), "<Group label=\"x\"><Amount target=\"S7.line1\">700</Amount></Group>")),
         "puts a value into S7.line1, which the program fills in itself."},
        // Each add is within the bound; the sum they make is not.
        {plain + "<li title=\"S7.RRSPLimit+600000000|S7.RRSPLimit+600000000\">a</li></ul></body></html>",
         "\"1200005000.000000\" for S7.RRSPLimit is refused: Amount in this field can't be more than 999,999,999.99."},
    };
    thisWorkBook->saved = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ASSERT_FALSE(c.html.empty());
        cra::ImportOutcome out = cra::importDownloadPage(c.html, {{true, true, true}, {}});
        EXPECT_TRUE(out.refused);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_NE(out.messages[0].find(c.says), std::string::npos) << out.messages[0];
        EXPECT_NE(out.messages[0].find("Nothing was imported."), std::string::npos);
        EXPECT_EQ(copies("T4"), 0u);
        EXPECT_DOUBLE_EQ(getFieldValue("RRSPLimit", "S7").num(), 5000);
        EXPECT_EQ(getFieldValue("AFRFlag", "ID").str(), "");
        EXPECT_TRUE(thisWorkBook->saved);
    }
    // At the bound the value is taken.
    cra::ImportOutcome out = cra::importDownloadPage(
        plain + "<li title=\"S7.RRSPLimit+999994999.99\">a</li></ul></body></html>", {{true}, {}});
    EXPECT_FALSE(out.refused);
    EXPECT_DOUBLE_EQ(getFieldValue("RRSPLimit", "S7").num(), 999999999.99);
}

// Any information slip of the return comes in as a new copy with its key;
// the T5004 claim is no slip.
TEST_F(DownloadImport, EveryInformationSlipImportsAsANewCopyWithItsKey) {
    struct Slip {
        const char* type;   // as the reply names it
        const char* form;
        const char* field;
        double amount;
    };
    const Slip slips[] = {
        {"T4A-RCA", "T4A-RCA", "box16", 1200}, {"T4", "T4", "box14", 1000},     {"T1204", "T1204", "box82", 500},
        {"T101", "T101", "box120", 300},       {"T5003", "T5003", "box4", 40},  {"RL-1", "RL-1", "boxA", 2000},
        {"TL11ABCD", "TL11ABCD", "tuition1", 800}, {"T4PS", "T4PS", "box35", 250},
    };
    std::string groups;
    std::vector<bool> ticks;
    for (const Slip& s : slips) {
        groups += group(s.type, {{std::string(s.field) + "=" + std::to_string(s.amount)}});
        ticks.push_back(true);
    }
    cra::ImportOutcome out = cra::importDownloadPage(page(taxData(groups, "")), {ticks, {}});
    ASSERT_FALSE(out.refused) << (out.messages.empty() ? "" : out.messages[0]);
    EXPECT_EQ(out.slips, static_cast<int>(std::size(slips)));
    for (const Slip& s : slips) {
        SCOPED_TRACE(s.form);
        ASSERT_EQ(copies(s.form), 1u);
        EXPECT_DOUBLE_EQ(getFieldValue(s.field, s.form, 0).num(), s.amount);
        EXPECT_NE(getFieldValue("CRATDDHTML", s.form, 0).str(), "");
    }
    // Employment income, line 10100: T4 box 14; other employment income,
    // line 10400: T4PS box 35.
    EXPECT_DOUBLE_EQ(getFieldValue("line10100", "T1").num(), 1000);
    EXPECT_DOUBLE_EQ(getFieldValue("line10400", "T1").num(), 250);

    out = cra::importDownloadPage(page(taxData(group("T5004", {{"loss1=10"}}) + group("T4", {{"box14=5"}}), "")),
                                  {{true, true}, {}});
    EXPECT_TRUE(out.refused);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_NE(out.messages[0].find("\"T5004\""), std::string::npos);
    EXPECT_EQ(copies("T4"), 1u);
}

// The same T4PS twice asks, as every importable slip does.
TEST_F(DownloadImport, AProfitSharingSlipImportedTwiceAsks) {
    const std::string html = page(taxData(group("T4PS", {{"box35=250.00"}}), ""));
    ASSERT_FALSE(cra::importDownloadPage(html, {{true}, {}}).refused);
    std::vector<std::pair<std::string, int>> asked;
    cra::ImportOutcome out = cra::importDownloadPage(html, {{true}, {}}, [&](const std::string& form, int number) {
        asked.emplace_back(form, number);
        return false;
    });
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"T4PS", 1}}));
    EXPECT_EQ(out.slips, 0);
    EXPECT_EQ(copies("T4PS"), 1u);
    // Line 10400 holds the one slip's box 35.
    EXPECT_DOUBLE_EQ(getFieldValue("line10400", "T1").num(), 250);
}

// The notice shows the return's own identity lines, not the file's.
TEST_F(DownloadImport, NoticeIsShownAsAPage) {
    std::string lines;
    for (int i = 1; i <= 16; ++i) lines += "<L" + std::to_string(i) + ">old</L" + std::to_string(i) + ">";
    const std::string notice =
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<GetNOAResponse><ReturnCode>20</ReturnCode><NOA><Id><Y/><L/><SINDigest>" + std::string(kSinDigest) +
        "</SINDigest></Id><Data><Group><Kind/><T1Notice>" + lines +
        "<Line label=\"Total income\">70000.00</Line></T1Notice></Group></Data></NOA></GetNOAResponse></soap:Body>"
        "</soap:Envelope>";
    const std::string path = (scratch / "n.NA4").string();
    ASSERT_EQ(cra::writeDownloadFile(path, notice), "");
    cra::OpenedDownload d = cra::readDownloadFile(path, "046454286", cra::DownloadKind::Notice);
    ASSERT_TRUE(d.doc) << d.message;
    setFieldValue("45", "PO_box", "ID");
    setFieldValue("2", "RR", "ID");
    cra::fillNoticeIdentity(d.doc.get());
    std::string error;
    const std::string html = cra::renderDownload(d.doc.get(), help + "enoa/xnoa-html-transform.xsl", error);
    EXPECT_NE(html.find("Jeanne Tremblay"), std::string::npos) << html;
    EXPECT_NE(html.find("XXX XXX 286"), std::string::npos);
    // The mailing line: the street, then the post office box and rural route.
    EXPECT_NE(html.find("12 Main Street PO Box 45 RR 2"), std::string::npos) << html;
    EXPECT_NE(html.find("Total income"), std::string::npos);
    EXPECT_EQ(cra::readDownloadFile(path, "046454294", cra::DownloadKind::Notice).message,
              "Different SIN found in file. You cannot show NOA for the return.\n");
}

TEST_F(DownloadImport, FilesAreWrittenForTheOwnerOnly) {
    const std::string path = (scratch / "mine.TD4").string();
    ASSERT_EQ(cra::writeDownloadFile(path, taxData("", "")), "");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DownloadImport, StylesheetReadsNoFiles) {
    const std::string sheet = (scratch / "peek.xsl").string();
    std::ofstream(sheet) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                            "<xsl:template match=\"/\"><p><xsl:value-of select=\"document('/etc/passwd')\"/></p>"
                            "</xsl:template></xsl:stylesheet>";
    XmlParse p = parseOutsideXml("<a/>", "a");
    std::string error;
    const std::string html = cra::renderDownload(p.doc.get(), sheet, error);
    EXPECT_EQ(html.find("root"), std::string::npos);
}

TEST_F(DownloadImport, NotesFollowTheirRules) {
    auto html = [](const std::string& slips, const std::string& amounts) {
        return "<html><body><h2>Slips</h2>" + slips + "<h2>Summary</h2>" + amounts + "</body></html>";
    };
    auto slip = [](const std::string& kind, const std::string& title) {
        return "<ul><li><input type=\"checkbox\"/>x</li><li><ol><li>" + kind +
               "Slip</li><li><b>a</b><br/><span>b</span><div title=\"" + title + "\">" + title +
               "</div></li></ol></li></ul>";
    };
    const std::string amounts =
        "<ul><li><input type=\"checkbox\"/>x</li><li title=\"CARRY.gsthstReturn=1|CARRY.gsthstReturn=1\">g</li></ul>";
    cra::ImportOutcome out = cra::importDownloadPage(
        html(slip("T4", "add_box1_num=078|add_box1_amount=100") + slip("T4A", "add_box1_num=28"), amounts),
        {{true, true, true}, {}});
    ASSERT_FALSE(out.refused);
    EXPECT_EQ(getFieldValue("AFRMsg", "T4", 0).str(), "Box 78: Use form T2121 to calculate your net fishing income.\n\n");
    EXPECT_EQ(getFieldValue("AFRMsg", "T4A", 0).str(), "");
    const std::string carry = getFieldValue("AFRMsg", "CARRY").str();
    EXPECT_EQ(carry.rfind("Outstanding GST/HST returns:", 0), 0u);
    // Once, though the page gives the value twice: a note the copy holds is not added again.
    EXPECT_EQ(carry.find("Outstanding GST/HST returns:", 1), std::string::npos);
}

} // namespace
} // namespace t1::test
