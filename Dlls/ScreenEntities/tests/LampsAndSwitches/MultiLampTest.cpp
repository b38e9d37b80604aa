// The multi-state lamp: the shown state the editor selects, the shown entry's design taken into the
// record, a damaged state list drawn without text, the monitored address and the picture import of a
// rebuilt part that takes only files inside the configuration folder.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CFont.h"
#include "LampsAndSwitches/CMultiLamp.h"
#include "Canvas.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageManagerDouble.h"
#include "MessageParam.h"
#include "PartOwnersTest.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/Messages/MessageFont.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "ScreenObjectFactory.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"

namespace
{
using namespace MultiLampFields;

// Gives each entry values derived from its index, so a result shows which entry it came from:
// entry 2 has design 12, first colour 0x102, third word 22 and text "S2". The state count agrees
// with the list size here; tests of unused or damaged states change it afterwards.
MultiLampRecord Lamp(int states)
{
    MultiLampRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_StartPoint = CPoint(4, 4);
    record.m_EndPoint = CPoint(60, 40);
    record.m_StateTexts.SetSize(states);
    for (int i = 0; i < states; ++i)
    {
        LampStateRecord& entry = record.m_StateTexts.ElementAt(i);
        EntryDesign(entry) = static_cast<uint32_t>(10 + i);
        EntryFirstColour(entry) = static_cast<uint32_t>(0x100 + i);
        EntryThirdWord(entry) = static_cast<uint32_t>(20 + i);
        EntryText(entry) = CString("S") + CString(std::to_string(i).c_str());
    }
    // The number of states in use is stored apart from the list's own size, so the two can
    // disagree in a record. Several tests below depend on that.
    StateCount(record) = static_cast<uint16_t>(states);
    return record;
}

class MultiLampTest : public PartOwnersTest
{
};

TEST_F(MultiLampTest, TheLibraryMakesMultiLampsByCodeAndFromTheirRecordsOnly)
{
    const ScreenObjectFactory& library = ScreenObjectFactory::Library();
    // Create hands over a new object that the caller owns, hence the delete once it has been
    // examined.
    CScreenEntity* placed = library.Create(TYPE_MULTI_LAMP);
    ASSERT_NE(nullptr, dynamic_cast<CMultiLamp*>(placed));
    EXPECT_EQ(placed->GetTypeCode(), TYPE_MULTI_LAMP);
    delete placed;
    MultiLampRecord record = Lamp(2);
    CScreenEntity* loaded = library.CreateFromRecord(TYPE_MULTI_LAMP, CREATION_SERIALIZER_COPY, &record);
    ASSERT_NE(nullptr, dynamic_cast<CMultiLamp*>(loaded));
    EXPECT_EQ(static_cast<CMultiLamp*>(loaded)->Record().m_StateTexts.GetSize(), 2);
    delete loaded;
    // The factory has to look at the type of the record and not just at the type code. A record of
    // the plain lamp passed with the multi-lamp code must yield null, not a lamp that misreads its
    // data.
    LampRecord other;
    EXPECT_EQ(nullptr, library.CreateFromRecord(TYPE_MULTI_LAMP, CREATION_SERIALIZER_COPY, &other));
}

TEST_F(MultiLampTest, TheEditorShowsTheSelectedStateWhenTheListHoldsIt)
{
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, Lamp(5));
    EditorViewOptions editing;
    const struct
    {
        // The rows run in order on one lamp with five entries. Index 3 is taken; 7 and -1 lie
        // outside the list and leave 3; state 0 ignores its index and also leaves 3; 4 is the last
        // valid index. State 5 shows entry 0 whatever index comes with it.
        int state;
        int index;
        int shown;
    } cases[] = {{2, 3, 3}, {2, 7, 3}, {0, 1, 3}, {2, -1, 3}, {2, 4, 4}, {5, 2, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(lamp.SetValueAndTarget(c.state, c.index), 1);
        EXPECT_EQ(EditorState(lamp.Record()), c.state);
        EXPECT_EQ(lamp.ShownState(editing), c.shown) << "state " << c.state << " index " << c.index;
    }
    EditorViewOptions other;
    other.m_ViewKind = 1;
    // Index 2 is valid and has just been selected, so the view kind alone accounts for the 0
    // below.
    lamp.SetValueAndTarget(2, 2);
    EXPECT_EQ(lamp.ShownState(other), 0) << "another view shows state 0";
}

TEST_F(MultiLampTest, DrawingTakesTheShownEntrysDesignOnlyWithSeveralStates)
{
    CMultiLamp several(CREATION_SERIALIZER_COPY, Lamp(3));
    // Selects the third entry. Drawing then writes its values into both the first and the second
    // design fields of the record, so design 12, colour 0x102 and word 22 are expected there
    // afterwards.
    several.SetValueAndTarget(2, 2);
    EditorViewOptions view;
    Canvas canvas{80};
    EXPECT_EQ(several.Draw(&canvas.dc, &view), 1);
    EXPECT_EQ(several.Record().FirstDesignNumber(), 12u);
    EXPECT_EQ(several.Record().SecondDesignNumber(), 12u);
    EXPECT_EQ(several.Record().FirstFillForeground(), 0x102u);
    EXPECT_EQ(several.Record().SecondFillPattern(), 22u);
    EXPECT_TRUE(canvas.Restored());

    CMultiLamp single(CREATION_SERIALIZER_COPY, Lamp(1));
    // Entry 0 carries design 10. With a single state that number must not be copied over the one
    // the record already has.
    const uint32_t before = single.Record().FirstDesignNumber();
    Canvas one{80};
    EXPECT_EQ(single.Draw(&one.dc, &view), 1);
    EXPECT_EQ(single.Record().FirstDesignNumber(), before) << "one state keeps the record's design words";
}

TEST_F(MultiLampTest, ADamagedStateListDrawsNoTextAndReadsNothingPastIt)
{
    MultiLampRecord damaged = Lamp(2);
    StateCount(damaged) = 9; // more states in use than the list holds
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, damaged);
    // Index 1 lies inside the two-entry list although the count claims nine. Its design, 10 + 1 =
    // 11, is therefore still used, while the text is left out.
    lamp.SetValueAndTarget(2, 1);
    EditorViewOptions view;
    Canvas canvas{80};
    EXPECT_EQ(lamp.Draw(&canvas.dc, &view), 1);
    EXPECT_EQ(lamp.Record().FirstDesignNumber(), 11u) << "an entry inside the list still drives the design";

