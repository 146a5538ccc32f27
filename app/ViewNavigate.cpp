/*
 * Fills the navigator's row list and its three pop-ups from the current return's catalogue, and
 * turns choices made there into loads in the form view. Rows are plain text: the title written
 * while the list is built is parsed back into a form name and a copy number on a double-click, so
 * writer and parser must keep the same format. Both form pop-ups end in selectForm, which switches
 * a form on or adds a copy, then rebuilds the list, loads the copy and marks its row, in that
 * order. The taxpayer pop-up changes session().currTaxpayer before the list is rebuilt, or starts
 * adding the spouse's return when there is just one.
 */
#include "app/ViewNavigate.h"

#include "app/Gate.h"
#include "app/ViewEdit.h"
#include "document/Couple.h"
#include "document/ReFile.h"
#include "document/WorkBook.h"
#include "forms/federal/ID.h"
#include "interview/Decoration.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

namespace t1app {

using namespace t1;

namespace {

// The length test comes first because s.size() - p.size() is unsigned and would wrap around for a
// suffix longer than s.
bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The number counts from 1 while copy indexes count from 0. copyTitle("S10", 2) gives "S10 (2)";
// the double-click handler takes this apart again and idForm compares against it, so the blank and
// the brackets are part of the contract.
std::string copyTitle(const std::string& name, int number) { return name + " (" + std::to_string(number) + ")"; }

// Empty pieces are kept, so the result has at least one element even for an empty string.
// selectForm relies on this when it reads parents[0] without a check. "A/B" gives "A" and "B".
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t b = 0;
    while (true) {
        size_t e = s.find(sep, b);
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos) break;
        b = e + 1;
    }
    return out;
}

} // namespace

ViewNavigate::ViewNavigate(const Widgets& w, ViewEdit* edit, QObject* parent)
    : QObject(parent), w_(w), edit_(edit) {
    QListWidget* l = w_.lstTaxReturn;
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    // Adjust lays the rows out again when the widget is resized. With Qt's default, Fixed, the
    // column breaks would stay where the first layout put them.
    l->setResizeMode(QListView::Adjust);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(l, &QListWidget::itemClicked, this, [this] { Gate::run([this] { lstTaxReturn_click(); }); });
    connect(l, &QListWidget::itemDoubleClicked, this, [this] { Gate::run([this] { lstTaxReturn_dblClick(); }); });
    // Qt emits activated for a user's choice, not for setCurrentIndex, and also when the entry
    // already showing is picked again. That lets the same form be chosen twice in a row to get a
    // further copy.
    connect(w_.cmbForm, &QComboBox::activated, this, [this] { Gate::run([this] { cmbForm_click(); }); });
    connect(w_.cmbSlip, &QComboBox::activated, this, [this] { Gate::run([this] { cmbSlip_click(); }); });
    connect(w_.cmbTaxpayer, &QComboBox::activated, this, [this] { Gate::run([this] { cmbTaxpayer_click(); }); });
}

// ---------------------------------------------------------------- the list

bool ViewNavigate::isSlip(const std::string& n) { return t1::interview::isSlip(n); }

int ViewNavigate::matrixCount() const { return w_.lstTaxReturn->count(); }

std::vector<std::string> ViewNavigate::rows() const {
    std::vector<std::string> out;
    for (int i = 0; i < w_.lstTaxReturn->count(); ++i) out.push_back(w_.lstTaxReturn->item(i)->text().toStdString());
    return out;
}

// An item can be current without being selected, so both are tested. The result is empty when no
// row is selected.
std::string ViewNavigate::selectedRow() const {
    auto* it = w_.lstTaxReturn->currentItem();
    return it && it->isSelected() ? it->text().toStdString() : std::string();
}

void ViewNavigate::clearMatrixCells() { w_.lstTaxReturn->clear(); }

void ViewNavigate::writeCell(const std::string& title) { w_.lstTaxReturn->addItem(QString::fromStdString(title)); }

