// How the program writes a file: whole, by a temporary file in the same
// folder renamed over the old one, or, for a user who may write a file but
// cannot give a new one its owner and group, into the file itself behind a
// mark that says where the whole new return is kept meanwhile; the locks
// that keep two saves of a file apart and tell a second window of it; and
// who may open each file a save makes beside the one it saves.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace t1 {

// What a save checks while it holds the file's save lock, once before it
// writes and again just before the rename: "" to go on, else why the file
// is left as it is, in words for the user that follow the path ("has been
// changed by ...").
using SaveCheck = std::function<std::string()>;

// Writes the bytes to a temporary file beside `path`, flushes it and renames
// it over `path`, so the old file stays whole until the new one is complete;
// the folder is then synced so the rename itself survives a crash. A path
// that is a symbolic link writes the file it points to. A new file is
// readable by its owner only; a file written over keeps its owner and group
// and whom it lets in, whoever saves it: its permissions, its access
// control list and its other extended attributes (a list that cannot be
// kept fails the save; another attribute is logged). Root gives the new
// file the old one's owner and group. A user who may write the file but
// whose new file cannot have its owner and group (it is another's, or of a
// group they are not in) saves into the file itself instead, which keeps
// them all: a whole copy of the new bytes is written beside it first
// (".<name>.t1whole-XXXXXX", letting in whom the file lets in and the
// file's owner), room for them is taken, and the file's first bytes become
// a mark that names the copy and that no reader takes for a return; the
// rest of the bytes are written, the file is cut to their length and
// flushed, and only then are its first bytes written and flushed and the
// copy removed. A save cut short at any moment, or by a full disk, leaves
// the old file whole, the new one whole, or the mark (see saveMarkIn),
// never a file that reads as a return holding neither. A file the user may
// not write (as root: one no one may write) is refused and left as it is,
// as an editor refuses it, though the folder would let a new file take its
// place; they save under another name. The whole save holds the file's
// save lock (SaveLock), waiting for another save of the same file to end
// first; with the lock held, the temporary files an interrupted save of
// this user left beside the file are removed (no other save can be writing
// one), and so are the copies beside a file that holds no mark (what saves
// into the file left once it was whole), where the user may remove them;
// `check` is asked before the writing and again before the rename. Only a
// regular file is written over: a path that names anything else (a pipe, a
// device, a folder, a link to one, a loop of links) is refused and left as
// it is. False (the old file untouched, no temporary file of this save
// left) on any failure; the reason is logged, and `refusal` then says it in
// words for the user, naming the path: a refusal of `check`, a save that
// another one kept waiting too long, no lock to be had, or why the system
// would not write (a file they may not write, a folder that can't be
// written or is missing, a full disk, ...), or that the person stopped
// waiting for another save (platform::waits()). `made` names what is
// written when it is not the return the person works on ("the PDF"): the
// words of a stopped or refused save then say that it was not written,
// where a return's say that the changes are kept, unsaved.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* refusal = nullptr,
                         const SaveCheck& check = {}, std::string_view made = {});

// What a file's first bytes say of a save into the file itself (see
// writeFileAtomically) that has marked it: the save is under way (its save
// lock is held) or was cut short, and the whole new return is kept in the
// copy the mark names. A mark that a write cut short left in part names
// the copy, by their names and sizes only, that fits what is left of it.
struct SaveMark {
    std::string copy;   // the copy's path
    bool there = false; // whether it stands beside the file (else the one the mark names is gone)
    std::string by;     // whose copy it is, in words ("" with none there)
    // Whether the file's save lock is held now: yes, no, or not known (the
    // user may not open the lock file).
    std::optional<bool> underWay;
};
// The mark `head` (what the file holds, or its first 4,096 bytes at least)
// shows in the file at `path` of `size` bytes; nothing when the file holds
// no mark (or what is left of one names no copy and none beside the file
// fits it). No copy is read, only their names and sizes looked at.
std::optional<SaveMark> saveMarkIn(const std::string& path, std::string_view head, uint64_t size);
// The same, read from the file (its first bytes).
std::optional<SaveMark> saveMarkOf(const std::string& path);
// Why the open of a marked file refuses it, in words for the user naming
// the path and the copy.
std::string markedFileRefusal(const std::string& path, const SaveMark& mark);

// What a failed save shows: "Failed to save file.", then a blank line and
// the reason writeFileAtomically gave, when it gave one.
std::string failedToSave(const std::string& refusal);

// The temporary file names a save of `path` uses: ".<name>.t1save-XXXXXX"
// in the same folder, a mark no person or other program is likely to give
// a file. True when `candidate` (a name, no folder) is one of them.
bool isSaveTemporaryOf(const std::string& name, const std::string& candidate);

// How long a save waits for another save of the same file to end: far
// longer than any save takes (a large return saves in about a second).
inline constexpr std::chrono::seconds kSaveLockWait{20};

