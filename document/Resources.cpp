#include "document/Resources.h"

#include "model/Globals.h"
#include "platform/Platform.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace t1 {

namespace {
std::string& helpDirOverride() {
    static std::string dir;
    return dir;
}
} // namespace

std::string helpDirectory() {
    std::string dir = helpDirOverride();
    if (dir.empty()) dir = myAppDirectory + "/config/HelpFiles/";
    if (dir.back() != '/') dir += '/';
    return dir;
}

void setHelpDirectory(const std::string& path) { helpDirOverride() = path; }

std::optional<std::string> readWholeFile(const std::string& path, std::string* why) {
    auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Non-blocking, so that opening a pipe never waits for a writer; the
    // kind of file is checked on the open descriptor, never on the name.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return refuse(std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
    if (st.st_size > kMaxInputFileBytes) return refuse("larger than any return file (over 64 MB)");
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::strerror(errno));
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (static_cast<long long>(out.size()) + n > kMaxInputFileBytes)
            return refuse("larger than any return file (over 64 MB)");
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

bool sameFilePath(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ea, eb;
    const std::filesystem::path ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
    const std::filesystem::path cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
    return !ea && !eb && ca == cb;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string lastComponent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withExtension(const std::string& path, const std::string& ext) {
    const std::string name = lastComponent(path);
    const std::string tail = "." + ext;
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    if (name.size() > tail.size() && lower(name.substr(name.size() - tail.size())) == lower(tail)) return path;
    return path + tail;
}

std::optional<std::string> savedName(const std::string& chosen, const std::string& ext) {
    std::string path = withExtension(chosen, ext);
    struct stat st {};
    if (path != chosen && ::stat(path.c_str(), &st) == 0) {
        int b = platform::alerts().runAlert("", " ",
                                            "\"" + lastComponent(path) +
                                                "\" already exists. Do you want to replace it?",
                                            {"Replace", "Cancel"});
        if (b != 0) return std::nullopt;
    }
    return path;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string("/");
}

std::string startingDirectory() {
    auto dir = platform::defaults().get("StartingDirectory");
    return dir && !dir->empty() ? *dir : homeFolder();
}

void rememberFolderOf(const std::string& path) {
    std::string folder = folderOf(path);
    if (!folder.empty()) platform::defaults().set("StartingDirectory", folder);
}

std::string todayText() {
    platform::Date d = platform::clock().today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

} // namespace t1
