/*
 * Readies a fuzz process once and then serves input after input from it. The first setUp puts
 * silent services in place before it builds the model, and the rebuild calls run that same build
 * again over the shared global state. Input goes through a scratch file in a folder made once per
 * process, and the body of the last alert is held until a target takes it.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "document/Resources.h"
#include "document/Session.h"
#include "document/WorkBook.h"
#include "model/Globals.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace t1::fuzz {

namespace {

class QuietAlerts final : public platform::Alerts {
public:
    std::string last;
    int runAlert(const std::string&, const std::string&, const std::string& body,
                 const std::vector<std::string>& buttons) override {
        last = body;
        return buttons.empty() ? -1 : 0;
    }
};

class QuietLog final : public platform::SysLog {
public:
    void log(const std::string&) override {}
};

QuietAlerts alerts;
QuietLog quietLog;

void buildModelNow() {
    resetModel();
    init_define();
    buildModel();
    thisWorkBook->Workbook_Open();
}

std::string scratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "t1fuzz.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

} // namespace

void setUp() {
    static const bool done = [] {
        // Starts from the services already installed, so that those not replaced here stay as they
        // are.
        platform::Services s = platform::services();
        s.alerts = &alerts;
        s.log = &quietLog;
        platform::install(s);
        myAppDirectory = T1_BUILD_DIR;
        setHelpDirectory(T1_SOURCE_DIR "/config/HelpFiles/");
        buildModelNow();
        return true;
    }();
    (void)done;
}

const std::string& inputFile(const uint8_t* data, size_t size, const char* extension) {
    static const std::string folder = scratchFolder();
    static std::string path;
    // Callers get a reference to this one static string, so the next call changes the path they
    // hold.
    path = folder + "/input" + extension;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

void freshModel() { buildModelNow(); }

std::string takeLastAlert() { return std::exchange(alerts.last, {}); }

void freshModelEvery(int inputs) {
    static int n = 0;
    // With 500, inputs 500, 1000 and so on trigger the rebuild; zero would divide by zero.
    if (++n % inputs == 0) buildModelNow();
}

} // namespace t1::fuzz
