// File-format versions: the series' map from a version to the serializer library that reads it, and
// the normalised forms in which versions are compared (at one or two decimals, cut, not rounded).
#pragma once

#include "CString.h"
#include "ProjectManagerSeries.h"

namespace SerializerVersionMap
{
// The library of the version's row, or empty when no row holds it; the name query passes loading
// false and skips the rows kept only for loading.
CString LibraryFor(const ProjectManagerSeries& series, double version, bool loading);
// The version written with "%.4f" and cut after the given number of decimals.
double Normalised(double version, int decimals);
CString NormalisedText(double version, int decimals);
} // namespace SerializerVersionMap
