// The key button and key command records: the key part after their family blocks against the layout
// table for the text keys, the fixed blocks a conversion stores, the action codes, the numbering they
// share with the bit records of file kind code 51, the look-ahead that tells them from bit records of
// that code, and a loaded record that saves back to the same bytes.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CFile.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "StoredLayoutSizes.h"
#include "CArchiveException.h"
#include "MessageBoxAnswerer.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace KeyRecordsTests
{
// Serialize runs here against an in-memory storing archive, so the returned string is exactly what
// the record would put into a part file, with no file or index entry around it.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The fixed blocks after the head and its two texts: operation, fixed address, target, text sizes.
ExpectedBytes& FixedBlocks(ExpectedBytes& bytes, int32_t code, uint8_t target, uint16_t first,
                           uint16_t second, int16_t subKind, uint8_t station)
{
    // The blocks add up to 32 bytes: 12 for the operation, 8 for the fixed address, 4 for the
    // target and 8 for the text sizes. The argument 77 is fixed here, so an editor object compared
    // against these bytes must carry 77 as its key argument.
    bytes.U8(0xC2).U8(0).U8(1).U8(0).I32(code).I32(77);
    bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
    bytes.U8(1).U8(target).U16(0);
    return bytes.U16(first).U16(second).I16(subKind).U8(station).U8(0);
}

// Both texts, the link text and the link number are filled in whatever the key code is, so the
// stored bytes show which of them a code keeps and which it drops.
void SetKey(KeyButtonRecord& key, int32_t code, int16_t subKind, int32_t linkMode)
{
    key.KeyCode() = code;
    key.KeyArgument() = 77;
    key.KeySubKind() = subKind;
    key.KeyLinkMode() = linkMode;
    key.KeyTextA() = "abc";
    key.KeyTextB() = "defgh";
    key.KeyLinkText() = "link";
    key.KeyLinkNumber() = 9;
}

class KeyRecordsTest : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    // Built from m_services.m_process, so it has to stay declared after m_services: members are
    // constructed in declaration order and destroyed in reverse.
    DeviceManagerDouble m_devices{m_services.m_process};
};

TEST_F(KeyRecordsTest, TheTextKeysStoreTheirTextsInTheTablesOrderWithTheirSizes)
{
    // Stored sizes count the terminator and round up to a multiple of 4: "abc" is 3 + 1 = 4,
    // "defgh" is 5 + 1 = 6 and becomes 8, "link" is 4 + 1 = 5 and becomes 8.
    const uint16_t a = 4, b = 8, c = 8; // "abc", "defgh", "link"
    const struct
    {
        const char* name;
        int32_t code;
        int16_t subKind;
        int32_t linkMode;
        uint16_t first, second;
        bool linkBlock;
        std::vector<std::string> texts;
        int16_t storedSubKind = -1; // -1: the editor's
    } cases[] = {
        {"no text key", 0x0D, 0, 0, 0, 0, false, {}},
        {"first text", 0xFFC0, 0, 0, a, 0, false, {"abc"}},
        // no link block tells a reader of this key that a link text follows, so none is written
        {"first text with the link flag and sub-kind 3", 0xFFC0, 3, 1, a, 0, false, {"abc"}, 0},
        {"second text", 0xFFC1, 0, 0, 0, b, false, {"defgh"}},
        {"both texts", 0xFFC4, 0, 0, a, b, false, {"abc", "defgh"}},
        {"first with link text", 0xFFC2, 3, 1, a, c, true, {"abc", "link"}},
        {"link text before the second", 0xFFC3, 3, 1, c, b, true, {"link", "defgh"}},
        {"first without link text", 0xFFC2, 3, 0, a, 0, true, {"abc"}},
        {"sub-kind other than 3", 0xFFC2, 2, 1, a, 0, false, {"abc"}},
    };
    for (const auto& t : cases)
    {
        KeyButtonRecord key;
        SetKey(key, t.code, t.subKind, t.linkMode);
        key.KeyTarget() = 7;
        CKeyButtonFileRecord record;
        record.FromEditorObject(key);
        ExpectedBytes expected;
        // The length byte 16 is the 8 fixed bytes of the head plus two empty texts, which still
        // take 4 padded bytes each.
        expected.U8(16).U8(51).U16(0).U32(0).PaddedText("").PaddedText("");
        FixedBlocks(expected, t.code, 7, t.first, t.second, t.storedSubKind < 0 ? t.subKind : t.storedSubKind,
                    0);
        // The link block is 4 bytes. Its number is 9 only in link mode 1; in mode 0 the block is
        // still written but holds zeros, although SetKey gave the key number 9. The row "first
        // with link text" therefore comes to 16 + 32 + 4 + 4 + 8 = 64 bytes after the family
        // blocks.
        if (t.linkBlock)
            expected.U8(static_cast<uint8_t>(t.linkMode)).U8(0).U16(t.linkMode == 1 ? 9 : 0);
        for (const std::string& text : t.texts)
            expected.PaddedText(text);
        const std::string stored = Store(record);
        // The button family's blocks come first and are not what this test pins down, so the
        // comparison starts behind them. The size check below covers the whole record, those
        // blocks included.
        const uint32_t baseSize = StoredLayoutSizes::ButtonBase(record);
        EXPECT_EQ(expected.Bytes(), stored.substr(baseSize)) << t.name;
        EXPECT_EQ(stored.size(), record.GetRecordSize()) << t.name;
    }
}

