// The small and list records: the members their copies keep, and lists that take the source's length.
#include <gtest/gtest.h>

#include "Contracts/Archive/FileListRecord.h"
#include "Records/Project/GroupedArraySetting.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "Records/Project/NamedValueSetting.h"
#include "Records/Project/TextListSetting.h"
#include "Records/Project/UserSettingsRecord.h"

// All members are carried over except m_Target: the source's folder is set only so that it differs
// from the one the destination must keep.
TEST(FileListRecord, CopyKeepsTheTargetFolder)
{
    FileListRecord source;
    source.m_Files.Add("C:\\Projects\\Line1.zip");
    source.m_Mode = 2;
    source.m_Option = 5;
    source.m_Target = "C:\\Source\\";
    source.m_BaseFolder = "text";
    source.m_ModelCode = 3;
    source.m_Reserved = 4;

    FileListRecord destination;
    destination.m_Target = "C:\\Target\\";
    destination.CopyFrom(source);
    ASSERT_EQ(destination.m_Files.GetSize(), 1);
    EXPECT_EQ(destination.m_Files[0], "C:\\Projects\\Line1.zip");
    EXPECT_EQ(destination.m_Mode, 2u);
    EXPECT_EQ(destination.m_Option, 5);
    EXPECT_EQ(destination.m_BaseFolder, "text");
    EXPECT_EQ(destination.m_ModelCode, 3);
    EXPECT_EQ(destination.m_Reserved, 4);
    EXPECT_EQ(destination.m_Target, "C:\\Target\\");
}

// The source's 9 is not carried over. The destination never sets m_TrimFlag, so the 1 expected at
// the end is the value it started with.
TEST(NamedValueSetting, CopyKeepsTheLastWord)
{
    NamedValueSetting source;
    source.m_Value = 7;
    source.m_Text = "a";
    source.m_Delimiters = "b";
    source.m_TrimFlag = 9;
    NamedValueSetting destination;
    destination.CopyFrom(source);
    EXPECT_EQ(destination.m_Value, 7u);
    EXPECT_EQ(destination.m_Text, "a");
    EXPECT_EQ(destination.m_Delimiters, "b");
    EXPECT_EQ(destination.m_TrimFlag, 1u);
}

// Assignment resizes the target's lists to the source's lengths: the texts go from the 32 of a new
// record down to 3, and the quadruples end at 2. Index 3 serves as a sample for the starting
// values of the parameter arrays.
TEST(GroupedArraySetting, CopyTakesTheSourcesListLengths)
{
    GroupedArraySetting fresh;
    EXPECT_EQ(fresh.m_Texts.GetSize(), 32);
    EXPECT_EQ(fresh.m_ParameterEnabled[3], 1u);
    EXPECT_EQ(fresh.m_ParameterRadix[3], 16u);
    EXPECT_EQ(fresh.m_ParameterIsFlag[3], -1);

    GroupedArraySetting source;
    // The list has to be cut to 3 before index 2 is written, so that the text sits in the last
    // entry and a copy that stops short would miss it.
    source.m_Texts.SetSize(3);
    source.m_Texts[2] = "third";
    source.m_Quadruples.SetSize(2);
    source.m_Quadruples[1].m_Values[0] = 8;
    source.m_field6.Add(6);
    source.m_ParameterIsFlag[0] = 4;
    fresh = source;
    ASSERT_EQ(fresh.m_Texts.GetSize(), 3);
    EXPECT_EQ(fresh.m_Texts[2], "third");
    ASSERT_EQ(fresh.m_Quadruples.GetSize(), 2);
    EXPECT_EQ(fresh.m_Quadruples[1].m_Values[0], 8);
    EXPECT_EQ(fresh.m_field6.GetSize(), 1);
    EXPECT_EQ(fresh.m_ParameterIsFlag[0], 4);
}

// The -1 is checked before anything is set, as a starting value; the copy is then made by the
// constructor, and both lists must arrive with their one entry.
TEST(TextListSetting, CopyCarriesBothLists)
{
    TextListSetting source;
    EXPECT_EQ(source.m_SubHostSelection, -1);
    source.m_field1 = "name";
    source.m_field2.Add("x");
    source.m_SubHostHandles.Add(5);
    source.m_SubHostOption2 = 2;
    TextListSetting copy(source);
    EXPECT_EQ(copy.m_field1, "name");
    ASSERT_EQ(copy.m_field2.GetSize(), 1);
    ASSERT_EQ(copy.m_SubHostHandles.GetSize(), 1);
    EXPECT_EQ(copy.m_SubHostHandles[0], 5u);
    EXPECT_EQ(copy.m_SubHostOption2, 2);
}

// The two starting values are read before the source is changed.
TEST(UserSettingsRecord, CopyIncludesThePurposeCode)
{
    UserSettingsRecord source;
    EXPECT_EQ(source.m_ResultKind, 89u);
    EXPECT_EQ(source.m_FormatWord, 40u);
    source.m_PurposeCode = 38;
    source.m_WorkingFolder = "C:\\Work\\";
    source.m_SourceFolder = "D:\\";
    UserSettingsRecord copy(source);
    EXPECT_EQ(copy.m_PurposeCode, 38u);
    EXPECT_EQ(copy.m_WorkingFolder, "C:\\Work\\");
    EXPECT_EQ(copy.m_SourceFolder, "D:\\");
}

TEST(MainFrameInfo, CopiesTheFramePointerWithoutOwningIt)
{
    // No frame exists at 0x1000; the address is only compared and must not be followed. Both
    // records are destroyed at the end of the test while holding it, so a destructor that deleted
    // the frame would fail here.
    auto* frame = reinterpret_cast<CFrameWnd*>(0x1000);
    MainFrameInfo source;
    source.m_Frame = frame;
    source.m_FrameResourceId = 128;
    source.m_IconId = 2;
    MainFrameInfo copy(source);
    EXPECT_EQ(copy.m_Frame, frame);
    EXPECT_EQ(copy.m_FrameResourceId, 128u);
    EXPECT_EQ(copy.m_IconId, 2u);
}
