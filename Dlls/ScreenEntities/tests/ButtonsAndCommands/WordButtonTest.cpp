// The word button: its six addresses registered, moved and released as one set; the check asks for
// the operand only where the operation reads one, the value address only for a value from the
// device, the extra addresses only where their flags are set.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CWordButton.h"
#include "PartOwnersTest.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

namespace
{
using namespace WordButtonFields;

// Tests a word button through the address counts it leaves behind and the problems its check
// reports. Each record starts from one plain helper, and a test sets the addresses or flags it is
// about. Loaded parts register their addresses, so those tests follow the counts through change,
// restore and release, while the check tests read a result record filled by a notification.
WordButtonRecord WordButton()
{
    WordButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_EndPoint = CPoint(40, 30);
    return record;
}

class WordButtonTest : public PartOwnersTest
{
};

TEST_F(WordButtonTest, AllSixAddressesFollowTheRecord)
{
    WordButtonRecord record = WordButton();
    CommonAddress(record) = 1;
    TargetAddress(record) = 2;
    OperandAddress(record) = 3;
    ValueAddress(record) = 4;
    SecondExtraAddress(record) = 5;
    FirstExtraAddress(record) = 6;
    CWordButton part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({1, 2, 3, 4, 5, 6}, {}), "a1=1 a2=1 a3=1 a4=1 a5=1 a6=1 ");
    // The saved state must be taken before the change, as the restore below goes back to it.
    part.SaveState();
    WordButtonRecord next(record);
    FirstExtraAddress(next) = 7;
    ValueAddress(next) = 0;
    ASSERT_EQ(part.SetRecord(&next), 1);
    // Address 4 is replaced by 0, which only releases it, and 6 gives way to 7.
    EXPECT_EQ(Holdings({4, 6, 7}, {}), "a4=0 a6=0 a7=1 ");
    part.RestoreState();
    EXPECT_EQ(Holdings({4, 6, 7}, {}), "a4=1 a6=1 a7=0 ");
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({1, 2, 3, 4, 5, 6}, {}), "a1=0 a2=0 a3=0 a4=0 a5=0 a6=0 ");
}

TEST_F(WordButtonTest, TheCheckAsksOnlyForTheAddressesTheOperationUses)
{
    const struct
    {
        const char* what;
        int32_t operation;
        uint32_t valueSource;
        uint32_t firstExtraFlag;
        // An address left at 0 counts as a problem only when the row makes it needed. The last row
        // needs operand, value and first extra address, hence 3.
        uint32_t problems;
    } cases[] = {
        {"kind 0 writes a constant", 0, 0, 0, 0},
        {"kind 1 reads an operand", 1, 0, 0, 1},
        {"kind 3 reads none", 3, 0, 0, 0},
        {"kind 4 reads an operand", 4, 0, 0, 1},
        {"a value from the device", 0, 1, 0, 1},
        {"a flagged extra address", 0, 0, 1, 1},
        {"all of them", 1, 1, 1, 3},
    };
    for (const auto& c : cases)
    {
        WordButtonRecord record = WordButton();
        // The target is set in each row, so it adds nothing to the expected counts.
        TargetAddress(record) = 2;
        OperationKind(record) = c.operation;
        ValueSource(record) = c.valueSource;
        FirstExtraFlag(record) = c.firstExtraFlag;
        CWordButton part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        part.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.AddressProblemCount(), c.problems) << c.what;
        EXPECT_EQ(check.ButtonCount(), 1u) << c.what;
    }
}

TEST_F(WordButtonTest, TheInformationShowsTheTargetAndTheDataType)
{
    WordButtonRecord record = WordButton();
    DataType(record) = 3;
    CWordButton part(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(part.Query(5, &info), 1);
    EXPECT_EQ(info.m_DataFormat, 3u);
    EXPECT_EQ(info.m_TypeCode, 502);
}
} // namespace
