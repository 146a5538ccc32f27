// Quick Jump: the outline of the interview pages already visited, nested as
// in the page tree, from which the user goes straight back to one of them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace t1::interview {

struct JumpEntry {
    std::string page;
    std::string title;
    bool noJump = false;
    std::vector<JumpEntry> children;
};

// The outline of the taxpayer's tree: a page is listed when it was shown in
// either return (same position in a couple). Pages of another province's
// set are left out and lose their shown marks.
JumpEntry jumplist();

// Where a page's entry went in an outline: the positions of its parent entry
// from the root down, and its own position among that entry's children.
struct JumpInsert {
    std::vector<size_t> parentPath;
    size_t index = 0;
};
// Adds a page just shown to an outline already built: after the nearest
// earlier sibling that is listed, else before the nearest later one, else
// last under the entry of its nearest listed ancestor. Nothing when the page
// is listed already, is not in the tree, or has neither a listed sibling nor
// a listed ancestor.
std::optional<JumpInsert> addPoint(JumpEntry& root, const std::string& page);

// Makes the return in which the page was visited current and the page its
// current page; answers the page to load, or "" when nothing is to be loaded
// (the root row, a page that refuses jumps, a page not in the tree).
std::string jumpTo(const std::string& page);

} // namespace t1::interview