// A picker entry: the form's code and title; the code is the entry's data.
void ViewNavigate::addPickerItem(QComboBox* picker, const std::string& name, const std::string& title) {
    // The underscores are replaced in the visible text alone. The item data keeps the bare name,
    // which pick passes on to selectForm.
    std::string shown = title;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    picker->addItem(QString::fromStdString(shown.empty() ? name : name + "  " + shown), QString::fromStdString(name));
}

// Sets up the starting state from the catalogue's types and does not look at the used flags. Type
// "D" forms get a row at once, and also a pop-up entry if they can have more copies or are
// sub-forms. Type "N" forms get a pop-up entry and no row.
void ViewNavigate::initFormList() {
    clearMatrixCells();
    QSignalBlocker b1(w_.cmbTaxpayer), b2(w_.cmbSlip), b3(w_.cmbForm);
    w_.cmbTaxpayer->clear();
    // The blank entry at index 0 shifts the returns by one: return 0 is item 1 and return 1 is
    // item 2. The third item turns from an action into a title once the spouse's return exists.
    w_.cmbTaxpayer->addItems({QString(), QStringLiteral("Taxpayer 1"), QStringLiteral("Add spouse return")});
    w_.cmbSlip->clear();
    w_.cmbForm->clear();
    // The blank first entry carries no data, so choosing it yields an empty name, which selectForm
    // ignores. It is also the entry the pop-ups are reset to.
    w_.cmbSlip->addItem(QString());
    w_.cmbForm->addItem(QString());
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    const formlist& cat = tp->formList;
    for (int i = 0; i < cat.iFormcount(); ++i) {
        const std::string& name = cat.getForm(i);
        const std::string& type = cat.getFormType(i);
        FormBase* d = tp->form(name);
        const bool sub = d && d->isSubForm;
        if (type == "D") {
            const bool multi = cat.getMulti(i) == "Y";
            writeCell(multi || sub ? copyTitle(name, 1) : name);
            if (multi || sub) addPickerItem(isSlip(name) ? w_.cmbSlip : w_.cmbForm, name, cat.getFormTitle(i));
        } else if (type == "N") {
            if (isSlip(name)) addPickerItem(w_.cmbSlip, name, cat.getFormTitle(i));
            else if (name != "S10") addPickerItem(w_.cmbForm, name, cat.getFormTitle(i));
        }
    }
    // The drop-down is made as wide as its longest entry plus 24 pixels, so a long title need not
    // fit the width of the closed box.
    for (QComboBox* picker : {w_.cmbForm, w_.cmbSlip})
        picker->view()->setMinimumWidth(picker->view()->sizeHintForColumn(0) + 24);
    w_.cmbTaxpayer->setCurrentIndex(session().currTaxpayer + 1);
}

// Rebuilds the rows in catalogue order: type "D" forms are candidates at all times, "N" and "P"
// forms once they are switched on. The former selection is restored by row number and not by
// title, so a caller that wants a certain copy marked calls idForm afterwards, as selectForm does.
void ViewNavigate::generateFormList() {
    // Read before the list is cleared, because clearing it resets the current row to -1.
    const int selected = w_.lstTaxReturn->currentRow();
    clearMatrixCells();
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    const formlist& cat = tp->formList;
    for (int i = 0; i < cat.iFormcount(); ++i) {
        const std::string& name = cat.getForm(i);
        const std::string& type = cat.getFormType(i);
        if (!(type == "D" || ((type == "N" || type == "P") && cat.getFormUsed(i)))) continue;
        FormBase* d = tp->form(name);
        if (!d) continue;
        if (d->isSubForm) continue;   // listed under their parent copies
        // A multi-copy form gets one numbered row per copy, followed by the forms that hang on
        // that copy. With no copies it gets no row.
        if (cat.getMulti(i) == "Y") {
            for (size_t k = 0; k < d->formDatas.size(); ++k) {
                writeCell(copyTitle(name, static_cast<int>(k) + 1));
                addChildForms(d->formDatas[k]);
                addSubForms(d->formDatas[k]);
            }
            continue;
        }
        // The two leading blanks are only an indent. The double-click handler and idForm trim them
        // off before they use the title.
        writeCell(type == "P" && endsWith(name, "MJ") ? "  " + name : name);
        if (FormData* c0 = d->copy(0)) {
            addChildForms(c0);
            addSubForms(c0);
        }
    }
    // If the new list is too short for the old row number, no row is selected.
    if (selected >= 0 && selected < w_.lstTaxReturn->count()) w_.lstTaxReturn->setCurrentRow(selected);
}

