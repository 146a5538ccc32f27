/*
 * Carries out what a user does on an interview page. A click enters at eventLinkClick and goes by
 * its tag to a link, image or input step, or to a button action; a drag stores its text in
 * dataBuff_, which the drop then reads to delete that form copy. Both are held back while an entry
 * is refused. The steps share the screen place, the view state, the interview indexes and the
 * current page tree, and reach the windows through host_. The forward, back and goToForm steps
 * leave loadByNavigate and loadByGo telling how the page was reached.
 */
#include "interview/Bridge.h"

#include "document/SubForms.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "interview/Callbacks.h"
#include "interview/Interview.h"
#include "interview/Navigation.h"
#include "interview/PageTree.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace t1::interview {

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view p) {
    // The size test must come first: with a longer suffix the unsigned subtraction would wrap and
    // substr would throw.
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
std::vector<std::string> splitAt(const std::string& s, char sep) {
    std::vector<std::string> out;
    // Empty pieces are kept: "a__b" gives "a", "" and "b". Even an empty text gives one piece, so
    // callers may take back() or the first piece without a check.
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}
// Every occurrence of `what`, letters compared without regard to case.
std::string replaceNoCase(const std::string& text, const std::string& what, const std::string& by) {
    // An empty search text would be found at every position and pos would not advance, so the loop
    // below would not end.
    if (what.empty()) return text;
    // The search runs on upper-case copies, whose positions also hold in the original because
    // upper changes no length; the text copied out keeps its own case.
    const std::string U = upper(text), W = upper(what);
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t hit = U.find(W, pos);
        if (hit == std::string::npos) break;
        out += text.substr(pos, hit - pos) + by;
        pos = hit + what.size();
    }
    return out + text.substr(pos);
}

FormBase* def(const std::string& form) {
    Taxpayer* tp = currentReturn();
    return tp ? tp->form(form) : nullptr;
}
PageNode* currentPage() {
    PageTree* t = currentTree();
    return t ? t->currPage : nullptr;
}
std::string currentPageForm() {
    PageNode* p = currentPage();
    return p ? p->formName : std::string();
}
bool multiInCatalogue(const std::string& form) {
    Taxpayer* tp = currentReturn();
    const int i = tp ? tp->formList.indexOf(form) : -1;
    return i >= 0 && tp->formList.getMulti(i) == "Y";
}

} // namespace

bool Bridge::guarded() {
    // True means the caller must stop: an entry is still refused, and the focus goes back to it so
    // that it is settled before anything else changes.
    if (!validationError) return false;
    host_.focusRefusedEntry();
    return true;
}

void Bridge::setFocus() { host_.focusRefusedEntry(); }

void Bridge::eventLinkClick(const PageElement& e) {
    if (guarded()) return;
    if (e.tag == "A" && e.target == "_blank") {
        // Outside addresses open in the user's browser, http and https only.
        if (!openURL(e.href)) platform::log("Interview: refused to open " + e.href);
        return;
    }
    viewState().noEditReload = false;
    host_.closeReview();
    if (e.tag == "A") link(e);
    else if (e.tag == "IMG") image(e);
    else if (e.tag == "INPUT") input(e);
    else if (e.tag == "BUTTON") runAction(e.id);
}

void Bridge::link(const PageElement& e) {
    viewState().loadByGo = false;
    // This address marks a link to a block of a form. The block is named by the link's id, so the
    // address itself is not loaded.
    if (e.href.find("error.htm") != std::string::npos) {
        formBlock(e);
        return;
    }
    if (startsWith(e.id, "form_")) {
        const std::string form = e.id.substr(5);
        // The page counts copies from 1 and the form view from 0, so the number 2 opens copy 1.
        // Without a space the digits can belong to the form's own name, and copy -1 opens the form
        // as the navigator does.
        const int n = extractNumber(e.text);
        if (n <= 0 || e.text.find(' ') == std::string::npos) host_.loadForm(form, -1, 0);
        else host_.loadForm(form, n - 1, 0);
        return;
    }
    // Pages link to other pages of the interview folder only; anything
    // else is refused by the view itself.
    host_.hidePopup();
    // Whatever folders the address has, its last piece alone counts: "x/I4mn30.htm" loads I4mn30.
    // An address not ending in ".htm" loads nothing.
    const std::string name = splitAt(e.href, '/').back();
    if (endsWith(name, ".htm")) host_.loadPage(name.substr(0, name.size() - 4), true);
}

