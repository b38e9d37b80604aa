// The Seva series' table of the project manager.
#pragma once
#include "ProjectManagerSeries.h"

const ProjectManagerSeries& SevaProjectManagerSeries();
// The Seva version rows, which the Rask series shares but for its 4.10 row.
const SerializerVersionRow* SevaVersionRows(int32_t& count);
