// The go-to-screen button and command records: the screen change after their family blocks against
// the layout table, every change kind through its mode and target and back, a mode the format does
// not know, the device addresses of the popup mode, the mode numbers both kinds share, and the
// general rows with the limits of the target and the popup position.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "CsvRows.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "StoredLayoutSizes.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace ScreenChangeRecordsTests
{
// Serialize works in both directions, led by the archive it is given, so the record comes in by
// non-const reference even though it is merely stored here.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Cuts off the blocks in front of the button's own part, so that the expected bytes of a test
// begin with the head of the screen change. The length to cut is asked of the record itself, not
// fixed here.
std::string ClassPart(CScreenButtonFileRecord& record)
{
    return Store(record).substr(StoredLayoutSizes::ButtonBase(record));
}

// m_button is the editor side that the tests fill in. m_record serves the CSV calls and the number
// resets, while records to be stored are made fresh by Saved().
class ScreenChangeRecordsTest : public ::testing::Test
{
protected:
    ScreenChangeRecordsTest()
    {
        // The rows below carry the same name in their third field, so a change here has to be made
        // there too.
        m_button.NameText() = "Go";
        m_button.m_StartPoint = CPoint(0, 0);
        m_button.m_EndPoint = CPoint(40, 20);
        // the range error names its numbers; every other text as the doubles give it
        m_services.m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The answer travels through lParam, which points to a CString of the caller. The
                // two %d of text 44 are filled with the limits in force, which lets a test compare
                // a whole message such as "from 1 to 3000".
                CString& text = *reinterpret_cast<CString*>(lParam);
                if (message == WM_STR_GET_MESSAGE_TEXT)
                    text = wParam == 44 ? CString("from %d to %d")
                                        : ServiceDoubles::MessageText(static_cast<UINT>(wParam));
                else if (message == WM_STR_GET_UI_TEXT) // the font list's label is read under a second number
                    text = ServiceDoubles::UiText(wParam == 20010 ? 20126 : static_cast<UINT>(wParam));
                else
                    return 0;
                // 1 tells the caller that its text was filled in; any other message gets 0 and
                // leaves lParam untouched.
                return 1;
            });
    }

    // FromEditorObject also draws the next number of the change's mode, so each call moves a
    // counter that other records share. A test that compares the number has to reset the counters
    // first.
    CScreenButtonFileRecord Saved()
    {
        CScreenButtonFileRecord record;
        record.FromEditorObject(m_button);
        return record;
    }

    // The general row of a button of the kind and use flags, read from the given target and position.
    bool Imported(const std::string& target, const std::string& x, const std::string& y,
                  ScreenButtonRecord& read)
    {
        // Counted from 0, the target stands in column 6, x in column 12 and y in column 14. The
        // error columns expected below rest on these places. An empty argument leaves its field
        // empty but keeps its label, so nothing shifts.
        const std::string row = "4,T20012,Go,T20013,T20016,T20008," + target +
                                ",T20073,T20191,T20077,,T20319," + x + ",T20320," + y;
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        // The last argument is the number that also opens the row.
        const bool imported = m_record.ImportCsvGeneral(&read, 0, in, 4) != FALSE;
        // The errors belong to the local CCsvFile, so they are copied out before it goes. Each
        // call replaces those of the call before.
        m_errors = in.GetErrors();
        return imported;
    }

    // The order of these members matters: the devices are built on the process double inside the
    // services, and the conditions on both. Members are constructed in the order they are
    // declared, so moving one up would hand it an object that does not exist yet.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    ScreenButtonRecord m_button;
    CScreenButtonFileRecord m_record;
    std::vector<CCsvFileError> m_errors;
};

// Nothing is converted here, so the leading byte stays at 8, the length of the head alone. A
// converted record counts its two texts in it as well, as the 8 + 4 + 4 of the next test shows.
TEST_F(ScreenChangeRecordsTest, ARecordWrittenUnconvertedIsModeFiftyWithTargetOne)
{
    CScreenButtonFileRecord record;
    record.m_ExtraText = "x";
    ExpectedBytes expected;
    // The own part is 20 bytes: a head of 8, "x" padded to 4, 4 for the empty second text, then
    // target and filler of 2 each.
    expected.U8(8).U8(50).U16(0).U32(0).PaddedText("x").U32(0).U16(1).U16(0);
    EXPECT_EQ(expected.Bytes(), ClassPart(record));
    EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + expected.Bytes().size(), record.GetRecordSize());
}

