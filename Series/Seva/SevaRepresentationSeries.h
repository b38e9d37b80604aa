// The Seva series' table of the representation manager.
#pragma once
#include "RepresentationSeries.h"

const RepresentationSeries& SevaRepresentationSeries();