void Bridge::formBlock(const PageElement& e) {
    // The id reads form_block or form_block_page: "S3_b2_2" means form S3, block b2, page 2. Fewer
    // than two pieces name no block.
    std::vector<std::string> parts = splitAt(e.id, '_');
    if (parts.size() < 2) return;
    std::string form = parts[0];
    const std::string block = parts[1];
    if (form.substr(0, 4) == "prov") {
        if (currProvince == "QC") {
            setMsgBox("Vantorelle does not support QC provincial forms.");
            return;
        }
        // "prov428" with province ON becomes "ON(428)", so one link serves the provinces other
        // than QC, refused above.
        form = currProvince + "(" + form.substr(4) + ")";
    }
    bool changed = false;
    PageNode* page = currentPage();
    FormBase* linked = def(form);
    if (page && !page->formName.empty() && linked) {
        Taxpayer* tp = currentReturn();
        const int ti = tp->formList.indexOf(form);
        if (ti >= 0 && tp->formList.getFormType(ti) != "C") {
            const int i = getInterviewFormIndex(form);
            if (i < 0 || i >= static_cast<int>(linked->formDatas.size())) {
                MsgBox("Can't locate " + form + " (" + std::to_string(i) + ")");
                return;
            }
        }
        // The interview index is the first guess; a child of the linked form attached to the
        // page's own copy replaces it below.
        int k = getInterviewFormIndex(form);
        FormBase* pd = def(page->formName);
        FormData* pc = pd ? pd->copy(static_cast<size_t>(std::max(0, getInterviewFormIndex(form)))) : nullptr;
        for (int slot = 0; pc && slot < 3; ++slot) {
            FormData* child = pc->childForms[slot];
            // The first of the three slots holding a child of the linked form decides; empty slots
            // and children of other forms are passed over.
            if (!child || !child->parent || child->parent->formName != form) continue;
            k = getFormIndex(child->parent->formDatas, child);
            if (k < 0) {
                MsgBox("Can't find child form " + form + ".");
                return;
            }
            break;
        }
        // A page with fixFormIndex ties the link to copy k; for others the copy is set to 0 below
        // when the form is loaded.
        if (page->fixFormIndex) {
            if (k + 1 > static_cast<int>(linked->formDatas.size())) {
                MsgBox("Can't locate " + form + " (" + std::to_string(k + 1) + ")");
                return;
            }
            if (k != platform::screen().copy) {
                platform::screen().copy = k;
                changed = true;
            }
        }
    }
    const int pageNumber = parts.size() == 3 ? std::max(1, std::atoi(parts[2].c_str())) : 1;
    // The form is loaded only when copy, form or page differs from what is on screen. After a load
    // the mark has to wait (true); on a form already shown it can be set at once.
    if (changed || platform::screen().form != form || platform::screen().page != pageNumber) {
        platform::screen().form = form;
        if (!page || !page->fixFormIndex) platform::screen().copy = 0;
        platform::screen().page = pageNumber;
        host_.loadForm(form, platform::screen().copy, platform::screen().page);
        host_.markBlock(form, block, true);
    } else {
        host_.markBlock(form, block, false);
    }
}

void Bridge::show(const std::string& page, int before) {
    // The caller passes the return that was current before the move. If the move crossed to the
    // other return, the navigator must follow, and the page is loaded by force because it may bear
    // the name of the page already shown.
    if (session().currTaxpayer != before) host_.followReturn();
    if (PageTree* t = currentTree()) t->setShowed(page);
    host_.addToQuickJump(page);
    host_.loadPage(page, session().currTaxpayer != before);
    viewState().loadByNavigate = true;
    viewState().loadByGo = false;
}

void Bridge::forward() {
    const int before = session().currTaxpayer;
    platform::screen().pageChanged = false;
    const std::string page = nextPage(host_.shownPage());
    show(page, before);
}

