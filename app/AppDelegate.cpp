#include "app/AppDelegate.h"

#include "app/Gate.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "document/WorkBook.h"
#include "model/Helpers.h"

#include <QFileOpenEvent>
#include <QWidget>

namespace t1app {

AppDelegate::AppDelegate(QWidget* mainWindow, ViewEdit* edit, QObject* parent)
    : QObject(parent), window_(mainWindow), edit_(edit) {}

bool AppDelegate::openFile(const std::string& path) {
    if (window_ && window_->isMinimized()) window_->showNormal();
    // As File > Open: the entry being typed is the open return's (its
    // refusal keeps that return), and the review window closes.
    if (!edit_->validateField()) return false;
    if (t1::thisWorkBook && !t1::thisWorkBook->checkSaved()) return false;
    if (path.empty()) return false;
    // The document clears the model and reads the file; a file it cannot
    // read leaves the return as it was, and it says why.
    if (t1::thisWorkBook) t1::thisWorkBook->openFile(path);
    if (afterOpen) afterOpen();
    return true;
}

bool AppDelegate::applicationShouldTerminate() {
    if (!edit_->validateField()) return false;
    if (t1::thisWorkBook && !t1::thisWorkBook->checkSaved()) return false;
    return true;
}

std::string AppDelegate::installPage() {
    std::string host = platform::defaults().get(kUpdateServiceKey).value_or(kUpdateServiceDefault);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/mac/updates/2024/install_update.htm";
}

void AppDelegate::applicationWillTerminate() {
    if (t1::closeByUpdate) t1::openURL(installPage());
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        const std::string path = static_cast<QFileOpenEvent*>(event)->file().toStdString();
        Gate::run([this, path] { openFile(path); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace t1app