// A child's parent here is the form definition that holds it, not the copy it is listed under. Its
// place in that definition gives the number, so a child at index 2 is shown as (3). A child its
// definition no longer lists is left out.
void ViewNavigate::addChildForms(FormData* copy) {
    if (!copy || !copy->hasChildForm) return;
    for (FormDataChild* child : copy->childForms) {
        if (!child || !child->parent) continue;
        int pos = child->parent->indexOf(child);
        if (pos >= 0) writeCell("  " + copyTitle(child->parent->formName, pos + 1));
    }
}

void ViewNavigate::addSubForms(FormData* copy) {
    if (!copy || !copy->parent || !copy->parent->isSupForm) return;
    auto* sup = dynamic_cast<FormDataSup*>(copy);
    if (!sup) return;
    Taxpayer* tp = currentReturn();
    sup->subFormCol.forEachKeyed([&](const std::string& subName, FormDataSup::SubFormList* list) {
        if (!list) return;
        FormBase* sd = tp ? tp->form(subName) : nullptr;
        for (FormData* c : *list) {
            // The copy's own definition comes first; the form found under the list's key stands in
            // when the copy has none.
            FormBase* d = c && c->parent ? c->parent : sd;
            if (!d) continue;
            int pos = d->indexOf(c);
            if (pos >= 0) writeCell("  " + copyTitle(d->formName, pos + 1));
        }
    });
}

// If no row matches, the current selection stays as it is.
void ViewNavigate::idForm(const std::string& title) {
    for (int i = 0; i < w_.lstTaxReturn->count(); ++i)
        if (trim(w_.lstTaxReturn->item(i)->text().toStdString(), " ") == title) {
            w_.lstTaxReturn->setCurrentRow(i);
            return;
        }
}

// ---------------------------------------------------------------- opening rows

void ViewNavigate::lstTaxReturn_click() { edit_->validateField1(); }

// Opens the copy named by the current row. The field being edited must validate first and, outside
// developing mode, checkID must pass; otherwise the form view stays where it is.
void ViewNavigate::lstTaxReturn_dblClick() {
    if (!edit_->validateField1()) return;
    if (!session().developing && !checkID()) {
        w_.lstTaxReturn->setCurrentRow(0);
        return;
    }
    {
        // Both pop-ups go back to their blank entry, since the form about to show was not chosen
        // from them. The blockers keep this silent.
        QSignalBlocker b1(w_.cmbForm), b2(w_.cmbSlip);
        if (w_.cmbForm->currentIndex() != 0) w_.cmbForm->setCurrentIndex(0);
        if (w_.cmbSlip->currentIndex() != 0) w_.cmbSlip->setCurrentIndex(0);
    }
    auto* item = w_.lstTaxReturn->currentItem();
    const std::string title = item ? trim(item->text().toStdString(), " ") : std::string();
    if (title.empty()) return;
    // The place is kept by bare form name further down, so a row with a copy number, such as "S10
    // (2)", does not match here and goes on to be loaded.
    if (upper(title) == upper(edit_->place().form)) {
        MsgBox("You are currently at " + std::string(isSlip(title) ? "slip " : "form ") + title + ".");
        return;
    }
    std::string form = title;
    int number = 1;
    // "S10 (2)" splits into "S10" and "(2)". Dropping the first and last character of the second
    // piece leaves "2", so number is 2 and the copy index is 1. A title without a second piece
    // keeps number 1, which is copy index 0.
    const auto parts = split(title, ' ');
    if (parts.size() >= 2) {
        form = parts[0];
        const std::string& p = parts[1];
        number = p.size() >= 2 ? std::atoi(p.substr(1, p.size() - 2).c_str()) : 0;
    }
    if (!edit_->openingField(form).empty()) {
        edit_->loadForm(form, number - 1);
        return;
    }
    // The copy is set before the path is built and put back if the file does not exist, so a
    // failed opening leaves the place unchanged.
    const int oldIndex = edit_->place().copy;
    edit_->place().copy = number - 1;
    const QString path = edit_->formDir + QString::fromStdString(edit_->idFormName(form)) + ".htm";
    if (QFileInfo::exists(path)) {
        edit_->place().form = form;
        edit_->place().copy = number - 1;
        edit_->place().page = 1;
        edit_->loadUrl(path);
    } else {
        edit_->place().copy = oldIndex;
        MsgBox("Can't locate file " + path.toStdString());
    }
}

