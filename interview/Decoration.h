// Adapting a loaded interview page to the return being interviewed. The
// page's host script reports what the page holds (a PageReport); the core
// answers one patch (a PagePatch) that the script applies: captions, amounts
// and texts of marked spans, what is hidden, the spouse's background, the
// lists of form copies and the state of check boxes and radio buttons.
// What a return holds (names, entries) reaches the page only as text: a
// span's new content is set as text, and the list markup escapes its words.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace t1 {
class FormData;
}

namespace t1::interview {

struct ReportedList {
    std::string id;     // "form_" + form
    std::string html;   // its present inner HTML
};
struct ReportedInput {
    std::string id;
    std::string type;   // "checkbox", "radio", ...
};
struct PageReport {
    std::string page;   // the loaded page's name (file name without ".htm")
    bool body = false;
    std::vector<std::string> spans;          // span identifiers, in document order
    std::vector<ReportedList> lists;         // ul elements
    std::vector<ReportedInput> inputs;       // input elements
};

struct SpanChange {
    size_t index = 0;                     // position in the report's spans
    std::optional<std::string> text;      // new content, shown as text (never markup)
    std::string appendStyle;              // appended to the style attribute
    bool hideChildren = false;
};
struct ListChange {
    size_t index = 0;
    std::string html;                     // markup, its words escaped
};
struct InputChange {
    size_t index = 0;
    std::optional<bool> checked;          // radio buttons are only ever ticked
    std::optional<bool> disabled;
};
struct PagePatch {
    bool reload = false;                  // the page had no body: load it again
    std::vector<SpanChange> spans;
    std::string bodyStyle;                // appended to the first body's style
    std::vector<ListChange> lists;
    std::vector<InputChange> inputs;
    bool hideSingleOnly = false;          // hide A#couple and tr#second (single return)
    int tab = -1;                         // section tab to select, -1: leave
    bool publish = true;                  // hand the page its bridge
};

// The patch for a loaded page of the current return.
PagePatch decorate(const PageReport& report);
// The patch that brings the person captions of a page decorated before up
// to date (a name changed on the identification form): their texts only.
PagePatch namesPatch(const PageReport& report);

// The copy of the page's form that markers read (nullptr when none).
class PageNode;
FormData* pageCopy(const PageNode* node);

// The list markup of a form's copies in the current return, and the rule
// that decides whether a list is refreshed.
std::string generateStr(const std::string& form);
int countStr(const std::string& text, const std::string& pattern);
// The list's new content, or nothing when it stays as it is (the form is not
// in use, or its number of entries is unchanged).
std::optional<std::string> formListHtml(const std::string& form, const std::string& present);

// The person's caption: first and last name, or "Taxpayer 1" / "Taxpayer 2".
std::string taxpayerCaption(int ret);
// The form caption of the page: "(" alias, copy number, ")".
std::string aliasCaption(const std::string& page);

// An information slip (its list rows carry no "go" icon).
bool isSlip(const std::string& form);

} // namespace t1::interview