    // The opposite extreme: the count says three and the list holds nothing. Drawing still has to
    // answer 1, and the font query has to answer 0, without touching an entry.
    MultiLampRecord empty = Lamp(0);
    StateCount(empty) = 3;
    CMultiLamp none(CREATION_SERIALIZER_COPY, empty);
    Canvas blank{80};
    EXPECT_EQ(none.Draw(&blank.dc, &view), 1);
    EXPECT_EQ(none.Query(kQueryOwnFont, nullptr), 0);
}

TEST_F(MultiLampTest, TheMonitoredAddressIsRegisteredMovedAndChecked)
{
    MultiLampRecord record = Lamp(2);
    // No mode is set here: unlike the plain lamp, this one registers its address as soon as it is
    // loaded with one.
    MonitoredAddress(record) = 11;
    CMultiLamp lamp(CREATION_LOADED, record);
    EXPECT_EQ(m_addresses.Of(11), 1);
    MultiLampRecord next = Lamp(2);
    MonitoredAddress(next) = 12;
    // Setting the new record moves the use, so 11 drops to 0 and 12 rises to 1. The release that
    // follows must then go by the current record and give back 12.
    ASSERT_EQ(lamp.SetRecord(&next), 1);
    EXPECT_EQ(Holdings({11, 12}, {}), "a11=0 a12=1 ");
    lamp.ReleaseReferences();
    EXPECT_EQ(m_addresses.Of(12), 0);

    // Address 0 counts as a missing address and gives one problem; 13 gives none. The lamps are
    // made as serializer copies and get a new check record each time, so the counts start over.
    for (uint32_t address : {0u, 13u})
    {
        MultiLampRecord checked = Lamp(1);
        MonitoredAddress(checked) = address;
        PartFields::Name(checked) = "Lamp1";
        CMultiLamp part(CREATION_SERIALIZER_COPY, checked);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        part.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.AddressProblemCount(), address == 0 ? 1u : 0u) << address;
    }
    CMultiLamp pages(CREATION_SERIALIZER_COPY, Lamp(1));
    // Both calls go to the same lamp. Item 8 has to set the page back to 0 after item 7 has left
    // it at 3.
    pages.SelectStartPage(7);
    EXPECT_EQ(StartPage(pages.Record()), 3);
    pages.SelectStartPage(8);
    EXPECT_EQ(StartPage(pages.Record()), 0);
}

