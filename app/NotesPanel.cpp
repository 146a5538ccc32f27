#include "app/NotesPanel.h"

#include "document/WorkBook.h"
#include "forms/federal/ID.h"
#include "model/Accessors.h"
#include "model/Session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace t1app {

NotesPanel::NotesPanel(QWidget* window) : QDialog(window) {
    setObjectName(QStringLiteral("viewAFRMsg"));
    setWindowModality(Qt::WindowModal);
    auto* lay = new QVBoxLayout(this);
    intro_ = new QLabel(this);
    intro_->setTextFormat(Qt::PlainText);
    intro_->setWordWrap(true);
    lay->addWidget(intro_);
    // Plain text: the notes hold names and amounts from outside.
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtAFRMsg"));
    text_->setReadOnly(true);
    lay->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    clear_ = new QPushButton(tr("Clear"), this);
    clear_->setObjectName(QStringLiteral("cmdClear"));
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("cmdClose"));
    close_->setToolTip(tr("Keep the notes and close"));
    close_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(clear_);
    buttons->addWidget(close_);
    lay->addLayout(buttons);
    resize(560, 320);
    connect(clear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(close_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void NotesPanel::showNotes(const std::string& text, const std::string& form, int copy) {
    form_ = form;
    copy_ = copy;
    return_ = t1::session().currTaxpayer;
    // Titled as what the notes are: the program's own notices about the
    // answers given are not CRA data.
    switch (t1::notesSource(text)) {
    case t1::NotesSource::Own:
        setWindowTitle(tr("Notes on your return"));
        intro_->setText(tr("Please read these notes about the answers you gave:"));
        clear_->setToolTip(tr("Remove these notes from this form"));
        break;
    case t1::NotesSource::Imported:
        setWindowTitle(tr("Notes on the CRA data"));
        intro_->setText(tr("The CRA data imported into this form needs your attention:"));
        clear_->setToolTip(tr("Remove these notes from this form; a later import adds its notes again"));
        break;
    case t1::NotesSource::Both:
        setWindowTitle(tr("Notes on your return and the CRA data"));
        intro_->setText(tr("Please read these notes about the answers you gave and the CRA data imported into "
                           "this form:"));
        clear_->setToolTip(tr("Remove these notes from this form; a later import adds its notes again"));
        break;
    }
    text_->setPlainText(QString::fromStdString(text));
    if (!isVisible()) open();
    raise();
}

void NotesPanel::cmdClear_Click() {
    if (!form_.empty() && !t1::getFieldValue("AFRMsg", form_, copy_, return_).str().empty()) {
        t1::setFieldValue("", "AFRMsg", form_, copy_, return_);
        // The notes are part of the return file: the clearing is saved with it.
        if (t1::thisWorkBook) t1::thisWorkBook->saved = false;
        if (cleared) cleared();
    }
    text_->clear();
    done(1);
}

void NotesPanel::cmdClose_Click() { done(1); }

void NotesPanel::reject() { cmdClose_Click(); }

} // namespace t1app
