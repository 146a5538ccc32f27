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