TEST_F(MultiLampTest, EveryStateInUseKeepsItsDesignRegistered)
{
    // Counts the uses of each design number. It is declared ahead of the double that refers to it,
    // so it outlives the handler.
    UseCounts designs;
    SlotDouble representation(m_process.Table(), SLOT_REPRESENTATION, [&designs](UINT m, WPARAM w, LPARAM) {
        return designs.Count(m, w, WM_REP_ADD_DESIGN_USE, WM_REP_REMOVE_DESIGN_USE);
    });
    MultiLampRecord record = Lamp(3);
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    // Entry 2 remains in the list with design 12, but loading has to stop at the state count, so
    // 12 is not registered.
    StateCount(record) = 2; // the third entry is not in use
    CMultiLamp lamp(CREATION_LOADED, record);
    EXPECT_EQ(designs.Of(10), 1);
    EXPECT_EQ(designs.Of(11), 1);
    EXPECT_EQ(designs.Of(12), 0) << "an entry beyond the state count";

    // A copy that differs in entry 1 alone, 11 becoming 15. Setting it must drop 11 and add 15,
    // and the final release must bring both 10 and 15 down to 0.
    MultiLampRecord next = record;
    EntryDesign(next.m_StateTexts.ElementAt(1)) = 15;
    ASSERT_EQ(lamp.SetRecord(&next), 1);
    EXPECT_EQ(designs.Of(11), 0);
    EXPECT_EQ(designs.Of(15), 1);
    lamp.ReleaseReferences();
    EXPECT_EQ(designs.Of(10), 0);
    EXPECT_EQ(designs.Of(15), 0);
}

// The picture manager's part in the import: nothing is known by name, every import takes number 70.
struct ImportingPictures
{
    // Takes the picture manager's slot. Each case of the import test makes its own object, so the
    // list of imported kinds starts empty.
    explicit ImportingPictures(ComponentSlotTable& table)
        : slot(table, SLOT_PICTURE_MANAGER, [this](UINT m, WPARAM, LPARAM l) { return Answer(m, l); })
    {
    }
    LRESULT Answer(UINT message, LPARAM lParam)
    {
        switch (message)
        {
        // Zero says that no picture has this name, which leads the lamp on to importing the file.
        case WM_PIC_FIND_BY_NAME:
            return 0;
        case WM_PIC_GET_SIZE:
            // Width and height are written as two consecutive integers. The lamp takes them over
            // as its own size, which the test confirms by its width of 30.
            ParamAs<int32_t>(lParam)[0] = 30;
            ParamAs<int32_t>(lParam)[1] = 20;
            return 1;
        case WM_PIC_IMPORT: {
            // The request maps names to untyped pointers, so the value has to be cast back to an
            // import entry. The first entry is the one read and answered: its file kind is noted
            // for the test and the new picture number is written into it, where the lamp finds it.
            auto* request = ParamAs<PictureImportRequest>(lParam);
            POSITION at = request->m_Entries.GetStartPosition();
            CString name;
            void* value = nullptr;
            request->m_Entries.GetNextAssoc(at, name, value);
            auto* entry = static_cast<PictureImportEntry*>(value);
            kinds.push_back(entry->m_FileKind);
            entry->m_PictureNumber = 70;
            return 1;
        }
        default:
            return 1;
        }
    }
    SlotDouble slot;
    std::vector<int32_t> kinds;
};