void Bridge::back() {
    const std::string shown = host_.shownPage();
    const int before = session().currTaxpayer;
    platform::screen().pageChanged = false;
    std::string page = priorPage(shown);
    // Stepping back from I5mn1 is expected to reach a page of the province's set, whose name ends
    // in its code: with ON, "I4mn50ON" is accepted and "I4mn50BC" is not.
    if (shown == "I5mn1" && (page.size() < 2 || page.substr(page.size() - 2) != currProvince)) {
        // The province changed since its pages were walked: its set again.
        PageTree* t = currentTree();
        PageNode* initProvince = t ? t->children.objectForKey("I4mn36") : nullptr;
        const int position = initProvince ? initProvince->currIndex + 1 : -1;
        for (int r = 0; r < 2; ++r) linkProvPages(getProvince(r), position, r);
        page = "I4mn30";
        if (PageNode* n = t ? t->findPage2(page) : nullptr) t->currPage = n;
    }
    if (session().currTaxpayer != before) host_.followReturn();
    host_.loadPage(page, session().currTaxpayer != before);
    viewState().loadByNavigate = true;
    viewState().loadByGo = false;
}

void Bridge::goToForm(const std::string& title) {
    platform::ScreenPlace& at = platform::screen();
    // "GO_S3_2" gives form S3 and copy 1, "GO_S3" gives copy 0; the first three characters are
    // dropped unread.
    const std::string rest = title.size() > 3 ? title.substr(3) : std::string();
    std::string form = rest;
    at.copy = 0;
    if (const size_t us = rest.find('_'); us != std::string::npos) {
        form = rest.substr(0, us);
        at.copy = std::max(0, std::atoi(rest.substr(us + 1).c_str()) - 1);
    }
    at.page = 1;
    PageTree* t = currentTree();
    FormBase* d = def(form);
    if (!t || !d) return;
    std::string key = trim(form, " \t\r\n");
    // A sub-form's page depends on the page it is asked from, so its key is form, "+" and that
    // page. It has its own index, which leaves interviewFormIndex as it was.
    if (d->isSubForm) {
        interviewIndexes().interviewSubFormIndex = at.copy;
        key = trim(form + "+" + host_.shownPage(), " \t\r\n");
    } else {
        interviewIndexes().interviewFormIndex = at.copy;
    }
    auto it = t->goPageName.find(key);
    PageNode* target = it == t->goPageName.end() ? nullptr : t->findPage2(it->second);
    if (!target) {
        platform::log("Interview: no page for form " + key);
        return;
    }
    t->currPage = target;
    // The pages beside the target work on the same form, so conditions that compare the current
    // page's form hold for the whole group.
    if (target->parent)
        for (PageNode* sibling : target->parent->children) sibling->formName = form;
    host_.loadPage(target->pageName, false);
    t->setShowed(target->pageName);
    host_.addToQuickJump(target->pageName);
    viewState().loadByNavigate = false;
    viewState().loadByGo = true;
}

void Bridge::image(const PageElement& e) {
    // Commands are matched in upper case, but goToForm gets the title as written, because form
    // names such as T1134s1 contain small letters.
    const std::string title = upper(e.title);
    if (e.parentHref == "javascript:history.back()") host_.callPage("goBack");
    else if (title == "REFRESH") host_.refresh();
    else if (title == "FORWARD") forward();
    else if ((title.size() <= 3 ? e.title : title.substr(0, 3)) == "GO_") goToForm(e.title);
    else if (title == "BACK") back();
    else if (title == "QUICK JUMP") host_.showQuickJump();
    else if (startsWith(e.id, "frm_")) addCopy(e.id.substr(4));
    else if (startsWith(e.title, "split_")) split(e.title);
}

