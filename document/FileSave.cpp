#include "document/FileSave.h"

#include "document/Resources.h"
#include "document/ReturnFile.h"

#include "model/Messages.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace t1 {

void (*beforeSaveStep)(const SaveStep& step) = nullptr;
void (*whenLockFileMade)(const std::string& lock) = nullptr;

namespace {

void step(SaveStep::What what, int fd = -1, int64_t at = 0, std::string_view bytes = {}) {
    if (beforeSaveStep) beforeSaveStep(SaveStep{what, fd, at, bytes});
}

// ---------------------------------------------------------------- names

// The mark of a save's temporary file, after ".<name>.": mkstemp's six
// letters and digits follow it.
constexpr std::string_view kTemporaryMark = "t1save-";
// The mark of the whole copy of the new return that a save into the file
// itself keeps beside it while the file holds the save's mark. The mark
// names it; beside a file that holds none, it is a leftover.
constexpr std::string_view kWholeCopyMark = "t1whole-";

// ".<name><suffix>" beside the file.
std::string besideAs(const std::string& path, const std::string& suffix) {
    const std::string folder = folderOf(path);
    const std::string dot = "." + lastComponent(path) + suffix;
    return folder.empty() ? dot : (folder == "/" ? folder : folder + "/") + dot;
}

// `name` in the folder of `path`.
std::string besidePath(const std::string& path, const std::string& name) {
    const std::string folder = folderOf(path);
    return folder.empty() ? name : (folder == "/" ? folder : folder + "/") + name;
}

// The template (for mkstemp) of the name a file is made under before it
// takes its place beside `path`: the new file of a save, the copy of a save
// into the file itself, and a lock file. One an interrupted save left is
// removed by the next save of the file by the same user.
std::string temporaryOf(const std::string& path) {
    return besideAs(path, "." + std::string(kTemporaryMark) + "XXXXXX");
}

// Whether `candidate` is ".<name>.<mark>" and mkstemp's six letters and digits.
bool markedBeside(const std::string& name, const std::string& candidate, std::string_view mark) {
    const std::string head = "." + name + "." + std::string(mark);
    if (candidate.size() != head.size() + 6 || candidate.compare(0, head.size(), head) != 0) return false;
    for (size_t i = head.size(); i < candidate.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(candidate[i]))) return false;
    return true;
}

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

// Writes all the bytes at `at` in the open file: 0, or the errno.
int writeAt(int fd, std::string_view bytes, off_t at = 0) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// ---------------------------------------------------------------- who may open a file

// The access control list of a file, the extended attribute the system
// keeps it in (a version, 2, then entries of a tag, permission bits and an
// id, little-endian); its mask is what the mode's group bits show.
constexpr const char* kAccessList = "system.posix_acl_access";
enum : uint16_t { kOwnerEntry = 0x01, kNamedUser = 0x02, kOwningGroup = 0x04, kNamedGroup = 0x08, kMask = 0x10,
                  kOthers = 0x20 };
struct AccessEntry {
    uint16_t tag, perm;
    uint32_t id;
};

// The entries that let users into the file at `path` (stat `st`): its
// list's, the owner's and owning group's with their ids; without a list,
// the mode's three. Nothing when the list cannot be read or is of a kind
// this does not know.
std::optional<std::vector<AccessEntry>> accessEntriesOf(const std::string& path, const struct stat& st) {
    std::vector<AccessEntry> entries{{kOwnerEntry, static_cast<uint16_t>((st.st_mode >> 6) & 7), st.st_uid},
                                     {kOwningGroup, static_cast<uint16_t>((st.st_mode >> 3) & 7), st.st_gid},
                                     {kOthers, static_cast<uint16_t>(st.st_mode & 7), 0}};
    std::string list(65536, '\0');
    const ssize_t n = ::lgetxattr(path.c_str(), kAccessList, list.data(), list.size());
    if (n < 0) {
        if (errno == ENODATA || unsupported(errno)) return entries;
        return std::nullopt;
    }
    if (n < 4 || (n - 4) % 8 != 0 || list[0] != 2) return std::nullopt;
    entries.clear();
    auto at = [&](size_t k, size_t bytes) {   // little-endian
        uint32_t v = 0;
        while (bytes-- > 0) v = (v << 8) | static_cast<unsigned char>(list[k + bytes]);
        return v;
    };
    for (size_t k = 4; k + 8 <= static_cast<size_t>(n); k += 8)
        entries.push_back({static_cast<uint16_t>(at(k, 2)), static_cast<uint16_t>(at(k + 2, 2)), at(k + 4, 4)});
    for (AccessEntry& e : entries) {
        if (e.tag == kOwnerEntry) e.id = st.st_uid;
        if (e.tag == kOwningGroup) e.id = st.st_gid;
    }
    return entries;
}

