// A return worked by hand, entered the way an outside checker enters it:
// the entries go in through the driver, and each line asked for must come
// out to the cent.
#pragma once

#include "document/Session.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace t1::driver::hand {

struct HandReturn {
    const char* what;
    std::vector<std::string> sets;                        // --set entries, in order
    std::vector<std::pair<std::string, double>> lines;    // FORM.FIELD and its hand-worked value
    bool couple = false;
};

// The entries of a single employee with one T4.
inline std::vector<std::string> employee(const char* prov, const char* born, const char* pay, const char* cpp,
                                         const char* ei, const char* taxDeducted) {
    return {std::string("ID.dec31_province=") + prov,
            "ID.single=X",
            std::string("ID.DOB_year=") + born,
            std::string("T4.province=") + prov,
            std::string("T4.box14=") + pay,
            std::string("T4.box16=") + cpp,
            std::string("T4.box18=") + ei,
            std::string("T4.box22=") + taxDeducted};
}

inline std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs one return on a fresh model and compares every line asked for.
inline void checkHandReturn(const HandReturn& c) {
    SCOPED_TRACE(c.what);
    resetModel();
    std::vector<std::string> args;
    if (c.couple) args.push_back("--couple");
    for (const std::string& s : c.sets) args.insert(args.end(), {"--set", s});
    for (const auto& [line, value] : c.lines) args.insert(args.end(), {"--get", line});
    std::string out, err;
    ASSERT_EQ(run(args, out, err), 0) << err;
    std::map<std::string, std::string> got;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        const auto eq = l.find('=');
        if (eq != std::string::npos) got[l.substr(0, eq)] = l.substr(eq + 1);
    }
    for (const auto& [line, value] : c.lines) {
        ASSERT_TRUE(got.count(line)) << line;
        EXPECT_NEAR(std::strtod(got[line].c_str(), nullptr), value, 0.001) << line;
    }
}

// Each return in turn; the model is left fresh.
inline void checkHandReturns(std::span<const HandReturn> cases) {
    for (const HandReturn& c : cases) checkHandReturn(c);
    resetModel();
}

} // namespace t1::driver::hand
