#include "app/EditForward.h"

#include "app/Gate.h"
#include "app/ViewEdit.h"
#include "document/EntryCheck.h"
#include "document/ReFile.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <QTimer>
#include <QWidget>

namespace t1app {

// ---------------------------------------------------------------- bridge

void EditBridge::eventBlur(const QString& name, const QString& value) {
    std::string n = name.toStdString(), v = value.toStdString();
    Gate::run([f = forward_, n, v] { f->eventBlur(n, v); });
}

void EditBridge::eventSelect(const QString& name, const QString& value) {
    std::string n = name.toStdString(), v = value.toStdString();
    Gate::run([f = forward_, n, v] { f->eventSelect(n, v); });
}

void EditBridge::eventDblclick(const QString& name, const QString& value) {
    std::string n = name.toStdString(), v = value.toStdString();
    Gate::run([f = forward_, n, v] { f->eventDblclick(n, v); });
}

void EditBridge::eventInput(const QString& name, const QString& value) {
    std::string n = name.toStdString(), v = value.toStdString();
    Gate::run([f = forward_, n, v] { f->eventInput(n, v); });
}

// ---------------------------------------------------------------- refusals

namespace {
// While an entry typed on the page is checked, the refusal of a text that is
// not a number names the field and shows a form that is accepted.
class RefusalWording final : public platform::Alerts {
public:
    RefusalWording(const std::string& form, const std::string& label)
        : inner_(platform::services().alerts), shown_(&platform::alerts()),
          field_(label.empty() ? form : form + ", " + label) {
        platform::services().alerts = this;
    }
    ~RefusalWording() override { platform::services().alerts = inner_; }
    RefusalWording(const RefusalWording&) = delete;
    RefusalWording& operator=(const RefusalWording&) = delete;