// Kinds 1, 2 and 3 store the screen number that was set. The others store a fixed number in its
// place, which is how kinds of one mode are told apart on loading: in mode 70 a 7001 is kind 8 and
// a 7002 is kind 6.
TEST_F(ScreenChangeRecordsTest, EveryChangeKindStoresItsModeAndTargetAndComesBack)
{
    const struct
    {
        uint32_t kind;
        uint8_t mode;
        int32_t target; // as stored
    } cases[] = {
        {0, 50, 65534}, {1, 50, 12},   {10, 50, 65535}, {11, 50, 65533}, {2, 70, 12},
        {4, 70, 7000},  {8, 70, 7001}, {6, 70, 7002},   {12, 70, 7003},  {3, 71, 12},
        {5, 71, 7000},  {9, 71, 7001}, {7, 71, 7002},   {13, 71, 7003},
    };
    for (const auto& c : cases)
    {
        m_button.ScreenOperationKind() = c.kind;
        m_button.TargetScreen() = 12;
        m_button.PopupX() = 40;
        m_button.PopupY() = 60;
        // The counters outlive the single record. Without the reset the second mode 50 case would
        // be stored with number 2, while the expected bytes hold 1 for every case.
        m_record.ResetObjectNumbers();
        CScreenButtonFileRecord record = Saved(); // the first of its mode
        ExpectedBytes expected;
        // The leading byte is the distance from the head to the settings: 8 for the head and 4 for
        // each empty text, 16 in all. The button's name is not among these texts; it does not
        // appear in the own part.
        expected.U8(static_cast<uint8_t>(8 + 4 + 4)).U8(c.mode).U16(1).U32(0).PaddedText("").U32(0);
        // Targets of mode 50 are written unsigned, because 65533 to 65535 do not fit a signed
        // 16-bit number.
        if (c.mode == 50)
            expected.U16(static_cast<uint16_t>(c.target)).U16(0);
        else if (c.mode == 70)
        {
            // Mode 70 puts the position before the target and ends with three device addresses of
            // 8 bytes each. An address that is not set is zero but for its third byte, 255. Mode
            // 71 has no position and one address.
            expected.I16(40).I16(60).I16(static_cast<int16_t>(c.target)).U8(0).U8(0);
            for (int i = 0; i < 3; ++i)
                expected.U8(0).U8(0).U8(255).U8(0).U32(0);
        }
        else
            expected.U8(0).U8(0).I16(static_cast<int16_t>(c.target)).U8(0).U8(0).U8(255).U8(0).U32(0);
        EXPECT_EQ(expected.Bytes(), ClassPart(record)) << "kind " << c.kind;

        CScreenButtonFileRecord loaded;
        // A fresh record takes the bytes, so whatever comes back can only stem from them.
        ArchiveImage::Load(Store(record), [&](CArchive& ar) { loaded.Serialize(ar); });
        ScreenButtonRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(c.kind, back.ScreenOperationKind()) << "kind " << c.kind;
        // Mode 70 alone has room for a position. For the other modes the 40 set above is not
        // stored, and the new editor object shows 0.
        EXPECT_EQ(c.mode == 70 ? 40 : 0, back.PopupX()) << "kind " << c.kind;
        // The fixed numbers stand for a kind and not for a screen, so the screen number is
        // compared just where 12 itself was stored.
        if (c.target == 12)
        {
            EXPECT_EQ(12, back.TargetScreen()) << "kind " << c.kind;
        }
    }
}