// What a file lets one user or group (or everyone else) do, read (4) and
// write (2), as its mode and list decide (a named entry within the mask).
struct Grant {
    enum Kind { User, Group, Others } kind;
    uint32_t id = 0;
    uint16_t perm = 0;
};
std::optional<std::vector<Grant>> grantsOf(const std::string& path, const struct stat& st) {
    const std::optional<std::vector<AccessEntry>> entries = accessEntriesOf(path, st);
    if (!entries) return std::nullopt;
    uint16_t mask = 7;
    for (const AccessEntry& e : *entries)
        if (e.tag == kMask) mask = e.perm;
    std::vector<Grant> grants;
    for (const AccessEntry& e : *entries) {
        const uint16_t within = e.perm & mask & 6, own = e.perm & 6;
        switch (e.tag) {
        case kOwnerEntry: grants.push_back({Grant::User, e.id, own}); break;
        case kNamedUser: grants.push_back({Grant::User, e.id, within}); break;
        case kOwningGroup:
        case kNamedGroup: grants.push_back({Grant::Group, e.id, within}); break;
        case kOthers: grants.push_back({Grant::Others, 0, own}); break;
        default: break;
        }
    }
    return grants;
}

// Whom a lock file of the file (stat `st`) lets in: every user and group
// who may write the file, and its owner always, to read and write.
std::vector<Grant> writersOf(const std::string& path, const struct stat& st) {
    std::vector<Grant> writers{{Grant::User, st.st_uid, 6}};
    // (A list that cannot be read: the mode's classes.)
    const std::vector<Grant> all = grantsOf(path, st).value_or(std::vector<Grant>{
        {Grant::User, st.st_uid, static_cast<uint16_t>((st.st_mode >> 6) & 6)},
        {Grant::Group, st.st_gid, static_cast<uint16_t>((st.st_mode >> 3) & 6)},
        {Grant::Others, 0, static_cast<uint16_t>(st.st_mode & 6)}});
    for (const Grant& g : all)
        if (g.perm & 2) writers.push_back({g.kind, g.id, 6});
    return writers;
}

// Gives a file this user made and has open at fd whom it lets in: `grants`
// (the grant of this user is theirs as the file's owner, who may always
// read and write it), and the group `group` where they may give it that
// group (none: the folder's rule). A list the folder's default one gave
// the new file is taken off first, so it lets in no one else, whatever the
// mode. A user or group the mode's three classes cannot let in (the file's
// is not theirs) gets an entry of the file's list; on a disk that keeps no
// lists, only the mode's classes are given. 0, or the errno of what could
// not be done (a list that cannot be taken off or set).
int giveAccess(int fd, const std::vector<Grant>& grants, gid_t group = static_cast<gid_t>(-1)) {
    if (::fremovexattr(fd, kAccessList) != 0 && errno != ENODATA && !unsupported(errno)) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    if (group != static_cast<gid_t>(-1) && st.st_gid != group) {
        (void)!::fchown(fd, static_cast<uid_t>(-1), group);
        if (::fstat(fd, &st) != 0) return errno;
    }
    std::map<uint32_t, uint16_t> users, groups;
    uint16_t owningGroup = 0, others = 0;
    for (const Grant& g : grants) {
        if (g.perm == 0) continue;
        if (g.kind == Grant::User && g.id != st.st_uid) users[g.id] |= g.perm;
        else if (g.kind == Grant::Group && g.id == st.st_gid) owningGroup |= g.perm;
        else if (g.kind == Grant::Group) groups[g.id] |= g.perm;
        else if (g.kind == Grant::Others) others |= g.perm;
    }
    const mode_t bits = 0600 | static_cast<mode_t>(owningGroup << 3) | others;
    if (users.empty() && groups.empty()) return ::fchmod(fd, bits) == 0 ? 0 : errno;
    // The entries in the order the system keeps them: by tag, then by id.
    std::string list;
    auto put = [&](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) list += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto entry = [&](uint16_t tag, uint16_t perm, uint32_t id) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    };
    constexpr uint32_t kNoId = 0xFFFFFFFF;
    put(2, 4);
    entry(kOwnerEntry, 6, kNoId);
    uint16_t mask = owningGroup;
    for (const auto& [id, perm] : users) {
        entry(kNamedUser, perm, id);
        mask |= perm;
    }
    entry(kOwningGroup, owningGroup, kNoId);
    for (const auto& [id, perm] : groups) {
        entry(kNamedGroup, perm, id);
        mask |= perm;
    }
    entry(kMask, mask, kNoId);
    entry(kOthers, others, kNoId);
    if (::fsetxattr(fd, kAccessList, list.data(), list.size(), 0) == 0) return 0;
    // A disk without lists: the mode's classes alone.
    if (unsupported(errno)) return ::fchmod(fd, bits) == 0 ? 0 : errno;
    return errno;
}

