// The interview attached to the model: each return gets its flag table and
// its page tree, and the document, the identification form and the clearing
// of a return reach the interview through their hooks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace t1 {
class Taxpayer;
}

namespace t1::interview {

// Builds the interview of both returns of the model just built and installs
// the hooks. Call again after every rebuild of the model.
void attach();

// How the next page load was asked for, and the copies the interview works
// on (the latter are the model's interviewIndexes()).
struct ViewState {
    bool loadByGo = false;
    bool loadByNavigate = false;
    bool noEditReload = false;
    // The form view jumped to a source field of the other return: the next
    // completed page load leaves the form view where the jump put it.
    bool srcFieldSpouse = false;
};
ViewState& viewState();

// The zoom box of the interview pane: a step shows as "+3", "0", "-2"; a
// text reads back with its sign, and a text that is not a number as 0.
std::string zoomText(int step);
int zoomStep(std::string_view text);

// The page's check boxes (identifier, ticked) copied into the current
// return's flags; an identifier that names no flag, or a disabled question,
// is passed over.
void recordStatus(const std::vector<std::pair<std::string, bool>>& boxes);

// The first page of the current province's page set.
std::string provincePage();

// The pages of a return marked shown, levels 1 to 4 in tree order.
std::vector<std::string> shownPages(const Taxpayer& tp);
// A page read back from a return file: links its province set when it is a
// set's root page, then marks it shown.
void pageRead(Taxpayer& tp, const std::string& page);

// What the desktop does when the interview moves on its own (the province
// of residence changed under a provincial page). Empty: nothing is shown.
std::function<void(const std::string& page)>& showPageHook();

} // namespace t1::interview