TEST_F(KeyRecordsTest, ALoadedKeyButtonSavesTheSameBytesAndGivesTheKeyBack)
{
    KeyButtonRecord key;
    // Code 0xFFC3 with sub-kind 3 and link mode 1 gives a record with a link block and two texts.
    // It does not store text A, which is why "abc" is not expected back below.
    SetKey(key, 0xFFC3, 3, 1);
    key.m_CommentFlag = 1; // the head flag
    key.m_ButtonMode = 3;
    CKeyButtonFileRecord saved;
    saved.FromEditorObject(key);
    const std::string bytes = Store(saved);
    CKeyButtonFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(bytes, Store(loaded));

    KeyButtonRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(0xFFC3, back.KeyCode());
    EXPECT_EQ(77, back.KeyArgument());
    EXPECT_EQ(3, back.KeySubKind());
    EXPECT_EQ(1, back.KeyLinkMode());
    EXPECT_EQ(9, back.KeyLinkNumber());
    EXPECT_EQ("link", std::string(back.KeyLinkText()));
    EXPECT_EQ("defgh", std::string(back.KeyTextB()));
    EXPECT_EQ(1u, back.m_CommentFlag);
    EXPECT_EQ(3, back.m_ButtonMode);
}

TEST_F(KeyRecordsTest, WithoutTheLinkTextTheStationOfTheLinkIsStoredOnlyUnderTheStationOption)
{
    KeyCommandRecord command;
    command.m_KeyCode = 0xFFC2;
    // Sub-kind 3 with link mode 0 is the case that has a link block but no link text.
    command.m_KeySubKind = 3;
    command.m_KeyLinkMode = 0;
    command.m_KeyLinkStation = 0x1234;
    for (int32_t option : {10, 0})
    {
        m_services.m_stationOption = option;
        CKeyCommandFileRecord record;
        record.FromEditorObject(command);
        // The stored station is one byte, so 0x1234 keeps its low byte 0x34 under option 10; under
        // option 0 it is stored as 0.
        EXPECT_EQ(option == 0 ? 0 : 0x34, record.m_Key.m_TextInfo.m_Station) << option;
        KeyCommandRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(0, back.m_KeyLinkMode);
        // The editor gets back the stored byte, so the high byte of 0x1234 is lost even when the
        // option is on.
        EXPECT_EQ(record.m_Key.m_TextInfo.m_Station, back.m_KeyLinkStation) << option;
    }
}

TEST_F(KeyRecordsTest, ActionCodesOutsideTheKeptOnesAreStoredAsZeroAndReadAsOne)
{
    const struct
    {
        // Codes 2, 6, 7 and 8 survive the round trip. The others tried here all become 0 and come
        // back as 1, so 3 and 9 cannot be told from 1 after a save.
        uint8_t editor, stored, back;
    } cases[] = {{1, 0, 1}, {2, 2, 2}, {3, 0, 1}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 0, 1}};
    for (const auto& c : cases)
    {
        KeyCommandRecord command;
        command.m_KeyTarget = c.editor;
        CKeyCommandFileRecord record;
        record.FromEditorObject(command);
        EXPECT_EQ(c.stored, record.m_Key.m_Target.m_TargetCode) << int(c.editor);
        KeyCommandRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(c.back, back.m_KeyTarget) << int(c.editor);
    }
}

