// The panel models without a printer, by the model code the project database answers (1089): a
// multi-function part of their projects keeps no print action. The one list both the records' copy
// (SubOperationList) and the screen objects' action lists (CActionList) read.
#pragma once

#include <cstdint>

inline constexpr int32_t kModelsWithoutPrinting[] = {36, 40};

// Whether panels of the model print.
bool ModelPrints(int32_t model);
// Whether the open project's panel prints: asked of the project database each time, as a project may
// change its model; a database that does not answer names no model without a printer.
bool ProjectModelPrints();
