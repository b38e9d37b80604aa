// The format-4.10 rows of the record-kind harness: each kind's stream both ways against its layout
// table, its size, its round trip through the editor record and its stream cut short.
#include <gtest/gtest.h>

#include "RecordKindRows410.h"

class RecordKindRows410 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows410, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format410, RecordKindRows410, ::testing::ValuesIn(rows410::Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
