// What both fuzz targets share: a model built once with the application's
// own forms and help folder, quiet services (alerts answered at once, the
// log dropped), and the input written to a file the readers open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace t1::fuzz {

// Builds the model and installs the quiet services; once per process.
void setUp();
// Writes the input to this process's scratch file and answers its path.
const std::string& inputFile(const uint8_t* data, size_t size, const char* extension);
// Rebuilds the model now and then, so that retired copies of earlier
// inputs do not pile up over a long run.
void freshModelEvery(int inputs);
// Rebuilds the model now (a target whose inputs add many copies).
void freshModel();
// The body of the last alert answered since the last call ("" for none).
std::string takeLastAlert();

} // namespace t1::fuzz
