// A format's request table as one series' builds answer it: the rows the series drops left out, a
// number the series answers as another taking that row's handler under its own number.
#pragma once
#include <cstddef>
#include <vector>

#include "Service/SerializerBuild.h"

struct SerializerRequestPair;
struct SerializerSeries;

// A format's own swaps and rows of a series (versionNumber 310 for format 3.10) apply too: a format row
// takes the format's row of its `from` under its own number, added where the format lacks the number,
// and a row from 0 leaves its number out.
std::vector<SerializerRequest> WithSeriesRows(const std::vector<SerializerRequest>& format,
                                              const SerializerSeries& series, int32_t versionNumber = 0);

// A format that orders some requests otherwise: its own number of a later formats' number, and the later
// number of its own, by its pairs (number, other); a number in no pair is the same in both.
UINT OwnNumberOf(const SerializerRequestPair* pairs, size_t count, UINT laterNumber);
UINT LaterNumberIn(const SerializerRequestPair* pairs, size_t count, UINT ownNumber);