// ---------------------------------------------------------------- adding forms and copies

void ViewNavigate::cmbForm_click() { pick(w_.cmbForm, w_.cmbSlip); }
void ViewNavigate::cmbSlip_click() { pick(w_.cmbSlip, w_.cmbForm); }

// A choice in one of the two lists: the other goes back to its first entry.
void ViewNavigate::pick(QComboBox* chosen, QComboBox* other) {
    // Both checks come before the other list is reset, so a refused choice leaves that list alone.
    if (!edit_->validateField()) return;
    if (!session().developing && !checkID()) return;
    {
        QSignalBlocker b(other);
        if (other->currentIndex() != 0) other->setCurrentIndex(0);
    }
    selectForm(chosen->currentData().toString().toStdString());
}

// Works in three stages. For a sub-form it first settles which parent copy the new one belongs to,
// asking the user where that is open. A form not yet in use is then switched on with its existing
// first copy. Otherwise one more copy is appended, if the form or the parent copy allows it.
void ViewNavigate::selectForm(const std::string& rawName) {
    const std::string name = trim(rawName, " ");
    if (name.empty()) return;
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    formlist& cat = tp->formList;
    const int i = cat.indexOf(name);
    if (i < 0) return;
    FormBase* d = tp->form(name);
    if (!d) return;
    const bool multi = cat.getMulti(i) == "Y";

    // Sub-forms belong to a copy of a parent form.
    FormData* parentCopy = nullptr;
    bool onScreen = false;
    std::string supName;
    if (d->isSubForm) {
        auto* sd = dynamic_cast<FormBaseSub*>(d);
        // supFormName can name several possible parents divided by "/". With "A/B" it is enough
        // that one of the two is visible in the current return.
        supName = sd ? sd->supFormName : std::string();
        const auto parents = split(supName, '/');
        const int pi = cat.indexOf(parents[0]);
        // True when the parent copy is not settled by the name alone: there are several possible
        // parents, or the single parent has multiple copies. The copy on screen then decides. In
        // the remaining case the parent's copy 0 is taken.
        onScreen = parents.size() > 1 || (pi >= 0 && cat.getMulti(pi) == "Y");
        const bool anyUsed = std::any_of(parents.begin(), parents.end(),
                                         [&](const std::string& p) { return formVisible(session().currTaxpayer, p); });
        if (!anyUsed) {
            MsgBox("Please add form " + supName + ", of which " + name + " is sub-form.");
            return;
        }
        if (onScreen) {
            if (std::find(parents.begin(), parents.end(), edit_->place().form) == parents.end()) {
                MsgBox("Please make sure the correct copy of form " + supName + " is showing on screen when adding sub-form " +
                       name + ".");
                return;
            }
            const std::string& shown = edit_->place().form;
            const int ci = cat.indexOf(shown);
            const bool screenMulti = ci >= 0 && cat.getMulti(ci) == "Y";
            const std::string tail = "\n\n(To add " + name + " as sub-form of a different copy of form " + supName +
                                     ", please first go to the correct copy of form " + supName +
                                     " so that it shows on screen.)";
            const std::string q = screenMulti ? "Do you want to add " + name + " as sub-form of " + shown + " (" +
                                                    std::to_string(edit_->place().copy + 1) + ")?" + tail
                                              : "Do you want to add " + name + " as sub-form of " + shown + "?" + tail;
            // Any answer other than 1 ends here, before anything in the return has been changed.
            if (getMsgBox(q) != 1) return;
            FormBase* pd = tp->form(shown);
            parentCopy = pd ? pd->copy(static_cast<size_t>(edit_->place().copy)) : nullptr;
        } else {
            FormBase* pd = tp->form(parents[0]);
            parentCopy = pd ? pd->copy(0) : nullptr;
        }
    }
    // Ties a sub-form copy to the parent copy found above. If either one is not of the matching
    // type, nothing is attached.
    auto link = [&](FormData* c) {
        auto* sup = dynamic_cast<FormDataSup*>(parentCopy);
        auto* sub = dynamic_cast<FormDataSub*>(c);
        if (sup && sub) sup->attachSubFormCopy(name, sub);
    };

    // First use: the form is switched on and its first copy shown.
    if (!cat.getFormUsed(i) && cat.getFormType(i) != "D") {
        // The link has to be made before the list is rebuilt. generateFormList skips sub-forms at
        // the top level and writes them under their parent copy, so without the link idForm would
        // find no row.
        if (d->isSubForm && d->copy(0)) link(d->copy(0));
        cat.setFormUsed(i, true);
        if (FormData* c0 = d->copy(0)) markAddedForReFile(*c0);
        calExternal(name, 0);
        generateFormList();
        platform::interviewView().refresh();
        edit_->loadForm(name);
        if (multi || d->isSubForm) idForm(copyTitle(name, 1));
        return;
    }

    // A sub-form that is not multi-copy is limited per parent copy, not per return: it may be
    // added while the chosen parent copy has none of that name.
    bool may = multi;
    if (!may && d->isSubForm) {
        auto* sup = dynamic_cast<FormDataSup*>(parentCopy);
        const auto* list = sup ? sup->subFormList(name) : nullptr;
        may = !list || list->empty();
    }
    if (!may) {
        if (d->isSubForm) {
            // The copy number goes into the message when the parent on screen can have several
            // copies, because the limit applies to that copy.
            const int ci = cat.indexOf(edit_->place().form);
            if (onScreen && ci >= 0 && cat.getMulti(ci) == "Y")
                MsgBox("Form " + edit_->place().form + " (" + std::to_string(edit_->place().copy + 1) +
                       ") can't have more than one copy of sub-form " + name + ".");
            else
                MsgBox("Form " + (onScreen ? edit_->place().form : split(supName, '/')[0]) +
                       " can't have more than one copy of sub-form " + name + ".");
        } else {
            MsgBox(name + " can't have more than one copy.");
        }
        return;
    }

    // One more copy.
    {
        TaxpayerScope scope(session().currTaxpayer);
        d->add_formData();
        FormData* c = d->formDatas.back();
        // Index of the copy just appended: with three copies now present it is 2. It is set before
        // the sources and starting values are built, and the same index goes to calExternal.
        calculationFormIndex = static_cast<int>(d->formDatas.size()) - 1;
        markAddedForReFile(*c);
        if (d->isSubForm) link(c);
        d->add_cal_srcs();
        c->init_value();
        calExternal(name, calculationFormIndex);
    }
    if (thisWorkBook) thisWorkBook->saved = false;
    generateFormList();
    platform::interviewView().refresh();
    // The size is read after the append, so n is the new copy's number in the title and n - 1 its
    // index for loadForm.
    const int n = static_cast<int>(d->formDatas.size());
    edit_->loadForm(name, n - 1);
    idForm(copyTitle(name, n));
    edit_->documentChanged();
}

