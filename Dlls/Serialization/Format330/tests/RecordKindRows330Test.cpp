// Every row of the format-3.30 and 4.10 record kinds through the one harness.
#include <gtest/gtest.h>

#include "RecordKindRows330.h"

namespace RecordKindRows330Test
{
class RecordKinds330 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKinds330, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Formats330And410, RecordKinds330, ::testing::ValuesIn(RecordKindRows330::Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
} // namespace RecordKindRows330Test
