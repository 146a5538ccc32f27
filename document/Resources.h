// Where the document finds its resource files (the help folder of the
// working configuration folder), how it reads a file whole, and the helpers
// of paths and folders. How it writes files (and locks them) is the save's
// own unit, document/FileSave.h, which this includes for its callers.
#pragma once

#include "document/FileSave.h"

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
