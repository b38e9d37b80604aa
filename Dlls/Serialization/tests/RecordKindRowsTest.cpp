// The format-4.70 rows of the record-kind harness: each kind's stream both ways against its layout
// table, its size, its load given to the editor record and its stream cut short.
#include <gtest/gtest.h>

#include "RecordKindRows470.h"

class RecordKindRows470 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows470, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format470, RecordKindRows470, ::testing::ValuesIn(rows470::Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
