#include "document/Resources.h"

#include "document/ReturnFile.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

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

namespace {
// The mark of a save's temporary file, after ".<name>.": mkstemp's six
// letters and digits follow it.
constexpr std::string_view kTemporaryMark = "t1save-";
// The mark of the whole copy a save written into the file in place keeps
// beside it until the file holds the new return whole. No save removes one
// as a leftover: an interrupted save's is the return it was saving.
constexpr std::string_view kWholeCopyMark = "t1whole-";

// ".<name><suffix>" beside the file.
std::string besideAs(const std::string& path, const std::string& suffix) {
    const std::string folder = folderOf(path);
    const std::string dot = "." + lastComponent(path) + suffix;
    return folder.empty() ? dot : (folder == "/" ? folder : folder + "/") + dot;
}

// The template (for mkstemp) of the name a file is made under before it
// takes its place beside `path`: the new file of a save, and a lock file.
// One an interrupted save left is removed by the next save of the file.
std::string temporaryOf(const std::string& path) {
    return besideAs(path, "." + std::string(kTemporaryMark) + "XXXXXX");
}

// Gives a file this program made the group (where the user may give it
// that group: one they belong to; none: the folder's rule) and the mode
// bits, exactly these whatever the umask. The group the file has is what
// is compared, not the user's own: in a folder whose group its new files
// take (setgid), a new file has the folder's group. A group that cannot be
// given gets no bits: they were meant for the other group. The group
// first: changing it may clear a mode bit. False when the file does not
// have the group wanted.
bool giveGroupAndMode(int fd, gid_t group, mode_t mode) {
    bool given = true;
    if (group != static_cast<gid_t>(-1)) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_gid != group) {
            (void)!::fchown(fd, static_cast<uid_t>(-1), group);
            given = ::fstat(fd, &st) == 0 && st.st_gid == group;
        }
    }
    ::fchmod(fd, given ? mode : mode & ~static_cast<mode_t>(0070));
    return given;
}
} // namespace

namespace {
// Whether `candidate` is ".<name>.<mark>" and mkstemp's six letters and digits.
bool markedBeside(const std::string& name, const std::string& candidate, std::string_view mark) {
    const std::string head = "." + name + "." + std::string(mark);
    if (candidate.size() != head.size() + 6 || candidate.compare(0, head.size(), head) != 0) return false;
    for (size_t i = head.size(); i < candidate.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(candidate[i]))) return false;
    return true;
}
} // namespace

bool isSaveTemporaryOf(const std::string& name, const std::string& candidate) {
    return markedBeside(name, candidate, kTemporaryMark);
}

std::string failedToSave(const std::string& refusal) {
    return refusal.empty() ? std::string("Failed to save file.") : "Failed to save file.\n\n" + refusal;
}

namespace {

// The file a path names: a symbolic link is followed (to a file that may not
// exist yet), so that a save replaces the file and leaves the link alone.
// Nothing when the links go round a loop (or past the system's bound).
std::optional<std::string> fileBehindLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<size_t>(PATH_MAX), '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return path;
        target.resize(static_cast<size_t>(n));
        if (target[0] != '/') {
            std::string folder = folderOf(path);
            if (!folder.empty()) target = (folder == "/" ? folder : folder + "/") + target;
        }
        path = target;
    }
    return std::nullopt;
}

// Removes what an interrupted save of the same file left behind: temporary
// files of our own, by their name.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (dirent* e = ::readdir(dir)) {
        if (!isSaveTemporaryOf(name, e->d_name)) continue;
        std::string p = folder + "/" + e->d_name;
        struct stat st {};
        if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) {
            if (::unlink(p.c_str()) == 0) logLine("Removed a temporary file an interrupted save left: " + p);
        }
    }
    ::closedir(dir);
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        logLine("Cannot sync the folder " + folder + ": " + std::strerror(errno));
    ::close(fd);
}

// Why the system would not write a file in `folder`, in words for the user,
// with the system's own words after them.
std::string whyNotWritten(int err, const std::string& folder) {
    const std::string sys = std::strerror(err);
    switch (err) {
    case EACCES:
    case EPERM: return "you may not write in the folder " + folder + " (" + sys + ")";
    case EROFS: return "the folder " + folder + " is on a disk that can't be written (" + sys + ")";
    case ENOENT: return "the folder " + folder + " does not exist (" + sys + ")";
    case ENOTDIR: return "a part of the folder's path " + folder + " is not a folder (" + sys + ")";
    case ENOSPC: return "the disk is full (" + sys + ")";
    case EDQUOT: return "your share of the disk is used up (" + sys + ")";
    case EFBIG: return "the file would be larger than this disk or your limits allow (" + sys + ")";
    case ENAMETOOLONG: return "the name is too long for this disk (" + sys + ")";
    case EIO: return "the disk failed while it was written (" + sys + ")";
    default: return sys;
    }
}