TEST_F(ScreenChangeRecordsTest, AModeTheFormatDoesNotKnowStoresTheHeadAndTextsAlone)
{
    CScreenButtonFileRecord record;
    // The mode is set straight in the head, since no change kind of the editor leads to 60.
    record.m_Change.m_Head.m_Head.m_Code = 60;
    ExpectedBytes expected;
    expected.U8(8).U8(60).U16(0).U32(0).PaddedText("").U32(0);
    EXPECT_EQ(expected.Bytes(), ClassPart(record));
    // 16 is the head of 8 and two empty texts of 4. GetRecordSize has to stop at the same place as
    // Serialize, with no settings counted for a mode it has no layout for.
    EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + 16, record.GetRecordSize());
    CScreenButtonFileRecord loaded;
    ArchiveImage::Load(Store(record), [&](CArchive& ar) { loaded.Serialize(ar); });
    // The stored bytes are compared, not editor objects: the unknown mode has to survive loading
    // and storing unchanged.
    EXPECT_EQ(Store(record), Store(loaded));
}

TEST_F(ScreenChangeRecordsTest, ThePopupModeStoresItsAddressesAndRegistersThemAgainOnLoad)
{
    m_button.ScreenOperationKind() = 2;
    m_button.ScreenNumberAddressFlag() = 1;
    // Add enters a tag in the device manager double and returns its handle. The third argument is
    // the address number, which is what the record keeps, as the 101 checked below shows.
    m_button.ScreenNumberAddressHandle() = m_devices.Add(1, 0, 100, 255, "D100");
    m_button.PositionAddressFlag() = 1;
    m_button.XAddressHandle() = m_devices.Add(1, 0, 101, 255, "D101");
    m_button.YAddressHandle() = m_devices.Add(1, 0, 102, 255, "D102");
    CScreenButtonFileRecord record = Saved();
    // With both address flags set, the options come to 3.
    EXPECT_EQ(3, record.m_Change.m_PopupTarget.m_DeviceOptions);
    EXPECT_EQ(101u, record.m_Change.m_PositionXRef.m_AddressNumber);

    CScreenButtonFileRecord loaded;
    ArchiveImage::Load(Store(record), [&](CArchive& ar) { loaded.Serialize(ar); });
    ScreenButtonRecord back;
    // The file holds the address and not the handle. ToEditorObject has to register it with the
    // device manager again, and the handles are equal only if it arrives at the tag that is
    // already there.
    loaded.ToEditorObject(back);
    EXPECT_EQ(1u, back.ScreenNumberAddressFlag());
    EXPECT_EQ(1u, back.PositionAddressFlag());
    EXPECT_EQ(m_button.ScreenNumberAddressHandle(), back.ScreenNumberAddressHandle());
    EXPECT_EQ(m_button.YAddressHandle(), back.YAddressHandle());

    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    // The button's own address was never set and does not count as a used tag, yet it is listed
    // among the cross references: 3 here, 1 + 3 = 4 below.
    EXPECT_EQ(3u, used.GetCount());
    CCrossRefRegistry registry;
    // The summary needs the screen size to judge what lies outside. The button's far corner (40,
    // 20) is well within 800 by 600, hence the count of 0.
    registry.m_ScreenSummary.ScreenWidth() = 800;
    registry.m_ScreenSummary.ScreenHeight() = 600;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.ButtonCount());
    EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount());
    EXPECT_EQ(4u, registry.TagUses().size()) << "the button's own address and the three of the change";
}

TEST_F(ScreenChangeRecordsTest, ButtonsAndCommandsNumberEachModeTogether)
{
    // Any record of the family resets the counters for all of them. The reset at the end keeps the
    // numbers drawn here out of later tests.
    CScreenButtonFileRecord reset;
    reset.ResetObjectNumbers();
    m_button.ScreenOperationKind() = 2;
    EXPECT_EQ(1, Saved().GetKindNumber());
    ScreenCommandRecord command;
    // Kind 4 has mode 70 like the button's kind 2, so the command continues with number 2. Kind 1
    // below has mode 50, whose counter is still untouched, and gets 1.
    command.ScreenOperationKind() = 4;
    CScreenCommandFileRecord popupCommand;
    popupCommand.FromEditorObject(command);
    EXPECT_EQ(2, popupCommand.GetKindNumber());
    command.ScreenOperationKind() = 1;
    CScreenCommandFileRecord directCommand;
    directCommand.FromEditorObject(command);
    EXPECT_EQ(1, directCommand.GetKindNumber());
    // For kind 99 the change stays as a new record has it, mode 50 with target 1. The 5 set as
    // target is not taken over.
    command.ScreenOperationKind() = 99;
    command.TargetScreen() = 5;
    CScreenCommandFileRecord unknownKind;
    unknownKind.FromEditorObject(command);
    EXPECT_EQ(50, unknownKind.m_Change.Mode()) << "a kind outside the table keeps mode and target";
    EXPECT_EQ(1, unknownKind.m_Change.m_DirectTarget.m_Target);

    directCommand.m_Anchor = {30, 40};
    ObjectIndexEntry entry;
    // 100 is where the record starts. The class entry points past the family block of 12 bytes and
    // the display condition, to the head that carries the mode.
    directCommand.FillIndexEntry(entry, 100);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(50, entry.m_Class.m_Category);
    EXPECT_EQ(1, entry.m_Class.m_Number);
    EXPECT_EQ(100u + 12 + directCommand.GetDisplayConditionSize(), entry.m_Class.m_Position);
    reset.ResetObjectNumbers();
}

