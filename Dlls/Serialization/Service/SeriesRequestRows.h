// A format's request table as one series' builds answer it: the rows the series drops left out, a
// number the series answers as another taking that row's handler under its own number.
#pragma once
#include <cstddef>
#include <vector>

#include "Service/SerializerBuild.h"

struct SerializerRequestPair;
struct SerializerSeries;

// A format's own swaps of a series (versionNumber 310 for format 3.10) apply too.
std::vector<SerializerRequest> WithSeriesRows(const std::vector<SerializerRequest>& format,
                                              const SerializerSeries& series, int32_t versionNumber = 0);

// A format that orders some requests otherwise: its own number of a later formats' number, and the later
// number of its own, by its pairs (number, other); a number in no pair is the same in both.
UINT OwnNumberOf(const SerializerRequestPair* pairs, size_t count, UINT laterNumber);
UINT LaterNumberIn(const SerializerRequestPair* pairs, size_t count, UINT ownNumber);
