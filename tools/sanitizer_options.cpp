// The sanitizers' settings for the programs that run the web engine (the
// desktop t1desk, the offscreen printer t1printpdf and the desktop's tests),
// compiled into them in a sanitizer tree only. A value given in ASAN_OPTIONS
// or LSAN_OPTIONS when the program is started still wins.
//
// QtWebEngine, built by GCC with sized deallocation, deletes an object
// through a smaller type as each of its pages is taken apart
// (WebContentsAdapter::~WebContentsAdapter). AddressSanitizer reports that
// as a new-delete-type-mismatch, a check it makes on sized deletes only, and
// no suppression file can name that kind of report. Our code is compiled
// with -fno-sized-deallocation in a sanitizer tree (CMakeLists.txt): it calls
// no sized delete, so the check has nothing of ours to look at and turning it
// off in these programs turns off nothing for our code (the test
// SanitizerTree.OurCodeCallsNoSizedDelete holds to that). Every other check
// stays on.
//
// What Qt's and Chromium's libraries still hold at exit is not reported:
// the leak suppressions name those libraries only
// (tests/sanitize/lsan-webengine.supp); a leak from our code still fails.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T1_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define T1_ADDRESS_SANITIZER 1
#endif

#if defined(T1_ADDRESS_SANITIZER) && defined(T1_LSAN_SUPPRESSIONS)
extern "C" {
__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
__attribute__((used, visibility("default"))) const char* __lsan_default_options() {
    return "suppressions=" T1_LSAN_SUPPRESSIONS;
}
}
#endif