    int runAlert(const std::string& title, const std::string& message, const std::string& body,
                 const std::vector<std::string>& buttons) override {
        std::string text = body;
        if (body == "Amount must be a number.")
            text += "\n\n" + field_ + ": enter an amount such as 1,234.56 or 1234.56.";
        else if (body == "Field must be a number.")
            text += "\n\n" + field_ + ": enter a number such as 1,234 or 1234.5.";
        return shown_->runAlert(title, message, text, buttons);
    }

private:
    platform::Alerts* inner_;
    platform::Alerts* shown_;
    std::string field_;
};
} // namespace

std::string EditForward::rowLabel(const std::string& name) const {
    for (const PageInput& in : view_->mirror().inputs)
        if (in.name == name) return in.label.empty() ? name : in.label;
    return name;
}

// ---------------------------------------------------------------- EditForward

EditForward::EditForward(ViewEdit* view) : view_(view), bridge_(this), timer_(new QTimer) {
    bridge_.setObjectName(QStringLiteral("EditForward"));
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    QObject::connect(timer_, &QTimer::timeout, [this] { Gate::run([this] { triggerTimer(); }); });
}

EditForward::~EditForward() { delete timer_; }

void EditForward::pageLoading() {
    accepting_ = false;
    typed_ = false;
    swallow_ = false;
    puttingBack_ = false;
}

void EditForward::pageReady() { accepting_ = true; }

void EditForward::eventInput(const std::string& name, const std::string& value) {
    if (!accepting_) return;
    // The input took the focus back before the stored value was put back
    // (the alert closed, a click elsewhere): it still shows the refused
    // text, which is no new entry; its blur is not refused a second time.
    if (puttingBack_ && name == refusedName_ && value == refusedText_) return;
    typed_ = true;
    typedName_ = name;
    typedText_ = value;
    swallow_ = false;
    if (name == refusedName_) refusedArmed_ = false;
    view_->noteTyped(name, value);
}

void EditForward::eventBlur(const std::string& name, const std::string& value) {
    if (!accepting_ || stopResponse2Blur) return;
    if (typed_ && typedName_ == name) typed_ = false;
    if (swallow_ && swallowName_ == name && swallowText_ == value) {
        swallow_ = false;
        return;
    }
    // The page lost the focus to the alert of this very refusal.
    if (refusedArmed_ && refusedName_ == name && refusedText_ == value) return;
    processEvent(name, value, EditKind::Input);
}

void EditForward::eventSelect(const std::string& name, const std::string& value) {
    if (!accepting_) return;
    view_->noteTyped(name, value);
    choosing_ = name;
    processEvent(name, value, EditKind::Select);
    choosing_.clear();
}

void EditForward::eventDblclick(const std::string& name, const std::string&) {
    if (!accepting_) return;
    if (onDoubleClick) onDoubleClick(name);
}

bool EditForward::processEvent(const std::string& name, const std::string& value, EditKind kind) {
    using namespace t1;
    FormData* copy = view_->currentCopy();
    FieldData* f = copy ? copy->field(name) : nullptr;
    if (!f) return true;
    // What the field holds already (the stored value shown again, an input
    // tabbed through) is no entry: nothing is stored and it is not checked
    // again, so a value the return holds can never trap the focus.
    if (kind == EditKind::Input && value == view_->displayText(*f)) return true;
    // The page marks these read-only, but what the page says is not trusted:
    // an entry into a field the return fills in is dropped and the page
    // shows the stored value again.
    if (!typedByUser(*f)) {
        logLine("Entry into read-only field " + name + " of form " + view_->place().form + " refused");
        putBack(name, value);
        return true;
    }

    const std::string old = f->dispValue;
    bool accepted = false;
    {
        RefusalWording wording(view_->place().form, rowLabel(name));
        accepted = applyUserEntry(*f, value, kind == EditKind::Select);
    }
    // Nothing stays pending either way: a refused entry is not stored and
    // the page shows what the return holds, so no command or navigation
    // waits on it.
    validation = 1;
    validationError = false;
    currValidField.clear();
    if (accepted) {
        const bool changed = f->dispValue != old;
        refusedArmed_ = false;
        if (value != view_->displayText(*f, old)) view_->restoreValue();
        view_->refreshChart();
        if (changed) bookkeeping(*f, old);
        return true;
    }
    // Refused: the validator has shown its message. The stored value goes
    // back on the page; an input gets the focus back.
    putBack(name, value);
    if (kind == EditKind::Input) {
        savedForm = view_->place().form;
        savedFormIndex = view_->place().copy;
        savedFieldName = name;
        refusedArmed_ = true;
        refusedName_ = name;
        refusedText_ = value;
        puttingBack_ = true;
        // What the page sent before it ran the put-back waits in the gate
        // ahead of this, when the model is busy.
        view_->whenPageCaughtUp([alive = std::weak_ptr<int>(alive_), this, n = ++refusals_] {
            Gate::run([alive, this, n] {
                if (!alive.expired() && n == refusals_) puttingBack_ = false;
            });
        });
        timer_->start();
    }
    return false;
}

void EditForward::putBack(const std::string& name, const std::string& value) {
    view_->noteTyped(name, value);
    view_->restoreValue();
}

void EditForward::bookkeeping(t1::FieldData& f, const std::string& old) {
    using namespace t1;
    const std::string form = view_->place().form;
    if (!recordUserEdit(f, old, form)) return;
    // The amendment stamp of T1134 and T11341 is on the page itself.
    if (form == "T1134" || form == "T11341") view_->restoreValue();
    view_->documentChanged();
}

bool EditForward::forceBlur() {
    bool accepted = true;
    if (typed_) {
        typed_ = false;
        swallow_ = true;
        swallowName_ = typedName_;
        swallowText_ = typedText_;
        accepted = processEvent(typedName_, typedText_, EditKind::Input);
    }
    view_->runPageFunction(QStringLiteral("forceBlur"));
    return accepted;
}

void EditForward::setInputElementFocus(const std::string& name) {
    if (QWidget* w = view_->window()) {
        w->raise();
        w->activateWindow();
    }
    // The form view takes the window's focus back first: Tab from the
    // page's last input, or the alert, may have left it with another
    // widget (the interview pane), which would take the keys typed next.
    view_->setFocus();
    view_->mirror().setFocus(name);
    view_->flushPatch();
}

void EditForward::triggerTimer() {
    // Not on another form or copy, nor on a page still loading.
    const platform::ScreenPlace& at = view_->place();
    if (!accepting_ || at.form != savedForm || at.copy != savedFormIndex) return;
    setInputElementFocus(savedFieldName);
}

bool EditForward::checkValue(t1::FieldData& f) {
    using namespace t1;
    currCalculationField = &f;
    double total = 0;
    switch (f.fieldType) {
    case kMoney: case kNumber: case kPercent: case kYear: case kYear2: case kMonth: case kDay:
        total = fieldSumValue(f.fieldName);
        break;
    default:
        total = fieldCountValue(f.fieldName);
        break;
    }
    currCalculationField = nullptr;
    return total != 0;
}

} // namespace t1app
