// The timer's copies: the number advances with the address step and a copy that would leave 0 to 31
// is refused with its message, the record untouched; the addresses advance with the number.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CTimer.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "MessageBoxAnswerer.h"
#include "PartOwnersTest.h"

namespace
{
using namespace TimerFields;

class TimerTest : public PartOwnersTest
{
protected:
    int32_t m_step = 1;
    SlotDouble m_core{m_process.Table(), SLOT_CORE,
                      [this](UINT m, WPARAM id, LPARAM l)
                      {
                          if (m != WM_CORE_GET_VALUE || id != WSV_INCREMENTS)
                              return LRESULT(0);
                          auto& increments = *reinterpret_cast<IncrementSettings*>(l);
                          increments.m_Enabled = 1;
                          increments.m_AddressIncrement = m_step;
                          return LRESULT(1);
                      }};
};

TEST_F(TimerTest, ACopyAdvancesTheNumberWithinTheTimersOrIsRefused)
{
    const struct
    {
        int16_t number;
        int32_t step;
        int answer;
        // With step 1, timer 31 would become 32 and is refused, while step 0 leaves 31 allowed.
        // Number -1 with step 1 gives 0 and passes; 0 with step -1 gives -1 and is refused. The
        // last column is not read for refused rows.
        int16_t copied;
    } cases[] = {{31, 1, 0, 0}, {31, 0, 1, 31}, {-1, 1, 1, 0}, {4, 3, 1, 7}, {0, -1, 0, 0}};
    for (const auto& c : cases)
    {
        // A new answerer for each row starts the box count at zero.
        MessageBoxAnswerer boxes;
        m_step = c.step;
        TimerRecord source;
        TimerNumber(source) = c.number;
        ValueAddress(source) = 11;
        CTimer copy(CREATION_PLACED, TimerRecord());
        TimerRecord before(copy.Record());
        EXPECT_EQ(copy.RefreshFromRecord(3, &source), c.answer) << c.number << " + " << c.step;
        if (c.answer == 0)
        {
            ASSERT_EQ(boxes.Count(), 1u) << c.number << " + " << c.step;
            EXPECT_EQ(TimerNumber(copy.Record()), TimerNumber(before));
            EXPECT_EQ(m_addresses.Of(11), 0) << "a refused copy registers nothing";
            continue;
        }
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(TimerNumber(copy.Record()), c.copied) << c.number << " + " << c.step;
        EXPECT_EQ(m_addresses.Of(11), 1) << "the copy registers its value address";
        // The rows share one set of address counts, so address 11 is released before the next row
        // expects 0 or 1.
        copy.ReleaseReferences();
    }
}

TEST_F(TimerTest, ARepeatedCopyKeepsItsNumberUnlessTheSourceAsksToAdvance)
{
    TimerRecord source;
    TimerNumber(source) = 5;
    CTimer kept(CREATION_PLACED, TimerRecord());
    ASSERT_EQ(kept.RefreshFromRecord(159, &source), 1);
    EXPECT_EQ(TimerNumber(kept.Record()), 5);
    // With the fixture's step of 1 and the same code 159, this flag alone turns the copied 5 into
    // 6.
    source.m_Operation = 1;
    CTimer advanced(CREATION_PLACED, TimerRecord());
    ASSERT_EQ(advanced.RefreshFromRecord(159, &source), 1);
    EXPECT_EQ(TimerNumber(advanced.Record()), 6);
    EXPECT_EQ(advanced.RefreshFromRecord(2, &source), 0) << "only copies advance";
}
} // namespace
