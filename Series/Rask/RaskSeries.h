// The Rask series' table: its folder, its fifteen component libraries and its project-start numbers,
// and what its workspace, frame, panes, views, diagram and online window do otherwise.
#pragma once
#include "SeriesTable.h"

const SeriesTable& RaskSeries();