TEST_F(MultiLampTest, ARebuiltLampImportsOnlyPicturesInsideTheConfigurationFolder)
{
    // Supplies the folder against which the picture names are judged. The handler writes the path
    // into the caller's string and answers 1.
    SlotDouble hub(m_process.Table(), SLOT_HUB, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_HUB_GET_CONFIG_FOLDER)
            *ParamAs<CString>(lParam) = "C:\\vq\\CONFIGURATIONDATA\\";
        return LRESULT(1);
    });
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, nullptr);
    // The handler is null, so this default answer of 1 lets requests to the representation manager
    // succeed.
    designs.Window().SetUnscriptedAnswer(1);
    const struct
    {
        // The expected kind follows the extension, without regard to case: .sbp gives 13, .nmf 12
        // and .bmp 1, while .jpg is not accepted. A path with a drive, or one that climbs with ..
        // after a folder name, is refused even though it ends in .bmp.
        const char* name;
        int32_t kind; // 0: refused; leading dots are stripped, so "..\\inside.bmp" stays inside
    } cases[] = {{"lamp.sbp", 13},      {"Lamps\\Red.Bmp", 1}, {". lamp.nmf", 12},       {"photo.jpg", 0},
                 {"..\\inside.bmp", 1}, {"C:\\secret.bmp", 0}, {"a\\..\\..\\x.bmp", 0}};
    for (const auto& c : cases)
    {
        ImportingPictures pictures(m_process.Table());
        MultiLampRecord record = Lamp(2);
        record.m_PictureImportFlag = 1;
        // The part's name doubles as the file name. Together with the import flag and the creation
        // kind used below, it is what starts the import.
        PartFields::Name(record) = c.name;
        CMultiLamp lamp(CREATION_NAMED, record);
        if (c.kind == 0)
        {
            // A refusal has to happen before the picture manager is asked to import, so no kind
            // may have been noted, and the lamp must not switch to a picture design.
            EXPECT_TRUE(pictures.kinds.empty()) << c.name;
            EXPECT_NE(PartFields::DesignSource(lamp.Record()), DESIGN_FROM_PICTURES) << c.name;
            continue;
        }
        EXPECT_EQ(pictures.kinds, std::vector<int32_t>{c.kind}) << c.name;
        EXPECT_EQ(PartFields::DesignSource(lamp.Record()), DESIGN_FROM_PICTURES) << c.name;
        EXPECT_EQ(PartFields::DesignB(lamp.Record()), 70) << c.name;
        // The number has to reach the first state as well as the record, because drawing a lamp
        // with several states copies the shown entry's design over the record's.
        EXPECT_EQ(EntryDesign(lamp.Record().m_StateTexts.ElementAt(0)), 70u) << c.name;
        // The record began 56 wide, from 4 to 60. The 30 shows that the lamp was resized to the
        // picture.
        EXPECT_EQ(lamp.Record().m_EndPoint.x - lamp.Record().m_StartPoint.x, 30) << c.name;
    }
}
TEST_F(MultiLampTest, ANewLampTakesItsDesignFromTheFirstStateOfTheKindDefaults)
{
    struct Case
    {
        const char* what;
        int32_t source;
        LRESULT pictureExists;
        int32_t missingFlag;
        // A value of -1 marks the rows where the default picture cannot be used. No fixed number
        // is expected there, only that the record and its first state agree.
        int32_t design; // the record's and the first state's design afterwards
    };
    const Case cases[] = {
        {"a library design", DESIGN_FROM_LIBRARY, 1, 0, 42},
        {"a picture the manager has", DESIGN_FROM_PICTURES, 1, 0, 42},
        {"a picture it lacks", DESIGN_FROM_PICTURES, 0, 0, -1},
        {"a picture it wants replaced", DESIGN_FROM_PICTURES, 1, 1, -1},
    };
    for (const Case& c : cases)
    {
        // Answers the request for the kind's defaults with a record of one state. The list is
        // sized first, since otherwise there would be no entry to write the design, colour and
        // pattern into.
        SlotDouble defaults(m_process.Table(), SLOT_SCREEN_ENTITIES, [&c](UINT m, WPARAM, LPARAM l) {
            if (m != WM_SE_GET_KIND_DEFAULTS)
                return LRESULT(0);
            auto& kind = *ParamAs<MultiLampRecord>(l);
            kind.m_StateTexts.SetSize(1);
            PartFields::DesignSource(kind) = c.source;
            EntryDesign(kind.m_StateTexts.ElementAt(0)) = 42;
            EntryFirstColour(kind.m_StateTexts.ElementAt(0)) = 0x123456;
            EntryThirdWord(kind.m_StateTexts.ElementAt(0)) = 7;
            return LRESULT(1);
        });
        // The reply has two parts: the return value says whether the picture exists, and the
        // integer behind lParam whether it is to be replaced. In the last row the picture exists
        // but the flag is 1, so it is rejected all the same.
        SlotDouble pictures(m_process.Table(), SLOT_PICTURE_MANAGER, [&c](UINT m, WPARAM, LPARAM l) {
            if (m != WM_PIC_CHECK_USABLE)
                return LRESULT(0);
            *ParamAs<int32_t>(l) = c.missingFlag;
            return c.pictureExists;
        });
        CMultiLamp lamp(CREATION_PLACED, MultiLampRecord());
        MultiLampRecord& record = lamp.Record();
        // For a rejected picture the expectation is read from the lamp itself: whatever design it
        // fell back on must also stand in the first state.
        const int32_t expected = c.design < 0 ? PartFields::DesignB(record) : c.design;
        if (c.design >= 0)
        {
            EXPECT_EQ(42, PartFields::DesignA(record)) << c.what;
            EXPECT_EQ(0x123456u, record.SecondFillForeground()) << c.what;
            EXPECT_EQ(7u, record.SecondFillPattern()) << c.what;
        }
        else
            EXPECT_NE(DESIGN_FROM_PICTURES, PartFields::DesignSource(record)) << c.what;
        EXPECT_EQ(static_cast<uint32_t>(expected), EntryDesign(record.m_StateTexts.ElementAt(0))) << c.what;
    }
}