// The advisory lock (flock) a save holds from its last look at the file to
// the rename, so that two saves of one file, by this program or another
// (t1calc, a second window, another user who may write the file), never
// overlap: the second waits, then finds the file changed and is refused.
// It is held on a lock file beside the file, ".<name>.save-lock", which
// every user and group who may write the file may open (by the file's
// group and mode bits, and entries of an access control list for the
// file's owner and the users and groups its list lets write it) and no one
// else, whatever the folder's default list gives a new file: so whoever may
// save the file can lock it, and a lock file a killed save left holds no
// one off. The lock file is made whole (its access given) under a
// temporary name and only then linked to the lock's name, so no one finds
// it with its maker's group or a mode the umask cut. It is never opened
// through a link nor in a way that waits on a pipe. A lock file the user
// may not open is taken for another user's save under way: it is waited
// for as a lock held, and past the wait the save is refused, saying so and
// whose it is (never that it may be removed); a lock file of one who may
// not write the file is no save's: the save is refused at once, saying
// whose it is and that it may be removed. A save whose lock name stands for
// something else (a folder, a link, a pipe) is refused, naming it, rather
// than going on unlocked. The holder removes the lock file when it lets
// go; the system lets go of the lock when the process ends, a crash
// included, and a lock file a crash left is only a name, used again. It is
// not the document's lock (FileLock), which a window holds as long as the
// file is open: a second window must still be able to save.
class SaveLock {
public:
    enum class Outcome {
        Taken,
        Busy,     // another save held it past the wait
        NoLock,   // the lock file cannot be made, opened or locked (fault() says why)
        Stopped,  // the person stopped waiting (platform::waits())
    };
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { release(); }
    // Takes the lock of the file at `path` (the file behind a link), waiting
    // up to `wait` while another holds it; `waiting` is called once when it
    // has to wait. The wait goes through platform::waits(): begun with what
    // it waits for (another save of the file, and whose lock file it is),
    // kept a slice at a time so the window answers, ended on every path;
    // Stopped when the person stops it. `made` names what the save writes
    // when it is not the person's return (see writeFileAtomically): the
    // wait then says, after a blank line, that stopping leaves it unwritten.
    Outcome take(const std::string& path, std::chrono::milliseconds wait = kSaveLockWait,
                 const std::function<void()>& waiting = {}, std::string_view made = {});
    bool held() const { return fd_ >= 0; }
    void release();
    // After NoLock: what stood in the way, in words for the user. After
    // Busy: whose lock file it is, in a sentence of its own ("" when gone).
    const std::string& fault() const { return fault_; }

private:
    int fd_ = -1;
    std::string lockPath_;
    std::string fault_;
};

// The save lock file of a file: ".<name>.save-lock" in the same folder.
std::string saveLockFileOf(const std::string& path);

// For tests: a step of a save that changes what is on the disk, which a
// kill or a power cut may come before (and a write may stop part way
// through), in the order a save into the file itself takes them. A step
// that writes names the open file, the offset and the bytes.
struct SaveStep {
    enum What {
        CopyWrite,        // the copy's bytes, under its temporary name
        CopyFlush,
        CopyLink,         // the copy takes its own name
        CopyUnlinkMade,   // its temporary name goes
        FolderFlush,
        Reserve,          // room for the new bytes (fallocate)
        Grow,             // where room cannot be reserved: white space past the old end
        GrowFlush,
        GrowBack,         // (the disk was full) the file cut back to its old length
        Mark,             // the mark over the file's first bytes
        MarkFlush,
        Rest,             // the new bytes after the mark
        Truncate,         // the file cut to the new length
        RestFlush,
        Head,             // the new first bytes over the mark
        HeadFlush,
        CopyRemove,       // the copy, no longer needed
        // A renamed save's.
        TemporaryWrite,
        TemporaryFlush,
        Rename,
        TemporaryRemove,  // (a save that failed or was refused)
    } what;
    int fd = -1;
    int64_t at = 0;
    std::string_view bytes;
};
// Called before each step of a save that writes (the test may end the
// process there, or write part of the step's bytes itself first).
extern void (*beforeSaveStep)(const SaveStep& step);

// For tests: called when a lock file (SaveLock's or FileLock's) has been
// made and given whom it lets in, before it is linked to its name `lock`;
// the moment another user's save could once open it half made.
extern void (*whenLockFileMade)(const std::string& lock);

// What the document's file held when the document last read or wrote it:
// its path, its size and the digest of its bytes. The file is still the
// one the document knows when it holds the same bytes. Its time is not
// asked: a copy may keep an old time and a touch changes it, while two
// saves within one tick of the clock leave it as it was.
struct FileStamp {
    std::string path;   // "" : the document knows no file
    size_t size = 0;
    std::string digest;
};
FileStamp stampOf(const std::string& path, std::string_view bytes);
// The stamp of what the file holds now; no path when it is gone or cannot
// be read.
FileStamp stampNow(const std::string& path);
// Whether the file the stamp names has been changed since (false when it is
// gone or cannot be read: a save then has nothing of another's to lose, or
// fails on its own).
bool changedSince(const FileStamp& stamp);

// An advisory lock (flock) held while the document is named after a file,
// so that a second window or program opening the same file is told. It is
// held on a lock file beside the return, ".<name>.lock", not on the return:
// a save (ours or another program's) renames a new file over the return,
// and a lock on the old one would tell no one. The system lets go of the
// lock when the process ends, however it ends: no lock outlives a crash
// (a lock file a crash left behind is only a name, used again by the next
// open). The holder removes the lock file when it lets go. Where no lock
// file can be made (a folder the user may not write), the return itself is
// locked, until a save replaces it.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }
    // Locks the file at `path` (letting go of any other first; a lock
    // already held on it is kept); false when another process holds it
    // (the document goes on, told).
    bool take(const std::string& path);
    void release();

private:
    int fd_ = -1;
    std::string path_;       // the return locked
    std::string lockPath_;   // the lock file held ("" : the return itself)
};

// The lock file of a return: ".<name>.lock" in the same folder.
std::string lockFileOf(const std::string& path);

// Whether FileLock locks at all (on unless turned off). A program that does
// not keep a file open while a person works on it (t1calc), and test
// programs that open the same fixtures from many processes at once, turn
// it off.
void lockDocumentFiles(bool on);

} // namespace t1
