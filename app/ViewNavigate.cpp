#include "app/ViewNavigate.h"

#include "app/Gate.h"
#include "app/ViewEdit.h"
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
#include "model/Taxpayer.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

namespace t1app {

using namespace t1;

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

std::string copyTitle(const std::string& name, int number) { return name + " (" + std::to_string(number) + ")"; }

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

std::string text(const std::string& field, const std::string& form, int ret = -1) {
    return getFieldValue(field, form, 0, ret).str();
}

} // namespace

ViewNavigate::ViewNavigate(const Widgets& w, ViewEdit* edit, QObject* parent)
    : QObject(parent), w_(w), edit_(edit) {
    QListWidget* l = w_.lstTaxReturn;
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(l, &QListWidget::itemClicked, this, [this] { Gate::run([this] { lstTaxReturn_click(); }); });
    connect(l, &QListWidget::itemDoubleClicked, this, [this] { Gate::run([this] { lstTaxReturn_dblClick(); }); });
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

std::string ViewNavigate::selectedRow() const {
    auto* it = w_.lstTaxReturn->currentItem();
    return it && it->isSelected() ? it->text().toStdString() : std::string();
}

void ViewNavigate::clearMatrixCells() { w_.lstTaxReturn->clear(); }

void ViewNavigate::writeCell(const std::string& title) { w_.lstTaxReturn->addItem(QString::fromStdString(title)); }

void ViewNavigate::initFormList() {
    clearMatrixCells();
    QSignalBlocker b1(w_.cmbTaxpayer), b2(w_.cmbSlip), b3(w_.cmbForm);
    w_.cmbTaxpayer->clear();
    w_.cmbTaxpayer->addItems({QString(), QStringLiteral("Taxpayer 1"), QStringLiteral("Add spouse return")});
    w_.cmbSlip->clear();
    w_.cmbForm->clear();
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
            if (multi || sub) (isSlip(name) ? w_.cmbSlip : w_.cmbForm)->addItem(QString::fromStdString(name));
        } else if (type == "N") {
            if (isSlip(name)) w_.cmbSlip->addItem(QString::fromStdString(name));
            else if (name != "S10") w_.cmbForm->addItem(QString::fromStdString(name));
        }
    }
    w_.cmbTaxpayer->setCurrentIndex(currTaxpayer + 1);
}

void ViewNavigate::generateFormList() {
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
        if (cat.getMulti(i) == "Y") {
            for (size_t k = 0; k < d->formDatas.size(); ++k) {
                writeCell(copyTitle(name, static_cast<int>(k) + 1));
                addChildForms(d->formDatas[k]);
                addSubForms(d->formDatas[k]);
            }
            continue;
        }
        writeCell(type == "P" && endsWith(name, "MJ") ? "  " + name : name);
        if (FormData* c0 = d->copy(0)) {
            addChildForms(c0);
            addSubForms(c0);
        }
    }
    if (selected >= 0 && selected < w_.lstTaxReturn->count()) w_.lstTaxReturn->setCurrentRow(selected);
}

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
            FormBase* d = c && c->parent ? c->parent : sd;
            if (!d) continue;
            int pos = d->indexOf(c);
            if (pos >= 0) writeCell("  " + copyTitle(d->formName, pos + 1));
        }
    });
}

void ViewNavigate::idForm(const std::string& title) {
    for (int i = 0; i < w_.lstTaxReturn->count(); ++i)
        if (trim(w_.lstTaxReturn->item(i)->text().toStdString()) == title) {
            w_.lstTaxReturn->setCurrentRow(i);
            return;
        }
}

// ---------------------------------------------------------------- opening rows

void ViewNavigate::lstTaxReturn_click() { edit_->validateField1(); }

void ViewNavigate::lstTaxReturn_dblClick() {
    if (!edit_->validateField1()) return;
    if (!developing && !checkID()) {
        w_.lstTaxReturn->setCurrentRow(0);
        return;
    }
    {
        QSignalBlocker b1(w_.cmbForm), b2(w_.cmbSlip);
        if (w_.cmbForm->currentIndex() != 0) w_.cmbForm->setCurrentIndex(0);
        if (w_.cmbSlip->currentIndex() != 0) w_.cmbSlip->setCurrentIndex(0);
    }
    auto* item = w_.lstTaxReturn->currentItem();
    const std::string title = item ? trim(item->text().toStdString()) : std::string();
    if (title.empty()) return;
    if (upper(title) == upper(currForm)) {
        MsgBox("You are currently at " + std::string(isSlip(title) ? "slip " : "form ") + title + ".");
        return;
    }
    std::string form = title;
    int number = 1;
    const auto parts = split(title, ' ');
    if (parts.size() >= 2) {
        form = parts[0];
        const std::string& p = parts[1];
        number = p.size() >= 2 ? std::atoi(p.substr(1, p.size() - 2).c_str()) : 0;
    }
    const int oldIndex = currFormIndex;
    currFormIndex = number - 1;
    const QString path = edit_->formDir + QString::fromStdString(edit_->idFormName(form)) + ".htm";
    if (QFileInfo::exists(path)) {
        currForm = form;
        currFormIndex = number - 1;
        currPageIndex = 1;
        edit_->loadUrl(path);
    } else {
        currFormIndex = oldIndex;
        MsgBox("Can't locate file " + path.toStdString());
    }
}

