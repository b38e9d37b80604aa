// The request table of an older format's series build, read into rows by number for the build tests of
// each format: a number listed twice fails, and every build must answer in slot 19 for its own profile.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// One number of an older format's table and the request of the later formats' contract it answers:
// the format's own table read row by row, so that a number the format's builds move is checked against
// what the format's table gives, not against the build's own mapping.
struct FormatRequestRow
{
    UINT number;
    UINT meaning;
};

// Every build answers exactly the numbers of the rows, and the format's mapping to the later numbers
// gives each its meaning.
template <size_t kBuilds, class LaterNumberOf>
void ExpectTheFormatsRows(const std::vector<FormatRequestRow>& rows, const SeriesBuild (&builds)[kBuilds],
                          LaterNumberOf laterNumberOf)
{
    for (const FormatRequestRow& row : rows)
        EXPECT_EQ(laterNumberOf(row.number), row.meaning) << row.number;
    for (const SeriesBuild& build : builds)
    {
        const std::map<UINT, SerializerRequest> answered = CheckedRowsOf(build);
        EXPECT_EQ(answered.size(), rows.size()) << build.series;
        for (const FormatRequestRow& row : rows)
            EXPECT_EQ(answered.count(row.number), 1u) << build.series << " " << row.number;
    }
}
} // namespace SerializerBuildRows
