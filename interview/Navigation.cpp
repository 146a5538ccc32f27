/*
 * Moves the interview forwards and backwards through the page tree and, for a couple, decides at
 * each step whose return is current. nextPage and priorPage settle the identification pages by
 * name and send other pages through findPage or findPage1. There decidePage or stepBefore proposes
 * a neighbour, inCurrentTree finds it in the current return's tree, and check_condition moves on
 * until a page applies. The current return changes during the walk, so a node or tree obtained
 * before a switch may belong to the other return and has to be mapped again.
 */
#include "interview/Navigation.h"

#include "forms/federal/ID.h"
#include "interview/Callbacks.h"
#include "interview/PageTree.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "document/Couple.h"
#include "document/WorkBook.h"
#include "platform/Platform.h"

namespace t1::interview {

namespace {

// Shared by decidePage and check_condition, which call each other in turn. Only nextPage and
// priorPage set it back to 0, so a direct call to findPage or findPage1 goes on from the old
// count.
int steps = 0;   // steps of the move under way

bool coupled() { return session().taxpayerNumber == 2; }

void resetFormPosition() {
    platform::ScreenPlace& at = platform::screen();
    at.copy = 0;
    // The change is flagged only when the form was not on page 1 already.
    if (at.page != 1) {
        at.pageChanged = true;
        at.page = 1;
    }
}
void toSpouse() { session().currTaxpayer = 1; }
void toTaxpayer() { session().currTaxpayer = 0; }

// While the two returns live in different provinces, each walks its own
// provincial set whole: the set's topic page acts as a spouse page and the
// pages below it do not.
bool splitProvinces() {
    if (!coupled()) return false;
    PageTree* a = pageTree(0);
    PageTree* b = pageTree(1);
    return a && b && a->linkedProvince() != b->linkedProvince();
}
// A spouse page is visited twice by a couple, first for the taxpayer and then for the spouse,
// before the walk moves on.
bool isSpouse(const PageNode* n) {
    if (!n) return false;
    if (n->inProvinceSet() && splitProvinces()) return n->parent == n->tree;
    return n->spousePage;
}

// The node of the same page in the current return's tree; inside a
// provincial set of another province, the current tree's set root.
PageNode* inCurrentTree(PageNode* n) {
    PageTree* t = currentTree();
    if (!n || !t || n->tree == t) return n;
    if (n->inProvinceSet()) {
        if (PageNode* same = t->findPage2(n->pageName)) return same;
        // A page missing from this tree's own set is replaced by whatever stands in the province
        // slot; without a slot there is no counterpart.
        const int slot = t->slotPosition();
        return slot < 0 ? nullptr : t->childAt(static_cast<size_t>(slot));
    }
    if (n->isRoot()) return t;
    // Same shape outside the slot: follow the positions.
    PageNode* path[8];
    int depth = 0;
    // Records positions from the node upwards, then replays them from the top. The third child of
    // the root's second child is stored as 2, 1 and found again by childAt(1), then childAt(2).
    for (PageNode* p = n; p && !p->isRoot() && depth < 8; p = p->parent) path[depth++] = p;
    PageNode* m = t;
    for (int i = depth - 1; i >= 0 && m; --i) m = m->childAt(static_cast<size_t>(path[i]->position()));
    return m;
}

bool runaway() {
    // Past the limit decidePage gives null and check_condition accepts the page it holds, so the
    // recursion ends.
    if (++steps <= kMaxSteps) return false;
    platform::log("Interview: navigation did not settle; stopped");
    return true;
}

bool asksCondition(PageNode* page) {
    // The empty province slot has no condition of its own: passed over.
    if (page->pageName.empty()) return false;
    return condition(page->pageName, page);
}

PageNode* afterSubtree(PageNode* page);

} // namespace

PageNode* lastChild(PageNode* node) {
    if (!node) return nullptr;
    // A multi-copy page counts as a leaf here: its children are not entered by walking.
    if (!node->hasChildren() || node->multiCopy) return node;
    bool passedNonSpouse = !isSpouse(node);
    PageNode* d = node->childAt(node->children.count() - 1);
    while (d->hasChildren() && !d->multiCopy) {
        if (!isSpouse(d)) passedNonSpouse = true;
        d = d->childAt(d->children.count() - 1);
    }
    // The last visit in a subtree is the spouse's, so arriving there from behind switches to the
    // spouse. If every page on the way down is a spouse page, the return is kept: stepBefore has
    // just gone back to the taxpayer for this very subtree and would otherwise be thrown forward
    // again.
    if (isSpouse(d) && coupled() && session().currTaxpayer == 0 && passedNonSpouse) {
        toSpouse();
        resetFormPosition();
    }
    return d;
}

PageNode* decidePage(PageNode* node) {
    if (!node || node->isRoot() || runaway()) return nullptr;
    PageNode* P = node->parent;
    const int i = node->position();
    if (static_cast<size_t>(i) + 1 >= P->children.count()) {
        // After the last child of a multi-copy page the walk returns to that page instead of
        // climbing past it.
        if (P->multiCopy) return P;
        if (isSpouse(node) && coupled() && session().currTaxpayer == 0) {
            toSpouse();
            resetFormPosition();
            // The same node is returned on purpose: the spouse now gets the page the taxpayer has
            // just finished.
            return node;
        }
        // Climbing treats the parent as finished, so a parent that is a spouse page is in turn
        // offered to the spouse before its next sibling.
        return decidePage(P);
    }
    PageNode* N = P->childAt(static_cast<size_t>(i) + 1);
    if (isSpouse(node)) {
        if (coupled() && session().currTaxpayer == 0) {
            toSpouse();
            resetFormPosition();
            return node;
        }
        // The spouse has had this page, or there is none, so the next page starts with the
        // taxpayer.
        toTaxpayer();
        resetFormPosition();
        return N;
    }
    if (node->bothTaxPayers) {
        toTaxpayer();
        resetFormPosition();
    }
    if (N->bothTaxPayers) {
        toTaxpayer();
        resetFormPosition();
    }
    return N;
}

PageNode* stepBefore(PageNode* node) {
    if (!node || node->isRoot()) return nullptr;
    // Undoes the second visit: the taxpayer's round of this page ended at the bottom of its
    // subtree, so that is where going back lands.
    if (isSpouse(node) && session().currTaxpayer == 1) {
        toTaxpayer();
        resetFormPosition();
        return lastChild(node);
    }
    const int i = node->position();
    if (i <= 0) return node->parent->isRoot() ? nullptr : node->parent;
    PageNode* B = node->parent->childAt(static_cast<size_t>(i) - 1);
    // The page before was last visited for the spouse, so it is entered from that side.
    if (coupled() && isSpouse(B)) {
        toSpouse();
        resetFormPosition();
    }
    return lastChild(B);
}

namespace {

// The first applicable page after the node (its children first, unless it
// is a multi-copy page).
PageNode* after(PageNode* n) {
    if (!n) return nullptr;
    PageNode* candidate = (n->hasChildren() && !n->multiCopy) ? n->childAt(0) : decidePage(n);
    // decidePage may have switched returns, so the candidate is mapped first and the condition is
    // asked about the right person's page.
    return check_condition(inCurrentTree(candidate), 1);
}

// The page after a page that does not apply, with all below it.
PageNode* afterSubtree(PageNode* page) { return after(lastChild(page)); }

PageNode* before(PageNode* n) { return check_condition(inCurrentTree(stepBefore(n)), 2); }

} // namespace

PageNode* check_condition(PageNode* page, int direction) {
    if (!page || runaway()) return page;
    // A page without condition_show applies as it is, and its condition is not asked.
    if (!page->condition_show) return page;
    if (asksCondition(page)) return page;
    if (direction == 1) {
        // A page refused for the taxpayer may still apply to the spouse, so the spouse's copy is
        // asked before the subtree is skipped.
        if (isSpouse(page) && coupled() && session().currTaxpayer == 0) {
            toSpouse();
            return check_condition(inCurrentTree(page), 1);
        }
        if (isSpouse(page)) {
            if (coupled()) toSpouse();
            else toTaxpayer();
        }
        return afterSubtree(page);
    }
    // The mirror case going back: refused for the spouse, the page is tried for the taxpayer,
    // starting from the end of its subtree.
    if (isSpouse(page) && coupled() && session().currTaxpayer == 1) {
        toTaxpayer();
        PageNode* same = inCurrentTree(page);
        return check_condition(same->hasChildren() ? lastChild(same) : same, direction);
    }
    if (isSpouse(page)) toTaxpayer();
    // A page with nothing before it stays where it is.
    PageNode* prior = before(page);
    return prior ? prior : page;
}

PageNode* findPage(PageTree& tree, std::string_view name) {
    PageNode* n = tree.findPage2(name);
    return n ? after(n) : nullptr;
}

PageNode* findPage1(PageTree& tree, std::string_view name) {
    PageNode* n = tree.findPage2(name);
    return n ? before(n) : nullptr;
}

namespace {

bool filled(std::string_view field, std::string_view form, int ret = -1) {
    return !getFieldValue(field, form, 0, ret).str().empty();
}

// Sets the position in the page's own tree and in the current return's tree, which differ when the
// page belongs to the other return.
void setCurrent(PageNode* page) {
    if (!page) return;
    page->tree->currPage = page;
    if (PageTree* t = currentTree()) {
        PageNode* mine = inCurrentTree(page);
        t->currPage = mine ? mine : page;
    }
}

// The page arrived at switches its form on and decides the copy.
void enterPage(PageNode* page) {
    if (page->formName.empty()) {
        platform::screen().form = "BLANK";
        resetFormPosition();
        return;
    }
    Taxpayer* tp = currentReturn();
    std::string form = page->formName;
    if (page->childForm) {
        FormBase* d = tp->form(page->formName);
        FormData* c = d ? d->copy(static_cast<size_t>(std::max(0, interviewIndexes().interviewFormIndex))) : nullptr;
        // childFormNum counts from 1 and there are three slots: 1 means slot 0, while 0 or 4 finds
        // no child and ends the method.
        const int slot = page->childFormNum - 1;
        FormData* child = (c && slot >= 0 && slot < 3) ? c->childForms[slot] : nullptr;
        if (!child || !child->parent) return;   // no child copy to work on
        form = child->parent->formName;
    }
    formlist& cat = tp->formList;
    const int i = cat.indexOf(form);
    if (i < 0) return;
    if (cat.getFormType(i) != "D" && !cat.getFormUsed(i)) {
        cat.setFormUsed(i, true);
        platform::navigator().generateFormList();
    }
    // An ordinary page starts at the first copy. Child-form and fixed-index pages keep the copy
    // chosen earlier.
    if (!page->childForm && !page->fixFormIndex) {
        resetFormPosition();
        interviewIndexes().interviewFormIndex = 0;
    }
}

} // namespace

std::string nextPage(std::string_view name) {
    PageTree* tree = currentTree();
    if (!tree) return std::string(name);
    steps = 0;
    // Apart from the two opening pages, no page can be left forwards until checkID passes. The
    // return here leaves the current page unchanged.
    if (name != "I1mn1" && name != "I1mn2" && !checkID()) return "I2mn1";

    std::string target;
    if (name == "I1mn1") {
        target = "I1mn2";
    } else if (name == "I1mn2") {
        target = "I2mn1";
    } else if (name == "I2mn1") {
        // A couple goes from the taxpayer's I2mn1 to the spouse's and then to the taxpayer's
        // I2mn3. If target stays empty, as for a married taxpayer with no second return, the
        // ordinary walk decides.
        if ((!filled("married", "ID") && !filled("common_law", "ID")) || coupled()) {
            if (session().currTaxpayer == 1) {
                toTaxpayer();
                target = "I2mn3";
            } else if (coupled()) {
                toSpouse();
                target = "I2mn1";
            }
        }
    } else if (name == "I2mn2") {
        const bool marital = filled("married", "ID") || filled("common_law", "ID") ||
                             (filled("marriageChange", "APPENDIX") &&
                              (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX")));
        if (getFlag("spouse_together") && !coupled() && marital) {
            addSpouseReturn();
            target = "I2mn1";
        }
    }

    PageNode* page = nullptr;
    // The tree was fetched before a possible switch, so the page found is mapped to the return
    // that is current now.
    if (!target.empty()) page = inCurrentTree(tree->findPage2(target));
    else page = findPage(*tree, name);
    if (!page) {
        // The last page (or a name that is in no tree): stay where we are.
        platform::log("Interview: no page after " + std::string(name));
        return std::string(name);
    }
    setCurrent(page);
    enterPage(page);
    return page->pageName;
}

// Unlike nextPage, going back does not call enterPage, so no form is switched on and the
// interview's copy index is not reset there.
std::string priorPage(std::string_view name) {
    PageTree* tree = currentTree();
    if (!tree) return std::string(name);
    steps = 0;
    PageNode* page = nullptr;
    if (name == "I2mn3") {
        if (coupled()) {
            if (session().currTaxpayer == 0) {
                // Reverses nextPage: for a couple, the taxpayer's I2mn3 was reached from the
                // spouse's I2mn1.
                toSpouse();
                page = currentTree()->findPage2("I2mn1");
            } else {
                toTaxpayer();
                page = currentTree()->findPage2("I2mn3");
            }
        } else {
            page = check_condition(tree->findPage2("I2mn5"), 2);
        }
    } else if (name == "I2mn1") {
        if (session().currTaxpayer == 1) {
            toTaxpayer();
            page = currentTree()->findPage2("I2mn1");
        } else {
            page = tree->findPage2("I1mn2");
        }
    } else {
        page = findPage1(*tree, name);
    }
    page = inCurrentTree(page);
    if (!page) return std::string(name);
    setCurrent(page);
    return page->pageName;
}

void addSpouseReturn() {
    info("Please wait. The system is adding a new taxpayer...");
    static const char* const kStatus[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
    int status = 0;
    // The first filled entry wins, and its place in the list, counted from 1, is the status.
    for (int k = 0; k < 6 && status == 0; ++k)
        if (filled(kStatus[k], "ID", 0)) status = k + 1;
    if (status == 0) {
        info("");
        return;
    }
    const int units = filled("marriedThisYear", "APPENDIX", 0) ? 1 : (filled("commonLawThisYear", "APPENDIX", 0) ? 2 : 0);
    // Tens hold the status and units the change this year. A common-law status is entry 2, so with
    // commonLawThisYear filled and marriedThisYear empty the code is 10 * 2 + 2 = 22.
    const int code = 10 * status + units;
    if (thisWorkBook) thisWorkBook->maritalStatus = code;
    t1::addSpouseReturn(code, {}, [] { platform::navigator().generateFormList(); });
    if (PageTree* t = pageTree(1)) t->setShowed("I2mn2");
    info("");
}

} // namespace t1::interview