// ---------------------------------------------------------------- adding forms and copies

void ViewNavigate::cmbForm_click() { pick(w_.cmbForm, w_.cmbSlip); }
void ViewNavigate::cmbSlip_click() { pick(w_.cmbSlip, w_.cmbForm); }

// A choice in one of the two lists: the other goes back to its first entry.
void ViewNavigate::pick(QComboBox* chosen, QComboBox* other) {
    if (!edit_->validateField()) return;
    if (!developing && !checkID()) return;
    {
        QSignalBlocker b(other);
        if (other->currentIndex() != 0) other->setCurrentIndex(0);
    }
    selectForm(chosen->currentText().toStdString());
}

void ViewNavigate::selectForm(const std::string& rawName) {
    const std::string name = trim(rawName);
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
        supName = sd ? sd->supFormName : std::string();
        const auto parents = split(supName, '/');
        const int pi = cat.indexOf(parents[0]);
        onScreen = parents.size() > 1 || (pi >= 0 && cat.getMulti(pi) == "Y");
        const bool anyUsed = std::any_of(parents.begin(), parents.end(),
                                         [&](const std::string& p) { return formVisible(currTaxpayer, p); });
        if (!anyUsed) {
            MsgBox("Please add form " + supName + ", of which " + name + " is sub-form.");
            return;
        }
        if (onScreen) {
            if (std::find(parents.begin(), parents.end(), currForm) == parents.end()) {
                MsgBox("Please make sure the correct copy of form " + supName + " is showing on screen when adding sub-form " +
                       name + ".");
                return;
            }
            const int ci = cat.indexOf(currForm);
            const bool screenMulti = ci >= 0 && cat.getMulti(ci) == "Y";
            const std::string tail = "\n\n(To add " + name + " as sub-form of a different copy of form " + supName +
                                     ", please first go to the correct copy of form " + supName +
                                     " so that it shows on screen.)";
            const std::string q = screenMulti ? "Do you want to add " + name + " as sub-form of " + currForm + " (" +
                                                    std::to_string(currFormIndex + 1) + ")?" + tail
                                              : "Do you want to add " + name + " as sub-form of " + currForm + "?" + tail;
            if (getMsgBox(q) != 1) return;
            FormBase* pd = tp->form(currForm);
            parentCopy = pd ? pd->copy(static_cast<size_t>(currFormIndex)) : nullptr;
        } else {
            FormBase* pd = tp->form(parents[0]);
            parentCopy = pd ? pd->copy(0) : nullptr;
        }
    }
    auto link = [&](FormData* c) {
        auto* sup = dynamic_cast<FormDataSup*>(parentCopy);
        auto* sub = dynamic_cast<FormDataSub*>(c);
        if (sup && sub) sup->attachSubFormCopy(name, sub);
    };

    // First use: the form is switched on and its first copy shown.
    if (!cat.getFormUsed(i) && cat.getFormType(i) != "D") {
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

    bool may = multi;
    if (!may && d->isSubForm) {
        auto* sup = dynamic_cast<FormDataSup*>(parentCopy);
        const auto* list = sup ? sup->subFormList(name) : nullptr;
        may = !list || list->empty();
    }
    if (!may) {
        if (d->isSubForm) {
            const int ci = cat.indexOf(currForm);
            if (onScreen && ci >= 0 && cat.getMulti(ci) == "Y")
                MsgBox("Form " + currForm + " (" + std::to_string(currFormIndex + 1) +
                       ") can't have more than one copy of sub-form " + name + ".");
            else
                MsgBox("Form " + (onScreen ? currForm : split(supName, '/')[0]) +
                       " can't have more than one copy of sub-form " + name + ".");
        } else {
            MsgBox(name + " can't have more than one copy.");
        }
        return;
    }

    // One more copy.
    {
        TaxpayerScope scope(currTaxpayer);
        d->add_formData();
        FormData* c = d->formDatas.back();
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
    const int n = static_cast<int>(d->formDatas.size());
    edit_->loadForm(name, n - 1);
    idForm(copyTitle(name, n));
    edit_->documentChanged();
}

// ---------------------------------------------------------------- taxpayers

void ViewNavigate::refreshTaxpayerTitles() {
    if (!thisWorkBook || w_.cmbTaxpayer->count() < 3) return;
    auto titles = thisWorkBook->taxpayerTitles();
    QSignalBlocker b(w_.cmbTaxpayer);
    for (int k = 0; k < 2; ++k)
        if (w_.cmbTaxpayer->itemText(k + 1).toStdString() != titles[k])
            w_.cmbTaxpayer->setItemText(k + 1, QString::fromStdString(titles[k]));
}

void ViewNavigate::chooseTaxpayer(int ret) {
    {
        QSignalBlocker b(w_.cmbTaxpayer);
        w_.cmbTaxpayer->setCurrentIndex(ret + 1);
    }
    cmbTaxpayer_click();
}

void ViewNavigate::revertTaxpayer() { chooseTaxpayer(currTaxpayer); }

void ViewNavigate::setInterview() {
    // The interview's identification page of the return; until the interview
    // view is built, the return's identification form is shown instead.
    platform::interviewView().refresh();
    edit_->loadID();
}

void ViewNavigate::cmbTaxpayer_click() {
    if (!edit_->validateField1()) return;
    const int item = w_.cmbTaxpayer->currentIndex();
    if (item <= 0) return;
    const int chosen = item - 1;
    if (taxpayerNumber == 2) {
        if (chosen != currTaxpayer) {
            FlagScope batch(inBatch, true);
            currTaxpayer = chosen;
            interviewIndexes().interviewFormIndex = 0;
            setInterview();
            generateFormList();
        }
        edit_->refreshChart();
        return;
    }
    if (chosen == currTaxpayer) {
        edit_->refreshChart();
        return;
    }
    addSpouse();
}

void ViewNavigate::addSpouse() {
    // 2. Checks on the taxpayer's return.
    static const char* const kStatus[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
    int status = 0;
    for (int k = 0; k < 6 && status == 0; ++k)
        if (!text(kStatus[k], "ID").empty()) status = k + 1;
    if (status == 0) {
        MsgBox("Enter your marital status on form ID.");
        revertTaxpayer();
        return;
    }
    const bool changeThisYear = !text("marriageChange", "APPENDIX").empty();
    const bool marriedThisYear = !text("marriedThisYear", "APPENDIX").empty();
    const bool commonLawThisYear = !text("commonLawThisYear", "APPENDIX").empty();
    if (status > 2 && (!changeThisYear || (!marriedThisYear && !commonLawThisYear))) {
        MsgBox("Your marital status on December 31 is not married or living common-law on form ID. You can add spousal "
               "return if you meet the following criteria.\n\n1. Your marital status changed in this year.\n2. Your "
               "marital status is married or living common-law at any time during the year.\n\nPlease enter above "
               "information on form APPENDIX (if applicable).");
        revertTaxpayer();
        return;
    }
    if (currProvince.empty()) {
        MsgBox("Select your residence on December 31 on form ID. You cannot change the field after adding spousal "
               "return.");
        revertTaxpayer();
        return;
    }
    // 3. The couple's marital code.
    int code = 10 * status + (marriedThisYear ? 1 : (commonLawThisYear ? 2 : 0));
    if (thisWorkBook) thisWorkBook->maritalStatus = code;
    // 4. Confirmation.
    if (getMsgBox("To use spouse return, you and your spouse or common-law partner need to reside in the same "
                  "province or territory on December 31. \n\nPlease confirm you want to add spouse return.") != 1) {
        revertTaxpayer();
        edit_->refreshChart();
        return;
    }
    {
        FlagScope batch(inBatch, true);
        // 6. The spouse amount is claimed when the spouse has no income.
        if (getFieldValue("spouse_net_income", "ID").num() == 0 && text("claim30300", "T1").empty())
            setFieldValue("X", "claim30300", "T1");
        // 7. Coupled.
        taxpayerNumber = 2;
        if (enableSpouseMenu) enableSpouseMenu(true);
        // 8. Everything that reads the claim is worked again for the couple.
        if (!text("claim30300", "T1").empty()) {
            setFieldValue("", "claim30300", "T1");
            setFieldValue("X", "claim30300", "T1");
        }
        // 9. The spouse's return is current from here on.
        currTaxpayer = 1;
        interviewIndexes().interviewFormIndex = 0;
        // 10. Identification data shared with the spouse.
        auto whole = [](const std::string& field) {
            return std::to_string(static_cast<int>(getFieldValue(field, "ID", 0, 0).num()));
        };
        setFieldValue(text("dec31_province", "ID", 0), "dec31_province", "ID");
        setFieldValue(text("spouse_SIN", "ID", 0), "SIN", "ID");
        setFieldValue(text("spouse_first_name", "ID", 0), "first_name", "ID");
        setFieldValue(whole("spouse_DOB_year"), "DOB_year", "ID");
        setFieldValue(whole("spouse_DOB_month"), "DOB_month", "ID");
        setFieldValue(whole("spouse_DOB_day"), "DOB_day", "ID");
        for (const char* f : {"street", "PO_box", "RR", "city", "prov", "postal_code"})
            setFieldValue(text(f, "ID", 0), f, "ID");
        for (const char* f : {"move_year", "move_month", "move_day"}) setFieldValue(whole(f), f, "ID");
        for (const char* f : {"sameAddress_yes", "sameAddress_no"}) setFieldValue(text(f, "ID", 0), f, "ID");
        // 11. The spouse's provincial forms, and what reads the other return.
        const std::string prov = text("dec31_province", "ID", 0);
        Taxpayer* spouse = taxpayerAt(1);
        formlist& cat = spouse->formList;
        for (int i = 0; i < cat.iFormcount(); ++i) {
            const std::string n = cat.getForm(i);
            const bool mj = endsWith(n, "MJ");
            if (!prov.empty() && n.rfind(prov, 0) == 0 && !mj && n != "ABIL" && n != "ON-WSA") {
                cat.setFormUsed(i, true);
                calExternal(n, 0);
            } else if (cat.getFormType(i) != "C" && (cat.getFormType(i) != "P" || mj)) {
                FormBase* d = spouse->form(n);
                FormData* c0 = d ? d->copy(0) : nullptr;
                if (c0 && c0->spouseField) calExternal(n, 0);
            }
        }
        // 12. The spouse's marital status.
        setFieldValue("X", kStatus[code / 10 - 1], "ID");
        const int units = code % 10;
        if (units == 1 || units == 2) {
            spouse->addForm("APPENDIX");
            setFieldValue("X", "marriageChange", "APPENDIX");
            setFieldValue("X", units == 1 ? "marriedThisYear" : "commonLawThisYear", "APPENDIX");
        }
        // 13. Schedule 6.
        if (!text("line38102_yes", "S6", 0).empty()) {
            setFieldValue("", "line38102_yes", "S6");
            if (units == 1 || units == 2) {
                setFieldValue("X", "line38101_yes", "S6");
                setFieldValue("X", "line38101_yes", "S6", 0, 0);
            }
        }
        // 14. Credits only one spouse may claim.
        static const char* const kOneSpouse[][3] = {{"BC", "BC479", "line60330"}, {"MB", "MB479", "line7"},
                                                    {"NB", "NB428", "line61570"}, {"NL", "NL428", "line61870"},
                                                    {"NS", "NS428", "line61950"}, {"NT", "NT479", "line7"},
                                                    {"PE", "PE428", "line63370"}};
        for (const auto& row : kOneSpouse)
            if (currProvince == row[0] && getFieldValue(row[2], row[1], 0, 0).num() != 0)
                setFieldValue("0", row[2], row[1]);
        // 16. The province's forms on the spouse's return; 17. the list.
        FormData::adjustSheets(currProvince);
        generateFormList();
        // 18. Everything that reads the other return.
        recal_spouse();
    }
    // 20. Interview flags of both returns.
    for (int r = 0; r < 2; ++r) {
        Taxpayer* t = taxpayerAt(r);
        if (InterviewFlags* f = t->interviewFlags("spouse_together")) {
            f->flag = true;
            f->disabled = true;
        }
        if (InterviewFlags* f = t->interviewFlags("only_person")) f->flag = false;
    }
    if (thisWorkBook) thisWorkBook->saved = false;
    // 21. The pop-up names the spouse's return.
    {
        QSignalBlocker b(w_.cmbTaxpayer);
        w_.cmbTaxpayer->removeItem(2);
        w_.cmbTaxpayer->insertItem(2, QStringLiteral("Taxpayer 2"));
        w_.cmbTaxpayer->setCurrentIndex(2);
    }
    refreshTaxpayerTitles();
    // 15. The spouse's identification page.
    setInterview();
    edit_->refreshChart();
    edit_->documentChanged();
}

} // namespace t1app