TEST_F(MultiLampTest, AnEntryInTheMessageColourDrawsItsMessageInTheMessagesOwnColour)
{
    const COLORREF red = RGB(255, 0, 0);
    MessageManagerDouble messages(m_process.Table());
    MessageFont font;
    font.m_LogFont.lfHeight = -16;
    std::strcpy(font.m_LogFont.lfFaceName, "Arial");
    messages.AddMessageWithFont(5, "ON", red, font);
    MultiLampRecord record = Lamp(2);
    PartFields::TextSource(record) = 1;
    EntryMessage(record.m_StateTexts.ElementAt(1)) = 5;
    // With this value in the entry, the text has to appear in the message's own red. The value
    // itself must not turn up as a pixel.
    EntryTextColour(record.m_StateTexts.ElementAt(1)) = 0xC8D0D4;
    // The index is written directly, with editor state 0. State 0 keeps showing the selected
    // entry, so message 5 of entry 1 is the one drawn.
    SelectedState(record) = 1;
    EditorState(record) = 0;
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
    Canvas canvas(120);
    EditorViewOptions view;
    lamp.Draw(&canvas.dc, &view);
    // Exactly one message is read, and it is the shown entry's; the other state's message is not
    // fetched for drawing.
    EXPECT_EQ(messages.Window().WParamsOf(WM_MSGM_GET_MESSAGE), std::vector<WPARAM>{5});
    EXPECT_TRUE(canvas.Contains(red));
    EXPECT_FALSE(canvas.Contains(0xC8D0D4));
}

TEST_F(MultiLampTest, TheCheckLeavesOutTheFirstConditionAndKeepsTheSecond)
{
    struct Case
    {
        uint32_t firstKind;
        uint32_t secondKind;
        uint32_t problems;
    };
    // The second kind decides the result. With 65 there is no problem although the first kind is
    // 1; with 1 there is one problem, whether the first kind is 0 or 1. If the first condition
    // were checked too, the last row could count more than one.
    for (const Case c : {Case{1, 65, 0}, Case{0, 1, 1}, Case{1, 1, 1}})
    {
        MultiLampRecord record = Lamp(1);
        MonitoredAddress(record) = 13;
        PartFields::TriggerKind(record, 1) = c.firstKind;
        PartFields::TriggerKind(record, 2) = c.secondKind;
        CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        lamp.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(c.problems, check.ConditionProblemCount()) << c.firstKind << "," << c.secondKind;
    }
}
TEST_F(MultiLampTest, ANewLampUnderTheWindowsFontDrawsItsFirstAndWorkingEntriesInIt)
{
    // Reports the Windows font as the current font type and Arial as its face. Other requests get
    // 0, so the lamp can take nothing else from this manager.
    SlotDouble fonts(m_process.Table(), SLOT_FONT_MANAGER, [](UINT m, WPARAM, LPARAM l) {
        if (m == WM_FONT_GET_NAME)
            *ParamAs<CString>(l) = FONT_TYPE_NAME_WINDOWS;
        else if (m == WM_FONT_GET_WINDOWS_FONT)
            ParamAs<WindowsFontEntry>(l)->m_FaceName = "Arial";
        else
            return LRESULT(0);
        return LRESULT(1);
    });
    CMultiLamp lamp(CREATION_PLACED, Lamp(2));
    ASSERT_EQ(1u, PartFields::WindowsFontFlag(lamp.Record()));
    // The pending mark is set when the new lamp takes the font and stays until the property sheet
    // has been run once.
    EXPECT_EQ(1, lamp.WindowsFontPending());
    EXPECT_STREQ("Arial", lamp.Record().m_StateTexts.ElementAt(0).TextFont().lfFaceName);
    EXPECT_STREQ("Arial", lamp.Record().m_DefaultStateText.TextFont().lfFaceName);
    // The saved record needs the face too, so that going back to it does not bring up a working
    // entry without the font.
    EXPECT_STREQ("Arial", lamp.SavedRecord().m_DefaultStateText.TextFont().lfFaceName);

    CMultiLamp plain(CREATION_LOADED, Lamp(2));
    EXPECT_EQ(0, plain.WindowsFontPending()) << "only a new lamp takes the font";

    // The sheet's copy is offered the Windows font while it is pending or the lamp has none; a
    // cancelled sheet still ends the wait.
    CString offered;
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [&offered](UINT m, WPARAM, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG)
            return LRESULT(0);
        offered = ParamAs<MultiLampRecord>(l)->m_StateTexts.ElementAt(0).TextFont().lfFaceName;
        return LRESULT(IDCANCEL);
    });
    // Cancelling gives 0, yet the pending mark falls from 1 to 0, so the wait ends with the sheet
    // and not with an accepted change.
    EXPECT_EQ(0, lamp.EditProperties());
    EXPECT_STREQ("Arial", offered);
    EXPECT_EQ(0, lamp.WindowsFontPending());
    // Emptied so that the next "Arial" has to come from the sheet of the loaded lamp and cannot be
    // left over from this one.
    offered.Empty();
    // This lamp is not pending but has no Windows font, which is the other reason for offering it.
    // The face goes into the sheet's copy, so after the cancel the lamp's own entry is still
    // empty.
    EXPECT_EQ(0, plain.EditProperties());
    EXPECT_STREQ("Arial", offered) << "a lamp without the Windows font";
    EXPECT_STREQ("", plain.Record().m_StateTexts.ElementAt(0).TextFont().lfFaceName) << "cancelled";
}

