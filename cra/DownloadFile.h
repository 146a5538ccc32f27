// The saved downloads: "TD4" (tax data) and "NA4" (notice of assessment)
// files hold the CRA's reply envelope as received, byte for byte. Writing
// them (for the owner only), reading them back for the person they were
// issued for, and turning them into pages with the stylesheets of the help
// folder.
#pragma once

#include "cra/Download.h"
#include "document/XmlSafe.h"

#include <optional>
#include <string>
#include <string_view>

namespace t1::cra {

// The digest a reply names its person by: SHA-256 of the SIN's digits, 64
// upper-case hexadecimal digits.
std::string sinDigest(std::string_view sin);

// Writes the reply text whole (a temporary file renamed over the old one),
// readable by its owner only. "" on success, else the message.
std::string writeDownloadFile(const std::string& path, std::string_view xml);

struct OpenedDownload {
    XmlDocPtr doc;
    std::string message;      // set when refused
    bool suppressed = false;  // the CRA withheld the T5008 slips
};
// Reads a saved file (no network, no entities, no DTD; at most 64 MB) and
// checks it was issued for the SIN given.
OpenedDownload readDownloadFile(const std::string& path, std::string_view sin, DownloadKind kind);
// Reads a download's bytes as a saved file is read (`path` names them in
// the messages); the SIN is checked when one is given.
OpenedDownload readDownload(std::string_view bytes, const std::string& path, std::optional<std::string_view> sin,
                            DownloadKind kind);

// Fills the notice's identity lines (name, SIN's last digits, address)
// from form "ID" of the current return.
void fillNoticeIdentity(xmlDoc* doc);

// Applies the stylesheet (a file of the help folder) to the document; the
// stylesheet may read and write no file and reach no network. "" with
// `error` set on failure, and `tooMuch` set when the page is more than an
// open makes (what the document holds, not the stylesheet, stood in the
// way).
std::string renderDownload(xmlDoc* doc, const std::string& stylesheetPath, std::string& error,
                           bool* tooMuch = nullptr);

// Writes a page of the help folder whole, for the owner only.
bool writePrivateFile(const std::string& path, std::string_view text);

} // namespace t1::cra
