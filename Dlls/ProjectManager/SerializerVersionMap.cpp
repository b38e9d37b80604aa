#include "SerializerVersionMap.h"

#include <cstdio>
#include <cstdlib>

#include "Contracts/Serializer/SerializerMessages.h"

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
} // namespace

CString SerializerVersionMap::LibraryFor(const ProjectManagerSeries& series, double version, bool loading)
{
    const SerializerVersionRow* row = RowOf(series.firstVersionRows, series.firstVersionRowCount, version);
    if (row == nullptr)
        row = RowOf(series.versionRows, series.versionRowCount, version);
    if (row == nullptr || row->use == (loading ? VersionRowUse::NamingOnly : VersionRowUse::LoadingOnly))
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

double SerializerVersionMap::Normalised(double version, int decimals)
{
    return std::atof(NormalisedText(version, decimals));
}

// The 2.70 library keeps the current numbers; the 2.60 one numbers its recipe, representation and
// transfer requests from 1048 in its own order, the recipe file read at 1053.
bool SerializerVersionMap::RecipeReadsOf(const ProjectManagerSeries& series, double version, RecipeReads& reads)
{
    const CString library = LibraryFor(series, version, true);
    if (library.Right(8).CompareNoCase("_260.dll") == 0)
        reads = {1053, 1055};
    else if (library.Right(8).CompareNoCase("_270.dll") == 0)
        reads = {WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK};
    else
        return false;
    return true;
}
