// The pages of the editor's tool box as the series' table gives them, one form of a page for the
// model that shows it otherwise.
#pragma once
#include "ToolBoxPage.h"

// The page as the model has it; null outside the series' pages.
const ToolBoxPage* ToolBoxPageOf(int page, int model);
// Whether a model shows one of the pages otherwise (the tool box then asks the model).
bool ToolBoxPagesDependOnModel();
bool ToolBoxPageDependsOnModel(int page);
