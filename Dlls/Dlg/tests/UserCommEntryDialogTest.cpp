// The user communication's command entry dialog as its callers build it: the state it starts from
// before it reads its record, and a teardown that leaves the record alone.
#include <gtest/gtest.h>

#include "CUserCommEntryDlg.h"
#include "Records/Communication/UserCommSetting.h"

TEST(UserCommEntryDialogTest, TheDialogStartsInModeZeroWithNoKindChosenAndLeavesItsRecordAlone)
{
    UserCommSetting entry;
    entry.m_CommandName = "Send totals";
    {
        CUserCommEntryDlg dialog(&entry);
        EXPECT_EQ(dialog.Mode(), 0);
        EXPECT_EQ(dialog.LastKindSelection(), -1);
        EXPECT_EQ(dialog.TagFileKind(), 1);
        EXPECT_TRUE(dialog.ConditionText().IsEmpty());
        EXPECT_EQ(dialog.Record(), &entry);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
    EXPECT_STREQ(entry.m_CommandName, "Send totals");
}
