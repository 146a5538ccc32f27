// Where the document finds its resource files (the help folder of the
// working configuration folder) and how it writes files: whole, and by a
// temporary file in the same folder renamed over the old one.
#pragma once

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

// Writes the bytes to a temporary file beside `path`, flushes it and renames
// it over `path`, so the old file stays whole until the new one is complete;
// the folder is then synced so the rename itself survives a crash. A path
// that is a symbolic link writes the file it points to. A new file is
// readable by its owner only; a file written over keeps its permissions.
// Temporary files an interrupted save left beside the file are removed
// first. False (the old file untouched, no temporary file left) on any
// failure; the reason is logged.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The temporary file names a save of `path` uses: ".<name>.XXXXXX" in the
// same folder. True when `candidate` (a name, no folder) is one of them.
bool isSaveTemporaryOf(const std::string& name, const std::string& candidate);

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
