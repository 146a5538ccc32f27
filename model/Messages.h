// The standard alerts and the interview flags by name.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

class FieldData;

void MsgBox(const std::string& text);
int getMsgBox(const std::string& text);    // 1 "Yes", 0 "No"
int getMsgBoxNo(const std::string& text);  // the same, with Enter answering "No"
int getMsgBox1(const std::string& text);   // 1 "Yes", 0 "No", -1 "Cancel"
void setMsgBox(const std::string& text);   // a refused entry
// Advice on an entry the field accepted, beside the field in the form view:
// no alert takes the keyboard while the person types on.
void fieldNote(const FieldData& f, const std::string& text);
// An alert with its own title and buttons; answers the button's index.
int customAlert(const std::string& title, const std::string& text, std::initializer_list<std::string> buttons);

// Status line of the main window.
void info(const std::string& text);

// Flag names may end in "_1" (taxpayer), "_2" (spouse), "_3" (current on
// reading, both on writing). Setting answers whether any flag changed (a
// flag cleared clears the flags under it).
bool getFlag(std::string_view name);
bool getDisabled(std::string_view name);
bool setFlag(std::string_view name, bool value);
bool setFlagChild(int ret, std::string_view name, bool value);

// Logs a line to the system log.
void logLine(const std::string& line);

// A text from outside (a name a file gives, a server's fault or return
// code) as a message, a page or the log quotes it: such a text may be of
// any length, and only its start is shown (whole characters, at most
// `shown` bytes, "..." after it where it was cut), with nothing in it that
// would break a line (a line break or tab reads as a space, any other
// control character as "?").
std::string shownText(std::string_view text, size_t shown = 60);
// How much of a server's text a message or the log quotes, and how much
// of one of its texts (a paragraph, an error's text) a page shows.
inline constexpr size_t kShownReplyText = 300;
inline constexpr size_t kShownPageText = 4096;

} // namespace t1
