// The format-2.20 request tables of the four builds: the numbers each answers in slot 19.
#include <gtest/gtest.h>

#include <vector>

#include "Format220/Serializer220Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace Serializer220BuildsTest
{
std::vector<UINT> NumbersFrom(UINT first, UINT last)
{
    std::vector<UINT> numbers;
    for (UINT number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

std::vector<UINT> Numbers(const SerializerBuild& build)
{
    std::vector<UINT> numbers;
    for (int32_t i = 0; i < build.requestCount; ++i)
        numbers.push_back(build.requests[i].number);
    return numbers;
}

std::vector<UINT> Joined(std::vector<UINT> a, const std::vector<UINT>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Serializer220Builds, EachSeriesAnswersItsNumbersInSlot19)
{
    const std::vector<UINT> mivoLobi = Joined(Joined(NumbersFrom(1025, 1028), NumbersFrom(1033, 1049)), {1056, 1057});
    const std::vector<UINT> cimoBrax = Joined(NumbersFrom(1025, 1028), NumbersFrom(1033, 1051));
    const struct
    {
        const FormatProfile* profile;
        const std::vector<UINT>* numbers;
    } builds[] = {{&ser220::kMivo220Profile, &mivoLobi},
                  {&ser220::kLobi220Profile, &mivoLobi},
                  {&ser220::kCimo220Profile, &cimoBrax},
                  {&ser220::kBrax220Profile, &cimoBrax}};
    for (const auto& row : builds)
    {
        const SerializerBuild& build = row.profile->Requests();
        EXPECT_EQ(build.slot, SLOT_SERIALIZER);
        EXPECT_EQ(build.profile, row.profile);
        EXPECT_EQ(row.profile->versionNumber, 220);
        EXPECT_EQ(Numbers(build), *row.numbers) << row.profile->series->name;
    }
}
} // namespace Serializer220BuildsTest
