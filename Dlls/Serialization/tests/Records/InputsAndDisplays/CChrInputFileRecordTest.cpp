// The character input record: its bytes on an ordinary and on a library screen against the layout
// table, its design lists, numbering and index entry, levels and used tags.
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "RecordKindRows470.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ServiceDoubles.h"

namespace
{
std::string Store(CChrInputFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// A record named "N1" with design counts b and a; list B holds 0x04030201 in each entry.
std::string RecordBytes(bool libraryScreen, uint8_t countB, uint8_t countA)
{
    return rows470::ChrInputBytes(libraryScreen, countB, countA);
}
} // namespace

TEST(ChrInputFileRecord, StoresItsBlocksOnEachScreenKindWithListAAsZeros)
{
    const struct
    {
        bool library;
        uint8_t countB, countA;
        uint32_t size;
    } cases[] = {
        {false, 0, 0, 164}, // 132 + two conditions + the two texts
        {true, 0, 0, 172},
        {false, 2, 1, 176},
    };
    for (const auto& c : cases)
    {
        CChrInputFileRecord record;
        record.SetScreenKind(c.library ? 2 : 0);
        record.m_ObjectName = "N1";
        record.m_Field.m_CountB = c.countB;
        record.m_Field.m_CountA = c.countA;
        record.m_DesignListB.fill(0x04030201);
        record.m_DesignListA.fill(0x0D0C0B0A);
        const std::string expected = RecordBytes(c.library, c.countB, c.countA);
        EXPECT_EQ(expected, Store(record)) << c.library << int(c.countB);
        EXPECT_EQ(c.size, record.GetRecordSize()) << c.library << int(c.countB);
        EXPECT_EQ(expected.size(), c.size);

        CChrInputFileRecord loaded;
        loaded.SetScreenKind(record.GetScreenKind());
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded));
    }
}

TEST(ChrInputFileRecord, NumbersItsKindAfterThePartAndPlacesTheKindAfterTheOperationCondition)
{
    CChrInputFileRecord first;
    first.ResetObjectNumbers();
    first.AssignObjectNumber();
    CChrInputFileRecord second;
    second.m_Anchor = {30, 40};
    second.AssignObjectNumber();
    EXPECT_EQ(1, first.GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());

    ObjectIndexEntry entry;
    second.FillIndexEntry(entry, 500);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(500u, entry.m_Family.m_Position);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(27, entry.m_Class.m_Category);
    EXPECT_EQ(2, entry.m_Class.m_Number);
    EXPECT_EQ(30, entry.m_Class.m_AnchorX);
    EXPECT_EQ(40, entry.m_Class.m_AnchorY);
    EXPECT_EQ(500u + 12 + 12, entry.m_Class.m_Position);
}

TEST(ChrInputFileRecord, LevelsAreTwoNibblesOrTwoWordsOnALibraryScreen)
{
    const struct
    {
        int screenKind;
        int32_t levelA, levelB;
        uint8_t levelsByte;
        uint32_t editorA, editorB;
    } cases[] = {
        {0, 3, 5, 0x35, 3, 5},
        {0, -4, 7, 0x07, 0, 7}, // a negative level counts as 0
        {2, 300, 400, 0x00, 300, 400},
    };
    for (const auto& c : cases)
    {
        CChrInputFileRecord record;
        record.SetScreenKind(c.screenKind);
        record.SetLevelPair(c.levelA, c.levelB);
        EXPECT_EQ(c.levelsByte, record.m_Colours.m_Levels) << c.levelA;
        PartsRecord editor;
        record.GetLevelPair(editor);
        EXPECT_EQ(c.editorA, editor.m_SecondUserGroup) << c.levelA;
        EXPECT_EQ(c.editorB, editor.m_FirstUserGroup) << c.levelB;
    }
}

TEST(ChrInputFileRecord, TheInputAddressCountsAWordForEveryTwoCharactersAndOneMore)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    for (const auto& c : {std::pair<uint8_t, uint32_t>{40, 21 + 1}, {1, 1 + 1}, {0, 1 + 1}})
    {
        CChrInputFileRecord record;
        record.m_Body.m_DataCharacters = c.first;
        record.m_InputAddress = {1, 0, 255, 0, 100};
        record.m_Addresses.m_SecondAddress = {1, 0, 255, 0, 500};
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(c.second, used.GetCount()) << int(c.first);
    }
}
