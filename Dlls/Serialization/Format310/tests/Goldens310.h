// The format-3.10 goldens several tests share, field by field from the layout tables, never from the
// code under test: the binary project file of the settings the project-file tests design.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Goldens330.h"

namespace golden310
{
using golden330::Script;
using golden330::Station;

// Project "Line" of version 3.10 with a value in every field whose conversion the tables give (the
// settings of the 3.30 image, header flag 22 set), the stations given, the model byte given.
std::string ExpectedImage310(const std::vector<Station>& stations, Script script, uint8_t model = 23);
} // namespace golden310