// Why a file that stands there may not be written over by this user, or ""
// when it may. A file the system would not let them write is refused, as an
// editor refuses it: the save would put a file of theirs in its place, which
// the folder allows, and so take it from its owner or undo its being made
// read-only. Root, whom the system lets write any file, is refused one that
// no one may write, as editors warn root of it.
std::string whyNotWrittenOver(const std::string& path, mode_t mode, const std::string& folder) {
    const std::string readOnly = "you may not write this file (it is read-only for you): save it under another name";
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM) return readOnly;
        if (errno == EROFS) return whyNotWritten(errno, folder);
        return {};   // (anything else is found by the writing)
    }
    return ::geteuid() == 0 && (mode & 0222) == 0 ? readOnly : std::string();
}

bool unsupported(int err) { return err == ENOTSUP || err == ENOSYS; }

// Opens a regular file without following a link or waiting on a pipe;
// -1 when it is not one (errno EINVAL) or cannot be opened.
int openRegular(const std::string& path, int flags, mode_t mode = 0) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// The name of a user, or "user N" when the system knows no name for them.
std::string userName(uid_t uid) {
    std::vector<char> buf(16384);
    passwd pw {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name && *found->pw_name)
        return found->pw_name;
    return "user " + std::to_string(uid);
}

// The groups a user belongs to, when the system knows them.
std::optional<std::vector<gid_t>> groupsOf(uid_t uid) {
    std::vector<char> buf(16384);
    passwd pw {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_name) return std::nullopt;
    std::vector<gid_t> groups(64);
    int n = static_cast<int>(groups.size());
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &n) < 0) {
        if (n <= static_cast<int>(groups.size()) || n > 65536) return std::nullopt;
        groups.resize(static_cast<size_t>(n));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &n) < 0) return std::nullopt;
    }
    groups.resize(static_cast<size_t>(n));
    return groups;
}

// The access control list of a file, the extended attribute the system
// keeps it in; its mask is what the mode's group bits show.
constexpr const char* kAccessList = "system.posix_acl_access";

// Whether the user `uid` may write the file at `path` (stat `st`), by its
// mode and its access control list, as the system decides it; true where
// that cannot be told here (their groups unknown to the system, a list
// that cannot be read), so that nothing is called safe on a guess.
bool userMayWrite(uid_t uid, const struct stat& st, const std::string& path) {
    if (uid == 0) return true;
    if (uid == st.st_uid) return st.st_mode & S_IWUSR;   // (the list's owner entry is the mode's)
    struct Entry {
        uint16_t tag, perm;
        uint32_t id;
    };
    enum : uint16_t { kNamedUser = 0x02, kOwningGroup = 0x04, kNamedGroup = 0x08, kMask = 0x10, kOthers = 0x20 };
    // Without a list: the owning group and the others, by the mode.
    std::vector<Entry> entries{{kOwningGroup, static_cast<uint16_t>((st.st_mode >> 3) & 7), st.st_gid},
                               {kOthers, static_cast<uint16_t>(st.st_mode & 7), 0}};
    std::string list(65536, '\0');
    const ssize_t n = ::lgetxattr(path.c_str(), kAccessList, list.data(), list.size());
    if (n >= 0) {
        if (n < 4 || (n - 4) % 8 != 0 || list[0] != 2) return true;
        entries.clear();
        auto at = [&](size_t k, size_t bytes) {   // little-endian
            uint32_t v = 0;
            while (bytes-- > 0) v = (v << 8) | static_cast<unsigned char>(list[k + bytes]);
            return v;
        };
        for (size_t k = 4; k + 8 <= static_cast<size_t>(n); k += 8)
            entries.push_back({static_cast<uint16_t>(at(k, 2)), static_cast<uint16_t>(at(k + 2, 2)), at(k + 4, 4)});
        for (Entry& e : entries)
            if (e.tag == kOwningGroup) e.id = st.st_gid;
    } else if (errno != ENODATA && !unsupported(errno)) {
        return true;
    }
    uint16_t mask = 7;
    for (const Entry& e : entries)
        if (e.tag == kMask) mask = e.perm;
    for (const Entry& e : entries)
        if (e.tag == kNamedUser && e.id == uid) return e.perm & mask & 2;
    const std::optional<std::vector<gid_t>> groups = groupsOf(uid);
    bool member = false;
    for (const Entry& e : entries) {
        if (e.tag != kOwningGroup && e.tag != kNamedGroup) continue;
        const bool writes = e.perm & mask & 2;
        if (!groups) {
            if (writes) return true;   // (they may belong to it)
            continue;
        }
        if (std::find(groups->begin(), groups->end(), static_cast<gid_t>(e.id)) == groups->end()) continue;
        if (writes) return true;
        member = true;
    }
    if (member) return false;   // a group of theirs is named, and none lets them write
    for (const Entry& e : entries)
        if (e.tag == kOthers) return e.perm & 2;
    return true;
}

