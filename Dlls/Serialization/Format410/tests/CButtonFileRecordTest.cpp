// The 4.10 button base against bytes built from its layout table: a new button in a base and in a
// library screen, the sizes it reports for every text length and design count, the group byte and
// the refusal of a group number above 15, and the trigger-condition block after the labels.
#include "Format410/Records/CButtonFileRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "MessageBox.h"
#include "Parts410Goldens.h"
#include "Records410.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"

namespace
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// A new button: the button head as constructed (groups byte and library groups given) and the test
// kind's own word.
std::string NewButtonBytes(bool library, uint8_t groups = 0, int32_t group1 = 0, int32_t group2 = 0)
{
    // Starts from the golden new button and changes only the group fields, then adds the four
    // bytes that the test kind stores after the head. group1 and group2 matter only with library
    // set, where they make up the eight extra bytes.
    golden410::ButtonHeadFields head = golden410::NewButton();
    head.groups = groups;
    head.library = library;
    head.group1 = group1;
    head.group2 = group2;
    return golden410::ButtonHead(head) + ExpectedBytes().U32(0).Bytes();
}

class ButtonRecord410 : public ::testing::Test
{
protected:
    // Each test starts with object number 1, whatever earlier tests counted, because the reset
    // comes before the number is taken. The golden bytes depend on it.
    void SetUp() override
    {
        m_record.ResetObjectNumbers();
        m_record.AssignObjectNumber();
    }

    Button410 m_record;
};

TEST_F(ButtonRecord410, ANewButtonStores108BytesAndALibraryButtonEightMore)
{
    for (int screenKind : {0, 1, 2})
    {
        m_record.SetScreenKind(screenKind);
        const std::string expected = NewButtonBytes(screenKind == 2);
        EXPECT_EQ(expected, Store(m_record)) << screenKind;
        EXPECT_EQ(expected.size(), m_record.GetRecordSize()) << screenKind;
        // The 4 is the test kind's own word. Screen kind 2, the library, adds two 32-bit group
        // numbers: 108 + 8 = 116.
        EXPECT_EQ(screenKind == 2 ? 116u + 4 : 108u + 4, m_record.GetRecordSize());
    }
}

TEST_F(ButtonRecord410, AStoredButtonLoadsAndStoresBackByteForByte)
{
    m_record.SetScreenKind(2);
    m_record.m_ObjectName = "Start";
    m_record.m_ObjectComment = "abc";
    m_record.m_Label1Text = "On";
    m_record.m_ButtonDesign.m_CountA = 2;
    m_record.m_ButtonDesign.m_CountB = 1;
    m_record.m_DesignListA[1] = 0x04030201;
    // 300 does not fit in a byte; if a level were cut to eight bits it would come back as 44.
    m_record.m_LibraryLevels = {7, 300};
    m_record.m_DisplayCondition.m_Type = 5;
    m_record.m_DisplayConditionText = "D100";
    m_record.m_DisplayCondition.m_Flags = 1;
    // Filled in last, because the size is worked out from the condition's other fields and its
    // text.
    m_record.m_DisplayConditionSize = {static_cast<uint16_t>(m_record.GetDisplayConditionSize()), 0};
    const std::string stored = Store(m_record);
    ASSERT_EQ(stored.size(), m_record.GetRecordSize());

    Button410 loaded;
    // Has to match the storing record before the load: with another kind the eight bytes of
    // library groups would not be expected, and what follows them would be read from the wrong
    // place.
    loaded.SetScreenKind(2);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ("Start", std::string(loaded.m_ObjectName));
    EXPECT_EQ("D100", std::string(loaded.m_DisplayConditionText));
    EXPECT_EQ(300, loaded.m_LibraryLevels[1]);
    EXPECT_EQ(stored, Store(loaded));
}

// Walks through 2 x 10 x 3 = 60 combinations. Lengths 0 to 9 meet every remainder of the four-byte
// padding more than once, so a size that leaves out the terminator or the padding shows up.
TEST_F(ButtonRecord410, TheRecordSizeIsWhatItWritesForEveryTextLengthAndDesignCount)
{
    for (int screenKind : {0, 2})
        for (int length = 0; length <= 9; ++length)
            for (uint8_t count : {0, 1, 20})
            {
                m_record.SetScreenKind(screenKind);
                m_record.m_ObjectName = CString('n', length);
                // Runs against the name's length, so the two texts mostly need different padding
                // and a mistake in one is not hidden by the other.
                m_record.m_ObjectComment = CString('c', 9 - length);
                m_record.m_Label2Text = CString('l', length);
                m_record.m_DisplayConditionText = CString('t', length);
                m_record.m_DisplayCondition.m_Flags = length % 2;
                m_record.m_ButtonDesign.m_CountA = count;
                // The two design counts add up to 20 in each case: 0 and 20, 1 and 19, 20 and 0.
                m_record.m_ButtonDesign.m_CountB = static_cast<uint8_t>(20 - count);
                EXPECT_EQ(Store(m_record).size(), m_record.GetRecordSize())
                    << screenKind << " " << length << " " << int(count);
            }
}