TEST_F(ScreenChangeRecordsTest, TheCommandStoresItsChangeAfterTheConditionAndShowsAsTwentyDots)
{
    ScreenCommandRecord command;
    command.NameText() = "Cmd";
    command.m_Comment = "go";
    command.m_StartPoint = CPoint(40, 60);
    command.ScreenOperationKind() = 1;
    command.TargetScreen() = 7;
    CScreenCommandFileRecord record;
    record.ResetObjectNumbers();
    record.FromEditorObject(command);
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(0).U32(0).U32(0);
    expected.U32(0).U32(0).U8(3).U8(0).U16(0); // no display condition: file code 3
    // "Cmd" with its terminator fills 4 bytes and "go" is padded to 4, so the settings start 8 + 4
    // + 4 = 16 bytes after the head begins. Unlike the button, the command stores its name here,
    // followed by its comment.
    expected.U8(16).U8(50).U16(1).U32(0).PaddedText("Cmd").PaddedText("go").U16(7).U16(0);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(expected.Bytes().size(), record.GetRecordSize());

    CScreenCommandFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
    ScreenCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(523, back.m_TypeCode);
    EXPECT_EQ("go", std::string(back.m_Comment));
    EXPECT_EQ(1u, back.ScreenOperationKind());
    EXPECT_EQ(7, back.ScreenNumber());
    // No size is stored. The end point is the anchor plus 20 in each direction: (40 + 20, 60 +
    // 20).
    EXPECT_EQ(CPoint(60, 80), back.m_EndPoint);
}

// A kind without a target or a position leaves the field empty but keeps the label, although 12,
// 40 and -20 are set in every case. The columns therefore stay the same for all kinds.
TEST_F(ScreenChangeRecordsTest, TheGeneralRowWritesTheTargetAndPositionOfTheKind)
{
    const struct
    {
        uint32_t kind;
        const char* row;
    } cases[] = {
        {1, "4,T20012,Go,T20013,T20016,T20008,12,T20073,T20191,T20077,,T20319,,T20320,\r\n"},
        {2, "4,T20012,Go,T20013,T20016,T20008,12,T20073,T20191,T20077,,T20319,40,T20320,-20\r\n"},
        {4, "4,T20012,Go,T20013,T20016,T20008,,T20073,T20191,T20077,,T20319,40,T20320,-20\r\n"},
        {0, "4,T20012,Go,T20013,T20016,T20008,,T20073,T20191,T20077,,T20319,,T20320,\r\n"},
    };
    for (const auto& c : cases)
    {
        m_button.ScreenOperationKind() = c.kind;
        m_button.TargetScreen() = 12;
        m_button.PopupX() = 40;
        // The export writes the position as it is; the limits apply when a row is read, where -20
        // is refused.
        m_button.PopupY() = -20;
        const std::string path = m_folder.File("rows.csv");
        {
            // The block ends the life of the file object before the rows are read back from disk.
            CCsvFile out;
            out.SetSeparator(",");
            ASSERT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(m_record.ExportCsvGeneral(&m_button, 0, out, 4));
        }
        EXPECT_EQ(c.row, TempFolder::Read(path)) << "kind " << c.kind;
    }
}

