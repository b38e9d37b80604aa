/*
 * Answers questions about a series' representation table by linear search through its arrays. The
 * first match decides, and a count of 0 means no match without its pointer being read, so a series
 * may leave a list null.
 */
#include "RepresentationSeries.h"

#include <cstring>

namespace
{
bool Lists(const int32_t* codes, int32_t count, int32_t typeCode)
{
    for (int32_t i = 0; i < count; ++i)
        if (codes[i] == typeCode)
            return true;
    return false;
}
} // namespace

bool UsesListLayer(const RepresentationSeries& series, int32_t typeCode)
{
    return Lists(series.listLayerTypes, series.listLayerTypeCount, typeCode);
}

bool DrawsAsAlarmDisplay(const RepresentationSeries& series, int32_t typeCode)
{
    return Lists(series.alarmDisplayTypes, series.alarmDisplayTypeCount, typeCode);
}

bool LaysOutListDesign(const RepresentationSeries& series, int32_t typeCode)
{
    return Lists(series.listDesignLayoutTypes, series.listDesignLayoutTypeCount, typeCode);
}

// The search is case-sensitive and finds a part anywhere in the name, so the caller has to pass
// capitals, and not null.
bool WidensLibraryExtent(const RepresentationSeries& series, const char* upperName)
{
    for (int32_t i = 0; i < series.widenedLibraryNamePartCount; ++i)
        if (std::strstr(upperName, series.widenedLibraryNameParts[i]) != nullptr)
            return true;
    return false;
}

const FixedDesignBox* FixedDesignBoxOf(const RepresentationSeries& series, int32_t designMode, int32_t typeCode)
{
    for (int32_t i = 0; i < series.fixedDesignBoxCount; ++i)
    {
        const FixedDesignBox& box = series.fixedDesignBoxes[i];
        if (box.designMode == designMode && box.typeCode == typeCode)
            return &box;
    }
    return nullptr;
}

uint32_t MonochromeShadeOf(const MonochromeShades& shades, uint32_t colour)
{
    // There is no nearest-shade choice: a colour one step away from dark already becomes light.
    return colour == shades.dark ? shades.dark : shades.light;
}