// ---------------------------------------------------------------- taxpayers

void ViewNavigate::refreshTaxpayerTitles() {
    // With fewer than three items the pop-up has not been filled yet, and items 1 and 2 cannot be
    // renamed.
    if (!thisWorkBook || w_.cmbTaxpayer->count() < 3) return;
    auto titles = thisWorkBook->taxpayerTitles();
    QSignalBlocker b(w_.cmbTaxpayer);
    for (int k = 0; k < 2; ++k)
        if (w_.cmbTaxpayer->itemText(k + 1).toStdString() != titles[k])
            w_.cmbTaxpayer->setItemText(k + 1, QString::fromStdString(titles[k]));
}

// Setting the index does not emit activated, so the handler is called directly. A choice made in
// code thus takes the same path as one made by the user.
void ViewNavigate::chooseTaxpayer(int ret) {
    {
        QSignalBlocker b(w_.cmbTaxpayer);
        w_.cmbTaxpayer->setCurrentIndex(ret + 1);
    }
    cmbTaxpayer_click();
}

// The handler then finds the chosen return equal to the current one and does no more than refresh
// the chart, so this cannot lead back into addSpouse.
void ViewNavigate::revertTaxpayer() { chooseTaxpayer(session().currTaxpayer); }

void ViewNavigate::setInterview() {
    // The interview's identification page of the return; until the interview
    // view is built, the return's identification form is shown instead.
    platform::interviewView().refresh();
    edit_->loadID();
}

