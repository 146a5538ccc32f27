// The headless driver behind t1calc: builds the model, applies entries as a
// user would, and reads fields back.
#pragma once

#include <string>
#include <vector>

namespace t1::driver {

struct FieldRef {
    std::string form;
    int copy = 0;
    int ret = 1;        // 1 taxpayer, 2 spouse
    std::string field;
    bool copyGiven = false;
};

// Parses "FORM[#COPY][@RETURN].FIELD"; false with a message when malformed.
bool parseRef(const std::string& spec, FieldRef& out, std::string& error);

// Runs the command line; output goes to `out`, messages to `err`. Returns
// the exit status (0 fine, 2 refused or unknown).
int run(const std::vector<std::string>& args, std::string& out, std::string& err);

} // namespace t1::driver
