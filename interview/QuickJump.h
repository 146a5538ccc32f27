// Quick Jump: the outline of the interview pages already visited, nested as
// in the page tree, from which the user goes straight back to one of them.
#pragma once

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

// Makes the return in which the page was visited current and the page its
// current page; answers the page to load, or "" when nothing is to be loaded
// (the root row, a page that refuses jumps, a page not in the tree).
std::string jumpTo(const std::string& page);

} // namespace t1::interview