TEST_F(KeyRecordsTest, TheKeyCommandStoresItsNameAndCommentAfterTheConditionAndShowsAsTwentyDots)
{
    KeyCommandRecord command;
    command.NameText() = "Key1";
    command.m_Comment = "enter";
    command.m_StartPoint = CPoint(40, 60);
    command.m_KeyCode = 0xFFC0;
    command.m_KeyTextA = "A";
    command.m_KeyArgument = 77;
    CKeyCommandFileRecord record;
    record.FromEditorObject(command);
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(0).U32(0).U32(0);
    expected.U32(0).U32(0).U8(3).U8(0).U16(0); // no display condition: file code 3
    // The length byte 24 is 8 fixed bytes plus "Key1" (4 + 1, padded to 8) plus "enter" (5 + 1,
    // padded to 8).
    expected.U8(24).U8(51).U16(0).U32(0).PaddedText("Key1").PaddedText("enter");
    FixedBlocks(expected, 0xFFC0, 0, 4, 0, 0, 0).PaddedText("A");
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(expected.Bytes().size(), record.GetRecordSize());

    CKeyCommandFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
    KeyCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(537, back.m_TypeCode);
    EXPECT_EQ("enter", std::string(back.m_Comment));
    EXPECT_EQ("A", std::string(back.m_KeyTextA));
    // The stored bytes hold no end point: it is worked out from the anchor, 40 + 20 and 60 + 20.
    // Without the anchor copied above, the loaded record would not know where the command stands.
    EXPECT_EQ(CPoint(60, 80), back.m_EndPoint);
}

TEST_F(KeyRecordsTest, KeyRecordsNumberOnTheCounterOfTheBitRecordsUntilTheNextReset)
{
    CKeyButtonFileRecord button;
    // The counter outlives the records, so it is reset first; otherwise numbers given out by an
    // earlier test would shift the ones expected here.
    button.ResetObjectNumbers();
    EXPECT_EQ(1, button.AssignObjectNumber());
    CBitCommandFileRecord bit;
    EXPECT_EQ(2, bit.AssignObjectNumber());
    CKeyCommandFileRecord command;
    EXPECT_EQ(3, command.AssignObjectNumber());
    EXPECT_EQ(3, command.GetKindNumber());

    command.m_Anchor = {30, 40};
    ObjectIndexEntry entry;
    command.FillIndexEntry(entry, 100);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(51, entry.m_Class.m_Category);
    EXPECT_EQ(3, entry.m_Class.m_Number);
    // The class entry points at the head with code 51, which follows the 12-byte family block and
    // the display condition, not at the start of the record.
    EXPECT_EQ(100u + 12 + command.GetDisplayConditionSize(), entry.m_Class.m_Position);

    command.ResetObjectNumbers();
    EXPECT_EQ(1, button.AssignObjectNumber()) << "the next save starts again";
    // Leaves the counter at its start for whatever test runs next.
    button.ResetObjectNumbers();
}