// Whether the user `uid` may write the file at `path` (stat `st`), by its
// mode and its access control list, as the system decides it; true where
// that cannot be told here (their groups unknown to the system, a list
// that cannot be read), so that nothing is called safe on a guess.
bool userMayWrite(uid_t uid, const struct stat& st, const std::string& path) {
    if (uid == 0) return true;
    if (uid == st.st_uid) return st.st_mode & S_IWUSR;   // (the list's owner entry is the mode's)
    const std::optional<std::vector<AccessEntry>> entries = accessEntriesOf(path, st);
    if (!entries) return true;
    uint16_t mask = 7;
    for (const AccessEntry& e : *entries)
        if (e.tag == kMask) mask = e.perm;
    for (const AccessEntry& e : *entries)
        if (e.tag == kNamedUser && e.id == uid) return e.perm & mask & 2;
    const std::optional<std::vector<gid_t>> groups = groupsOf(uid);
    bool member = false;
    for (const AccessEntry& e : *entries) {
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
    for (const AccessEntry& e : *entries)
        if (e.tag == kOthers) return e.perm & 2;
    return true;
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

// ---------------------------------------------------------------- the copies and the mark

// A whole copy beside the file: its path and what the system says of it.
struct CopyBeside {
    std::string path;
    struct stat st {};
};

// The whole copies beside the file at `path` that saves into it made, by
// their names: regular files whose owner may write the file (only a user
// who may write the file saves into it; a file of another is no save's).
// Only their names and what the system says of them are looked at.
std::vector<CopyBeside> copiesBeside(const std::string& path) {
    std::string folder = folderOf(path);
    if (folder.empty()) folder = ".";
    const std::string name = lastComponent(path);
    struct stat file {};
    const bool there = ::stat(path.c_str(), &file) == 0;
    std::map<uid_t, bool> mayWrite;   // asked once for each owner
    std::vector<CopyBeside> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    while (dirent* e = ::readdir(dir)) {
        if (!markedBeside(name, e->d_name, kWholeCopyMark)) continue;
        CopyBeside copy{(folder == "/" ? folder : folder + "/") + e->d_name};
        if (::lstat(copy.path.c_str(), &copy.st) != 0 || !S_ISREG(copy.st.st_mode)) continue;
        if (there) {
            auto known = mayWrite.find(copy.st.st_uid);
            if (known == mayWrite.end())
                known = mayWrite.emplace(copy.st.st_uid, userMayWrite(copy.st.st_uid, file, path)).first;
            if (!known->second) continue;
        }
        found.push_back(std::move(copy));
    }
    ::closedir(dir);
    return found;
}

// Removes what interrupted saves of the same file left behind: this user's
// temporary files of our own, by their name, and, beside a file that holds
// no mark, the whole copies saves into it left, where this user may remove
// them (a copy beside a file with no mark is no save's truth: the file is
// whole). Only with the file's save lock held: no other save is writing
// one then.
void removeLeftovers(const std::string& path, bool copiesToo) {
    std::string folder = folderOf(path);
    if (folder.empty()) folder = ".";
    const std::string name = lastComponent(path);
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
    if (!copiesToo) return;
    for (const CopyBeside& copy : copiesBeside(path))
        if (::unlink(copy.path.c_str()) == 0)
            logLine("Removed the copy of a save whose file holds no mark (it is whole): " + copy.path);
}

// The mark a save into the file itself writes over the file's first bytes
// while the file holds neither the old return nor the new one: a NUL (no
// document starts with it, and no reader takes the file for a return),
// the copy's six letters and digits, words for a person who looks, the
// copy's name, and a NUL again, which no XML document may hold: while the
// new first bytes are written over the mark, what is left of it ends with
// that NUL, and the copy's name, last, is the last to go.
constexpr std::string_view kMarkSays = " T1 save under way; the whole return is in ";
// How far into the file a mark reaches at most (a name is at most 255
// bytes).
constexpr size_t kMarkReach = 512;

std::string markFor(const std::string& copyName) {
    const std::string letters = copyName.substr(copyName.size() - 6);
    return std::string(1, '\0') + letters + std::string(kMarkSays) + copyName + std::string(1, '\0');
}

// Whether the file's save lock is held now (nothing when this user may not
// open its lock file to ask).
std::optional<bool> saveLockHeld(const std::string& file) {
    const int fd = openRegular(saveLockFileOf(file), O_RDONLY);
    if (fd < 0) return errno == ENOENT || errno == EINVAL ? std::optional<bool>(false) : std::nullopt;
    std::optional<bool> held = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) held = errno == EWOULDBLOCK ? std::optional<bool>(true) : std::nullopt;
    ::close(fd);
    return held;
}

// The first bytes of the file at `path` (up to 4,096) and its size; nothing
// when it cannot be read.
std::optional<std::pair<std::string, uint64_t>> headOf(const std::string& path) {
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string head(4096, '\0');
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0) {
        do n = ::pread(fd, head.data(), head.size(), 0);
        while (n < 0 && errno == EINTR);
    }
    ::close(fd);
    if (n < 0) return std::nullopt;
    head.resize(static_cast<size_t>(n));
    return std::make_pair(std::move(head), static_cast<uint64_t>(st.st_size));
}

} // namespace