TEST_F(MultiLampTest, ALoadedLampsEntriesInUseLearnTheirCodePagesAndPointSizes)
{
    // The character set arrives in wParam and decides the code page: Shift-JIS gives 932 and
    // anything else 1252. The result therefore shows which entry's character set was asked about.
    SlotDouble fonts(m_process.Table(), SLOT_FONT_MANAGER, [](UINT m, WPARAM w, LPARAM l) {
        if (m != WM_FONT_GET_CODE_PAGE)
            return LRESULT(0);
        *ParamAs<int32_t>(l) = w == SHIFTJIS_CHARSET ? 932 : 1252;
        return LRESULT(1);
    });
    MultiLampRecord record = Lamp(3);
    StateCount(record) = 2; // the third entry is not in use
    LOGFONTA font = {};
    font.lfHeight = -32;
    font.lfCharSet = SHIFTJIS_CHARSET;
    // All three entries get the same font, so a difference between them afterwards can come only
    // from the state count of 2.
    for (int i = 0; i < 3; ++i)
        record.m_StateTexts.ElementAt(i).SetTextFont(font);
    CMultiLamp lamp(CREATION_LOADED, record);
    HDC screen = GetDC(nullptr);
    // A point is 1/72 inch, so the expected size depends on the screen's resolution and is worked
    // out here: at 96 pixels per inch, 32 * 72 / 96 = 24 points.
    const uint32_t points = static_cast<uint32_t>(MulDiv(32, 72, GetDeviceCaps(screen, LOGPIXELSY)));
    ReleaseDC(nullptr, screen);
    for (int i = 0; i < 2; ++i)
    {
        LampStateRecord& entry = lamp.Record().m_StateTexts.ElementAt(i);
        EXPECT_EQ(932, EntryCodePage(entry)) << i;
        EXPECT_EQ(points, EntryPointSize(entry)) << i;
    }
    // The entry beyond the count was not looked up, so it keeps the value that stands for no known
    // code page instead of 932.
    EXPECT_EQ(0xFFFF, EntryCodePage(lamp.Record().m_StateTexts.ElementAt(2)));
    EXPECT_EQ(1252, EntryCodePage(lamp.Record().m_DefaultStateText)) << "the working entry's own character set";
}
// A loaded Cimo lamp fills in its states' fonts and leaves its own as the record holds it.
TEST_F(MultiLampTest, ALoadedCimoLampLeavesItsOwnFontAlone)
{
    // Returns 932 whatever the character set, so a lookup for the lamp's own font would show up as
    // a changed code page.
    SlotDouble fonts(m_process.Table(), SLOT_FONT_MANAGER, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_FONT_GET_CODE_PAGE)
            return LRESULT(0);
        *ParamAs<int32_t>(l) = 932;
        return LRESULT(1);
    });
    CScreenEntitiesWnd window(CimoScreenEntitiesSeries());
    window.Initialize();
    // The window has to be in the slot before the lamp is built, because the series that decides
    // about the own font is reached through it while the lamp loads.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
    MultiLampRecord record = Lamp(2);
    StateCount(record) = 2;
    // Taken before the lamp exists, as the value that loading has to leave alone.
    const uint16_t own = EntryCodePage(record.m_DefaultStateText);
    CMultiLamp lamp(CREATION_LOADED, record);
    EXPECT_EQ(932, EntryCodePage(lamp.Record().m_StateTexts.ElementAt(0)));
    EXPECT_EQ(own, EntryCodePage(lamp.Record().m_DefaultStateText));
    // The window is local to this test and the table belongs to the fixture, so the slot is
    // cleared before the window goes away.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}

