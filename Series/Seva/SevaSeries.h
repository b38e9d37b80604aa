// The Seva series' table: its folder, its sixteen component libraries and its project-start numbers.
#pragma once
#include "SeriesTable.h"

const SeriesTable& SevaSeries();
