// The CRA's replies, a saved download and the import's page, made to carry
// what no real one does in the ways a return file can (markup hidden from
// the count before the parse, attributes declared in the document's own
// DTD, hundreds of thousands of elements): each is answered well within a
// second, as a return file is.
#include "CraFixture.h"

#include "cra/Download.h"
#include "cra/DownloadFile.h"
#include "cra/Filing.h"
#include "cra/Import.h"
#include "document/Resources.h"
#include "document/XmlSafe.h"
#include "model/Accessors.h"
#include "tests/support/CrowdedShapes.h"

#include <chrono>
#include <fstream>
#include <functional>

namespace t1::test {
namespace {

// What a read costs its thread: well under a second in an optimised build;
// the bound leaves room for a sanitized build. Before, these took 13 s and
// more.
using Clock = ReadingClock;

constexpr auto kBound = std::chrono::seconds(3);

std::string attributes(int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += " a" + std::to_string(k) + "=\"1\"";
    return out;
}

// The shapes of a crowded XML document made of `doc` (an XML declaration,
// then the root): 100,000 attributes on the element that starts with
// `crowdedTag` hidden behind an entity that opens a comment, 20,000
// defaults declared for that element, 390,000 elements of no kind the
// reader knows inside it, and more elements or attributes in all than any
// document from outside may hold.
struct Shape {
    std::string name;
    std::string bytes;
    bool refused;
    // What the refusal says, in part ("": not looked at).
    std::string says;
};

// A reader's answer to a shape it refuses for costing more than any real
// document does, in part.
constexpr const char* kMoreThanItReads = "is more than this program reads (reading it would take longer or hold more "
                                         "memory than any ";
std::vector<Shape> xmlShapes(const std::string& doc, const std::string& crowdedTag) {
    const size_t root = doc.find("?>") + 2;
    const size_t tagEnd = doc.find(crowdedTag) + crowdedTag.size();
    const size_t contentStart = doc.find('>', tagEnd) + 1;
    const std::string element = crowdedTag.substr(1);
    std::string defaults = "<!ATTLIST " + element;
    for (int k = 0; k < 20000; ++k) defaults += " d" + std::to_string(k) + " CDATA \"1\"";
    std::string unknown;
    for (int k = 0; k < 390000; ++k) unknown += "<x/>";
    std::string tooMany = unknown;
    for (long k = 390000; k <= kMaxElementsOfOutsideXml; ++k) tooMany += "<x/>";
    std::string allAttributes;
    const std::string many = "<x" + attributes(50) + "/>";
    for (long k = 0; k * 50 <= kMaxAttributesOfOutsideXml; ++k) allAttributes += many;
    const std::string head = doc.substr(0, root) + "<!DOCTYPE " + element + " [";
    std::vector<Shape> shapes = {
        {"hidden behind an entity", head + "<!ENTITY hide \"<!--\">]>" + doc.substr(root, tagEnd - root) +
                                        attributes(100000) + doc.substr(tagEnd) + "<!-- -->",
         true},
        {"declared defaults", head + defaults + ">]>" + doc.substr(root), false},
        {"unknown elements", doc.substr(0, contentStart) + unknown + doc.substr(contentStart), false},
        {"more elements than any", doc.substr(0, contentStart) + tooMany + doc.substr(contentStart), true},
        {"more attributes than any", doc.substr(0, contentStart) + allAttributes + doc.substr(contentStart), true},
    };
    // The shapes that cost the parser more than their bytes.
    for (BudgetShape& b : budgetShapes(doc, contentStart))
        shapes.push_back({b.name, std::move(b.bytes), b.answer != Answer::Read,
                          b.answer == Answer::Read ? "" : kMoreThanItReads});
    return shapes;
}

// `read` answers the bytes with its refusal ("": read).
template <typename Read>
void answeredInTime(const std::vector<Shape>& shapes, const Read& read) {
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto start = Clock::now();
        const std::string refusal = read(shape.bytes);
        const auto took = Clock::now() - start;
        EXPECT_LT(took, kBound) << std::chrono::duration<double>(took).count() << " s";
        EXPECT_EQ(!refusal.empty(), shape.refused) << refusal;
        if (!shape.says.empty()) EXPECT_NE(refusal.find(shape.says), std::string::npos) << refusal;
    }
}

TEST(CrowdedReplies, TheFilingAndTheDownloadRepliesAreAnsweredWithinASecond) {
    platform::testing::ScriptedPlatform ui;
    const std::string filing =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<s:Header/><s:Body><NetfileReturnResponse><ResultCode>0</ResultCode><FileReturnResponse><Confirmation>"
        "<Code>NF24XYZ</Code><En><P>Received.</P></En><Fr><P>Recue.</P></Fr></Confirmation></FileReturnResponse>"
        "</NetfileReturnResponse></s:Body></s:Envelope>";
    // A filing reply larger than any the service sends is refused for that
    // before it is read.
    std::vector<Shape> filingShapes = xmlShapes(filing, "<Confirmation");
    for (Shape& shape : filingShapes)
        if (shape.bytes.size() > cra::kMaxFilingReply && !shape.says.empty()) shape.says = "is larger than any reply";
    answeredInTime(filingShapes, [](const std::string& text) {
        const cra::SoapReply r = cra::parseReply(text);
        return r.usable ? std::string() : r.message.empty() ? "refused without a message" : r.message;
    });
    // Defaults declared by the reply's own DTD are never read into it.
    const cra::SoapReply declared = cra::parseReply(xmlShapes(filing, "<Confirmation")[1].bytes);
    EXPECT_TRUE(declared.usable) << declared.message;
    EXPECT_EQ(declared.confirmationCode, "NF24XYZ");

    const std::string download =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<s:Header/><s:Body><GetTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T1</TokenIdentifier>"
        "</GetTDDNetfileResponse></s:Body></s:Envelope>";
    answeredInTime(xmlShapes(download, "<TokenIdentifier"), [](const std::string& text) {
        const cra::DownloadReply r = cra::readDownloadReply(text);
        return r.shape == cra::DownloadReply::Shape::NotXml ? cra::decideReply(r, false).message : std::string();
    });
}

class CrowdedDownloads : public CraModel {
protected:
    void SetUp() override {
        CraModel::SetUp();
        ASSERT_EQ(drive(identified("ON", {})), 0) << err;
        ownHelpFolder();
    }
    // Opened as the program opens a saved download: read, made into its
    // page by `stylesheet` (of the help folder), and a tax data page
    // imported with nothing ticked. The refusal ("": opened).
    std::string openedAndImported(const std::string& text, cra::DownloadKind kind, const std::string& stylesheet) {
        const std::string path = (scratch / "crowded.download").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        cra::OpenedDownload d = cra::readDownloadFile(path, getFieldValue("SIN", "ID").str(), kind);
        if (!d.doc) return d.message.empty() ? "refused without a message" : d.message;
        std::string error;
        const std::string html = cra::renderDownload(d.doc.get(), helpDirectory() + stylesheet, error);
        if (!error.empty()) return error;
        // The page grows with the file, never with what it repeats.
        EXPECT_LT(html.size(), 4 * text.size() + 100000);
        if (kind == cra::DownloadKind::TaxData) {
            const cra::ImportOutcome out = cra::importDownloadPage(html, {{false, false}, {}});
            EXPECT_FALSE(out.refused) << (out.messages.empty() ? "" : out.messages.front());
        }
        return {};
    }
};

TEST_F(CrowdedDownloads, ASavedDownloadAndTheImportPageAreAnsweredWithinASecond) {
    // A saved tax data file (".TD4") for the return's SIN.
    const std::string data =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Header/><soap:Body><GetTDDNetfileResponse>"
        "<ReturnCode>20</ReturnCode><TaxData><Identification><TaxYear>2024</TaxYear><Language>en</Language>"
        "<SINDigest>1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2</SINDigest></Identification>"
        "<Data><Summary><TaxYear>2024</TaxYear><Issued>2025-02-20</Issued><Count>1</Count><T5008 remark=\"\"/>"
        "</Summary><Slips><Group type=\"T5\"><Slip issuer=\"Bank\"><Box field=\"box13\">250.00</Box></Slip></Group>"
        "</Slips><Amounts/></Data></TaxData></GetTDDNetfileResponse></soap:Body></soap:Envelope>";
    // Opened as the program opens one: read, made into its page, which is
    // imported.
    // (A group's type is shown once for the group: 3,000 slips of a type
    // of 100,000 characters made a page of 300 MB.)
    const std::string slips = "<Group type=\"" + std::string(100000, 'T') + "\">" + repeated("<Slip/>", 3000) + "</Group>";
    std::vector<Shape> shapes = xmlShapes(data, "<Slip");
    shapes.push_back({"a long type for many slips", [&] {
                          std::string b = data;
                          return b.insert(b.find("</Slips>"), slips);
                      }(),
                      false});
    answeredInTime(shapes, [&](const std::string& text) {
        return openedAndImported(text, cra::DownloadKind::TaxData, "cratdd/tdd.xsl");
    });
    // A saved notice of assessment (".NA4"), made into its page.
    const std::string notice =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<s:Body><GetNOAResponse><ReturnCode>20</ReturnCode><NOA><Id><Y/><L/>"
        "<SINDigest>1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2</SINDigest></Id><Data><Group>"
        "<Kind/><T1Notice><L1>a</L1><L2>a</L2><L3>a</L3><L4>a</L4><L5>a</L5><L6>a</L6><L7>a</L7><L8>a</L8><L9>a</L9>"
        "<L10>a</L10><L11>a</L11><L12>a</L12><L13>a</L13><L14>a</L14><L15>a</L15><L16>a</L16>"
        "<Line label=\"Refund\">120.00</Line></T1Notice><Status>FOUND</Status></Group></Data></NOA></GetNOAResponse>"
        "</s:Body></s:Envelope>";
    answeredInTime(xmlShapes(notice, "<Line"), [&](const std::string& text) {
        return openedAndImported(text, cra::DownloadKind::Notice, "enoa/xnoa-html-transform.xsl");
    });

    // The import's page, read as libxml2's HTML parser reads it: each way
    // the count could pass over what the parser takes for a tag's
    // attributes.
    const std::string crowded = "<p" + attributes(100000) + ">";
    const std::vector<Shape> pages = {
        {"behind a declaration's literal", "<!DOCTYPE html [<!ENTITY hide \"<!--\">]>" + crowded + "<!-- -->", true},
        {"behind what looks like a CDATA section", "<![CDATA[" + crowded + "]]>", true},
        {"behind what looks like an instruction", "<?x >" + crowded + "?>", true},
        {"behind a comment closed by --!>", "<!-- --!>" + crowded + "-->", true},
        {"behind a script's text", "<script></a>" + crowded + "</script>", true},
        {"behind a quote that opens no value", "<a \"x>" + crowded + "\">", true},
        {"in one long name", "<p " + std::string(100 * 100000, 'n') + ">", true},
    };
    answeredInTime(pages, [](const std::string& html) {
        const cra::ImportOutcome out = cra::importDownloadPage("<html><body>" + html + "</body></html>",
                                                               {{true}, {}});
        return out.refused && !out.messages.empty() &&
                       out.messages.front().starts_with(
                           "The downloaded page cannot be read: an element of it carries more")
                   ? out.messages.front()
                   : std::string();
    });
    std::string elements, attributesInAll;
    for (long k = 0; k <= kMaxElementsOfOutsideXml; ++k) elements += "<br>";
    for (long k = 0; k * 50 <= kMaxAttributesOfOutsideXml; ++k) attributesInAll += "<p" + attributes(50) + ">";
    const std::string holdsMore = "The downloaded page cannot be read: it holds more than 400000 elements or 1000000 "
                                  "attributes, more than any page of a download holds. Nothing was imported.";
    std::vector<Shape> counted = {{"more elements than any", elements, true, holdsMore},
                                  {"more attributes than any", attributesInAll, true, holdsMore}};
    for (BudgetShape& b : budgetPages())
        counted.push_back({b.name, std::move(b.bytes), b.answer != Answer::Read,
                           b.answer == Answer::TooMany ? holdsMore
                           : b.answer == Answer::OverBudget ? kMoreThanItReads
                                                            : ""});
    answeredInTime(counted, [](const std::string& html) {
        const cra::ImportOutcome out = cra::importDownloadPage(html, {{true}, {}});
        return out.refused ? out.messages.empty() ? "refused without a message" : out.messages.front() : std::string();
    });
}

// A transform that would make a page past the budget of a read (here a
// stylesheet that writes the group's long type whole for each slip, as
// the help folder's once did) is stopped there, and the page refused.
TEST_F(CrowdedDownloads, ATransformPastTheBudgetIsStoppedAndItsPageRefused) {
    const std::string sheet = (scratch / "each.xsl").string();
    std::ofstream(sheet) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                            "<xsl:template match=\"/\"><html><body><xsl:for-each select=\"//Slip\">"
                            "<p><xsl:value-of select=\"../@type\"/></p></xsl:for-each></body></html>"
                            "</xsl:template></xsl:stylesheet>";
    // 100 slips of a type of 5,000,000 characters: a page of 500 MB.
    const std::string text = "<Data><Group type=\"" + std::string(5000000, 'T') + "\">" + repeated("<Slip/>", 100) +
                             "</Group></Data>";
    XmlParse doc = parseOutsideXml(text, "data");
    ASSERT_EQ(doc.status, XmlStatus::Ok);
    const auto start = Clock::now();
    std::string error;
    const std::string page = cra::renderDownload(doc.doc.get(), sheet, error);
    const auto took = Clock::now() - start;
    EXPECT_LT(took, kBound) << std::chrono::duration<double>(took).count() << " s";
    EXPECT_EQ(page, "");
    EXPECT_EQ(error, "The page cannot be made: the file is more than this program reads (reading it would take "
                     "longer or hold more memory than any file the CRA sends does).");
    // The same stylesheet over a few slips makes its page.
    XmlParse few = parseOutsideXml("<Data><Group type=\"T4\"><Slip/><Slip/></Group></Data>", "data");
    EXPECT_EQ(cra::renderDownload(few.doc.get(), sheet, error), "<html><body>\n<p>T4</p>\n<p>T4</p>\n</body></html>\n");
}

} // namespace
} // namespace t1::test
