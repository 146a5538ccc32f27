// What the user does on an interview page: the page's host script describes
// the clicked, dragged or dropped element and the bridge turns it into one of
// the interview's actions. The bridge acts on the windows only through Host.
#pragma once

#include <string>

namespace t1::interview {

// The element an event concerns, as the page's script describes it (a text
// node is described by its parent element).
struct PageElement {
    std::string tag;          // "A", "IMG", "INPUT", "BUTTON", ...
    std::string id;
    std::string title;
    std::string href;         // a link's address
    std::string target;       // a link's target
    std::string parentHref;   // an image's parent link's address
    std::string type;         // an input's type
    bool checked = false;     // an input's state after the click
    std::string text;         // a link's shown text
};

// The windows around the interview, as the bridge needs them.
class Host {
public:
    virtual ~Host() = default;
    // The name of the page shown (its file name without ".htm").
    virtual std::string shownPage() = 0;
    // Loads a page of the interview folder; unless forced, a page already
    // shown is not loaded again.
    virtual void loadPage(const std::string& page, bool force) = 0;
    virtual void refresh() = 0;
    // Calls a function the page defines ("goBack", "registerEventHandler").
    virtual void callPage(const std::string& function) = 0;
    virtual void hidePopup() = 0;
    // Shows a form copy in the form view (copy -1: the form as the navigator
    // opens it; page 0: page 1); marks a block now or once the page loaded.
    virtual void loadForm(const std::string& form, int copy, int page) = 0;
    virtual void markBlock(const std::string& form, const std::string& block, bool afterLoad) = 0;
    // The navigator follows the current return.
    virtual void followReturn() = 0;
    virtual void showQuickJump() = 0;
    virtual void addToQuickJump(const std::string& page) = 0;
    // Shares a copy with the spouse; false when refused or cancelled.
    virtual bool split2Spouse(const std::string& form, int copy) = 0;
    // Refills the page's list of the form's copies.
    virtual void refreshList(const std::string& form) = 0;
    virtual void generateFormList() = 0;
    // Sends the focus back to the form view's refused entry, if any.
    virtual void focusRefusedEntry() = 0;
    // An answer changed the return: the window shows it unsaved.
    virtual void documentChanged() = 0;
    virtual void closeReview() {}
};

class Bridge {
public:
    explicit Bridge(Host& host) : host_(host) {}

    void eventLinkClick(const PageElement& e);
    void eventDragStart(const PageElement& e);
    void eventDrop(const PageElement& e);
    void setFocus();

    // The steps of a click, also used by the view.
    void forward();
    void back();
    void goToForm(const std::string& title);

    const std::string& dataBuff() const { return dataBuff_; }

private:
    Host& host_;
    std::string dataBuff_;
    bool guarded();
    void link(const PageElement& e);
    void image(const PageElement& e);
    void input(const PageElement& e);
    void formBlock(const PageElement& e);
    void addCopy(const std::string& form);
    void split(const std::string& title);
    void show(const std::string& page, int before);
};

} // namespace t1::interview
