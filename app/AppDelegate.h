// The application's answers to the system: open a return file handed to it
// (on the command line, or by the desktop), may it quit, it is quitting.
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace t1app {

class ViewEdit;

class AppDelegate final : public QObject {
    Q_OBJECT
public:
    AppDelegate(QWidget* mainWindow, ViewEdit* edit, QObject* parent = nullptr);

    // Opens the return file; false when the user kept the current return or
    // no file was named.
    bool openFile(const std::string& path);
    // True when the application may quit now.
    bool applicationShouldTerminate();
    void applicationWillTerminate();
    static bool applicationSupportsSecureRestorableState() { return true; }

    // What the views do once another return was read.
    std::function<void()> afterOpen;

    // The update service (a setting); the install page lies under it.
    static constexpr const char* kUpdateServiceKey = "UpdateService";
    static constexpr const char* kUpdateServiceDefault = "https://updates.vantorelle.ca";
    static std::string installPage();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    ViewEdit* edit_;
};

} // namespace t1app