void Bridge::input(const PageElement& e) {
    bool changed = false;
    if (e.type == "checkbox") {
        // The page shows a disabled question's box disabled; a box that
        // speaks anyway (its page's script enabled it) changes nothing.
        if (getDisabled(e.id)) {
            platform::log("Interview: the disabled question " + e.id + " was not changed");
            host_.refresh();
            return;
        }
        // Checking takes effect at once; unchecking needs the answer 1. On any other answer
        // changed stays false and the refresh below redraws the page with the flag as it was.
        if (e.checked) {
            changed = setFlag(e.id, true);
        } else if (getMsgBox("Uncheck a flag will NOT clear corresponding data you entered in tax return. You should "
                             "clear data from tax return before unchecking the flag.\nConfirm to uncheck the flag?") ==
                   1) {
            changed = setFlag(e.id, false);
        }
    } else if (e.type == "radio") {
        // Ids of the form "ans:..." store an answer in a form's field; the rest set a flag named
        // by the id without its ending: "movingYes" sets moving, "movingNo" clears it.
        if (const std::optional<FieldAnswer> a = fieldAnswer(e.id)) changed = giveAnswer(*a);
        else if (endsWith(e.id, "Yes")) changed = setFlag(e.id.substr(0, e.id.size() - 3), true);
        else if (endsWith(e.id, "No")) changed = setFlag(e.id.substr(0, e.id.size() - 2), false);
    } else {
        return;
    }
    // An answer that changed the return leaves it unsaved, as an entry does.
    if (changed) {
        if (thisWorkBook) thisWorkBook->saved = false;
        host_.documentChanged();
    }
    host_.refresh();
}

void Bridge::addCopy(const std::string& form) {
    viewState().loadByNavigate = false;
    Taxpayer* tp = currentReturn();
    FormBase* d = def(form);
    if (!tp || !d) return;
    const int i = tp->formList.indexOf(form);
    const std::string pageForm = currentPageForm();
    FormBase* pd = def(pageForm);
    // A form of type "D" is always part of the return, used mark or not.
    const bool inUse = i >= 0 && (tp->formList.getFormUsed(i) || tp->formList.getFormType(i) == "D");
    // The limit concerns a form already in use; the first copy of an unused form passes. A
    // top-level form is limited per return, a sub-form per copy of its parent.
    if (inUse && tp->formList.getMulti(i) != "Y") {
        if (!d->isSubForm) {
            MsgBox(form + " can't have more than one copy.");
            return;
        }
        const auto* sub = dynamic_cast<const FormBaseSub*>(d);
        const bool parentMulti =
            (sub && sub->supFormName.find('/') != std::string::npos) || (sub && multiInCatalogue(sub->supFormName));
        const bool pageMulti = multiInCatalogue(pageForm);
        const int pi = parentMulti ? getInterviewFormIndex(pageForm) : 0;
        auto* owner = pd ? dynamic_cast<FormDataSup*>(pd->copy(static_cast<size_t>(std::max(0, pi)))) : nullptr;
        auto* list = owner ? owner->subFormList(form) : nullptr;
        if (list && !list->empty()) {
            if (parentMulti && pageMulti)
                MsgBox("Form " + pageForm + " (" + std::to_string(pi + 1) + ") can't have more than one copy of sub-form " +
                       form + ".");
            else
                MsgBox("Form " + pageForm + " can't have more than one copy of sub-form " + form + ".");
            return;
        }
    }
    tp->addForm(form);
    if (d->isSubForm && pd && !d->formDatas.empty()) {
        // This relies on addForm placing the new copy last: that copy is attached to the copy of
        // the page's form the interview works on.
        FormData* parent = pd->copy(static_cast<size_t>(std::max(0, getInterviewFormIndex(pageForm))));
        if (parent) setSupFormData(d->formDatas.back(), parent);
    }
    host_.generateFormList();
    // The new copy opens in the form view, ready for its amounts.
    host_.loadForm(form, static_cast<int>(d->formDatas.size()) - 1, 0);
    host_.refreshList(form);
    host_.callPage("registerEventHandler");
}

void Bridge::split(const std::string& title) {
    // "split_T5_2" offers copy 1 of T5 to the spouse. A refusal leaves the page alone; success
    // reloads it by force, as it is already shown.
    const auto parts = splitAt(title, '_');
    if (parts.size() < 3) return;
    if (!host_.split2Spouse(parts[1], std::atoi(parts[2].c_str()) - 1)) return;
    if (PageNode* p = currentPage()) host_.loadPage(p->pageName, true);
}

