// The script bridge of the form pages and the road of every edit typed into
// a form: the page reports the text being typed and, when the user leaves
// an input or changes a select, the element's name and value; the entry is
// checked, stored (the model recalculates what depends on it), the form
// reacts, and the page and the chart are refreshed. A refused entry is not
// stored: the validator says why, the page shows the stored value again and
// the input gets the focus back. Nothing stays pending, so no command waits
// on it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace t1 {
class FieldData;
}

namespace t1app {

class ViewEdit;
class EditForward;

// The object the pages see as "EditForward". It offers the pages nothing
// but these four calls.
class EditBridge final : public QObject {
    Q_OBJECT
public:
    explicit EditBridge(EditForward* forward) : forward_(forward) {}
public slots:
    void eventBlur(const QString& name, const QString& value);
    void eventSelect(const QString& name, const QString& value);
    void eventDblclick(const QString& name, const QString& value);
    // The text of the input being edited, reported as it is typed.
    void eventInput(const QString& name, const QString& value);
private:
    EditForward* forward_;
};

class EditForward {
public:
    explicit EditForward(ViewEdit* view);
    ~EditForward();
    EditBridge* bridge() { return &bridge_; }

    // --- the last refused input (it gets the focus back) ---
    std::string savedForm;
    int savedFormIndex = 0;
    std::string savedFieldName;
    // The input whose refused entry is pending: "" once an edit has been
    // handled, as a refused entry never stays pending.
    std::string currValidField;
    bool stopResponse2Blur = false; // while on, blur events are ignored

    // --- from the page ---
    void eventBlur(const std::string& name, const std::string& value);
    void eventSelect(const std::string& name, const std::string& value);
    void eventDblclick(const std::string& name, const std::string& value);
    void eventInput(const std::string& name, const std::string& value);

    // What kind of page control an edit comes from.
    enum class EditKind { Input = 1, Select = 2 };
    // The road of one edit; false when the entry was refused.
    bool processEvent(const std::string& name, const std::string& value, EditKind kind);

    // Commits the entry being typed at once (as if the user left the input)
    // and makes the page give up its focus; false when that entry was
    // refused now.
    bool forceBlur();
    // Puts the focus on the first input of that name: the window to the
    // front, the form view with the window's focus, the input with the
    // page's.
    void setInputElementFocus(const std::string& name);
    void triggerTimer();
    // For the related-fields list: whether the field's total over its form's
    // copies is not 0 (the list shows such a row in bold).
    static bool checkValue(t1::FieldData& f);

    // A new page is loading: events of the old page are dropped until the
    // new one is ready.
    void pageLoading();
    void pageReady();

    // The select whose choice is being applied ("" when none).
    const std::string& choosing() const { return choosing_; }

    // The entry being typed, if any.
    bool hasTyped() const { return typed_; }
    const std::string& typedName() const { return typedName_; }
    const std::string& typedText() const { return typedText_; }

    // What the double-click on an input leads to (the related-fields list).
    std::function<void(const std::string& name)> onDoubleClick;

private:
    ViewEdit* view_;
    EditBridge bridge_;
    QTimer* timer_;
    bool accepting_ = false;
    // The entry being typed.
    bool typed_ = false;
    std::string typedName_, typedText_;
    std::string choosing_;
    // The page's blur that follows a commit made by forceBlur.
    bool swallow_ = false;
    std::string swallowName_, swallowText_;
    // The last refused entry: the blur that the alert itself causes (the
    // page loses the focus to the alert) must not refuse it a second time.
    bool refusedArmed_ = false;
    std::string refusedName_, refusedText_;
    // Until the page shows the stored value again, a report of the refused
    // text is the page as it was (its input taking the focus back when the
    // alert closed), not the person typing it anew.
    bool puttingBack_ = false;
    int refusals_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void bookkeeping(t1::FieldData& f, const std::string& old);
    // The page shows the stored value of the input again.
    void putBack(const std::string& name, const std::string& value);
    // The words of the row of the page's input of that name (its name when
    // the row has none).
    std::string rowLabel(const std::string& name) const;
};

} // namespace t1app