TEST_F(MultiLampTest, TheMessageChoosersWorkOnTheFirstStatesMessageWhicheverStateIsAsked)
{
    MessageManagerDouble messages(m_process.Table());
    messages.AddMessage(7, "Run", 0, RGB(0, 0, 0));
    // Scripts the message browser: the next choice is confirmed and returns number 9.
    messages.SetPick(MSGM_BROWSER_CHOSEN, 9);
    MultiLampRecord record = Lamp(2);
    EntryMessage(record.m_StateTexts.ElementAt(0)) = 7;
    EntryMessage(record.m_StateTexts.ElementAt(1)) = 8;

    CMultiLamp ownTexts(CREATION_SERIALIZER_COPY, record);
    // The record still has its default text source here, so both choosers have to return 0 without
    // turning to the message manager.
    EXPECT_EQ(0, ownTexts.PickStateMessage(1, nullptr));
    EXPECT_EQ(0, ownTexts.EditStateFont(1, nullptr));
    EXPECT_TRUE(messages.Window().WParamsOf(WM_MSGM_GET_MESSAGE).empty()) << "own texts ask no message";

    PartFields::TextSource(record) = 1;
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
    EXPECT_EQ(1, lamp.PickStateMessage(1, nullptr));
    // State 1 was asked for, and its entry holds 8, yet the browser starts from 7, the first
    // state's message. The choice of 9 is then found behind both the off and the on text.
    EXPECT_EQ(7, messages.OfferedNumber());
    PartStateTexts texts = lamp.Texts();
    EXPECT_EQ(9, *texts.offMessage);
    EXPECT_EQ(9, *texts.onMessage);

    lamp.EditStateFont(1, nullptr); // a panel-font message opens no dialog
    lamp.EditStateFont(0, nullptr);
    // Exactly two reads are expected, both of message 7. Neither the 8 of the state asked for nor
    // the newly chosen 9 is requested.
    EXPECT_EQ(messages.Window().WParamsOf(WM_MSGM_GET_MESSAGE), (std::vector<WPARAM>{7, 7}));
}
TEST_F(MultiLampTest, TheTextExtentIsTheLargestStateTextInItsWindowsFont)
{
    MultiLampRecord record = Lamp(3);
    StateCount(record) = 2; // the third, longest text is not in use
    LOGFONTA font = {};
    font.lfHeight = -20;
    std::strcpy(font.lfFaceName, "Arial");
    const char* texts[] = {"W", "WWWW", "WWWWWWWW"};
    for (int i = 0; i < 3; ++i)
    {
        record.m_StateTexts.ElementAt(i).SetTextFont(font);
        EntryText(record.m_StateTexts.ElementAt(i)) = texts[i];
    }
    Canvas canvas(120);
    CFont measuring;
    measuring.CreateFontIndirect(&font);
    HGDIOBJ previous = canvas.dc.SelectObject(&measuring);
    // The expectation is measured in the same font on the same canvas, using the longest text
    // among the two states in use. The former font is selected again afterwards, so the lamp draws
    // on an unaltered context.
    const CSize expected = canvas.dc.GetTextExtent("WWWW", 4);
    ::SelectObject(canvas.dc, previous);

    // The extent is worked out just for Windows fonts: with the flag at 1 it equals the measured
    // size, and with 0 it stays 0 by 0.
    for (uint32_t windowsFont : {1u, 0u})
    {
        PartFields::WindowsFontFlag(record) = windowsFont;
        CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
        EditorViewOptions view;
        lamp.Draw(&canvas.dc, &view);
        const SIZE extent = *lamp.Texts().extent;
        EXPECT_EQ(windowsFont == 1 ? expected.cx : 0, extent.cx) << windowsFont;
        EXPECT_EQ(windowsFont == 1 ? expected.cy : 0, extent.cy) << windowsFont;
    }
}
} // namespace