void Bridge::eventDragStart(const PageElement& e) {
    if (guarded()) return;
    if (e.id.size() <= 5 || !startsWith(e.id, "form_")) return;
    const std::string form = e.id.substr(5);
    // eventDrop reads this text later, so an alias shown on the page is turned back into the
    // form's own name, the one def looks up.
    dataBuff_ = e.text;
    if (FormBase* d = def(form); d && !d->formAlias.empty()) dataBuff_ = replaceNoCase(dataBuff_, d->formAlias, form);
}

void Bridge::eventDrop(const PageElement& e) {
    if (guarded()) return;
    if (e.id != "bin") return;
    // The form is the text before the first blank, and the number after it counts from 1: a number
    // 2 means index 1. Text with no blank means copy 0.
    const size_t blank = dataBuff_.find(' ');
    const std::string form = blank == std::string::npos ? dataBuff_ : dataBuff_.substr(0, blank);
    const int index = blank == std::string::npos ? 0 : extractNumber(dataBuff_) - 1;
    FormBase* d = def(form);
    if (!d || index < 0 || index >= static_cast<int>(d->formDatas.size())) return;
    auto text = [&](const std::string& f, const std::string& field, int copy) {
        return getFieldValue(field, f, copy).str();
    };
    if (thisWorkBook && !thisWorkBook->deletable(dataBuff_)) {
        MsgBox("You can't delete " + dataBuff_);
        return;
    }
    if (form == "T1134KEY" && !text(form, "T1134Netfiled", index).empty()) {
        MsgBox("Current form T1134KEY can't be deleted since it has been NETFILEed to CRA.");
        return;
    }
    if (form == "T1134" && !text("ID", "T1134Netfiled", 0).empty()) {
        MsgBox("Form T1134 can't be deleted since it has been NETFILEed to CRA.");
        return;
    }
    if (form == "T11341" && !text(form, "T1134Netfiled", index).empty()) {
        MsgBox("Current form T11341 can't be deleted since it is part of the T1134 Form, which has been NETFILEed to "
               "CRA.\n\nYou can use field Void on form T11341 to void it.");
        return;
    }
    // The sub-form copies belong to this copy, so they have to be removed before it.
    if (d->isSupForm && hasSubFormCopies(d->formDatas[static_cast<size_t>(index)])) {
        MsgBox("Form " + form + " (" + std::to_string(index + 1) + ") can't be deleted since it has sub-form.");
        return;
    }
    if (form == "T1134KEY") {
        for (const char* other : {"T1134s1", "T1134s2", "T1134s3", "T11341", "T11341s1", "T11341s2", "T11341s3",
                                  "T11341s4", "T11341s5"}) {
            FormBase* od = def(other);
            if (!od) continue;
            for (size_t c = 0; c < od->formDatas.size(); ++c)
                for (const FieldData* f : od->formDatas[c]->fieldDatas) {
                    if (f->fieldName.size() <= 4 || !endsWith(f->fieldName, "_idx")) continue;
                    // The "_idx" fields hold copy numbers counted from 1, and a deletion would
                    // renumber the later copies. Deleting index 1 is stopped by a value of 2 or
                    // more; 1 does not stop it, nor does an empty value, which atoi reads as 0.
                    if (std::atoi(f->value.c_str()) >= index + 1) {
                        MsgBox("Form " + form + " (" + std::to_string(index + 1) + ") can't be deleted since form index " +
                               std::to_string(index + 1) + " (or greater) is used on form " + other + " (" +
                               std::to_string(c + 1) + ").");
                        return;
                    }
                }
        }
    }
    std::string shown = dataBuff_;
    if (!d->formAlias.empty()) shown = replaceNoCase(shown, form, d->formAlias);
    if (getMsgBox(shown + " will be permanently deleted.") != 1) return;
    if (auto next = deleForm(form, index)) platform::screen().moveTo(next->form, next->copy, next->page);
    viewState().loadByNavigate = true;
    viewState().noEditReload = false;
    if (PageNode* p = currentPage()) host_.loadPage(p->pageName, true);
    host_.generateFormList();
}

} // namespace t1::interview