TEST_F(KeyRecordsTest, TheLookAheadTellsKeyRecordsFromBitRecordsOfTheSameCode)
{
    TempFolder folder;
    KeyCommandRecord keyEditor;
    // A long name lengthens the head, so a look-ahead that expected the operation block at a fixed
    // distance would read part of the name instead.
    keyEditor.NameText() = "a name that moves the operation block";
    CKeyCommandFileRecord key;
    key.FromEditorObject(keyEditor);
    BitCommandRecord bitEditor;
    bitEditor.OperationCode() = 0;
    CBitCommandFileRecord bit;
    bit.FromEditorObject(bitEditor);
    KeyButtonRecord buttonEditor;
    CKeyButtonFileRecord button;
    button.FromEditorObject(buttonEditor);
    const struct
    {
        CPartFileRecord* record;
        OperationClassLookAhead::Result expected;
    } cases[] = {{&key, OperationClassLookAhead::kKeyClass},
                 {&bit, OperationClassLookAhead::kBitClass},
                 {&button, OperationClassLookAhead::kKeyClass}};
    for (const auto& c : cases)
    {
        // The 24 filler bytes put the record away from the start of the file. The same 24 goes to
        // FillIndexEntry, so the class position it gives is a position in this file.
        const std::string bytes = std::string(24, 'x') + Store(*c.record);
        CFile file(folder.Write("part.bin", bytes).c_str(), CFile::modeRead);
        ObjectIndexEntry entry;
        c.record->FillIndexEntry(entry, 24);
        // All three records carry category 51, so the index entry alone cannot separate them and
        // the look-ahead has to read the stored bytes.
        EXPECT_EQ(51, entry.m_Class.m_Category);
        EXPECT_EQ(c.expected, OperationClassLookAhead::Read(file, entry.m_Class.m_Position, 51))
            << c.record->GetKindCode();
    }
}

TEST_F(KeyRecordsTest, AKeyButtonCountsItselfAndItsOwnAddressOnlyWhileThePanelReadsIt)
{
    KeyButtonRecord key;
    key.NameText() = "K";
    key.m_StartPoint = CPoint(700, 10);
    key.m_EndPoint = CPoint(760, 40);
    for (bool ownAddress : {false, true})
    {
        CKeyButtonFileRecord record;
        record.FromEditorObject(key);
        record.m_Anchor = {700, 10};
        record.m_ButtonAddress = {1, 0, 255, 0, 900};
        // The address is set in both passes; bit 0x10 alone decides whether it is reported as a
        // use.
        if (ownAddress)
            record.m_ButtonGeometry.m_OptionBits |= 0x10;
        // A fresh registry for each pass keeps the counts from adding up across the two.
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 720;
        registry.m_ScreenSummary.ScreenHeight() = 480;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(1u, registry.m_ScreenSummary.ButtonCount());
        // The button starts at 700, inside the screen, and ends at 760: reaching past one edge is
        // enough to be counted as outside.
        EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "760 lies beyond 720";
        EXPECT_EQ(ownAddress ? 1u : 0u, registry.TagUses().size());
    }
}

// The head keeps its length in one byte: texts that would wrap it refuse the part, named to the user.
TEST_F(KeyRecordsTest, TextsTooLongForTheOneByteHeadRefuseThePart)
{
    // For the key command, 250 characters plus the terminator pad to 252; with the 8 fixed bytes
    // and 4 for an empty name the head would be 264 bytes, which a byte would wrap to 8.
    const CString longText(std::string(250, 'c').c_str());
    KeyCommandRecord keyCommand;
    keyCommand.m_Comment = longText;
    ScreenCommandRecord screenCommand;
    screenCommand.m_Comment = longText;
    const struct
    {
        const char* name;
        // The conversion itself is expected to throw, before anything is serialized. The lambdas
        // hold the editor records by reference, so those must outlive the loop.
        std::function<void()> convert;
    } cases[] = {
        {"key command", [&] { CKeyCommandFileRecord().FromEditorObject(keyCommand); }},
        {"screen command", [&] { CScreenCommandFileRecord().FromEditorObject(screenCommand); }},
    };
    for (const auto& c : cases)
    {
        // Set up before the conversion so that it catches the message box, and made anew for each
        // case so that the count starts at zero.
        MessageBoxAnswerer boxes;
        bool refused = false;
        try
        {
            c.convert();
        }
        catch (CArchiveException* error)
        {
            refused = true;
            // MFC exceptions are thrown as pointers, and the handler that ends one has to release
            // it through Delete.
            error->Delete();
        }
        EXPECT_TRUE(refused) << c.name;
        // An ASSERT, because Last() below needs a box to look at.
        ASSERT_EQ(1u, boxes.Count()) << c.name;
        // Searches for the message text inside the box, which may say more than that text.
        EXPECT_NE(std::string::npos, boxes.Last().text.find(std::string(ServiceDoubles::MessageText(25099))))
            << c.name;
    }
}
} // namespace KeyRecordsTests
