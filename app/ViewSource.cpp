/*
 * Runs one sheet in two modes: the source fields a calculated field depends on, or the list of
 * changes since filing. changeList_ says which mode is on; rows then come from textLines_ or
 * srcFieldList_, and a row number in the sheet is an index into that list. OK and a double-click
 * both hide the sheet and call gotoSource, which switches to the other return if needed and then
 * has jumpTo switch the form on and load it. The field lists hold pointers to live fields, so the
 * object registers as a field holder for as long as it exists.
 */
#include "app/ViewSource.h"

#include "app/EditForward.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "document/ChangeLog.h"
#include "document/ReFile.h"
#include "forms/FormsState.h"
#include "interview/Interview.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <utility>
#include <QDialog>
#include <QHBoxLayout>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace t1app {

using namespace t1;

namespace {
std::string lastChars(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// Unlike a plain split, runs of blanks count as one and no empty pieces come out. Text without any
// words gives an empty vector, which gotoSource tests for.
std::vector<std::string> pieces(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The suffix keeps the same field of the two returns apart, so both can stand in one list.
std::string keyOf(const FieldData& f) {
    std::string k = f.formName() + "+" + f.fieldName;
    if (f.ownerIndex() != session().currTaxpayer) k += "+spouse";
    return k;
}

const char* const kRelatedLabel =
    "The field is calculated based on following field(s) therefore read-only. Double click a source field to directly "
    "jump to the field.";
} // namespace

// The copy number in the text counts from 1 and the result from 0: "S10(2)" gives "S10" and 1.
// Brackets that do not hold a number belong to the name, so "X(S14)" stays whole with copy 0.
void formAndCopy(const std::string& piece, std::string& form, int& copy) {
    form = piece;
    copy = 0;
    if (piece.size() < 2) return;
    const size_t open = piece.rfind('(', piece.size() - 2);
    if (open == std::string::npos) return;
    const std::string number = piece.substr(open + 1, piece.size() - 1 - open - 1);
    if (number.empty() || !isNumeric(number)) return;
    form = piece.substr(0, open);
    copy = std::atoi(number.c_str()) - 1;
}

// Gives 2 for a field that has calculation sources or whose form still has internalField set, and
// 1 otherwise. Sources of a spouse field do not count while there is a single return. The value is
// handed to the form view as the colour.
int highlightKind(const FieldData& f) {
    const bool sources = !f.calculationLocal.srcField.empty();
    if (sources && !(f.spouse_field && session().taxpayerNumber == 1)) return 2;
    FormBase* d = f.definition();
    if (d && d->internalField) return 2;
    return 1;
}

ViewSource::ViewSource(ViewEdit* edit, ViewNavigate* nav, QWidget* window, QObject* parent)
    : QObject(parent), edit_(edit), nav_(nav) {
    sheet_ = new QDialog(window);
    sheet_->setWindowModality(Qt::WindowModal);
    sheet_->setWindowTitle(tr("Related fields"));
    sheet_->resize(520, 360);
    auto* lay = new QVBoxLayout(sheet_);
    lbl_ = new QLabel(sheet_);
    lbl_->setWordWrap(true);
    list_ = new QListWidget(sheet_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* buttons = new QHBoxLayout;
    help_ = new QPushButton(QStringLiteral("Help"), sheet_);
    auto* cancel = new QPushButton(tr("Cancel"), sheet_);
    auto* ok = new QPushButton(tr("OK"), sheet_);
    ok->setDefault(true);
    buttons->addWidget(help_);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    lay->addWidget(lbl_);
    lay->addWidget(list_, 1);
    lay->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(help_, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    // Escape closes it like Cancel.
    connect(sheet_, &QDialog::rejected, this, [this] { sheet_->hide(); });
    addFieldHolder(this);
}

ViewSource::~ViewSource() { removeFieldHolder(this); }

// Visits the visible and the hidden sources alike, since both lists hold field pointers.
void ViewSource::forEachField(const std::function<void(const FieldData*)>& visit) const {
    for (size_t i = 0; i < srcFieldList_.count(); ++i) visit(srcFieldList_.objectAtIndex(i));
    for (size_t i = 0; i < hiddenSrcFieldList_.count(); ++i) visit(hiddenSrcFieldList_.objectAtIndex(i));
}

void ViewSource::forgetFields() {
    srcFieldList_.removeAllObjects();
    hiddenSrcFieldList_.removeAllObjects();
}

// ---------------------------------------------------------------- the related fields

std::string ViewSource::lineWords(const std::string& form, const std::string& field) const {
    if (!wordsRead_) {
        // Set before the file is opened, so a missing file is tried once and not again for each
        // row.
        wordsRead_ = true;
        QFile f(edit_->formDir + QStringLiteral("labels.tsv"));
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QList<QByteArray> cols = line.split('\t');
                // A usable line has exactly three tab-separated columns: form, field and words.
                // Others are skipped, and a later line for the same field replaces an earlier one.
                if (cols.size() == 3) words_[cols[0].toStdString() + "." + cols[1].toStdString()] = cols[2].toStdString();
            }
        }
    }
    auto it = words_.find(form + "." + field);
    return it == words_.end() ? std::string() : it->second;
}

// Prepares the sheet for one field of the copy on screen. It stays closed when no visible source
// is found, or for a spouse field when there are not two returns.
void ViewSource::processEvent1(const std::string& name) {
    FormData* copy = edit_->currentCopy();
    FieldData* f = copy ? copy->field(name) : nullptr;
    if (!f) return;
    helpFile = std::string(f->helpAnchor());
    help_->setText(QStringLiteral("Help"));
    help_->setEnabled(!helpFile.empty());
    changeList_ = false;
    textLines_.clear();
    // genSrcList only adds to the two lists, because it calls itself for hidden fields. They
    // therefore have to be emptied here, before the first call.
    forgetFields();
    reloadTable();
    genSrcList(f);
    if (srcFieldList_.count() == 0) return;
    if (f->spouse_field && session().taxpayerNumber != 2) return;
    lbl_->setText(QString::fromUtf8(kRelatedLabel));
    showViewSource();
}

// Collects the visible sources of a field. A source on page 0 is not listed; its own sources are
// followed instead, to any depth, until visible fields are reached.
void ViewSource::genSrcList(FieldData* F) {
    if (!F) return;
    if (F->spouse_field && session().taxpayerNumber == 1) return;
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(F->formName()) : nullptr;
    if (d && d->internalField) {
        // The form's full field set is built on first use.
        edit_->info("Init form " + d->formName + "...");
        if (FormData* c0 = d->copy(0)) {
            // The former value is put back afterwards, so an initialisation that was already under
            // way keeps its own form.
            FormData* saved = currInitForm;
            currInitForm = c0;
            c0->add_internal_fields();
            currInitForm = saved;
            calculationFormIndex = 0;
            d->add_internal_srcs();
            // Cleared so the full set is built once per form. The order is fields, their sources,
            // the flag, then starting values and the calculation, so the values are worked out on
            // the complete set.
            d->internalField = false;
            c0->init_value();
            calExternal(d->formName, 0);
        } else {
            d->internalField = false;
        }
        edit_->info("");
    }
    for (const SrcEntry& e : std::as_const(F->calculationLocal.srcField)) {
        FieldData* S = sourceOf(e, *F);
        if (!S) continue;
        const std::string key = keyOf(*S);
        if (S->pageNum == 0) {
            // A hidden field: its own visible sources stand for it.
            if (!hiddenSrcFieldList_.contains(key)) {
                // The field is recorded before its sources are followed. Hidden fields that depend
                // on one another would otherwise recurse without end.
                hiddenSrcFieldList_.setObject(S, key);
                genSrcList(S);
            }
            continue;
        }
        if (srcFieldList_.contains(key)) continue;
        FormBase* sd = S->definition();
        const std::string& form = S->formName();
        bool add = false;
        // Forms that are not of type "P", and those ending in "MJ", add their fields in any
        // province, apart from fields ending in "_QC", which need the province to be QC.
        if (!sd || sd->formType != "P" || lastChars(form, 2) == "MJ") {
            add = !(lastChars(S->fieldName, 3) == "_QC" && currProvince != "QC");
        } else if (form.substr(0, 2) == currProvince) {
            add = true;
        } else if (lastChars(form, 3) == "479" || lastChars(form, 5) == "(S14)") {
            const int i = tp ? tp->formList.indexOf(form) : -1;
            add = i >= 0 && tp->formList.getFormUsed(i);
        }
        if (add) srcFieldList_.setObject(S, key);
    }
    // Nested calls sort as well, but the outermost sort comes last and orders the whole list, so
    // row order does not depend on the path by which a source was found.
    srcFieldList_.sortUsing([](FieldData* a, FieldData* b) { return a->compareLess(*b); });
}

// ---------------------------------------------------------------- the change list

void ViewSource::showChangeList(const std::vector<std::string>& lines) {
    changeList_ = true;
    textLines_ = lines;
    srcFieldList_.removeAllObjects();
    // The button's text doubles as state: cmdHelp_Click compares it with "Details" to choose
    // between the change log and the field's help page. Changing the wording here means changing
    // it there.
    help_->setText(QStringLiteral("Details"));
    help_->setEnabled(true);
    lbl_->setText(tr("Changes since the return was filed. Double click a line to go to the form or field."));
    showViewSource();
}

// ---------------------------------------------------------------- the table

int ViewSource::rowCount() const {
    return changeList_ ? static_cast<int>(textLines_.size()) : static_cast<int>(srcFieldList_.count());
}

// bold may be null. A row out of range gives an empty text and, where bold was passed, false.
std::string ViewSource::lineText(int row, bool* bold) const {
    if (bold) *bold = false;
    if (row < 0 || row >= rowCount()) return {};
    if (changeList_) return textLines_[static_cast<size_t>(row)];
    FieldData* f = srcFieldList_.objectAtIndex(static_cast<size_t>(row));
    // The form and the words of the field's row; the field's own name only
    // where its row has no words.
    const std::string words = lineWords(f->formName(), f->fieldName);
    std::string text = f->formName();
    // The number is shown only when the form has more than one copy; the copy at index 1 appears
    // as " (2)".
    if (FormBase* d = f->definition(); d && d->formDatas.size() > 1)
        text += " (" + std::to_string(getFormIndex(d->formDatas, f->parent) + 1) + ")";
    text += " – " + (words.empty() ? f->fieldName : words);
    if (f->ownerIndex() != session().currTaxpayer) text += " (spouse return)";
    const bool held = EditForward::checkValue(*f);
    if (bold) *bold = held;
    return text;
}

void ViewSource::reloadTable() {
    list_->clear();
    for (int i = 0; i < rowCount(); ++i) {
        bool bold = false;
        auto* item = new QListWidgetItem(QString::fromStdString(lineText(i, &bold)), list_);
        if (bold) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
}

void ViewSource::showViewSource() {
    // open() returns at once and does not wait for the sheet to close, so the table is filled
    // right after it.
    sheet_->open();
    reloadTable();
}

void ViewSource::hideSheet() { sheet_->hide(); }

void ViewSource::cmdOK_Click() {
    // The sheet is window-modal, so it is hidden before the jump; the form view and any message
    // shown on the way are then free to take input.
    hideSheet();
    gotoSource();
}

void ViewSource::cmdCancel_Click() { hideSheet(); }

void ViewSource::cmdHelp_Click() {
    QString path;
    if (help_->text() == QStringLiteral("Details")) {
        const std::string written = genLogFile();
        // When no log could be written, the name comes back empty and the general help page on the
        // change log is opened instead.
        path = written.empty() ? edit_->helpDir + "refile/changeLog.htm" : QString::fromStdString(written);
    } else {
        path = edit_->stepDir + "ref/" + QString::fromStdString(helpFile) + ".htm";
    }
    if (openHelpPage) openHelpPage(path);
}

// ---------------------------------------------------------------- jumping

void ViewSource::switchReturns() {
    // Read first, because chooseTaxpayer can change which return is the current one.
    const int other = otherTaxpayer();
    if (nav_) nav_->chooseTaxpayer(other);
    FlagScope batch(inBatch, true);
    // Set here as well because chooseTaxpayer may return without switching, for instance when the
    // field being edited does not validate, or there may be no navigator at all. The list is
    // rebuilt to match.
    session().currTaxpayer = other;
    if (nav_) nav_->generateFormList();
}

// Returns false in one case, an unused sub-form, because it needs a parent copy that cannot be
// chosen from here. With nothing to switch on, including a form the catalogue does not know, it
// returns true and the jump goes on.
bool ViewSource::switchFormOn(const std::string& form, bool changeListLine) {
    Taxpayer* tp = currentReturn();
    if (!tp) return true;
    formlist& cat = tp->formList;
    const int i = cat.indexOf(form);
    if (i < 0 || cat.getFormUsed(i) || (changeListLine && cat.getFormType(i) == "D")) return true;
    FormBase* d = tp->form(form);
    if (!d) return true;
    if (d->isSubForm) {
        auto* sd = dynamic_cast<FormBaseSub*>(d);
        MsgBox("Please make sure the correct copy of form " + (sd ? sd->supFormName : std::string()) +
               " is showing on screen when adding sub-form " + form + ".");
        return false;
    }
    cat.setFormUsed(i, true);
    if (FormData* c0 = d->copy(0)) markAddedForReFile(*c0);
    calExternal(form, 0);
    if (nav_) nav_->generateFormList();
    return true;
}

void ViewSource::jumpTo(const std::string& form, int copy, int page, const std::string& field, int colour,
                        bool switched, bool changeListLine) {
    // The switched flag is needed because the other return can have the same form, copy and page.
    // The place would then look unchanged although different data must be loaded.
    if (edit_->place().form != form || edit_->place().copy != copy || edit_->place().page != page || switched) {
        if (!switchFormOn(form, changeListLine)) return;
        // The field to mark is left in these members before the load starts, since it can be shown
        // only once the new page is there. When the right page is already showing, the field is
        // marked directly.
        edit_->showFieldDelay = true;
        edit_->formDelay = form;
        edit_->fieldDelay = field;
        edit_->colorDelay = colour;
        edit_->loadForm(form, copy, page);
    } else if (!field.empty()) {
        edit_->showField(form, field, colour);
    }
}

void ViewSource::gotoSource() {
    const int row = list_->currentRow();
    // No line chosen (an empty change list): nothing to jump to.
    if (row < 0 || row >= rowCount()) return;
    if (!changeList_) {
        FieldData* F = srcFieldList_.objectAtIndex(static_cast<size_t>(row));
        FormBase* d = F ? F->definition() : nullptr;
        if (!F || !d) return;
        const std::string form = F->formName();
        // A copy that is not found in its form's list falls back to the first one.
        const int copy = std::max(0, getFormIndex(d->formDatas, F->parent));
        // Worked out before switchReturns, which changes currTaxpayer and would make the
        // comparison come out differently.
        const bool switched = F->ownerIndex() != session().currTaxpayer;
        if (switched) {
            // The interview follows the other return without moving the form view.
            t1::interview::viewState().srcFieldSpouse = true;
            switchReturns();
        }
        jumpTo(form, copy, std::max<int>(1, F->pageNum), F->fieldName, highlightKind(*F), switched, false);
        return;
    }
    const std::string& line = textLines_[static_cast<size_t>(row)];
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return;
    // A change line is a kind, a tab, and then words separated by blanks. The kind is compared
    // exactly, including the three blanks in "Form   Added:", so the texts here must match those
    // in the lines passed to showChangeList.
    const std::string kind = line.substr(0, tab);
    const std::vector<std::string> p = pieces(line.substr(tab + 1));
    if (kind == "Form Deleted:") {
        MsgBox("The deleted form can't be jumped to.");
        return;
    }
    if (p.empty()) return;
    std::string form;
    int copy = 0;
    formAndCopy(p[0], form, copy);
    if (kind == "Form   Added:") {
        // The number of words tells whose return the line is about: three for an added form, or
        // five for a changed field, mean the other return.
        const bool switched = p.size() == 3;
        if (switched) switchReturns();
        jumpTo(form, copy, 1, "", 0, switched, true);
    } else if (kind == "Field Changed:") {
        // The first word holds the form and copy and the third the field name, so fewer than three
        // cannot be followed.
        if (p.size() < 3) return;
        const bool switched = p.size() == 5;
        if (switched) switchReturns();
        // Fetched after the possible switch, so the form and field are looked up in the return the
        // line refers to.
        Taxpayer* tp = currentReturn();
        FormBase* d = tp ? tp->form(form) : nullptr;
        FormData* c = d ? d->copy(static_cast<size_t>(std::max(0, copy))) : nullptr;
        if (!c) {
            // The copy is gone since the line was written.
            MsgBox("The deleted form can't be jumped to.");
            return;
        }
        FieldData* f = c->field(p[2]);
        if (!f) {
            // A record from an older file may name a field this copy lacks:
            // open the copy without a mark.
            logLine("Change list: no field " + p[2] + " on " + p[0]);
            jumpTo(form, copy, 1, "", 0, switched, true);
            return;
        }
        // Pages count from 1, so a field on page 0, which is hidden, opens the form's first page.
        jumpTo(form, copy, std::max<int>(1, f->pageNum), f->fieldName, highlightKind(*f), switched, true);
    }
}

} // namespace t1app
