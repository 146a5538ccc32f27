// Forward and back through a return's page tree: pages whose condition says
// they do not apply are skipped with everything below them, a spouse page is
// taken for the taxpayer and then for the spouse (switching the current
// return), the identification pages are treated on their own, and the page
// arrived at switches its form on.
#pragma once

#include <string>
#include <string_view>

namespace t1::interview {

class PageNode;
class PageTree;

// The page to show after / before the named one, for the current return.
// Both are sent to the current return's tree.
std::string nextPage(std::string_view name);
std::string priorPage(std::string_view name);

// The steps, on a given tree.
PageNode* findPage(PageTree& tree, std::string_view name);    // first applicable page after the named one
PageNode* findPage1(PageTree& tree, std::string_view name);   // applicable page before the named one
PageNode* decidePage(PageNode* node);                          // the page after the node's whole subtree
PageNode* lastChild(PageNode* node);
PageNode* stepBefore(PageNode* node);
PageNode* check_condition(PageNode* page, int direction);     // 1 forward, other values backward

// Makes the return coupled: the spouse's return takes over the taxpayer's
// identification, and the interview flags of both are set for the couple.
void addSpouseReturn();

// A bound on the steps of one move: a walk that does not settle within it is
// stopped and logged rather than left to loop.
inline constexpr int kMaxSteps = 4000;

} // namespace t1::interview
