#include "SerializerVersionMap.h"

#include <cstdio>
#include <cstdlib>

CString SerializerVersionMap::LibraryFor(const ProjectManagerSeries& series, double version, bool loading)
{
    for (int32_t i = 0; i < series.versionRowCount; ++i)
    {
        const SerializerVersionRow& row = series.versionRows[i];
        if (row.loadingOnly && !loading)
            continue;
        // A version that is no number fails both comparisons.
        if (version >= row.from && version < row.below)
            return row.library;
    }
    return CString();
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
