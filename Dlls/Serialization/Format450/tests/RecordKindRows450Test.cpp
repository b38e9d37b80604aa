// The format-4.50 rows of the record-kind harness on both series' profiles: the kinds whose 4.50 stream
// is the 4.70 stream store the bytes of the 4.70 layout tables, load them back, give the editor record
// and refuse a stream cut short; so do the go-to-screen command and the arc, which format 4.50
// converts its own way.
#include <gtest/gtest.h>

#include <vector>

#include "RecordKindRows450.h"
#include "RecordKindRows470.h"

namespace RecordKindRows450Test
{
std::vector<RecordKindRow> Rows450()
{
    // A fresh 4.50 character input holds the magnifications 1 and 1.
    constexpr uint8_t kFreshScale450 = 1;
    std::vector<RecordKindRow> rows = rows470::Rows(ser450::kRask450Profile, "Rask450_", kFreshScale450);
    const std::vector<RecordKindRow> seva =
        rows470::Rows(ser450::kSeva450Profile, "Seva450_", kFreshScale450);
    rows.insert(rows.end(), seva.begin(), seva.end());
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
    {
        const std::vector<RecordKindRow> own =
            rows450::Rows(*profile, profile == &ser450::kRask450Profile ? "Rask450_" : "Seva450_");
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

class RecordKindRows450 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows450, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format450, RecordKindRows450, ::testing::ValuesIn(Rows450()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
} // namespace RecordKindRows450Test