TEST_F(ButtonRecord410, TheTriggerBlockOfAnExpressionFollowsTheDesignExtraWords)
{
    m_record.SetScreenKind(0);
    m_record.m_DisplayCondition.m_Type = 2; // an expression
    m_record.m_DisplayCondition.m_SubKindBits = 10;
    SetConditionWord(m_record.m_DisplayCondition, 8);
    // Five bytes of code and three zeros make the eight bytes that the condition word and the
    // expression length both give.
    for (uint8_t byte : {1, 2, 3, 4, 5, 0, 0, 0})
        m_record.m_DisplayConditionCode.Add(byte);
    m_record.m_DisplayConditionExpression = "D1>5";
    m_record.m_DisplayConditionText = "D1 > 5";
    m_record.m_DisplayExpressionLength = 8;
    const uint16_t size = static_cast<uint16_t>(m_record.GetDisplayConditionSize());
    // The 40 leaves out the size pair itself. In the bytes below, 12 follow the pair, then 8 of
    // code, 4 for the two text lengths and 8 for each padded text: 12 + 8 + 4 + 8 + 8 = 40.
    EXPECT_EQ(16u + 8 + 8 + 8, size);
    m_record.m_DisplayConditionSize = {size, 0};

    const std::string stored = Store(m_record);
    ExpectedBytes tail;
    tail.U16(size).U16(0).U32(8).U32(0).U8(2).U8(0).U16(10).Raw(std::string("\1\2\3\4\5\0\0\0", 8));
    // Both texts take 8 bytes with terminator and padding, although one has 4 characters and the
    // other 6. The closing zero word belongs to the test kind, not to the trigger block.
    tail.U16(8).U16(8).PaddedText("D1>5").PaddedText("D1 > 5").U32(0);
    // An ASSERT, because the subtraction in the next line would wrap for a shorter record and
    // substr would throw.
    ASSERT_GE(stored.size(), tail.Bytes().size());
    EXPECT_EQ(tail.Bytes(), stored.substr(stored.size() - tail.Bytes().size()));
    EXPECT_EQ(stored.size(), m_record.GetRecordSize());
}

TEST_F(ButtonRecord410, GroupNumbersShareTheGroupByteOutsideLibraryScreens)
{
    m_record.SetScreenKind(0);
    // The first number goes into the upper four bits and the second into the lower four: 4 and 3
    // give 0x43.
    m_record.SetLevelPair(4, 3);
    EXPECT_EQ(0x43, m_record.m_ButtonLabelBlock.m_Levels);
    EXPECT_EQ(NewButtonBytes(false, 0x43), Store(m_record));

    Button410 library;
    // Starts the count again so this button also gets number 1, the number the expected head
    // carries.
    library.ResetObjectNumbers();
    library.AssignObjectNumber();
    library.SetScreenKind(2);
    // 40 would not fit in four bits. In a library screen the pair goes to the 32-bit numbers in
    // reverse order, the second value 3 into the first place and 40 into the second, and the group
    // byte stays 0.
    library.SetLevelPair(40, 3);
    EXPECT_EQ(0, library.m_ButtonLabelBlock.m_Levels);
    EXPECT_EQ(NewButtonBytes(true, 0, 3, 40), Store(library));
}

// Counts each message through the context pointer, which must be the address of an int, and
// answers it with IDOK.
int RecordShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

TEST_F(ButtonRecord410, AGroupNumberAbove15IsRefusedOutsideLibraryScreens)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&RecordShown, &shown, &previousContext);
    // 16 is the first value that four bits cannot hold; it is tried on each side of the pair, so
    // both checks are covered.
    for (const auto& pair : {std::pair<int, int>{16, 0}, {0, 16}})
    {
        m_record.SetScreenKind(1);
        // A value that neither pair would produce. If a refused call had already written one half,
        // the comparison after it would fail.
        m_record.m_ButtonLabelBlock.m_Levels = 0x21;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { m_record.SetLevelPair(pair.first, pair.second); }, -1));
        EXPECT_EQ(0x21, m_record.m_ButtonLabelBlock.m_Levels);
    }
    EXPECT_EQ(2, shown);
    m_record.SetScreenKind(2);
    // The limit does not apply to a library screen, so the same 16 is accepted. The second
    // argument, 99, lands in element 0.
    m_record.SetLevelPair(16, 99);
    EXPECT_EQ(99, m_record.m_LibraryLevels[0]);
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(ButtonRecord410, ButtonsNumberThemselvesApartFromTheOtherPartsAndAfterEachReset)
{
    Command410 command;
    command.ResetObjectNumbers();
    // SetUp has already taken a number for this record, so without this reset the first number
    // here would be 2.
    m_record.ResetObjectNumbers();
    EXPECT_EQ(1, m_record.AssignObjectNumber());
    command.AssignObjectNumber();
    // The command's number taken in between does not move the button count: the button goes from 1
    // to 2 while the command has 1.
    EXPECT_EQ(2, m_record.AssignObjectNumber());
    EXPECT_EQ(1, command.GetKindNumber());
    m_record.ResetObjectNumbers();
    EXPECT_EQ(1, m_record.AssignObjectNumber());
    EXPECT_EQ(1, m_record.GetKindNumber());
}

