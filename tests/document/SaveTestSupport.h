// What the tests of saves share: users a forked process of the test becomes
// (as root), the access control lists and attributes of files, and the
// folders and returns of the cases.
#pragma once

#include "tests/document/DocumentTestSupport.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace t1::test {

// A user, their own group and another group they belong to, whom a forked
// process of the test becomes.
struct User {
    uid_t uid;
    gid_t gid;
    gid_t shared = static_cast<gid_t>(-1);   // (none)
};

// A forked process of the test, as `as` when given (as root), which may
// also drop privileges or change its limits itself: its exit status, and
// what it put in `said` (126: it could not become `as`).
class Child {
public:
    explicit Child(const std::function<int(std::string& said)>& body, std::optional<User> as = std::nullopt) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(out[0]);
            const gid_t groups[] = {as ? as->gid : 0, as ? as->shared : 0};
            const size_t count = as && as->shared != static_cast<gid_t>(-1) ? 2 : 1;
            if (as && (::setgroups(count, groups) != 0 || ::setgid(as->gid) != 0 || ::setuid(as->uid) != 0)) ::_exit(126);
            std::string said;
            const int status = body(said);
            (void)!::write(out[1], said.data(), said.size());
            ::_exit(status);
        }
        ::close(out[1]);
        out_ = out[0];
    }
    ~Child() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        finish();
    }
    bool running() const {
        siginfo_t info{};
        return pid_ > 0 && ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }
    // Waits for it to end: its exit status (-1: it did not exit).
    int finish() {
        char buf[512];
        for (ssize_t n; out_ >= 0 && (n = ::read(out_, buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
        if (out_ >= 0) ::close(out_);
        out_ = -1;
        int st = 0;
        if (pid_ > 0 && ::waitpid(pid_, &st, 0) == pid_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        pid_ = -1;
        return status_;
    }
    std::string said;

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
};

// The bytes of a POSIX access control list as the system keeps it in the
// attributes system.posix_acl_access and system.posix_acl_default: a
// version (2), then entries {tag, permissions, id}, in the order of their
// tags and ids.
enum AccessTag : uint16_t {
    kOwner = 0x01, kNamedUser = 0x02, kOwningGroup = 0x04, kNamedGroup = 0x08, kMask = 0x10, kOthers = 0x20
};
struct AccessEntry {
    AccessTag tag;
    uint16_t perm;
    uint32_t id = 0xFFFFFFFF;   // a user's or group's, for a named one
};
inline std::string accessListBytes(std::initializer_list<AccessEntry> entries) {
    auto put = [](std::string& out, uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string out;
    put(out, 2, 4);
    for (const AccessEntry& e : entries) {
        put(out, e.tag, 2);
        put(out, e.perm, 2);
        put(out, e.id, 4);
    }
    return out;
}
inline std::optional<std::string> attributeOf(const std::string& path, const char* name) {
    std::string value(65536, '\0');
    const ssize_t n = ::lgetxattr(path.c_str(), name, value.data(), value.size());
    if (n < 0) return std::nullopt;
    value.resize(static_cast<size_t>(n));
    return value;
}

// The entries of a list in those bytes (none when they are not one).
inline std::vector<AccessEntry> accessEntries(const std::string& bytes) {
    std::vector<AccessEntry> entries;
    if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0) return entries;
    auto at = [&](size_t k, int n) {
        uint32_t v = 0;
        while (n-- > 0) v = (v << 8) | static_cast<unsigned char>(bytes[k + static_cast<size_t>(n)]);
        return v;
    };
    for (size_t k = 4; k + 8 <= bytes.size(); k += 8)
        entries.push_back({static_cast<AccessTag>(at(k, 2)), static_cast<uint16_t>(at(k + 2, 2)), at(k + 4, 4)});
    return entries;
}

// The groups the file at `path` lets in at all, by its mode or its list
// (within the list's mask).
inline std::vector<gid_t> groupsLetIn(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    const std::optional<std::string> list = attributeOf(path, "system.posix_acl_access");
    if (!list) return (st.st_mode & 0070) ? std::vector<gid_t>{st.st_gid} : std::vector<gid_t>{};
    const std::vector<AccessEntry> entries = accessEntries(*list);
    uint16_t mask = 7;
    for (const AccessEntry& e : entries)
        if (e.tag == kMask) mask = e.perm;
    std::vector<gid_t> groups;
    for (const AccessEntry& e : entries) {
        if ((e.perm & mask) == 0) continue;
        if (e.tag == kOwningGroup) groups.push_back(st.st_gid);
        if (e.tag == kNamedGroup) groups.push_back(e.id);
    }
    return groups;
}

// Users of no name, as a system may have: alice and bob share a group,
// carol and dan belong to none of theirs.
constexpr gid_t kShared = 62100;
constexpr User kAlice{62001, 62001, kShared}, kBob{62002, 62002, kShared}, kCarol{62003, 62003};
// A stranger to the return, whom no list of a return names; a folder's
// default list may name them.
constexpr User kDan{62004, 62004};

// Who owns a file and whom it lets in.
struct Access {
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    std::optional<std::string> list, origin;
    bool operator==(const Access&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Access& a) {
    return out << std::oct << a.mode << std::dec << " " << a.uid << ":" << a.gid << (a.list ? " with a list" : "")
               << (a.origin ? " user.origin=" + *a.origin : "");
}
inline Access accessOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {st.st_uid, st.st_gid, st.st_mode & 07777, attributeOf(path, "system.posix_acl_access"),
            attributeOf(path, "user.origin")};
}

// A folder of the test's folder for one case, of this owner, group and mode.
inline std::string caseFolder(const TempDir& tmp, const std::string& name, uid_t owner, gid_t group, mode_t mode) {
    const std::string folder = tmp.file(name);
    std::filesystem::create_directory(folder);
    EXPECT_EQ(::chown(folder.c_str(), owner, group), 0);
    EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
    return folder;
}

// A return file of alice's (or `owner`'s) at `path`, of this group and mode,
// with a list when given (else none) and an attribute of its own.
inline void plantReturn(const std::string& path, const std::string& bytes, uid_t owner, gid_t group, mode_t mode,
                 const std::string& list = {}) {
    spit(path, bytes);
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_EQ(::lsetxattr(path.c_str(), "user.origin", "alice", 5, 0), 0) << std::strerror(errno);
    // (None from the folder's default list, as this program's saves keep it.)
    if (list.empty()) ASSERT_TRUE(::lremovexattr(path.c_str(), "system.posix_acl_access") == 0 || errno == ENODATA);
    if (!list.empty()) ASSERT_EQ(::lsetxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
}

inline std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace t1::test