// Writes all the bytes at the start of the open file: 0, or the errno.
int writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}


// Gives the new file of a save (open at fd) the owner and the group of the
// file it replaces: root gives it both; any other user is its owner, and
// may give it only a group they belong to. False when it does not have
// them: renamed over the old file, it would take the file from its owner
// (and the list's owner and owning group entries would let in the saver
// and their group), or from its group.
bool giveOwnerAndGroup(int fd, const struct stat& old) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_uid == old.st_uid && st.st_gid == old.st_gid) return true;
    if (::geteuid() == 0) (void)!::fchown(fd, old.st_uid, old.st_gid);
    else if (st.st_uid == old.st_uid) (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    return ::fstat(fd, &st) == 0 && st.st_uid == old.st_uid && st.st_gid == old.st_gid;
}

// Gives the new file of a save (open at fd), which already has the owner
// and the group of the file it replaces, whom that file lets in, so a save
// never widens it: the mode bits, the access control list and every other
// extended attribute (user.*, security.*, trusted.* where the user may set
// them). An access control list the
// folder's default one gave the new file is taken off first, so a file that
// had none still has none. An attribute that cannot be copied is logged and
// the save goes on (it lets no one in), but an access control list that
// cannot be kept as it was fails the save, which gives its errno: written
// without it, the file would let the owning group in by the list's mask
// (the mode's group bits), and narrowing it instead would shut out the
// users the list names; the person saves under another name.
int keepAccess(const std::string& path, const struct stat& old, int fd) {
    if (::fremovexattr(fd, kAccessList) != 0 && errno != ENODATA && !unsupported(errno)) return errno;
    ::fchmod(fd, old.st_mode & 07777);
    std::string names(65536, '\0');   // the system's bound on a list of names, and on a value
    const ssize_t listed = ::llistxattr(path.c_str(), names.data(), names.size());
    if (listed < 0) return unsupported(errno) ? 0 : errno;
    std::string value(65536, '\0');
    std::optional<std::string> list;
    for (size_t at = 0; at < static_cast<size_t>(listed);) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        const ssize_t n = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (name == kAccessList) {
            if (n < 0) return errno;
            list = value.substr(0, static_cast<size_t>(n));
        } else if (n < 0 || ::fsetxattr(fd, name.c_str(), value.data(), static_cast<size_t>(n), 0) != 0) {
            logLine("Not kept on the saved file " + path + ": the attribute " + name + " (" + std::strerror(errno) +
                    ")");
        }
    }
    // Last: setting the mode after it would set the list's mask.
    if (list && ::fsetxattr(fd, kAccessList, list->data(), list->size(), 0) != 0) return errno;
    return 0;
}