TEST(ButtonTriggerKinds410, AButtonTakesTheKindsOfTheFormat)
{
    Button410 record;
    // The accepted values are not one range, so the second loop tries their neighbours: 3, 5, 7
    // and 65 next to accepted kinds, and -1 below 0.
    for (int kind : {0, 1, 2, 6, 64})
        EXPECT_TRUE(record.IsSupportedType(kind)) << kind;
    for (int kind : {3, 4, 5, 7, 65, -1})
        EXPECT_FALSE(record.IsSupportedType(kind)) << kind;
}

TEST_F(ButtonRecord410, TheCrossReferencesNameThePicturesOnlyWhileTheyAreShown)
{
    // 0x83 is the mode 3 of the first case with the top bit added, and that bit alone takes the
    // pictures from two to none. The third case changes kind and mode, and its picture numbers 4
    // and 9 are not named either.
    const struct
    {
        uint8_t designKind;
        uint8_t displayMode;
        size_t pictures;
    } cases[] = {{3, 3, 2}, {3, 0x83, 0}, {1, 1, 0}};
    for (const auto& c : cases)
    {
        m_record.m_ObjectName = "Go";
        m_record.m_ButtonDesign.m_DesignKind = c.designKind;
        m_record.m_ButtonDesign.m_DesignBits = c.displayMode;
        m_record.m_ButtonDesign.m_DesignNumber1 = 4;
        m_record.m_ButtonDesign.m_DesignNumber2 = 9;
        // Upper half 2, lower half 0: a zero half names no group, so one use is expected in every
        // case.
        m_record.m_ButtonLabelBlock.m_Levels = 0x20;
        // A new registry for each case; with a shared one the picture and group counts would add
        // up over the loop.
        CCrossRefRegistry registry;
        EXPECT_TRUE(m_record.AddCrossReferences(0, registry));
        EXPECT_EQ(c.pictures, registry.PictureUses().size()) << int(c.displayMode);
        EXPECT_EQ(1u, registry.SecurityUses().size()) << "group 2 alone";
    }
}

// Base and popup screens name the halves of the group byte, a library screen its two 32-bit numbers;
// a group 0 is none. A library number the 16-bit group entries cannot hold is refused, not cut to its
// low half (40000 would name the group -25536, 65543 the group 7).
TEST_F(ButtonRecord410, TheCrossReferencesNameTheGroupsOfTheScreenKindsPlace)
{
    // The halves are named lower first, so 0x43 gives 3 and then 4, and 0x50 gives only 5. In base
    // and popup rows the library numbers 20 and 300 must be ignored, in library rows the byte
    // 0x43. 32767 is the largest number a 16-bit entry holds, so 32768 is the first one refused,
    // while its partner is still named.
    const struct
    {
        int screenKind;
        uint8_t groupByte;
        std::array<int32_t, 2> libraryGroups;
        std::vector<int16_t> named;
        std::vector<int32_t> refused;
    } cases[] = {
        {0, 0x43, {20, 300}, {3, 4}, {}},
        {1, 0x50, {20, 300}, {5}, {}},
        {2, 0x43, {20, 300}, {20, 300}, {}},
        {2, 0x00, {0, 7}, {7}, {}},
        {2, 0x43, {0, 0}, {}, {}},
        {2, 0x00, {32767, 32768}, {32767}, {32768}},
        {2, 0x00, {40000, 65543}, {}, {40000, 65543}},
    };
    for (const auto& c : cases)
    {
        Button410 record;
        record.SetScreenKind(c.screenKind);
        record.m_ObjectName = "Go";
        record.m_ButtonLabelBlock.m_Levels = c.groupByte;
        record.m_LibraryLevels = c.libraryGroups;
        CCrossRefRegistry registry;
        // The call returns true for the refused numbers too; a refusal shows only in the
        // registry's list.
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        std::vector<int16_t> named;
        for (const auto& use : registry.SecurityUses())
            named.push_back(use->m_GroupNumber);
        // Compares whole vectors, so the order in which the groups are named counts as well as
        // their values.
        EXPECT_EQ(c.named, named) << "screen kind " << c.screenKind << ", group byte " << int(c.groupByte);
        std::vector<int32_t> refused;
        for (const RefusedSecurityGroup& group : registry.RefusedSecurityGroups())
        {
            refused.push_back(group.m_GroupNumber);
            // A refused group is kept with the name of its part, so that it can be traced back to
            // the button.
            EXPECT_STREQ("Go", group.m_PartName);
        }
        EXPECT_EQ(c.refused, refused) << "library groups " << c.libraryGroups[0] << ", " << c.libraryGroups[1];
    }
}
} // namespace
