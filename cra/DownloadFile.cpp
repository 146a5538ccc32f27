#include "cra/DownloadFile.h"

#include "document/Resources.h"
#include "linemaps/LineReader.h"
#include "linemaps/X12.h"
#include "model/Accessors.h"
#include "model/Session.h"
#include "platform/Platform.h"

#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <openssl/sha.h>

#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace t1::cra {

namespace {

// The memory the page of a saved download may take, as the transform makes
// it and as it is written out: the page of 1,000 slips of twenty boxes
// each (an import takes no more slips) holds 2 MB.
constexpr size_t kMaxBytesOfAPage = size_t{64} << 20;

xmlNode* childAt(xmlNode* n, int position) {   // position from 1, elements only
    int k = 0;
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && ++k == position) return c;
    return nullptr;
}

xmlNode* bodyOf(xmlDoc* doc) {
    xmlNode* first = childAt(xmlDocGetRootElement(doc), 1);
    if (!first) return nullptr;
    std::string name = reinterpret_cast<const char*>(first->name);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "HEADER" ? childAt(xmlDocGetRootElement(doc), 2) : first;
}

// The payload: the second child of the reply element.
xmlNode* payloadOf(xmlDoc* doc) { return childAt(childAt(bodyOf(doc), 1), 2); }

void setText(xmlNode* n, const std::string& text) {
    if (!n) return;
    xmlNodeSetContent(n, nullptr);
    const std::string safe = xmlSafeText(text);
    xmlNodeAddContent(n, reinterpret_cast<const xmlChar*>(safe.c_str()));
}

std::string idText(const char* field) { return getFieldValue(field, "ID").str(); }

} // namespace

std::string sinDigest(std::string_view sin) {
    unsigned char d[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(sin.data()), sin.size(), d);
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : d) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

bool writePrivateFile(const std::string& path, std::string_view text) {
    if (!writeFileAtomically(path, text)) return false;
    ::chmod(path.c_str(), 0600);
    return true;
}

std::string writeDownloadFile(const std::string& path, std::string_view xml) {
    std::string refusal;
    if (!writeFileAtomically(path, xml, &refusal)) return refusal.empty() ? "Failed to save TDD file." : refusal;
    ::chmod(path.c_str(), 0600);
    return {};
}

OpenedDownload readDownloadFile(const std::string& path, std::string_view sin, DownloadKind kind) {
    std::string why;
    std::optional<std::string> bytes = readWholeFile(path, &why);
    if (!bytes) {
        OpenedDownload out;
        out.message = "Failed to parse " + path + "\n" + why;
        return out;
    }
    return readDownload(*bytes, path, sin, kind);
}

OpenedDownload readDownload(std::string_view bytes, const std::string& path, std::optional<std::string_view> sin,
                            DownloadKind kind) {
    OpenedDownload out;
    if (bytes.size() > static_cast<size_t>(kMaxInputFileBytes)) {
        // What readWholeFile refuses to read from a file.
        out.message = "Failed to parse " + path + "\nlarger than any file this program reads (over 64 MB)";
        return out;
    }
    XmlParse p = parseOutsideXml(bytes, path);
    if (p.status != XmlStatus::Ok || !p.doc) {
        out.message = p.status == XmlStatus::Unsafe
                          ? "The file " + path + " holds entity references, which are never read. It was not opened."
                      : p.status == XmlStatus::TooMany || p.status == XmlStatus::OverBudget
                          ? "The file " + path + " is more than this program reads (" +
                                overBudgetReason("file the CRA sends") + "). It was not opened."
                          : "Failed to parse " + path + "\n";
        return out;
    }
    xmlNode* payload = payloadOf(p.doc.get());
    xmlNode* digest = childAt(childAt(payload, 1), 3);
    if (!digest) {
        out.message = "Failed to parse " + path + "\n";
        return out;
    }
    if (sin && nodeText(digest) != sinDigest(*sin)) {
        out.message = kind == DownloadKind::TaxData
                          ? "Different SIN found in file. You cannot improt the file.\n"
                          : "Different SIN found in file. You cannot show NOA for the return.\n";
        return out;
    }
    if (kind == DownloadKind::TaxData) {
        xmlNode* marker = childAt(childAt(childAt(payload, 2), 1), 4);
        out.suppressed = attrOr(marker, "remark") == "suppressed";
    }
    out.doc = std::move(p.doc);
    return out;
}

