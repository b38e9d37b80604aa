// A format's request table as one series' builds answer it: the rows the series drops left out, a
// number the series answers as another taking that row's handler under its own number.
#pragma once
#include <vector>

#include "Service/SerializerBuild.h"

struct SerializerSeries;

// A format's own swaps of a series (versionNumber 310 for format 3.10) apply too.
std::vector<SerializerRequest> WithSeriesRows(const std::vector<SerializerRequest>& format,
                                              const SerializerSeries& series, int32_t versionNumber = 0);
