// A format's request table as one series' builds answer it: the rows the series drops left out, a
// number the series answers as another taking that row's handler under its own number.
#pragma once
#include <vector>

#include "Service/SerializerBuild.h"

struct SerializerSeries;

std::vector<SerializerRequest> WithSeriesRows(const std::vector<SerializerRequest>& format,
                                              const SerializerSeries& series);
