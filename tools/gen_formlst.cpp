// Writes config/form.lst from the form registry.
#include "forms/Registry.h"

#include <cstdio>
#include <fstream>

// Turns the registry into catalogue text and stores it at the path given as the sole argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_formlst OUTPUT\n");
        return 2;
    }
    // Binary mode keeps the text's line ends untranslated; an existing file is emptied first.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "gen_formlst: cannot write %s\n", argv[1]);
        return 1;
    }
    out << t1::catalogueText(t1::formRegistry());
    return out ? 0 : 1;
}