bool isSaveTemporaryOf(const std::string& name, const std::string& candidate) {
    return markedBeside(name, candidate, kTemporaryMark);
}

std::string failedToSave(const std::string& refusal) {
    return refusal.empty() ? std::string("Failed to save file.") : "Failed to save file.\n\n" + refusal;
}

std::optional<SaveMark> saveMarkIn(const std::string& path, std::string_view head, uint64_t size) {
    const std::string_view front = head.substr(0, std::min(head.size(), kMarkReach));
    const size_t nul = front.find('\0');
    if (nul == std::string_view::npos) return std::nullopt;
    const std::string file = fileBehindLinks(path).value_or(path);
    // Each copy beside the file fits the mark as far as the mark its save
    // wrote would stand in the file's first bytes: from its start while the
    // mark was being written (or stands whole), or back from its NUL at
    // its end while the new first bytes were being written over it (the
    // file then has the new return's length, which the copy has). Of those
    // that fit best, the newest: the save under way or cut short made its
    // copy after any other left beside the file.
    const CopyBeside* best = nullptr;
    size_t bestFit = 0;
    const std::vector<CopyBeside> copies = copiesBeside(file);
    for (const CopyBeside& c : copies) {
        const std::string mark = markFor(lastComponent(c.path));
        size_t fit = 0;
        if (nul == 0) {
            while (fit < mark.size() && fit < front.size() && front[fit] == mark[fit]) ++fit;
        } else {
            if (nul != mark.size() - 1 || static_cast<uint64_t>(c.st.st_size) != size) continue;
            while (fit < nul && front[nul - 1 - fit] == mark[nul - 1 - fit]) ++fit;
        }
        const bool newer = best && (c.st.st_mtim.tv_sec > best->st.st_mtim.tv_sec ||
                                    (c.st.st_mtim.tv_sec == best->st.st_mtim.tv_sec &&
                                     c.st.st_mtim.tv_nsec > best->st.st_mtim.tv_nsec));
        if (!best || fit > bestFit || (fit == bestFit && newer)) {
            best = &c;
            bestFit = fit;
        }
    }
    SaveMark mark;
    if (best) {
        mark.copy = best->path;
        mark.there = true;
        mark.by = userName(best->st.st_uid);
    }
    // A whole mark that names a copy no longer there (or no save's).
    const size_t end = nul == 0 ? front.find('\0', 1) : std::string_view::npos;
    if (end != std::string_view::npos && end > 7 + kMarkSays.size() && front.substr(7, kMarkSays.size()) == kMarkSays) {
        const std::string named(front.substr(7 + kMarkSays.size(), end - 7 - kMarkSays.size()));
        const std::string at = besidePath(file, named);
        if (named[0] == '.' && named.find('/') == std::string::npos && !(best && best->path == at)) {
            mark.copy = at;
            mark.there = false;
            mark.by.clear();
        }
    }
    // A NUL of a file's own (no return either), with no save's copy beside
    // it that fits.
    if (mark.copy.empty()) return std::nullopt;
    mark.underWay = saveLockHeld(file);
    return mark;
}

