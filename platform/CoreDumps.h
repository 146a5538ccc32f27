// A program holding a return keeps its SIN, income, bank numbers and access
// code in memory; a core dump would write them to a file anyone with the
// dump (or the system's crash collector) can read. Programs that hold a
// return turn core dumps off for themselves, first thing in main.
//
// The core size limit is set to 0, soft and hard, so nothing the program
// starts can raise it again: the kernel then writes no core file, crash
// collectors fed by a pipe (systemd-coredump, apport) store nothing, and
// the limit is inherited by the processes the program starts (the form
// view's renderers, which hold the page's values too). The process stays
// dumpable in the ptrace sense, so a developer can still attach a debugger.
#pragma once

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace platform {

// True when core dumps are off for this process.
inline bool turnCoreDumpsOff() {
#if defined(__unix__)
    const struct rlimit none {0, 0};
    return ::setrlimit(RLIMIT_CORE, &none) == 0;
#else
    return true;
#endif
}

} // namespace platform
