// The builds of every series, each for a model of its series, as the round-trip tables run them over
// the installed libraries: the series' core, its current-format serializer's numbering and its project
// manager's.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "OlderCurrentSerializerSeries.h"
#include "ProjectManagerSeries.h"
#include "SerializerSeries.h"
#include "SevaProjectManagerSeries.h"

namespace InstalledSeriesBuilds
{
struct SeriesBuild
{
    const char* name;
    int model;
    const char* core;
    const SerializerSeries* serializer;
    const ProjectManagerSeries& (*projectManager)();

    // The number under which the series' project manager or serializer answers a contract request.
    UINT ProjectManagerNumber(UINT request) const
    {
        return projectManager().messages.SeriesNumberOf(request);
    }
    UINT SerializerNumber(UINT request) const { return serializer->NumberOf(request); }
    // Whether the series' project manager answers the request at all (a series without the window leaves
    // it unanswered, or its number to another request).
    bool ProjectManagerAnswers(UINT request) const
    {
        uint32_t number = ProjectManagerNumber(request);
        return projectManager().messages.Route(number) && number == request;
    }
};

inline const SeriesBuild kBuilds[] = {
    {"Seva", 54, "PLUGINS\\SevaCore.dll", &kSevaSerializerSeries, &SevaProjectManagerSeries},
    {"Rask", 40, "PLUGINS\\RaskCore.dll", &kRaskSerializerSeries, &RaskProjectManagerSeries},
    {"Tavo", 23, "PLUGINS\\TavoCore.dll", &kTavoCurrentSerializerSeries, &TavoProjectManagerSeries},
    {"Lobi", 21, "PLUGINS\\LobiCore.dll", &kLobiCurrentSerializerSeries, &LobiProjectManagerSeries},
    {"Mivo", 19, "PLUGINS\\MivoCore.dll", &kMivoCurrentSerializerSeries, &MivoProjectManagerSeries},
    {"Cimo", 16, "PLUGINS\\CimoCore.dll", &kCimoCurrentSerializerSeries, &CimoProjectManagerSeries},
    {"Brax", 13, "PLUGINS\\BraxCore.dll", &kBraxCurrentSerializerSeries, &BraxProjectManagerSeries},
};

inline std::string BuildName(const ::testing::TestParamInfo<SeriesBuild>& info)
{
    return info.param.name;
}
} // namespace InstalledSeriesBuilds