std::optional<SaveMark> saveMarkOf(const std::string& path) {
    const std::optional<std::pair<std::string, uint64_t>> head = headOf(path);
    return head ? saveMarkIn(path, head->first, head->second) : std::nullopt;
}

std::string markedFileRefusal(const std::string& path, const SaveMark& mark) {
    const std::string open = "Cannot open " + path + ": ";
    if (mark.underWay == true)
        return open + "a save of it is under way (another window or program holds its save lock), writing into the "
                      "file itself, which holds no return until that save ends. Open it again once the save has "
                      "ended.";
    if (!mark.there)
        return open + "a save of it was cut short while it wrote into the file, which holds no return now, only the "
                      "mark of that save; the whole return that save wrote was kept in " + mark.copy +
               ", which is no longer there.";
    const std::string by = " by " + mark.by;
    if (!mark.underWay)
        return open + "a save of it" + by + " is under way or was cut short, writing into the file itself, which "
                      "holds no return until that save ends, only its mark. The whole return that save writes is kept "
                      "in " + mark.copy + ": if the file still says so once no one is saving it, open that copy and "
                      "save it over this file, or under a name of your own.";
    return open + "a save of it" + by + " was cut short while it wrote into the file, which holds no return now, only "
                  "the mark of that save. The whole return that save wrote is kept in " + mark.copy +
           ": open that copy and save it over this file, or under a name of your own.";
}