void fillNoticeIdentity(xmlDoc* doc) {
    xmlNode* group = childAt(childAt(payloadOf(doc), 2), 1);
    xmlNode* notice = nullptr;
    for (int i = 2; i <= 4 && !notice; ++i)
        if (isElement(childAt(group, i), "T1Notice")) notice = childAt(group, i);
    if (!notice) notice = childAt(group, 4);
    if (!notice) return;
    const std::string first = idText("first_name"), last = idText("last_name"), sin = idText("SIN");
    setText(childAt(notice, 6), first);
    setText(childAt(notice, 7), last);
    setText(childAt(notice, 11), "XXX XXX " + (sin.size() > 6 ? sin.substr(6) : std::string()));
    setText(childAt(notice, 13), first + " " + last);
    // The mailing street line as the filing documents give it: the street
    // with the post office box and rural route after it.
    const Taxpayer* tp = currentReturn();
    FormX12* x12 = tp ? dynamic_cast<FormX12*>(linemaps::mapCopy(*tp, "X12")) : nullptr;
    setText(childAt(notice, 14), x12 ? x12->street() : idText("street"));
    setText(childAt(notice, 15), idText("city") + " " + idText("province_CAN"));
    setText(childAt(notice, 16), idText("postal_code_CAN"));
}

std::string renderDownload(xmlDoc* doc, const std::string& stylesheetPath, std::string& error, bool* tooMuch) {
    std::optional<std::string> sheetText = readWholeFile(stylesheetPath);
    XmlParse sheetDoc = sheetText ? parseOutsideXml(*sheetText, stylesheetPath) : XmlParse{};
    if (!sheetText || sheetDoc.status != XmlStatus::Ok || !sheetDoc.doc) {
        error = "The page cannot be made: its stylesheet " + stylesheetPath + " cannot be read.";
        return {};
    }
    xsltStylesheetPtr sheet = xsltParseStylesheetDoc(sheetDoc.doc.get());
    if (!sheet) {
        error = "The page cannot be made: its stylesheet " + stylesheetPath + " cannot be read.";
        return {};
    }
    sheetDoc.doc.release();   // the stylesheet owns it now
    std::unique_ptr<xsltStylesheet, decltype(&xsltFreeStylesheet)> sheetOwner(sheet, xsltFreeStylesheet);
    // The stylesheet reads no file and reaches no network (document(),
    // xsl:include at run time, output documents).
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    std::unique_ptr<xsltSecurityPrefs, decltype(&xsltFreeSecurityPrefs)> prefsOwner(prefs, xsltFreeSecurityPrefs);
    for (xsltSecurityOption o : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                 XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(prefs, o, xsltSecurityForbid);
    xsltTransformContextPtr ctxt = xsltNewTransformContext(sheet, doc);
    if (!ctxt) {
        error = "The page cannot be made.";
        return {};
    }
    xsltSetCtxtSecurityPrefs(prefs, ctxt);
    // The transform holds to the budget of every read from outside, with
    // kMaxBytesOfAPage of memory: past its time or memory it is stopped
    // (from inside the allocator, which may only mark it so; the transform
    // looks at its state between instructions), and the page is refused.
    const std::string overBudget = "The page cannot be made: the file is more than this program reads (" +
                                   overBudgetReason("file the CRA sends") + ").";
    xmlDoc* result = nullptr;
    bool spent = false;
    {
        ReadBudget budget(
            kMaxBytesOfAPage, [](void* c) { static_cast<xsltTransformContextPtr>(c)->state = XSLT_STATE_STOPPED; },
            ctxt);
        result = xsltApplyStylesheetUser(sheet, doc, nullptr, nullptr, nullptr, ctxt);
        spent = budget.spent(true);
    }
    xsltFreeTransformContext(ctxt);
    if (spent) {
        if (result) xmlFreeDoc(result);
        error = overBudget;
        if (tooMuch) *tooMuch = true;
        return {};
    }
    if (!result) {
        error = "The page cannot be made from the file.";
        return {};
    }
    xmlChar* text = nullptr;
    int len = 0;
    {
        ReadBudget budget(kMaxBytesOfAPage);
        xsltSaveResultToString(&text, &len, result, sheet);
        spent = budget.spent(true);
    }
    xmlFreeDoc(result);
    if (spent) {
        xmlFree(text);
        error = overBudget;
        if (tooMuch) *tooMuch = true;
        return {};
    }
    std::string page = text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(len)) : std::string();
    xmlFree(text);
    if (page.empty()) error = "The page cannot be made from the file.";
    return page;
}

} // namespace t1::cra
