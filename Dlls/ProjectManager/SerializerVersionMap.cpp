#include "SerializerVersionMap.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// The first row holding the version among the rows, or null.
const SerializerVersionRow* RowOf(const SerializerVersionRow* rows, int32_t count, double version)
{
    for (int32_t i = 0; i < count; ++i)
    {
        // A version that is no number fails both comparisons.
        if (version >= rows[i].from && version < rows[i].below)
            return &rows[i];
    }
    return nullptr;
}

// The row that decides the version's look-up (the series' first rows before the others), or null when
// none holds it or the deciding row does not serve the look-up.
const SerializerVersionRow* ServingRowOf(const ProjectManagerSeries& series, double version, bool loading)
{
    const SerializerVersionRow* row = RowOf(series.firstVersionRows, series.firstVersionRowCount, version);
    if (row == nullptr)
        row = RowOf(series.versionRows, series.versionRowCount, version);
    if (row == nullptr || row->use == (loading ? VersionRowUse::NamingOnly : VersionRowUse::LoadingOnly))
        return nullptr;
    return row;
}
} // namespace

CString SerializerVersionMap::LibraryFor(const ProjectManagerSeries& series, double version, bool loading)
{
    const SerializerVersionRow* row = ServingRowOf(series, version, loading);
    if (row == nullptr)
        return CString();
    CString library;
    library.Format("%sSerialization_%s.dll", series.name, row->digits);
    return library;
}

CString SerializerVersionMap::NormalisedText(double version, int decimals)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%.4f", version);
    CString written = text;
    const int point = written.Find('.');
    return point < 0 ? written : written.Left(point + 1 + decimals);
}

CString SerializerVersionMap::ShortText(const CString& text)
{
    if (text.Right(2) == "00")
        return text.Left(text.GetLength() - 2);
    if (text.Right(1) == "0")
        return text.Left(text.GetLength() - 1);
    return text;
}

double SerializerVersionMap::Normalised(double version, int decimals)
{
    return std::atof(NormalisedText(version, decimals));
}

bool SerializerVersionMap::RecipeReadsOf(const ProjectManagerSeries& series, double version, RecipeReads& reads)
{
    const SerializerVersionRow* row = ServingRowOf(series, version, true);
    if (row == nullptr || row->recipeFileRead == 0)
        return false;
    reads = {row->recipeFileRead, row->recipeBlocksRead};
    return true;
}

bool SerializerVersionMap::ConvertsWithProgressWindow(const ProjectManagerSeries& series, double version)
{
    const SerializerVersionRow* row = ServingRowOf(series, version, true);
    return row != nullptr && row->convertsWithProgressWindow;
}