namespace {

struct InPlace {
    enum How { Saved, Refused, Failed, Torn } how;
    std::string why;
};

// Saves into the file itself (stat `old`), for a user who may write it but
// whose new file would not have its owner and group: the file keeps its
// owner, its group, its mode, its access control list and its other
// attributes, being the same file. The file says itself whether it is
// whole. A whole copy of the new bytes is written first beside it, letting
// in whom the file lets in and the file's owner, flushed and named; room
// for the new bytes is taken in the file (or, where the disk cannot take
// it ahead, the file grown past its old end with white space, which keeps
// the old return readable, and cut back when the disk is full); then its
// first bytes become the mark (markFor), flushed before anything else is
// written; the rest of the new bytes are written after it, the file cut to
// their length and flushed; only then are the first bytes written over the
// mark and flushed, and the copy removed. Cut short at any moment, or by a
// write stopped part way, the file holds the old bytes, the new ones, or a
// mark (whole or in part) that the open refuses, naming the copy.
InPlace writeInPlace(const std::string& path, const struct stat& old, std::string_view bytes, const SaveCheck& check,
                     const std::string& folder) {
    // The copy lets in whom the file lets in, given before a byte of the
    // return is in it (a list the folder's default one gave it goes first).
    const std::optional<std::vector<Grant>> grants = grantsOf(path, old);
    if (!grants)
        return {InPlace::Failed, "who may open it, set by its access control list, could not be read, and so not "
                                 "given to the copy of the return this save writes first"};
    // The copy is written under a temporary name and has its own only once
    // it is whole: a save cut short before leaves a leftover of its own,
    // which the next save of this user removes.
    std::string made = temporaryOf(path);
    const int cfd = ::mkostemp(made.data(), O_CLOEXEC);
    if (cfd < 0) return {InPlace::Failed, whyNotWritten(errno, folder)};
    const std::string copy = besideAs(path, "." + std::string(kWholeCopyMark) + made.substr(made.size() - 6));
    if (const int denied = giveAccess(cfd, *grants, old.st_gid)) {
        ::close(cfd);
        ::unlink(made.c_str());
        return {InPlace::Failed, "who may open the copy of the return this save writes first could not be set (" +
                                     std::string(std::strerror(denied)) + ")"};
    }
    step(SaveStep::CopyWrite, cfd, 0, bytes);
    int err = writeAt(cfd, bytes);
    if (!err) step(SaveStep::CopyFlush, cfd);
    if (!err && ::fsync(cfd) != 0) err = errno;
    if (::close(cfd) != 0 && !err) err = errno;
    if (!err) {
        step(SaveStep::CopyLink);
        if (::link(made.c_str(), copy.c_str()) != 0) {
            // (A disk without hard links: the name is taken by a rename,
            // never over another copy.)
            struct stat st {};
            err = errno;
            if ((err == EPERM || unsupported(err)) && ::lstat(copy.c_str(), &st) != 0)
                err = std::rename(made.c_str(), copy.c_str()) == 0 ? 0 : errno;
        }
    }
    step(SaveStep::CopyUnlinkMade);
    ::unlink(made.c_str());
    if (err) return {InPlace::Failed, whyNotWritten(err, folder)};
    auto dropCopy = [&] {
        step(SaveStep::CopyRemove);
        ::unlink(copy.c_str());
        step(SaveStep::FolderFlush);
        syncFolder(folder);
    };
    step(SaveStep::FolderFlush);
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
    struct stat was {};
    if (::fstat(fd, &was) != 0) was = old;
    const std::string mark = markFor(lastComponent(copy));
    const size_t head = std::min(mark.size(), bytes.size());
    const off_t need = static_cast<off_t>(std::max(mark.size(), bytes.size()));
    auto failed = [&](int why) {
        ::close(fd);
        dropCopy();
        return InPlace{InPlace::Failed, whyNotWritten(why, folder)};
    };
    // Room for the new bytes, before the file is touched.
    step(SaveStep::Reserve, fd);
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, need) != 0) {
        err = errno;
        if (err == ENOSPC || err == EDQUOT || err == EFBIG) return failed(err);
        if (need > was.st_size) {
            // A disk that cannot take room ahead (ext2, say): the file grows
            // past its old end with white space, which a reader takes as
            // part of the old return (it may follow the root element), and
            // is cut back when the disk is full.
            const std::string space(static_cast<size_t>(need - was.st_size), ' ');
            step(SaveStep::Grow, fd, was.st_size, space);
            err = writeAt(fd, space, was.st_size);
            if (!err) step(SaveStep::GrowFlush, fd);
            if (!err && ::fsync(fd) != 0) err = errno;
            if (err) {
                step(SaveStep::GrowBack, fd);
                if (::ftruncate(fd, was.st_size) != 0 || ::fsync(fd) != 0)
                    logLine("Cannot cut " + path + " back to its length after a full disk: " + std::strerror(errno));
                return failed(err);
            }
        }
        err = 0;
    }
    // The mark first, flushed before anything else is written: from here
    // the file holds no return until its first bytes are written last.
    step(SaveStep::Mark, fd, 0, mark);
    err = writeAt(fd, mark);
    if (!err) step(SaveStep::MarkFlush, fd);
    if (!err && ::fdatasync(fd) != 0) err = errno;
    if (!err && bytes.size() > head) {
        step(SaveStep::Rest, fd, static_cast<int64_t>(head), bytes.substr(head));
        err = writeAt(fd, bytes.substr(head), static_cast<off_t>(head));
    }
    if (!err) step(SaveStep::Truncate, fd, static_cast<int64_t>(bytes.size()));
    if (!err && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    if (!err) step(SaveStep::RestFlush, fd);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (!err) {
        step(SaveStep::Head, fd, 0, bytes.substr(0, head));
        err = writeAt(fd, bytes.substr(0, head));
    }
    if (!err) step(SaveStep::HeadFlush, fd);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (err)
        return {InPlace::Torn, whyNotWritten(err, folder) + ". The file holds no return now, only the mark of this "
                               "save, which an open refuses; the whole return is kept in " + copy +
                               ": open that copy and save it over the file, or under a name of your own."};
    dropCopy();
    logLine("Saved " + path + " into the file itself, which keeps its owner and group");
    return {InPlace::Saved, {}};
}

} // namespace