TEST_F(ScreenChangeRecordsTest, TheTargetAndPositionAreReadWithinTheirLimits)
{
    // A target or position given for a kind that has none is refused, not ignored. Positions that
    // are taken are multiples of 20 and end at 780 and 580 on the preset screen of 800 by 600.
    const struct
    {
        const char* name;
        uint32_t kind;
        const char *target, *x, *y;
        int column, errorId; // 0: the row is taken
        const char* errorText;
    } cases[] = {
        {"lowest base screen", 1, "1", "", "", 0, 0, ""},
        {"below the base screens", 1, "0", "", "", 6, 0, "from 1 to 3000"},
        {"above the base screens", 1, "3001", "", "", 6, 0, "from 1 to 3000"},
        {"highest popup screen", 2, "3015", "40", "0", 0, 0, ""},
        {"beyond the popup screens", 2, "3016", "40", "0", 6, 0, "from 1 to 3015"},
        {"off the grid", 2, "5", "30", "0", 12, 25024, ""},
        {"left of the screen", 2, "5", "-20", "0", 12, 25024, ""},
        {"at the far edge of the preset screen", 4, "", "780", "580", 0, 0, ""},
        {"beyond the preset screen", 4, "", "800", "0", 12, 25024, ""},
        {"an unreadable position", 2, "5", "left", "0", 12, 25010, ""},
        {"a target for a kind without one", 0, "5", "", "", 6, 25035, ""},
        {"a position for a kind without one", 1, "5", "", "20", 14, 25035, ""},
    };
    for (const auto& c : cases)
    {
        ScreenButtonRecord read(m_button);
        read.ScreenOperationKind() = c.kind;
        // 99 is in none of the rows, so finding it afterwards shows that the refused row did not
        // reach the object.
        read.TargetScreen() = 99;
        const bool taken = Imported(c.target, c.x, c.y, read);
        EXPECT_EQ(c.column == 0, taken) << c.name;
        if (c.column == 0)
        {
            EXPECT_TRUE(m_errors.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(99, read.TargetScreen()) << c.name << ": a refused row changes nothing";
        // This has to be an ASSERT, because the lines after it read the first error.
        ASSERT_EQ(1u, m_errors.size()) << c.name;
        EXPECT_EQ(c.column, m_errors[0].m_Column) << c.name;
        // A range error is compared by its text, since the limits are named there; the other
        // errors are compared by number.
        if (c.errorId != 0)
            EXPECT_EQ(c.errorId, m_errors[0].m_MessageId) << c.name;
        else
            EXPECT_EQ(c.errorText, std::string(m_errors[0].m_Text)) << c.name;
    }
}

TEST_F(ScreenChangeRecordsTest, TheDatabaseLimitsReplaceThePresetOnes)
{
    m_services.m_database.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // wParam chooses the limit: 0 asks for the base screens, here up to 20, and anything
            // else for the popup screens, here up to 30. The screen size is returned as two
            // numbers side by side, width first.
            if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT)
                *reinterpret_cast<int32_t*>(lParam) = wParam == 0 ? 20 : 30;
            else if (message == WM_PDB_GET_SCREEN_SIZE)
            {
                reinterpret_cast<int32_t*>(lParam)[0] = 320;
                reinterpret_cast<int32_t*>(lParam)[1] = 240;
            }
            else
                return 0;
            return 1;
        });
    ScreenButtonRecord read(m_button);
    read.ScreenOperationKind() = 1;
    EXPECT_FALSE(Imported("21", "", "", read));
    read.ScreenOperationKind() = 2;
    // (300, 220) is the last position inside 320 by 240, 20 dots from either edge. An x of 320 is
    // refused below.
    EXPECT_TRUE(Imported("30", "300", "220", read));
    EXPECT_EQ(30, read.TargetScreen());
    EXPECT_EQ(300, read.PopupX());
    EXPECT_FALSE(Imported("30", "320", "0", read));
}

