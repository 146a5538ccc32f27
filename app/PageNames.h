// Which page file shows a form page. Most forms use their short name for the
// first page and "<name>-<n>" for page n; some forms have pages of their own
// for a province, a later copy or a choice made on the form. No Qt here: the
// page generator uses the same rules to know which files to write.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace t1app {

struct PageContext {
    std::string province;   // the current return's province of residence
    int copy = 0;           // the copy shown
    // A field's stored text: copy < 0 means the first copy of the form.
    std::function<std::string(std::string_view form, std::string_view field, int copy)> field;
};

// The page name of a form page. page 0 (or 1) is the first page.
std::string idFormName(std::string_view form, int page, const PageContext& ctx);

// Every name idFormName can give for that form and page, the plain name first.
std::vector<std::string> pageNameVariants(std::string_view form, int page);

} // namespace t1app
