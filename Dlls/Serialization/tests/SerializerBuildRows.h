// The request table of an older format's series build, read into rows by number for the build tests of
// each format: a number listed twice fails, and every build must answer in slot 19 for its own profile.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace SerializerBuildRows
{
struct SeriesBuild
{
    const char* series;
    const FormatProfile* profile;
};

inline std::map<UINT, SerializerRequest> RowsOf(const SerializerBuild& build)
{
    std::map<UINT, SerializerRequest> rows;
    for (int32_t i = 0; i < build.requestCount; ++i)
        EXPECT_TRUE(rows.emplace(build.requests[i].number, build.requests[i]).second)
            << build.name << " lists " << build.requests[i].number << " twice";
    return rows;
}

// The rows of the series' build, after the checks every format's build passes.
inline std::map<UINT, SerializerRequest> CheckedRowsOf(const SeriesBuild& row)
{
    const SerializerBuild& build = row.profile->Requests();
    EXPECT_EQ(build.slot, SLOT_SERIALIZER) << row.series;
    EXPECT_EQ(build.profile, row.profile) << row.series;
    EXPECT_EQ(row.profile->series->name, std::string(row.series));
    return RowsOf(build);
}
} // namespace SerializerBuildRows