// The text and design rows a button writes read back into the same settings.
TEST_F(ScreenChangeRecordsTest, TheTextAndDesignRowsReadBackUnchanged)
{
    // Has to stay alive for the whole test, since both the writing and the reading of the design
    // row may ask it.
    DesignDoubles designs(m_services.m_process);
    m_services.m_colourTexts = {{0, "Black"}, {7, "White"}};
    m_button.m_StartPoint = CPoint(40, 60);
    m_button.m_EndPoint = CPoint(100, 90);
    m_button.m_AppearanceMode = 0;
    // The qualified names pick the members of this one base class of the button.
    m_button.PartAppearanceRecord::m_DesignNumbers = {0, 14};
    // The colour holds 7 in each of its three bytes, and 7 is the key of "White" in the texts
    // above. Both colours used need such a text to be written and found again.
    m_button.m_Colour1 = 7 * 0x010101u;
    m_button.PartAppearanceRecord::m_OnColour2 = 0;
    m_button.PartAppearanceRecord::m_OnFillPattern = 2;
    m_button.m_Colour2 = 0;
    m_button.PartAppearanceRecord::m_OffColour2 = 7 * 0x010101u;
    m_button.PartAppearanceRecord::m_OffFillPattern = 5;
    m_button.PanelFontNumber() = 5;
    // The two maps mirror each other: font 5 is of type 3, and type 3 leads back to font 5. If
    // they disagreed, the row would not give back the font it was written from.
    m_services.m_typeOfFont = {{5, 3}};
    m_services.m_fontOfType = {{3, 5}};
    m_button.FirstStateLabel() = "Go";
    m_button.FirstStateColour() = 7 * 0x010101u;
    m_button.LabelOptionFlag() = 1; // two labels
    m_button.SecondStateLabel() = "Going";
    // Each case pairs an export with the import of the same row, so one loop can write, reload and
    // check both.
    const struct
    {
        const char* name;
        std::function<BOOL(CCsvFile&)> write;
        std::function<BOOL(ScreenButtonRecord&, CCsvFile&)> read;
    } rows[] = {
        {"design", [&](CCsvFile& out) { return m_record.ExportCsvDesign(&m_button, 0, out, 4); },
         [&](ScreenButtonRecord& read, CCsvFile& in) { return m_record.ImportCsvDesign(&read, 0, in, 4); }},
        {"texts", [&](CCsvFile& out) { return m_record.ExportCsvTexts(&m_button, 0, out, 4); },
         [&](ScreenButtonRecord& read, CCsvFile& in) { return m_record.ImportCsvTexts(&read, 0, in, 4); }},
    };
    for (const auto& row : rows)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            ASSERT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(row.write(out)) << row.name;
        }
        std::string written = TempFolder::Read(path);
        CCsvFile in;
        // Load takes a row without its line end, so the closing "\r\n" is cut off.
        CsvRows::Load(m_folder, written.substr(0, written.size() - 2), in);
        // The object starts out empty except for the name, the appearance mode and the label flag.
        // The colours, positions and labels compared below must therefore come from the row.
        ScreenButtonRecord read;
        read.NameText() = "Go";
        read.m_AppearanceMode = 0;
        read.LabelOptionFlag() = 1; // the flags are the editor's
        EXPECT_TRUE(row.read(read, in)) << row.name << ": " << written;
        // The errors are reported one by one, so a failed import shows which column it stumbled
        // on.
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << row.name << ": error " << error.m_MessageId << " at " << error.m_Column;
        if (std::string(row.name) == "design")
        {
            EXPECT_EQ(m_button.m_StartPoint, read.m_StartPoint);
            EXPECT_EQ(m_button.m_EndPoint, read.m_EndPoint);
            EXPECT_EQ(14u, read.PartAppearanceRecord::m_DesignNumbers[1]);
            EXPECT_EQ(m_button.PartAppearanceRecord::m_OffColour2, read.PartAppearanceRecord::m_OffColour2);
            EXPECT_EQ(m_button.PartAppearanceRecord::m_OffFillPattern, read.PartAppearanceRecord::m_OffFillPattern);
        }
        else
        {
            EXPECT_EQ("Go", std::string(read.FirstStateLabel()));
            EXPECT_EQ("Going", std::string(read.SecondStateLabel()));
        }
    }
}
} // namespace ScreenChangeRecordsTests