// The same item means different things. With two returns it switches to the chosen one; with one
// return, choosing the other item adds the spouse's return. For example, with currTaxpayer 0, item
// 2 gives chosen 1.
void ViewNavigate::cmbTaxpayer_click() {
    if (!edit_->validateField1()) return;
    const int item = w_.cmbTaxpayer->currentIndex();
    if (item <= 0) return;
    const int chosen = item - 1;
    if (session().taxpayerNumber == 2) {
        if (chosen != session().currTaxpayer) {
            FlagScope batch(inBatch, true);
            // The current return changes before the two calls below, because both work on
            // whichever return is current.
            session().currTaxpayer = chosen;
            interviewIndexes().interviewFormIndex = 0;
            setInterview();
            generateFormList();
        }
        edit_->refreshChart();
        return;
    }
    if (chosen == session().currTaxpayer) {
        edit_->refreshChart();
        return;
    }
    addSpouse();
}

// Asks for two go-aheads, the check's and the user's. Either refusal sets the pop-up back to the
// current return, which it left when "Add spouse return" was picked.
void ViewNavigate::addSpouse() {
    const SpouseReturnCheck check = checkSpouseReturn();
    if (!check.refusal.empty()) {
        MsgBox(check.refusal);
        revertTaxpayer();
        return;
    }
    if (thisWorkBook) thisWorkBook->maritalStatus = check.maritalCode;
    if (getMsgBox("To use spouse return, you and your spouse or common-law partner need to reside in the same "
                  "province or territory on December 31. \n\nPlease confirm you want to add spouse return.") != 1) {
        revertTaxpayer();
        edit_->refreshChart();
        return;
    }
    addSpouseReturn(
        check.maritalCode, [this] { if (enableSpouseMenu) enableSpouseMenu(true); },
        [this] { generateFormList(); });
    // The pop-up names the spouse's return.
    {
        // Item 2 is replaced in place, so the count is three again when refreshTaxpayerTitles
        // tests it. That call then puts the document's own title over the plain one.
        QSignalBlocker b(w_.cmbTaxpayer);
        w_.cmbTaxpayer->removeItem(2);
        w_.cmbTaxpayer->insertItem(2, QStringLiteral("Taxpayer 2"));
        w_.cmbTaxpayer->setCurrentIndex(2);
    }
    refreshTaxpayerTitles();
    // The spouse's identification page.
    setInterview();
    edit_->refreshChart();
    edit_->documentChanged();
}

} // namespace t1app
