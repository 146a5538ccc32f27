// Where the document finds its resource files (the help folder of the
// working configuration folder) and how it writes files: whole, and by a
// temporary file in the same folder renamed over the old one.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace t1 {

// The help folder, ending in "/": the folder the shell set, or else
// myAppDirectory + "/config/HelpFiles/".
std::string helpDirectory();
// The shell points this at the working copy of the configuration folder;
// an empty path goes back to the default.
void setHelpDirectory(const std::string& path);

// The largest file the application reads: far above any real return.
inline constexpr long long kMaxInputFileBytes = 64LL * 1024 * 1024;

// The whole file, or nothing when it cannot be read. Only a regular file is
// read (never a device, a pipe or a folder), and only up to
// kMaxInputFileBytes; `why` then says what stood in the way, in words for
// the user ("No such file or directory", "not a regular file", ...).
std::optional<std::string> readWholeFile(const std::string& path, std::string* why = nullptr);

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
// them all: a whole copy of the bytes is written beside it first
// (".<name>.t1whole-XXXXXX") and removed once the file holds them, so a save
// cut short leaves the old file or the new return whole; while such a copy
// holds other bytes than the file, the save is refused, naming it (see
// leftWholeCopyOf). A file the user may not write (as root: one no one
// may write) is refused and left as it is, as an editor refuses it, though
// the folder would let a new file take its place; they save under another
// name. The whole save holds the file's save lock (SaveLock), waiting
// for another save of the same file to end first; with the lock held, the
// temporary files an interrupted save left beside the file are removed (no
// other save can be writing one), and `check` is asked before the writing
// and again before the rename. Only a regular file is written over: a path
// that names anything else (a pipe, a device, a folder, a link to one, a
// loop of links) is refused and left as it is. False (the old file
// untouched, no temporary file of this save left) on any failure; the
// reason is logged, and `refusal` then says it in words for the user,
// naming the path: a refusal of `check`, a save that another one kept
// waiting too long, no lock to be had, or why the system would not write
// (a file they may not write, a folder that can't be written or is missing,
// a full disk, ...), or that the person stopped waiting for another save
// (platform::waits()), the file left as it is and their changes unsaved.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* refusal = nullptr,
                         const SaveCheck& check = {});

// The whole copy of a return that a save into the file itself (see
// writeFileAtomically) left beside `path` when it was cut short, while the
// file holds other bytes (it may hold only part of a return): its path, for
// the open of the file to name. A copy whose owner may not write the file is
// no save's and is not named.
std::optional<std::string> leftWholeCopyOf(const std::string& path);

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
// It is held on a lock file beside the file, ".<name>.save-lock", made with
// the group of the file and read and write for each class of users who may
// write the file (the owner always), so whoever may save the file can lock
// it and no one else can. The lock file is made whole (its group and mode
// given) under a temporary name and only then linked to the lock's name, so
// no one finds it with its maker's group or a mode the umask cut. It is
// never opened through a link nor in a way that waits on a pipe. A lock
// file the user may not open is taken for another user's save under way:
// it is waited for as a lock held, and past the wait the save is refused,
// saying so and whose it is (never that it may be removed); a lock file of
// one who may not write the file is no save's: the save is refused at once,
// saying whose it is and that it may be removed. A save whose lock name stands
// for something else (a folder, a link, a pipe) is refused, naming it,
// rather than going on unlocked. The holder removes the lock file when
// it lets go; the system lets go of the lock when the process ends, a crash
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
    // Stopped when the person stops it.
    Outcome take(const std::string& path, std::chrono::milliseconds wait = kSaveLockWait,
                 const std::function<void()>& waiting = {});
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

// For tests: called when a save into the file itself (see
// writeFileAtomically) has written the new bytes over the old ones, before
// it cuts the file to their length; the file may be torn then.
extern void (*whenWritingInPlace)(const std::string& path);

// For tests: called when a lock file (SaveLock's or FileLock's) has been
// made and given its group and mode, before it is linked to its name
// `lock`; the moment another user's save could once open it half made.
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

// Whether two paths name the same file: the same text, or the same path
// once "." and "..", repeated slashes and symbolic links are resolved (the
// file need not exist). "" names no file.
bool sameFilePath(const std::string& a, const std::string& b);

// The folder part of a path ("" when none) and the last component.
std::string folderOf(const std::string& path);
std::string lastComponent(const std::string& path);

// The path with ".ext" added when its name does not already end with it
// (any case), so a name typed without the extension is still listed by an
// open panel that shows only that extension.
std::string withExtension(const std::string& path, const std::string& ext);

// The name a save panel's answer is written under: withExtension of it.
// When the extension was added and a file of that name exists, the user is
// asked first; nullopt when they keep the existing file.
std::optional<std::string> savedName(const std::string& chosen, const std::string& ext);

// The user's home folder.
std::string homeFolder();

// The folder open panels start in: the user default StartingDirectory, or
// the home folder. rememberFolderOf stores the folder of a chosen file there.
std::string startingDirectory();
void rememberFolderOf(const std::string& path);

// Today's date as "yyyy-MM-dd" (the platform's clock, local time).
std::string todayText();

} // namespace t1