// The whole copies that saves into the file itself left beside it, by
// their names, when they are regular files. One whose owner may not write
// the file is left out: only a user who may write the file saves into it,
// so that is no save's, and it holds off no save.
std::vector<std::string> wholeCopiesOf(const std::string& path) {
    std::string folder = folderOf(path);
    if (folder.empty()) folder = ".";
    const std::string name = lastComponent(path);
    struct stat file {};
    const bool there = ::stat(path.c_str(), &file) == 0;
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    while (dirent* e = ::readdir(dir)) {
        if (!markedBeside(name, e->d_name, kWholeCopyMark)) continue;
        const std::string p = (folder == "/" ? folder : folder + "/") + e->d_name;
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (there && !userMayWrite(st.st_uid, file, path)) continue;
        found.push_back(p);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

// The first whole copy a save into the file left that holds other bytes
// than the file (or that this user may not read), other than `saving` when
// given (the bytes a save is about to write: the person saves the copy's
// return); with `removeSettled` (the save lock held), one the file holds,
// whose save ended but for removing it, is removed.
std::optional<std::string> wholeCopyLeft(const std::string& path, bool removeSettled,
                                          const std::string_view* saving = nullptr) {
    const std::vector<std::string> copies = wholeCopiesOf(path);
    if (copies.empty()) return std::nullopt;
    const std::optional<std::string> now = readWholeFile(path);
    std::optional<std::string> left;
    for (const std::string& copy : copies) {
        const std::optional<std::string> held = readWholeFile(copy);
        if (held && now && *held == *now) {
            if (removeSettled && ::unlink(copy.c_str()) == 0)
                logLine("Removed the copy of a save that had written the file whole: " + copy);
            continue;
        }
        if (!left && !(held && saving && *held == *saving)) left = copy;
    }
    return left;
}

// Why a save is refused while a whole copy that a cut-short save left
// stands beside the file.
std::string cutShort(const std::string& copy) {
    struct stat st {};
    const std::string by = ::lstat(copy.c_str(), &st) == 0 ? " by " + userName(st.st_uid) : "";
    return "a save of it" + by + " was cut short while it wrote the file, which may hold only part of a return; the "
           "whole return that save wrote is kept in " + copy + ". Open that copy and save it under a name of your "
           "own, or over this file, which then removes the copy (or remove the copy yourself once you have what "
           "you need)";
}

struct InPlace {
    enum How { Saved, Refused, Failed, Torn } how;
    std::string why;
};

// Saves into the file itself (stat `old`), for a user who may write it but
// whose new file would not have its owner and group: the file keeps its
// owner, its group, its mode, its access control list and its other
// attributes, being the same file. It is not whole while it is written, so
// a whole copy of the new bytes is written first beside it (for this user,
// and the file's group where the file lets its group read it and has no
// list), flushed, and removed only once the file holds them, flushed too: a
// save cut short at any moment leaves the old file whole or the new return
// whole in the copy, which the next save and open name. Room for the new
// bytes is taken before the file is touched, so a full disk stops the save
// with the file as it was.
InPlace writeInPlace(const std::string& path, const struct stat& old, std::string_view bytes, const SaveCheck& check,
                     const std::string& folder) {
    // The copy is written under a temporary name and has its own only once
    // it is whole: a save cut short before leaves a leftover of its own,
    // which the next save of this user removes.
    std::string made = temporaryOf(path);
    const int cfd = ::mkostemp(made.data(), O_CLOEXEC);
    if (cfd < 0) return {InPlace::Failed, whyNotWritten(errno, folder)};
    const bool listed = ::lgetxattr(path.c_str(), kAccessList, nullptr, 0) >= 0;
    giveGroupAndMode(cfd, old.st_gid, !listed && (old.st_mode & S_IRGRP) ? 0640 : 0600);
    int err = writeAll(cfd, bytes);
    if (!err && ::fsync(cfd) != 0) err = errno;
    if (::close(cfd) != 0 && !err) err = errno;
    const std::string copy = besideAs(path, "." + std::string(kWholeCopyMark) + made.substr(made.size() - 6));
    if (!err && ::link(made.c_str(), copy.c_str()) != 0) {
        // (A disk without hard links: the name is taken by a rename, never
        // over another copy.)
        struct stat st {};
        err = errno;
        if ((err == EPERM || unsupported(err)) && ::lstat(copy.c_str(), &st) != 0)
            err = std::rename(made.c_str(), copy.c_str()) == 0 ? 0 : errno;
    }
    ::unlink(made.c_str());
    if (err) return {InPlace::Failed, whyNotWritten(err, folder)};
    auto dropCopy = [&] {
        ::unlink(copy.c_str());
        syncFolder(folder);
    };
    syncFolder(folder);   // the copy's name lasts as the file changes
    // The last look: a program that takes no lock may have saved meanwhile.
    if (check)
        if (std::string why = check(); !why.empty()) {
            dropCopy();
            return {InPlace::Refused, why};
        }
    const int fd = openRegular(path, O_WRONLY);
    if (fd < 0) {
        err = errno == EINVAL ? EACCES : errno;
        dropCopy();
        return {InPlace::Failed, whyNotWritten(err, folder)};
    }
    if (!bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        err = errno;
        ::close(fd);
        dropCopy();
        return {InPlace::Failed, whyNotWritten(err, folder)};
    }
    err = writeAll(fd, bytes);
    if (!err && whenWritingInPlace) whenWritingInPlace(path);
    if (!err && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (err)
        return {InPlace::Torn, whyNotWritten(err, folder) + ". The file may hold only part of a return now; the whole "
                               "return is kept in " + copy + "."};
    dropCopy();
    logLine("Saved " + path + " into the file itself, which keeps its owner and group");
    return {InPlace::Saved, {}};
}

} // namespace

std::optional<std::string> leftWholeCopyOf(const std::string& path) {
    return wholeCopyLeft(fileBehindLinks(path).value_or(path), false);
}

bool writeFileAtomically(const std::string& requested, std::string_view bytes, std::string* refusal,
                         const SaveCheck& check) {
    auto refuse = [&](const std::string& why) {
        logLine("Not saved over " + requested + ": " + why);
        if (refusal) *refusal = requested + " " + why;
        return false;
    };
    // The system would not write it: why, and that an old file is whole.
    bool existed = false;
    auto fail = [&](const std::string& why) {
        logLine("Cannot save " + requested + ": " + why);
        if (refusal) *refusal = "Cannot save " + requested + ": " + why + (existed ? ". It was left as it is." : ".");
        return false;
    };
    // Only a regular file is replaced (or a new one made): the rename would
    // put the file in the place of a pipe, a device or whatever else the
    // name stands for, which is then gone.
    const std::optional<std::string> behind = fileBehindLinks(requested);
    if (!behind) return refuse("is a loop of symbolic links: it was left as it is.");
    const std::string path = *behind;
    std::string folder = folderOf(path);
    const std::string name = lastComponent(path);
    if (folder.empty()) folder = ".";
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return refuse("is not a regular file (a pipe, a device or a folder): it was left as it is.");
        existed = true;
    } else if (errno != ENOENT) {
        return fail(whyNotWritten(errno, folder));
    }
    if (name.empty()) return fail("it names no file, only a folder");
    {
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0) return fail(whyNotWritten(errno, folder));
        if (!S_ISDIR(st.st_mode)) return fail(whyNotWritten(ENOTDIR, folder));
    }
    if (existed)
        if (std::string why = whyNotWrittenOver(path, old.st_mode, folder); !why.empty()) return fail(why);

    // One save of the file at a time, from the last look at it to the rename.
    SaveLock lock;
    switch (lock.take(path)) {
    case SaveLock::Outcome::Taken:
        // No other save is writing now: a temporary file of this name is
        // what an interrupted one left.
        removeStaleTemporaries(folder, name);
        break;
    case SaveLock::Outcome::NoLock: return fail(lock.fault());
    case SaveLock::Outcome::Busy:
        return refuse("is being saved by another window or program: it was left as it is. Save again once that "
                      "save has ended." + (lock.fault().empty() ? "" : " " + lock.fault()));
    case SaveLock::Outcome::Stopped:
        return refuse("was not saved, since you stopped waiting for another save of it to end: " +
                      std::string(existed ? "it was left as it is, and " : "") +
                      "nothing was lost. Your changes are kept, not yet saved.");
    }
    // A save into the file itself that was cut short: the file may hold
    // part of a return, and the whole one is in the copy it left.
    if (existed)
        if (const std::optional<std::string> left = wholeCopyLeft(path, true, &bytes)) return fail(cutShort(*left));
    if (check)
        if (std::string why = check(); !why.empty()) return refuse(why);

    std::string tmp = temporaryOf(path);
    // mkstemp creates the file for its owner only (0600), whatever the umask.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail(whyNotWritten(errno, folder));
    if (existed && !giveOwnerAndGroup(fd, old)) {
        // A user who may write the file but cannot give a new one its owner
        // and group: the file is written in itself, which keeps them all.
        ::close(fd);
        ::unlink(tmp.c_str());
        const InPlace done = writeInPlace(path, old, bytes, check, folder);
        switch (done.how) {
        case InPlace::Saved: wholeCopyLeft(path, true); return true;
        case InPlace::Refused: return refuse(done.why);
        case InPlace::Failed: return fail(done.why);
        case InPlace::Torn:
            logLine("Cannot save " + requested + ": " + done.why);
            if (refusal) *refusal = "Cannot save " + requested + ": " + done.why;
            return false;
        }
    }
    // A file written over keeps whom it lets in; a new one stays private.
    if (existed)
        if (const int err = keepAccess(path, old, fd)) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("who may open it, set by its access control list, could not be kept as it is (" +
                        std::string(std::strerror(err)) + ")");
        }

    int err = writeAll(fd, bytes);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    // The last look: a program that takes no lock may have saved meanwhile.
    std::string lastLook;
    if (!err && check) lastLook = check();
    if (!err && lastLook.empty() && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err || !lastLook.empty()) {
        ::unlink(tmp.c_str());
        if (!lastLook.empty()) return refuse(lastLook);
        return fail(whyNotWritten(err, folder));
    }
    syncFolder(folder);
    // A copy of what the file now holds is no longer needed (the person
    // saved the return a cut-short save left).
    if (existed) wholeCopyLeft(path, true);
    return true;
}