namespace
{
// The text check after a resize: a core that asks for it, and messages 5 to 7 in a Windows font of
// height 10.
class MultiLampFittingTest : public PartOwnersTest
{
protected:
    // The base setup runs first. The message manager double is a member and so already exists when
    // the messages are added.
    void SetUp() override
    {
        PartOwnersTest::SetUp();
        MessageFont font;
        font.m_LogFont.lfHeight = -10;
        lstrcpyA(font.m_LogFont.lfFaceName, "Arial");
        for (int32_t number : {5, 6, 7})
            m_messages.AddMessageWithFont(number, "Go", RGB(255, 0, 0), font);
    }
    MessageManagerDouble m_messages{m_process.Table()};
    // Answers just the auto-resize question, with 1. Everything else gets 0, so no other setting
    // appears to be switched on.
    SlotDouble m_core{m_process.Table(), SLOT_CORE, [](UINT m, WPARAM w, LPARAM l) {
                          if (m != WM_CORE_GET_VALUE || w != WSV_TEXT_AUTO_RESIZE)
                              return LRESULT(0);
                          *reinterpret_cast<int32_t*>(l) = 1;
                          return LRESULT(1);
                      }};
};

// Every state's message is fitted, not only the shown one's, and only once after the resize.
TEST_F(MultiLampFittingTest, AResizedLampFitsTheMessagesOfAllItsStates)
{
    MultiLampRecord record = Lamp(3);
    PartFields::TextSource(record) = 1;
    for (int i = 0; i < 3; ++i)
        EntryMessage(record.m_StateTexts.ElementAt(i)) = static_cast<uint32_t>(5 + i);
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
    // Stands in for a resize; without it Draw would leave the fonts as they are.
    lamp.m_RefitPending = 1;
    Canvas canvas(120);
    EditorViewOptions view;
    lamp.Draw(&canvas.dc, &view);
    // The exact fitted size depends on the font, so a height other than -10 is enough. Messages 6
    // and 7 belong to states that are not shown, and they have to change as well.
    for (int32_t number : {5, 6, 7})
        EXPECT_NE(m_messages.Message(number)->m_OwnFont->m_LogFont.lfHeight, -10) << "message " << number;
    // Taken after the first Draw, which has used up the pending mark. The second Draw must add no
    // further import.
    const int imports = m_messages.Imports();
    lamp.Draw(&canvas.dc, &view);
    EXPECT_EQ(m_messages.Imports(), imports) << "fitted only after a resize";
}

// Under Windows fonts each state in use fits its own font; a state beyond the count keeps its font.
TEST_F(MultiLampFittingTest, AResizedLampFitsEachStatesWindowsFont)
{
    MultiLampRecord record = Lamp(3);
    StateCount(record) = 2;
    PartFields::WindowsFontFlag(record) = 1;
    LOGFONTA font = {};
    font.lfHeight = -10;
    std::strcpy(font.lfFaceName, "Arial");
    // One letter and ten letters of the same font in the same lamp, 56 wide, pull the fit in
    // opposite directions. The third text is as short as the first, so it would grow too if it
    // were fitted.
    const char* texts[] = {"W", "WWWWWWWWWW", "W"};
    for (int i = 0; i < 3; ++i)
    {
        record.m_StateTexts.ElementAt(i).SetTextFont(font);
        EntryText(record.m_StateTexts.ElementAt(i)) = texts[i];
    }
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
    lamp.m_RefitPending = 1;
    Canvas canvas(120);
    EditorViewOptions view;
    lamp.Draw(&canvas.dc, &view);
    // Reads the height from the lamp's record at the time of the call, so the values are those
    // after fitting.
    auto heightOf = [&lamp](int i) { return lamp.Record().m_StateTexts[i].TextFont().lfHeight; };
    // Font heights are negative here, so the comparisons look reversed: below -10 means larger
    // letters, above -10 smaller ones.
    EXPECT_LT(heightOf(0), -10) << "the shown state's short text grows";
    EXPECT_GT(heightOf(1), -10) << "the other state's long text shrinks";
    EXPECT_EQ(heightOf(2), -10) << "not in use";
}
} // namespace

namespace
{
// Under Windows fonts the shown state's text is drawn in that state's font, not in the record's.
TEST_F(MultiLampTest, AStatesTextIsDrawnInTheStatesOwnWindowsFont)
{
    MultiLampRecord record = Lamp(1);
    PartFields::WindowsFontFlag(record) = 1;
    // Both of the record's fonts are 8 high while the state's font is 30, so the height of the
    // drawn letter tells which font was used.
    PartFields::OnFont(record).m_LogFont.lfHeight = -8;
    PartFields::OffFont(record).m_LogFont.lfHeight = -8;
    LOGFONTA font = {};
    font.lfHeight = -30;
    // Without smoothing the letter consists of pixels in the exact text colour, which the scan
    // below needs because it compares for equality.
    font.lfQuality = NONANTIALIASED_QUALITY;
    std::strcpy(font.lfFaceName, "Arial");
    LampStateRecord& entry = record.m_StateTexts.ElementAt(0);
    entry.SetTextFont(font);
    EntryText(entry) = "H";
    EntryTextColour(entry) = RGB(255, 0, 0);
    CMultiLamp lamp(CREATION_SERIALIZER_COPY, record);
    Canvas canvas(120);
    EditorViewOptions view;
    lamp.Draw(&canvas.dc, &view);
    // The limits start crossed, top at the canvas height and bottom at -1. If no red pixel is
    // found they stay that way, and the assertion after the loop reports that nothing was drawn.
    int top = canvas.extent.bottom;
    int bottom = -1;
    for (int y = 0; y < canvas.extent.bottom; ++y)
        for (int x = 0; x < canvas.extent.right; ++x)
            if (canvas.At(x, y) == RGB(255, 0, 0))
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top) << "the text is drawn";
    // A capital letter fills only part of the font height, so the span is below 30. The limit of
    // 14 leaves room for that and is still more than a font 8 high can reach.
    EXPECT_GT(bottom - top, 14) << "an H 30 high, not 8";
}
} // namespace
