/*
 * Equips each return with its flag table and page tree and installs the functions through which
 * the document, the clearing of a return and the identification form reach them. The work centres
 * on attach, which must run once the returns exist, because shownPages and pageRead give nothing
 * for a return without a tree. The remaining functions convert the zoom text, copy ticked boxes
 * into flags and hold the shared view state.
 */
#include "interview/Interview.h"

#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "forms/federal/ID.h"
#include "interview/Flags.h"
#include "interview/Navigation.h"
#include "interview/PageTree.h"
#include "model/Clearing.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <vector>

namespace t1::interview {

std::string zoomText(int step) { return step > 0 ? "+" + std::to_string(step) : std::to_string(step); }

int zoomStep(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    // Three digits at most keep the sum far from overflow. " -2 " is trimmed, gives up its sign
    // and returns -2, while "+", "1234" and "+ 3" give 0.
    if (text.empty() || text.size() > 3) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return sign * n;
}

void recordStatus(const std::vector<std::pair<std::string, bool>>& boxes) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    for (const auto& [id, ticked] : boxes)
        if (InterviewFlags* f = id.empty() ? nullptr : tp->interviewFlags(id); f && !f->disabled) f->flag = ticked;
}

std::string provincePage() { return "s4Tax" + currProvince; }

ViewState& viewState() {
    static ViewState s;
    return s;
}

std::function<void(const std::string&)>& showPageHook() {
    static std::function<void(const std::string&)> h;
    return h;
}

std::vector<std::string> shownPages(const Taxpayer& tp) {
    std::vector<std::string> out;
    if (PageTree* t = pageTree(tp))
        t->walk([&](PageNode* n, int) {
            if (n->showed && !n->pageName.empty()) out.push_back(n->pageName);
        });
    return out;
}

void pageRead(Taxpayer& tp, const std::string& page) {
    PageTree* t = pageTree(tp);
    if (!t) return;
    // A set's root page names its province in its last two letters.
    if (page.size() > 6 && page.rfind(kProvinceSlotKey, 0) == 0) t->linkProvince(page.substr(page.size() - 2), t->slotPosition());
    // Marked only after the link, since a page of a province set needs its set in the tree to be
    // found.
    t->setShowed(page);
}

// May run repeatedly: a filled flag table and an existing page tree are kept, so answers and
// position survive.
void attach() {
    for (int r = 0; r < 2; ++r) {
        Taxpayer* tp = taxpayerAt(r);
        if (!tp) continue;
        if (tp->interviewFlagsTree && tp->interviewFlagsTree->children.count() == 0) init_flags(*tp->interviewFlagsTree);
        if (!dynamic_cast<PageTree*>(tp->interviewPages.get())) {
            auto tree = std::make_unique<PageTree>();
            tree->init_pages();
            tp->interviewPages = std::move(tree);
        }
    }

    interviewPageHooks().shownPages = shownPages;
    interviewPageHooks().pageRead = pageRead;

    // Clearing a return clears its shown marks and takes the last province
    // set out of the slot; the start pages count as shown again.
    clearingHooks().clearInterviewPages = [](Taxpayer& tp) {
        auto* t = dynamic_cast<PageTree*>(tp.interviewPages.get());
        if (!t) return;
        t->clearAll();
        t->unlinkProvince();
        // Reset after the set is taken out, because the current page may have been one of its
        // pages.
        t->currPage = t->childAt(0);
        t->goPageName.clear();
        t->addGoPages();
        // Must follow clearAll, which would otherwise wipe this mark too.
        t->setShowed("I2mn1");
    };

    IdentificationLinks& links = identificationLinks();
    links.interviewPage = [](int ret) {
        PageTree* t = pageTree(ret);
        return t && t->currPage ? t->currPage->pageName : std::string();
    };
    links.nextPage = [](const std::string& page) { return nextPage(page); };
    // A function already installed stays in place. The default looks up showPageHook at each call,
    // so the desktop may set that hook after attach.
    if (!links.showInterviewPage)
        links.showInterviewPage = [](const std::string& page) {
            if (auto& show = showPageHook()) show(page);
        };
}

} // namespace t1::interview