FileStamp stampOf(const std::string& path, std::string_view bytes) { return {path, bytes.size(), md5(bytes)}; }

FileStamp stampNow(const std::string& path) {
    const std::optional<std::string> now = path.empty() ? std::nullopt : readWholeFile(path);
    return now ? stampOf(path, *now) : FileStamp{};
}

bool changedSince(const FileStamp& stamp) {
    if (stamp.path.empty()) return false;
    const FileStamp now = stampNow(stamp.path);
    if (now.path.empty()) return false;
    return now.size != stamp.size || now.digest != stamp.digest;
}

namespace {
bool& lockingFiles() {
    static bool on = true;
    return on;
}
} // namespace

void lockDocumentFiles(bool on) { lockingFiles() = on; }

void (*whenLockFileMade)(const std::string& lock) = nullptr;
void (*whenWritingInPlace)(const std::string& path) = nullptr;

std::string lockFileOf(const std::string& path) { return besideAs(path, ".lock"); }
std::string saveLockFileOf(const std::string& path) { return besideAs(path, ".save-lock"); }

namespace {

// Whether the name still stands for the file open at fd (the holder before
// may have removed it, and another made a new one, since it was opened).
bool stillNamed(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

enum class Locked { Yes, Held, No, Stopped };   // Stopped: the person stopped waiting

// Tries the lock on an open descriptor.
Locked tryLock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Locked::Yes;
    return errno == EWOULDBLOCK ? Locked::Held : Locked::No;
}

struct LockTaken {
    int fd = -1;
    Locked how = Locked::No;   // No: no lock file could be opened or locked
    int err = 0;               // (No) what the system said
};

// Who may open a lock file that is made: its mode bits (exactly these,
// whatever the umask) and its group (none: the folder's rule), and the
// name it is made under first (a template of temporaryOf).
struct LockFileKind {
    mode_t mode = 0600;
    gid_t group = static_cast<gid_t>(-1);
    std::string madeAs;
    std::string file;   // the file it keeps saves of apart, for what the person is told
};

// Makes the lock file at `lock` whole before it has its name: under a
// temporary name beside it, given its group and mode, then linked to the
// lock's name. Made at its name, it would stand there for a moment with the
// mode the umask cut and its maker's group, and another user saving the
// file then could not open it. -1 with errno ENOENT when the name should be
// looked at again: a lock file stands there already, or the temporary file
// went before it was linked (another save of this user took it for one an
// interrupted save left).
int makeLockFile(const std::string& lock, const LockFileKind& kind) {
    std::string made = kind.madeAs;
    int fd = ::mkostemp(made.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    giveGroupAndMode(fd, kind.group, kind.mode);
    if (whenLockFileMade) whenLockFileMade(lock);
    const int err = ::link(made.c_str(), lock.c_str()) == 0 ? 0 : errno;
    ::unlink(made.c_str());
    if (err == 0) return fd;
    ::close(fd);
    if (err == EPERM || unsupported(err)) {
        // A disk that has no hard links (FAT) has no owners or modes
        // either: the lock file is made at its name.
        fd = openRegular(lock, O_RDWR | O_CREAT | O_EXCL, kind.mode);
        if (fd >= 0) giveGroupAndMode(fd, kind.group, kind.mode);
        if (fd < 0 && errno == EEXIST) errno = ENOENT;
        return fd;
    }
    errno = err == EEXIST ? ENOENT : err;
    return -1;
}

// Opens the lock file at `lock`, making it when there is none; another
// user's that this one may only read is opened for reading, which is
// enough to lock it. -1 with errno ENOENT: look again.
int openLockFile(const std::string& lock, const LockFileKind& kind) {
    int fd = openRegular(lock, O_RDWR);
    if (fd < 0 && errno == EACCES) fd = openRegular(lock, O_RDONLY);
    if (fd >= 0 || errno != ENOENT) return fd;
    return makeLockFile(lock, kind);
}

// The owner of the lock file at `lock` ("" when it is gone), and whether
// they may write the file it is of (true where that cannot be told): a
// lock file of one who may not write the file is no save's of theirs.
struct LockOwner {
    std::string name;
    bool mayWrite = true;
};
LockOwner ownerOf(const std::string& lock, const std::string& file) {
    struct stat st {}, fileSt {};
    if (::lstat(lock.c_str(), &st) != 0) return {};
    LockOwner owner{userName(st.st_uid)};
    if (!file.empty() && ::stat(file.c_str(), &fileSt) == 0) owner.mayWrite = userMayWrite(st.st_uid, fileSt, file);
    return owner;
}

// A wait for a lock another holds, which the person sees (platform::waits()):
// begun with what it waits for at the first slice, ended on every path.
class LockWait {
public:
    LockWait(const std::string& lock, const LockFileKind& kind, const std::function<void()>& waiting)
        : lock_(lock), kind_(kind), waiting_(waiting) {}
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;
    ~LockWait() {
        if (begun_) platform::waits().end();
    }
    // Waits a little while; false once the person chose to stop waiting.
    // `mayNotOpen`: the lock file is one this user may not open.
    bool slice(bool mayNotOpen) {
        if (!begun_) {
            begun_ = true;
            if (waiting_) waiting_();
            platform::waits().begin(text(mayNotOpen));
        }
        return platform::waits().keepWaiting(std::chrono::milliseconds(20));
    }

private:
    std::string text(bool mayNotOpen) const {
        const std::string name = lastComponent(kind_.file.empty() ? lock_ : kind_.file);
        const LockOwner owner = ownerOf(lock_, kind_.file);
        // (Words that follow "Waiting for", as the window puts them.)
        std::string says = "another save of " + name + " to end";
        if (!owner.name.empty())
            says += " (its lock file, " + lastComponent(lock_) + ", is " + owner.name + "'s" +
                    (mayNotOpen ? ", and you may not open it" : "") + ")";
        return says;
    }
    std::string lock_;
    const LockFileKind& kind_;
    const std::function<void()>& waiting_;
    bool begun_ = false;
};

// Takes the lock on the lock file at `lock` (never through a link), trying
// again every little while until `until` when another holds it, each while
// through platform::waits(), which lets the window answer and the person
// stop waiting; `waiting` is called once, when it has to wait.
LockTaken lockAt(const std::string& lock, std::chrono::steady_clock::time_point until,
                 const std::function<void()>& waiting, const LockFileKind& kind) {
    using Clock = std::chrono::steady_clock;
    LockWait wait(lock, kind, waiting);
    int err = 0;
    // Whether the owner of a lock file this user may not open may write the
    // file, asked once for each owner met (their groups may take a while).
    uid_t ownerSeen = static_cast<uid_t>(-1);
    bool ownerMayWrite = true;
    // The lock file may be removed by the holder between our open and our
    // lock: the lock then holds a file no one else finds, and is taken again.
    for (int tries = 0; tries < 8 || Clock::now() < until; ++tries) {
        int fd = openLockFile(lock, kind);
        if (fd < 0) {
            err = errno;
            if (err == ENOENT) continue;   // removed or made between two looks
            // A lock file this user may not open is another user's, whose
            // save may be under way (one made by a program that gives it its
            // mode only once it has its name, too): it is waited for as a
            // lock held, and goes when that save lets go. (A pipe or a
            // folder there is no save's, and neither is a file of one who
            // may not write the file: no save of theirs would hold it.)
            struct stat st {};
            const bool anotherUsers =
                err == EACCES && Clock::now() < until && ::lstat(lock.c_str(), &st) == 0 && S_ISREG(st.st_mode);
            if (anotherUsers && st.st_uid != ownerSeen) {
                ownerSeen = st.st_uid;
                ownerMayWrite = ownerOf(lock, kind.file).mayWrite;
            }
            if (anotherUsers && ownerMayWrite) {
                if (!wait.slice(true)) return {-1, Locked::Stopped, 0};
                continue;
            }
            return {-1, Locked::No, err};
        }
        Locked l = tryLock(fd);
        while (l == Locked::Held && Clock::now() < until) {
            if (!wait.slice(false)) {
                ::close(fd);
                return {-1, Locked::Stopped, 0};
            }
            l = tryLock(fd);
        }
        err = l == Locked::No ? errno : 0;
        if (l == Locked::Yes && !stillNamed(fd, lock)) {
            ::close(fd);
            continue;
        }
        if (l != Locked::Yes) {
            ::close(fd);
            return {-1, l, err};
        }
        return {fd, Locked::Yes};
    }
    return {-1, Locked::No, err};
}

// What stands in the way of the save lock file at `lock`, in words for the
// user: what the name stands for, or why none could be made.
std::string lockFault(const std::string& lock, int err, const std::string& file) {
    std::string folder = folderOf(lock);
    if (folder.empty()) folder = ".";
    struct stat st {};
    if (::lstat(lock.c_str(), &st) != 0) return whyNotWritten(err, folder);
    const std::string sys = std::strerror(err);
    std::string what;
    std::string advice = "remove it, or save under another name";
    if (S_ISDIR(st.st_mode)) what = "is a folder";
    else if (S_ISLNK(st.st_mode)) what = "is a symbolic link";
    else if (S_ISFIFO(st.st_mode)) what = "is a pipe";
    else if (!S_ISREG(st.st_mode)) what = "is not a regular file";
    else if (err == EACCES) {
        const LockOwner owner = ownerOf(lock, file);
        if (owner.mayWrite) {
            // Removed while that save holds it, the next save would make a
            // lock of its own and both would write.
            what = "belongs to a save of another user (" + owner.name +
                   ") that may still be under way, and you may not open it (" + sys + ")";
            advice = "save under another name, or have it removed once no one is saving the file";
        } else {
            // Only its owner may open it, and no save of theirs runs.
            what = "is " + owner.name + "'s, and you may not open it (" + sys + "); " + owner.name +
                   " may not write " + lastComponent(file) + ", so no save holds it";
            advice = "you may remove it, or save under another name";
        }
    } else if (err == EPERM) what = "is a file you may not open (" + sys + ")";
    else if (err == 0) what = "was made and removed again and again while it was locked";
    else what = "can't be locked (" + sys + ")";
    return lastComponent(lock) + " beside it, which keeps two saves of the file apart, " + what + ": " + advice;
}

// Lets go of a lock taken by lockAt (or on the file itself: no lock path).
// The lock file is removed while the lock is held, so no one takes a lock
// on a file that is about to go (whoever opened it before finds it gone and
// opens anew).
void letGo(int& fd, std::string& lockPath) {
    if (fd < 0) return;
    if (!lockPath.empty() && stillNamed(fd, lockPath)) ::unlink(lockPath.c_str());
    ::close(fd);   // the lock goes with the descriptor
    fd = -1;
    lockPath.clear();
}

} // namespace

bool FileLock::take(const std::string& path) {
    // (A lock on the return itself is taken again: a save replaced it.)
    if (fd_ >= 0 && !lockPath_.empty() && path == path_) return true;
    release();
    if (!lockingFiles()) return true;
    {
        // Nothing there to share: a folder, a pipe, no file at all.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    }
    const std::string behind = fileBehindLinks(path).value_or(path);
    const std::string lock = lockFileOf(behind);
    LockFileKind kind;
    kind.madeAs = temporaryOf(behind);
    kind.file = behind;
    const LockTaken taken = lockAt(lock, {}, {}, kind);
    if (taken.how == Locked::Held) return false;
    if (taken.how == Locked::Yes) {
        fd_ = taken.fd;
        path_ = path;
        lockPath_ = lock;
        return true;
    }
    // No lock file: the return itself, until a save replaces it.
    const int fd = openRegular(behind, O_RDONLY);
    if (fd < 0) return true;
    const Locked l = tryLock(fd);
    if (l != Locked::Yes) {
        ::close(fd);
        return l != Locked::Held;
    }
    fd_ = fd;
    path_ = path;
    lockPath_.clear();
    return true;
}

void FileLock::release() {
    letGo(fd_, lockPath_);
    path_.clear();
}

SaveLock::Outcome SaveLock::take(const std::string& path, std::chrono::milliseconds wait,
                                 const std::function<void()>& waiting) {
    release();
    fault_.clear();
    const std::string file = fileBehindLinks(path).value_or(path);
    const std::string lock = saveLockFileOf(file);
    // Whoever may write the file may lock it, and no one else.
    LockFileKind kind;
    kind.madeAs = temporaryOf(file);
    kind.file = file;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (st.st_mode & S_IWGRP) kind.mode |= 0060;
        if (st.st_mode & S_IWOTH) kind.mode |= 0006;
        kind.group = st.st_gid;
    }
    const LockTaken taken = lockAt(lock, std::chrono::steady_clock::now() + wait, waiting, kind);
    if (taken.how == Locked::Yes) {
        fd_ = taken.fd;
        lockPath_ = lock;
        return Outcome::Taken;
    }
    if (taken.how == Locked::Stopped) {
        logLine("Stopped waiting for another save of " + path + " to end");
        return Outcome::Stopped;
    }
    if (taken.how == Locked::Held) {
        logLine("Another save of " + path + " still holds " + lock);
        // Whose lock file it is; held by its owner, who may not write the
        // file, it is no save's (unless another user's save opened it).
        if (const LockOwner owner = ownerOf(lock, file); !owner.name.empty()) {
            fault_ = "Its lock file, " + lastComponent(lock) + ", is " + owner.name + "'s.";
            if (!owner.mayWrite)
                fault_ += " " + owner.name + " may not write " + lastComponent(file) +
                          ": if no one else is saving it, you may remove that lock file.";
        }
        return Outcome::Busy;
    }
    fault_ = lockFault(lock, taken.err, file);
    logLine("No save lock for " + path + ": " + fault_);
    return Outcome::NoLock;
}

void SaveLock::release() { letGo(fd_, lockPath_); }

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
