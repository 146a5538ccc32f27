// Interview pages generated from a template each time they are loaded. A
// template is text in CR LF lines; a line that opens a span with a marker
// ("showfield_NAME", "showfunction_NAME" or "showpagefunction_NAME") starts a
// block that runs to the next line closing a span. The block's inner lines
// are kept when its field holds a value (or its operation answers yes) and
// dropped otherwise; the opening and closing lines are never written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace t1::interview {

enum class BlockMarker { Field, Function, PageFunction };

// Expands a template's text; `keep` decides each block from its marker and
// argument.
std::string expandTemplate(std::string_view text,
                           const std::function<bool(BlockMarker, const std::string& argument)>& keep);

// Writes `dir`/page.htm from `dir`/templat/page.htm for the current return.
// A template that cannot be read leaves the page as it was, logs and answers
// false with the reason in `error`.
bool genPage(const std::string& dir, const std::string& page, std::string* error = nullptr);

// Writes `dir`/page.htm as a plain page for a page whose own file is not
// there yet: its title, the person it is for and the arrows, so the user can
// go on. Answers false when it cannot be written.
bool writeStandInPage(const std::string& dir, const std::string& page);

} // namespace t1::interview
