// Runs the t1calc beside the tests with the arguments given and answers
// what it printed (standard output and error).
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace t1::test {

inline std::string t1calc(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(T1CALC_PATH) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 256> buf;
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    pclose(p);
    return out;
}

} // namespace t1::test
