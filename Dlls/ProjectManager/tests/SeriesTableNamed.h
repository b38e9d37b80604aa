// Each series' project manager table by the series' name, for tests that run one window per series.
#pragma once

#include <string>

#include "ProjectManagerSeries.h"
#include "SevaProjectManagerSeries.h"

inline const ProjectManagerSeries& SeriesTableNamed(const std::string& name)
{
    struct NamedSeries
    {
        const char* name;
        const ProjectManagerSeries& (*table)();
    };
    static const NamedSeries kTables[] = {
        {"Seva", SevaProjectManagerSeries}, {"Rask", RaskProjectManagerSeries}, {"Lobi", LobiProjectManagerSeries},
        {"Mivo", MivoProjectManagerSeries}, {"Brax", BraxProjectManagerSeries}, {"Cimo", CimoProjectManagerSeries},
        {"Tavo", TavoProjectManagerSeries},
    };
    for (const NamedSeries& series : kTables)
        if (name == series.name)
            return series.table();
    return SevaProjectManagerSeries();
}

// Whether the series is one of the five older ones (not Seva's newest build, not Rask's).
inline bool IsOlderSeries(const std::string& name)
{
    return name != "Seva" && name != "Rask";
}
