// The Seva series' table of the project manager.
#pragma once
#include "ProjectManagerSeries.h"

const ProjectManagerSeries& SevaProjectManagerSeries();
