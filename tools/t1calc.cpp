// t1calc: opens or builds a return, applies entries, prints fields.
#include "model/Globals.h"
#include "platform/CoreDumps.h"
#include "platform/HeapSteps.h"
#include "tools/Driver.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>


namespace {

// The folder holding config/: beside the executable in a build tree, or
// ../share/t1 in an installed one.
std::string appDirectory(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    fs::path dir = exe.parent_path();
    if (fs::exists(dir / "config" / "form.lst")) return dir.string();
    fs::path share = dir.parent_path() / "share" / "t1";
    if (fs::exists(share / "config" / "form.lst")) return share.string();
    return dir.string();
}

} // namespace

int main(int argc, char** argv) {
    platform::turnCoreDumpsOff();
    platform::growHeapInLargeSteps();
    t1::myAppDirectory = appDirectory(argv[0]);
    std::vector<std::string> args(argv + 1, argv + argc);
    // --print FILE.pdf: the printing needs the web engine, which t1calc
    // does not load; the offscreen printer beside it takes the whole
    // command line (started directly, no shell).
    for (const std::string& a : args)
        if (a == "--print") {
            const std::string printer = (std::filesystem::path(t1::myAppDirectory) / "t1printpdf").string();
            std::error_code ec;
            const std::string beside =
                (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "t1printpdf").string();
            const std::string& exe = std::filesystem::exists(beside) ? beside : printer;
            std::vector<char*> argvPrint(argv, argv + argc + 1);
            argvPrint[0] = const_cast<char*>(exe.c_str());
            execv(exe.c_str(), argvPrint.data());
            std::perror(("t1calc: cannot start " + exe).c_str());
            return 2;
        }
    std::string out, err;
    int rc = t1::driver::run(args, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    // Everything is written (a saved file is closed by then): the process
    // ends without taking the model apart field by field, which would cost
    // as much again as building it.
    std::fflush(nullptr);
    std::_Exit(rc);
}
