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
// A stored version text as the user is shown it: "4.40" as "4.4", "3.1000" as "3.10".
CString ShortText(const CString& text);

// The numbers under which the version serializer of a stored version reads the recipe file and then its
// blocks' data files, as the version's row gives them where its recipe layout is not the current
// format's: false for the others, whose recipe files the current serializer reads.
struct RecipeReads
{
    UINT fileRead;
    UINT blocksRead;
};
bool RecipeReadsOf(const ProjectManagerSeries& series, double version, RecipeReads& reads);

// Whether the version serializer of a stored version converts the project (1043) with the open's
// progress window in wParam rather than the settings record.
bool ConvertsWithProgressWindow(const ProjectManagerSeries& series, double version);
} // namespace SerializerVersionMap
