// t1calc: opens or builds a return, applies entries, prints fields.
#include "model/Globals.h"
#include "tools/Driver.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

// Building the model makes tens of thousands of small objects at once, and
// a short run spends most of its time having the system hand the heap over
// one 4 KiB page at a time. The heap grows instead by one large step,
// backed by huge pages where the system offers them (a hint: without them
// nothing changes), and is not given back while the run lasts.
void growHeapInOneStep() {
    constexpr size_t kStep = size_t{48} << 20;
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    void* volatile first = std::malloc(size_t{1} << 20);   // the heap takes the step now
    std::free(first);
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t b = (before + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t e = after & ~(kHuge - 1);
    if (e > b) madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
}

} // namespace

int main(int argc, char** argv) {
    growHeapInOneStep();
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
