/*
 * Narrows the current return's catalogue by the typed text and hands the chosen form's name to the
 * selector callback. A text change rebuilds tableDatas through rowsFor and refills the table from
 * it in the same order, so a table row number is also an index into tableDatas. Opening by
 * double-click or by Enter goes through ListView1_dblClick, which closes the sheet before it calls
 * selector.
 */
#include "app/ViewSearch.h"

#include "app/Gate.h"
#include "forms/FormsState.h"
#include "forms/federal/ID.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace t1app {

using namespace t1;

ViewSearch::ViewSearch(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Find a Form"));
    setModal(true);
    resize(640, 420);
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Form or title contains:"), this));
    Text1 = new QLineEdit(this);
    top->addWidget(Text1, 1);
    lay->addLayout(top);
    ListView1 = new QTableWidget(0, 2, this);
    ListView1->setHorizontalHeaderLabels({tr("Form"), tr("Title")});
    ListView1->horizontalHeader()->setStretchLastSection(true);
    ListView1->verticalHeader()->hide();
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setWordWrap(true);
    ListView1->setColumnWidth(0, 110);
    lay->addWidget(ListView1, 1);
    auto* close = new QPushButton(tr("Close"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    lay->addLayout(bottom);
    connect(Text1, &QLineEdit::textChanged, this, [this] { generateList(); });
    connect(ListView1, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { Gate::run([this, row] { ListView1_dblClick(row); }); });
    connect(close, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Enter opens a form (keyPressEvent), it does not close the sheet.
    close->setAutoDefault(false);
}

void ViewSearch::keyPressEvent(QKeyEvent* e) {
    // Enter, from the text or the list, opens the selected form (the first
    // one listed when none is selected).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // With an empty list, row 0 is out of range and ListView1_dblClick ignores it.
        const int row = ListView1->currentRow() >= 0 ? ListView1->currentRow() : 0;
        Gate::run([this, row] { ListView1_dblClick(row); });
        return;
    }
    QDialog::keyPressEvent(e);
}

// Forms of types other than "P" are all open to the search. A "P" form is listed when its name
// starts with the current province and does not end in "MJ": with "ON", a name like "ON479"
// passes. An empty search text keeps all listable forms.
std::vector<TableData> ViewSearch::rowsFor(const std::string& search) {
    std::vector<TableData> rows;
    Taxpayer* tp = currentReturn();
    if (!tp) return rows;
    const formlist& cat = tp->formList;
    const std::string wanted = upper(search);
    for (int i = 0; i < cat.iFormcount(); ++i) {
        const std::string& name = cat.getForm(i);
        bool listable = cat.getFormType(i) != "P";
        if (!listable) {
            const bool mj = name.size() >= 2 && name.compare(name.size() - 2, 2, "MJ") == 0;
            // The empty test matters: an empty prefix matches any name, so without it a return
            // with no province would list the forms of all provinces.
            listable = (!currProvince.empty() && name.rfind(currProvince, 0) == 0 && !mj) ||
                       (currProvince == "QC" && name == "S10");
        }
        if (!listable) continue;
        const std::string& stored = cat.getFormTitle(i);
        // Name and title are joined by a blank and compared in upper case, so case is ignored and
        // a search can run from the end of the name into the title.
        if (!wanted.empty() && upper(name + " " + stored).find(wanted) == std::string::npos) continue;
        std::string shown = stored;
        for (char& c : shown)
            if (c == '_') c = ' ';
        rows.push_back({name, shown});
    }
    return rows;
}

void ViewSearch::generateList() {
    tableDatas = rowsFor(Text1->text().toStdString());
    ListView1->setRowCount(static_cast<int>(tableDatas.size()));
    const int h = ListView1->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < static_cast<int>(tableDatas.size()); ++r) {
        // The table owns its items and deletes the one a new item replaces, so refilling at each
        // keystroke does not pile them up.
        ListView1->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(tableDatas[r].form)));
        ListView1->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(tableDatas[r].title)));
        ListView1->setRowHeight(r, tableDatas[r].title.size() > 110 ? 2 * h : h);
    }
}

void ViewSearch::showSearch() {
    {
        // Blocked so that clearing does not build the list a second time. The explicit call below
        // is still needed, because clearing an already empty text emits nothing.
        QSignalBlocker b(Text1);
        Text1->clear();
    }
    generateList();
    show();
    raise();
    Text1->setFocus();
}

void ViewSearch::ListView1_dblClick(int row) {
    if (row < 0 || row >= static_cast<int>(tableDatas.size())) return;
    // The name is copied, so it stays valid whatever happens to tableDatas while the sheet closes
    // and selector runs.
    const std::string form = tableDatas[static_cast<size_t>(row)].form;
    if (!session().developing && !checkID()) {
        cmdClose_Click();
        return;
    }
    cmdClose_Click();
    if (selector) selector(form);
}

// Hides the sheet without deleting it, so showSearch can open it again.
void ViewSearch::cmdClose_Click() { done(1); }

} // namespace t1app