bool writeFileAtomically(const std::string& requested, std::string_view bytes, std::string* refusal,
                         const SaveCheck& check, std::string_view made) {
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
    switch (lock.take(path, kSaveLockWait, {}, made)) {
    case SaveLock::Outcome::Taken: break;
    case SaveLock::Outcome::NoLock: return fail(lock.fault());
    case SaveLock::Outcome::Busy:
        return refuse("is being saved by another window or program: it was left as it is" +
                      (made.empty() ? std::string(". Save again") : ", and " + std::string(made) +
                                                                        " was not written. Write it again") +
                      " once that save has ended." + (lock.fault().empty() ? "" : " " + lock.fault()));
    case SaveLock::Outcome::Stopped:
        // What the person keeps: their changes, unsaved; a file made from
        // them (a printed PDF) is simply not written.
        if (!made.empty())
            return refuse("was not written, since you stopped waiting for another save of it to end: " +
                          std::string(existed ? "it was left as it is, and " : "") + std::string(made) +
                          " was not written. Nothing of the return was lost.");
        return refuse("was not saved, since you stopped waiting for another save of it to end: " +
                      std::string(existed ? "it was left as it is, and " : "") +
                      "nothing was lost. Your changes are kept, not yet saved.");
    }
    // No other save is writing now: a temporary file of this user's is what
    // an interrupted one left, and so is a copy beside a file that holds no
    // mark. A marked file's copies are kept (the mark names one), and so
    // are those beside a file this user may not read.
    const std::optional<std::pair<std::string, uint64_t>> head = existed ? headOf(path) : std::nullopt;
    const std::optional<SaveMark> marked = head ? saveMarkIn(path, head->first, head->second) : std::nullopt;
    removeLeftovers(path, head && !marked);
    // A refusal over a marked file says where the return its save wrote is.
    auto refuseOver = [&](const std::string& why) {
        if (marked && !marked->copy.empty())
            return refuse(why + " It holds no return now, only the mark of a save cut short; the whole return that "
                                "save wrote is kept in " + marked->copy + ".");
        return refuse(why);
    };
    if (check)
        if (std::string why = check(); !why.empty()) return refuseOver(why);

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
        case InPlace::Saved: return true;
        case InPlace::Refused: return refuseOver(done.why);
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

    step(SaveStep::TemporaryWrite, fd, 0, bytes);
    int err = writeAt(fd, bytes);
    if (!err) step(SaveStep::TemporaryFlush, fd);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    // The last look: a program that takes no lock may have saved meanwhile.
    std::string lastLook;
    if (!err && check) lastLook = check();
    if (!err && lastLook.empty()) {
        step(SaveStep::Rename);
        if (std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    }
    if (err || !lastLook.empty()) {
        step(SaveStep::TemporaryRemove);
        ::unlink(tmp.c_str());
        if (!lastLook.empty()) return refuseOver(lastLook);
        return fail(whyNotWritten(err, folder));
    }
    step(SaveStep::FolderFlush);
    syncFolder(folder);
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

// ---------------------------------------------------------------- locks

namespace {
bool& lockingFiles() {
    static bool on = true;
    return on;
}
} // namespace

void lockDocumentFiles(bool on) { lockingFiles() = on; }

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

// Who may open a lock file that is made (its maker always; none else when
// no one is granted), its group (none: the folder's rule), and the name it
// is made under first (a template of temporaryOf).
struct LockFileKind {
    std::vector<Grant> grants;
    gid_t group = static_cast<gid_t>(-1);
    std::string madeAs;
    std::string file;   // the file it keeps saves of apart, for what the person is told
    std::string made;   // what the save writes, when not the person's return
};

// Makes the lock file at `lock` whole before it has its name: under a
// temporary name beside it, given whom it lets in, then linked to the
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
    if (const int err = giveAccess(fd, kind.grants, kind.group)) {
        ::close(fd);
        ::unlink(made.c_str());
        errno = err;
        return -1;
    }
    if (whenLockFileMade) whenLockFileMade(lock);
    const int err = ::link(made.c_str(), lock.c_str()) == 0 ? 0 : errno;
    ::unlink(made.c_str());
    if (err == 0) return fd;
    ::close(fd);
    if (err == EPERM || unsupported(err)) {
        // A disk that has no hard links (FAT) has no owners or modes
        // either: the lock file is made at its name.
        fd = openRegular(lock, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) (void)giveAccess(fd, kind.grants, kind.group);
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
        // What stopping leaves, where the save writes another file than the
        // person's return.
        if (!kind_.made.empty())
            says += ".\n\nStop waiting ends the wait: " + kind_.made + " is not written, and " + name +
                    " is left as it is.";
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
                                 const std::function<void()>& waiting, std::string_view made) {
    release();
    fault_.clear();
    const std::string file = fileBehindLinks(path).value_or(path);
    const std::string lock = saveLockFileOf(file);
    // Whoever may write the file may lock it, and no one else.
    LockFileKind kind;
    kind.madeAs = temporaryOf(file);
    kind.file = file;
    kind.made = std::string(made);
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        kind.grants = writersOf(file, st);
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

} // namespace t1
