// The core library of each model's series, relative to the program folder, and whether the
// installation holds it: the program loads a project's core by its model, and the new-project
// dialog refuses a model whose series' core is not installed.
#pragma once

#include <vector>

#include "CString.h"

// The core library of the model's series ("PLUGINS\<Series>Core.dll"); empty for an unknown model.
CString CoreLibraryOfModel(int modelCode);
// Whether the core library of the model's series lies in the installation beside the main program.
BOOL IsCoreInstalled(int modelCode);
// The models of the model's series (those whose projects its core opens), in code order; empty for an
// unknown model.
std::vector<int> ModelsOfSeries(int modelCode);
