#include "document/Resources.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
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

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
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

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string folder = folderOf(path);
    std::string name = lastComponent(path);
    if (name.empty()) {
        logLine("Cannot write a file without a name: " + path);
        return false;
    }
    std::string tmpl = (folder.empty() ? std::string(".") : folder) + "/." + name + ".XXXXXX";
    std::string tmp = tmpl;
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        logLine("Cannot create a temporary file beside " + path + ": " + std::strerror(errno));
        return false;
    }
    // mkstemp creates the file for its owner only. A file written over keeps
    // its permissions; a new one gets the usual permissions of a new file.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    bool ok = true;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        logLine("Cannot write " + path + ": " + std::strerror(errno));
        std::remove(tmp.c_str());
    }
    return ok;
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
