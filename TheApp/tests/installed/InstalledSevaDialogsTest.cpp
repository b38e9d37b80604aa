// The installed Seva dialog library through the program's dialog-library loader, as a component asks
// for a dialog: the loader finds "Seva\SevaDlg.dll" for the Seva model, codes without a case answer
// IDCANCEL at once and show nothing, and a part's sheet opens from the installed library with the
// pages this build has.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/DialogLoader/StationChoiceRecord.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Contracts/DialogLibrary/ChannelIndividualRecord.h"
#include "Contracts/DialogLibrary/CharacterTableRecord.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Project/LogSettings.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "RecordingWindow.h"
#include "TempFolder.h"
#include <commctrl.h>
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Values/PictureChoiceSet.h"
#include "Records/Values/TextEntryRecord.h"
#include "SevaDialogList.h"
#include "SlotTable.h"
#include "UiText.h"

namespace InstalledSevaDialogsTests
{
bool IsBuilt(const char* factory);

// The pages this build has in the list of the type code, from the series' one list.
int BuiltPagesOf(int typeCode)
{
    int countId = 0;
    int pages = 0;
#define INDEX_OF(index, count, n)                                                                              \
    if (index == typeCode)                                                                                       \
        countId = count;
#define NO_PAGE(count, place, factory)
    SEVA_PAGE_LISTS(INDEX_OF, NO_PAGE)
#undef INDEX_OF
#undef NO_PAGE
#define COUNT_BUILT(count, place, factory)                                                                     \
    if (count == countId && IsBuilt(#factory))                                                                  \
        ++pages;
#define NO_LIST(index, count, n)
    SEVA_PAGE_LISTS(NO_LIST, COUNT_BUILT)
#undef COUNT_BUILT
#undef NO_LIST
    return pages;
}

bool IsBuilt(const char* factory)
{
#define BUILT_NAME(name, page)                                                                                  \
    if (lstrcmpA(factory, #name) == 0)                                                                          \
        return true;
    SEVA_PAGE_FACTORIES(BUILT_NAME)
#undef BUILT_NAME
    return false;
}

class InstalledSevaDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()); }

    LRESULT RunDialog(int code, void* record)
    {
        return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code),
                          reinterpret_cast<LPARAM>(record));
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};
// The pages this build has at the places of the type code's list.
int BuiltPagesAt(int typeCode, std::initializer_list<int> places)
{
    int countId = 0;
    int pages = 0;
#define INDEX_OF(index, count, n)                                                                              \
    if (index == typeCode)                                                                                       \
        countId = count;
#define NO_PAGE(count, place, factory)
    SEVA_PAGE_LISTS(INDEX_OF, NO_PAGE)
#undef INDEX_OF
#undef NO_PAGE
#define COUNT_AT(count, place, factory)                                                                        \
    if (count == countId && IsBuilt(#factory) && std::find(places.begin(), places.end(), place) != places.end()) \
        ++pages;
#define NO_LIST(index, count, n)
    SEVA_PAGE_LISTS(NO_LIST, COUNT_AT)
#undef COUNT_AT
#undef NO_LIST
    return pages;
}

TEST_F(InstalledSevaDialogsTest, CodesWithoutACaseAnswerCancelAndShowNothing)
{
    int record = 5;
    for (int code : {0, 13, 45, 101, 133, 142})
        EXPECT_EQ(RunDialog(code, &record), IDCANCEL) << "code " << code;
    EXPECT_EQ(RunDialog(DLG_PROJECT_CLOSED, nullptr), IDCANCEL);
    EXPECT_EQ(record, 5);
    EXPECT_TRUE(m_dialogs.Opened().empty());
    EXPECT_EQ(m_dialogs.SheetsOpened(), 0);
    EXPECT_NE(::GetModuleHandleA(InstalledFile("Seva\\SevaDlg.dll").c_str()), nullptr)
        << "the loader took the series' dialog library";
}

TEST_F(InstalledSevaDialogsTest, APartKindWithoutAListGetsNoSheetAndTheRecordStays)
{
    FigureRecord part;
    part.m_TypeCode = 525;
    part.m_StartPageIndex = 3;
    EXPECT_EQ(RunDialog(22, &part), IDCANCEL);
    EXPECT_EQ(m_dialogs.SheetsOpened(), 0);
    EXPECT_EQ(part.m_TypeCode, 525);
    EXPECT_EQ(part.m_StartPageIndex, 3);
}

// Each kind opens in the detail view, where its sheet shows every page this build has. A new bit
// button or bit-write command has no address to write to, so its first page refuses OK with message
// 122 and the sheet stays until it is cancelled.
TEST_F(InstalledSevaDialogsTest, EveryPartKindOpensWithThePagesThisBuildHasAndOkKeepsTheRecord)
{
    m_boxes.SetDefaultAnswer(IDOK);
    // The trigger-condition page checks its conditions with the installed library, as in the program.
    HINSTANCE triggers = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
    ASSERT_NE(triggers, nullptr);
    for (int typeCode = 501; typeCode <= 544; ++typeCode)
    {
        if (typeCode >= 537 && typeCode <= 540)
            continue; // the lists of the group sheets, opened on merged records below
        // the lists of the project script's sheet (code 141), the account sheets (codes 104, 105) and
        // the movie sheet (code 139) are theirs, never a part's: a part of such a number gets no sheet
        const bool otherSheets = typeCode == 532 || typeCode == 541 || typeCode == 542 || typeCode == 544;
        const int pages = otherSheets ? 0 : BuiltPagesOf(typeCode);
        const int sheetsBefore = m_dialogs.SheetsOpened();
        const size_t boxesBefore = m_boxes.Count();
        // A new multi-state lamp has no watched word either, nor a new potentiometer its word; a new
        // selector switch's notches have no addresses, which its page refuses with one message of its
        // own. A new meter has no watched value.
        const bool needsAddress =
            typeCode == 501 || typeCode == 506 || typeCode == 521 || typeCode == 534 || typeCode == 519;
        // The word button's constant goes through the hub's integer check, which this host's hub leaves
        // unanswered: its new record is refused too, with one message.
        // The numerical input's General page refuses a new record without its input address (or,
        // before it, the digit count the unanswered hub cannot judge), with one message.
        // The key button's General page refuses a new record without a key, with one message, and the
        // multi-function button's and the multi-function command's one without actions.
        // The character input's General page refuses a new record without its characters' address,
        // and the trend chart's Pen (log) page one without pens, and the bar
        // graph's Bar page one without bars, and the pie chart's General page one without channels, with
        // one message each. The timer and the commands run on a trigger condition, which a new record
        // lacks: the library refuses it with its reason. The numerical display needs its value's
        // address, the message switching display its first message and the picture display its first
        // picture, each refused with one message.
        const bool refused = needsAddress || typeCode == 510 || typeCode == 512 || typeCode == 515 || typeCode == 502 || typeCode == 504 || typeCode == 505 || typeCode == 507 ||
                             typeCode == 535 || typeCode == 536 || typeCode == 508 || typeCode == 517 ||
                             typeCode == 516 || typeCode == 509 || typeCode == 522 || typeCode == 523 ||
                             typeCode == 524 || typeCode == 530 || typeCode == 531 ||
                             typeCode == 518;
        int shownPages = -1;
        if (pages > 0)
            m_dialogs.QueueSheet([&shownPages](CPropertySheet& sheet) {
                shownPages = sheet.GetPageCount();
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
        // The editor hands the sheet the kind's own record, whose members the kind's pages read.
        std::unique_ptr<ScreenObjectRecord> kindRecord = KindRecordFactory::Create(typeCode);
        auto* part = dynamic_cast<PartsRecord*>(kindRecord.get());
        PartsRecord plainPart;
        if (part == nullptr)
            part = &plainPart;
        part->m_TypeCode = typeCode;
        part->m_EndPoint = CPoint(49, 29); // a part of 50 x 30, as the view page asks
        part->m_CommentFlag = 1;           // the detail view
        const LRESULT result = RunDialog(22, part);
        if (pages == 0)
        {
            EXPECT_NE(result, IDOK) << "type code " << typeCode;
            EXPECT_EQ(m_dialogs.SheetsOpened(), sheetsBefore) << "type code " << typeCode;
            continue;
        }
        EXPECT_EQ(result, refused ? IDCANCEL : IDOK) << "type code " << typeCode;
        EXPECT_EQ(m_boxes.Count() - boxesBefore, refused ? 1u : 0u) << "type code " << typeCode;
        if (needsAddress && m_boxes.Count() > boxesBefore)
        {
            CString empty;
            FetchMessageText(TXT_MSG_ADDRESS_EMPTY, empty);
            EXPECT_EQ(m_boxes.Last().text, static_cast<LPCSTR>(empty)) << "type code " << typeCode;
        }
        // a new alarm list display takes its alarms from the alarm-log settings: its own word list's
        // page stays out of the sheet; a new trend chart draws logged data without control addresses,
        // so the Pen (device) and the date and time cursor pages stay out of its sheet
        const int leftOut = typeCode == 513 ? 1 : typeCode == 517 ? 2 : 0;
        EXPECT_EQ(shownPages, pages - leftOut) << "type code " << typeCode;
    }
    AfxFreeLibrary(triggers);
}

// The go-to-screen button takes its limits from the installed project database: a popup number one
// above the database's highest, then an X position at the panel's width, each refuse OK with the
// database's range; the sheet stays until it is cancelled and the record keeps its values.
TEST_F(InstalledSevaDialogsTest, TheGotoScreenButtonChecksAgainstTheProjectDatabasesLimits)
{
    int32_t size[2] = {0, 0};
    ASSERT_NE(SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size)), 0);
    int32_t highest = 3015;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 1, reinterpret_cast<LPARAM>(&highest));
    const struct
    {
        std::string screen;
        std::string x;
        UINT message;
        int low;
        int high;
    } cases[] = {{std::to_string(highest + 1), "0", TXT_MSG_SCREEN_NUMBER_RANGE, 1, highest},
                 {std::to_string(highest), std::to_string(size[0]), TXT_MSG_POSITION_X_RANGE, 0, size[0] - 1}};
    m_boxes.SetDefaultAnswer(IDOK);
    for (const auto& c : cases)
    {
        ScreenButtonRecord button;
        button.m_ScreenAction = 2;
        button.m_EndPoint = CPoint(49, 29);
        m_dialogs.QueueSheet([&c](CPropertySheet& sheet) {
            HWND page = sheet.GetPage(0)->GetSafeHwnd();
            DialogDriver::SetControlText(page, IDC_SCRBTN_SCREEN, c.screen);
            DialogDriver::SetControlText(page, IDC_SCRBTN_X, c.x);
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunDialog(22, &button), IDCANCEL) << c.screen << ", " << c.x;
        ASSERT_EQ(m_boxes.Count(), before + 1);
        CString text;
        FetchMessageText(c.message, text);
        CString expected;
        expected.Format(text, c.low, c.high);
        EXPECT_EQ(m_boxes.Last().text, static_cast<LPCSTR>(expected));
        EXPECT_EQ(button.m_ScreenNumber, 1);
    }
}

// The word button's sheet from the installed library: the General page first, in the simple view; the
// extra button brings the detail-only pages in before the Comment page and takes them out again.
TEST_F(InstalledSevaDialogsTest, TheWordButtonsGeneralPageSwitchesTheSheetsViews)
{
    std::vector<int> counts;
    bool generalFirst = false;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        generalFirst = ::GetDlgItem(sheet.GetPage(0)->GetSafeHwnd(), 4042) != nullptr;
        counts.push_back(sheet.GetPageCount());
        for (int press = 0; press < 2; ++press)
        {
            ::SendMessageA(sheet.GetPage(0)->GetSafeHwnd(), WM_COMMAND, 100, 0);
            counts.push_back(sheet.GetPageCount());
        }
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    std::unique_ptr<ScreenObjectRecord> button = KindRecordFactory::Create(502);
    auto* part = dynamic_cast<PartsRecord*>(button.get());
    ASSERT_NE(part, nullptr);
    part->m_EndPoint = CPoint(49, 29);
    EXPECT_EQ(RunDialog(22, part), IDCANCEL);
    EXPECT_TRUE(generalFirst);
    const int detailOnly = BuiltPagesAt(502, {5, 6});
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[1], counts[0] + detailOnly);
    EXPECT_EQ(counts[2], counts[0]);
}

// The screen dialogs, the questions and the small entry dialogs open from the installed libraries on
// their templates; each is cancelled and answers so without touching its record.
TEST_F(InstalledSevaDialogsTest, TheScreenDialogsQuestionsAndEntriesOpenOnTheirTemplates)
{
    ScreenListRecord screens;
    CString text = "Question";
    MonitorItemRecord question;
    TextEntryRecord entry;
    entry.m_Value = "12";
    TwoNumbersRecord numbers;
    CommInterfaceSetting protocol;
    protocol.m_StateWord = 0xFFFFFFFFu;
    StationChoiceRecord station;
    const struct
    {
        int code;
        void* record;
        UINT templateId;
    } cases[] = {
        {DLG_CLOSE_SCREENS, &screens, IDD_SEVA_CLOSE_SCREENS},
        {DLG_DELETE_SCREENS, &screens, IDD_SEVA_DELETE_SCREENS},
        {DLG_DUPLICATE_SCREENS, &screens, IDD_SEVA_DUPLICATE_SCREENS},
        {DLG_EXCLAMATION_MESSAGE, &text, IDD_SEVA_EXCLAMATION_MESSAGE},
        {DLG_CONFIRMATION, &question, IDD_SEVA_CONFIRMATION},
        {DLG_VALUE_ENTRY, &entry, IDD_SEVA_VALUE_ENTRY},
        {DLG_TWO_NUMBERS, &numbers, IDD_SEVA_TWO_NUMBERS},
        {DLG_PROTOCOL_FILE_EXISTS, &protocol, IDD_SEVA_PROTOCOL_FILE_EXISTS},
        {DLG_STATION_CHOICE, &station, IDD_SEVA_STATION_CHOICE},
        {DLG_CONVERT_PROJECT_CONFIRM, &text, IDD_SEVA_CONVERT_PROJECT_CONFIRM},
        {DLG_CONFIRMATION2, &question, IDD_SEVA_CONFIRMATION2},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(RunDialog(c.code, c.record), IDCANCEL) << "code " << c.code;
        ASSERT_FALSE(m_dialogs.Opened().empty()) << "code " << c.code;
        EXPECT_EQ(m_dialogs.Opened().back(), c.templateId) << "code " << c.code;
    }
    EXPECT_EQ(m_dialogs.Opened().size(), sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(screens.m_ChosenScreens.GetSize(), 0);
    EXPECT_EQ(std::string(entry.m_Value), "12");
    EXPECT_EQ(protocol.m_StateWord, 0xFFFFFFFFu);
    EXPECT_EQ(station.m_Choice, -1);
}

// The small dialogs open on their templates from the installed library; cancelled, they leave their
// records as they were.
TEST_F(InstalledSevaDialogsTest, TheSmallDialogsOpenOnTheirTemplatesAndCancelKeepsTheirRecords)
{
    GridFrameSettings grid;
    grid.m_PitchX = 17;
    SearchTextRecord search;
    search.m_SearchText = "pump";
    CharacterTableRecord table;
    table.m_Text = "Arial";
    ColouredFigureRecord line;
    line.m_EndPoint = {30, 40};
    LogItemSetting item;
    ChannelIndividualRecord channel;
    channel.m_AddressText = "D100";
    SixteenEntryTable scripts;
    const struct
    {
        int code;
        void* record;
        UINT templateId;
    } cases[] = {
        {DLG_GRID_SETUP, &grid, IDD_SEVA_GRID_SETUP},
        {DLG_SEARCH_TEXT, &search, IDD_SEVA_SEARCH_TEXT},
        {DLG_CHARACTER_TABLE, &table, IDD_SEVA_CHARACTER_TABLE},
        {DLG_LINE_PROPERTIES, &line, IDD_SEVA_LINE_PROPERTIES},
        {DLG_DEVICE_LOG_ITEM, &item, IDD_SEVA_DEVICE_LOG_ITEM},
        {DLG_CHANNEL_INDIVIDUAL_SETTING, &channel, IDD_SEVA_CHANNEL_SETTING},
        {DLG_GLOBAL_SCRIPT_SETTINGS, &scripts, IDD_SEVA_GLOBAL_SCRIPTS},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(RunDialog(c.code, c.record), IDCANCEL) << "code " << c.code;
        ASSERT_FALSE(m_dialogs.Opened().empty()) << "code " << c.code;
        EXPECT_EQ(m_dialogs.Opened().back(), c.templateId) << "code " << c.code;
        EXPECT_EQ(RunDialog(c.code, nullptr), IDCANCEL) << "code " << c.code << " without a record";
    }
    EXPECT_EQ(m_dialogs.Opened().size(), sizeof(cases) / sizeof(cases[0]));
    EXPECT_EQ(grid.m_PitchX, 17);
    EXPECT_STREQ(search.m_SearchText, "pump");
    EXPECT_STREQ(table.m_Text, "Arial");
    EXPECT_EQ(line.m_EndPoint.x, 30);
    EXPECT_STREQ(channel.m_AddressText, "D100");
}

// The clipboard picture and library screen dialogs open from the installed libraries on their
// templates; cancelled, they leave their records as they were.
TEST_F(InstalledSevaDialogsTest, TheClipboardPictureAndLibraryScreenDialogsOpenOnTheirTemplates)
{
    PictureChoiceSet picture;
    picture.m_Text = "Tank";
    ScreenFileRequest library;
    const struct
    {
        int code;
        void* record;
        UINT templateId;
    } cases[] = {{DLG_CLIPBOARD_PICTURE, &picture, IDD_SEVA_CLIPBOARD_PICTURE}, {DLG_LIBRARY, &library, IDD_SEVA_LIBRARY_SCREENS}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RunDialog(c.code, c.record), IDCANCEL) << "code " << c.code;
        ASSERT_FALSE(m_dialogs.Opened().empty()) << "code " << c.code;
        EXPECT_EQ(m_dialogs.Opened().back(), c.templateId) << "code " << c.code;
    }
    EXPECT_EQ(std::string(picture.m_Text), "Tank");
    EXPECT_EQ(library.m_ChosenScreens.GetSize(), 0);
}

// The group sheets open from the installed library on merged records of their kinds, with the pages
// this build has in their lists (the keypad's simple view without the last one); OK keeps every field
// the parts do not share at -1.
TEST_F(InstalledSevaDialogsTest, TheGroupSheetsOpenOnMergedRecordsAndOkKeepsTheirDifferingFields)
{
    m_boxes.SetDefaultAnswer(IDOK);
    const struct
    {
        int code;
        int typeCode;
        int listIndex;
    } cases[] = {{DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, 509, 537},
                 {DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, 504, 537},
                 {DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET, 508, 538},
                 {DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, 515, 539},
                 {DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, 512, 540}};
    for (const auto& c : cases)
    {
        std::unique_ptr<ScreenObjectRecord> kindRecord = KindRecordFactory::Create(c.typeCode);
        auto* group = dynamic_cast<PartsRecord*>(kindRecord.get());
        ASSERT_NE(group, nullptr) << "type code " << c.typeCode;
        group->m_StartPoint = CPoint(-1, -1);
        group->m_EndPoint = CPoint(-1, 29);
        group->m_AppearanceMode = -1;
        group->ExtendedOptionFlag() = static_cast<uint32_t>(-1);
        group->m_FirstUserGroup = static_cast<uint32_t>(-1);
        int shownPages = -1;
        m_dialogs.QueueSheet([&shownPages](CPropertySheet& sheet) {
            shownPages = sheet.GetPageCount();
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
        EXPECT_EQ(RunDialog(c.code, group), IDOK) << "code " << c.code;
        const int listed = BuiltPagesOf(c.listIndex);
        EXPECT_EQ(shownPages, c.code == DLG_GROUP_PROPERTIES_KEYPAD_PSHEET ? listed - 1 : listed) << "code " << c.code;
        EXPECT_EQ(group->m_StartPoint, CPoint(-1, -1)) << "code " << c.code;
        EXPECT_EQ(group->m_EndPoint, CPoint(-1, 29)) << "code " << c.code;
        EXPECT_EQ(group->m_FirstUserGroup, static_cast<uint32_t>(-1)) << "code " << c.code;
        if (c.code != DLG_GROUP_PROPERTIES_KEYPAD_PSHEET) // the keypad's view page sets its detail view
        {
            EXPECT_EQ(group->ExtendedOptionFlag(), static_cast<uint32_t>(-1)) << "code " << c.code;
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The small dialogs other components open by code come from the installed library on their
// templates; each is cancelled and leaves its record as it was (the animation preview's drawing
// thread ends with it).
TEST_F(InstalledSevaDialogsTest, TheDialogsOpenedByCodeOpenOnTheirTemplatesAndCancelKeepsTheirRecords)
{
    ColouredFigureRecord paint;
    paint.m_StartPoint = CPoint(3, 4);
    PictureFigureRecord picture;
    picture.m_EndPoint = CPoint(20, 10);
    AddressListSetting groups;
    AddressPartsRequest parts;
    parts.m_AddressNumber = "12";
    RecordArraySetting links;
    links.m_Options.Add(OptionsSetting());
    PictureDisplayRecord animation;
    animation.m_PictureNumbers.Add(1);
    const struct
    {
        int code;
        void* record;
        UINT templateId;
    } cases[] = {
        {DLG_PAINT_FIGURE, &paint, IDD_SEVA_PAINT_FIGURE},
        {DLG_POSITION_SIZE, &picture, IDD_SEVA_POSITION_SIZE},
        {DLG_SECURITY_GROUP, &groups, IDD_SEVA_SECURITY_GROUPS},
        {DLG_ADDRESS_PARTS, &parts, IDD_SEVA_ADDRESS_PARTS},
        {DLG_LINK_ENTRY_TABLE, &links, IDD_SEVA_LINK_ENTRY_TABLE},
        {DLG_PICTURE_ANIMATION, &animation, IDD_SEVA_PICTURE_ANIMATION},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(RunDialog(c.code, c.record), IDCANCEL) << "code " << c.code;
        ASSERT_FALSE(m_dialogs.Opened().empty()) << "code " << c.code;
        EXPECT_EQ(m_dialogs.Opened().back(), c.templateId) << "code " << c.code;
    }
    EXPECT_EQ(paint.m_StartPoint, CPoint(3, 4));
    EXPECT_EQ(picture.m_EndPoint, CPoint(20, 10));
    EXPECT_EQ(groups.m_Names.GetSize(), 0);
    EXPECT_EQ(std::string(parts.m_AddressNumber), "12");
    EXPECT_EQ(links.m_Options.GetSize(), 1);
}

// The sound component's media command opens the sound manager through the program's loader on the
// project's library; OK keeps the library with its files.
TEST_F(InstalledSevaDialogsTest, TheSoundComponentOpensTheSoundManagerThroughTheLoader)
{
    TempFolder project;
    ASSERT_TRUE(::CreateDirectoryA(project.File("Slib").c_str(), nullptr));
    project.Write("Slib\\bell.wav", "RIFF");
    RecordingWindow projects([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
        return 1;
    });
    m_host.RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    HINSTANCE sounds = AfxLoadLibrary(InstalledFile("Seva\\SevaSoundManager.dll").c_str());
    ASSERT_NE(sounds, nullptr);
    std::string firstName;
    m_dialogs.Queue([&](CDialog& dialog) {
        LVITEMA item = {};
        char text[64] = {};
        item.iSubItem = 1;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_SOUND_TABLE, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
        firstName = text;
        DialogDriver::Press(IDOK)(dialog);
    });
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0), IDOK);
    ASSERT_FALSE(m_dialogs.Opened().empty());
    EXPECT_EQ(m_dialogs.Opened().back(), static_cast<UINT>(IDD_SEVA_SOUND_MANAGER));
    EXPECT_EQ(firstName, "bell");
    EXPECT_TRUE(::GetFileAttributesA(project.File("Slib\\bell.wav").c_str()) != INVALID_FILE_ATTRIBUTES);
    AfxFreeLibrary(sounds);
    m_host.RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
}

// The picture manager's choice opens the installed browser (code 27) through the program's loader on
// the manager's pictures; Select takes the selected row's number, Close leaves the choice as it was.
TEST_F(InstalledSevaDialogsTest, ThePictureManagersChoiceRunsTheBrowserThroughTheLoader)
{
    HINSTANCE pictures = nullptr;
    if (GetSlotWindow(SLOT_PICTURE_MANAGER) == nullptr)
        pictures = AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str());
    ASSERT_NE(GetSlotWindow(SLOT_PICTURE_MANAGER), nullptr);
    int rows = 0;
    m_dialogs.Queue([&rows](CDialog& dialog) {
        HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PICBROWSER_PICTURES);
        rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        LVITEMA state = {};
        state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
        ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDC_PICBROWSER_SELECT, 0);
    });
    PictureChoice choice;
    choice.m_KindWord = PICTURE_CHOICE_FIGURE;
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, reinterpret_cast<LPARAM>(&choice)), 1);
    ASSERT_FALSE(m_dialogs.Opened().empty());
    EXPECT_EQ(m_dialogs.Opened().back(), static_cast<UINT>(IDD_SEVA_PICTURE_BROWSER));
    EXPECT_GE(rows, 2) << "the installed sample pictures";
    EXPECT_EQ(choice.m_PictureNumber, 2) << "the second row's picture";

    m_dialogs.Queue([](CDialog& dialog) { ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDC_PICBROWSER_CLOSE, 0); });
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, reinterpret_cast<LPARAM>(&choice)), 0);
    EXPECT_EQ(choice.m_PictureNumber, 2);
    if (pictures != nullptr)
        AfxFreeLibrary(pictures);
}

// The picture display's View page against the installed picture manager: choosing from slot 0 runs
// the manager's browser through the program's loader, as in the program; the two rows selected there fill slots 0 and 1
// with the installed sample pictures, the part takes the first picture's size, and OK stores both.
TEST_F(InstalledSevaDialogsTest, ThePictureDisplaysSlotsTakeSeveralPicturesFromTheInstalledManager)
{
    HINSTANCE pictures = nullptr;
    if (GetSlotWindow(SLOT_PICTURE_MANAGER) == nullptr)
        pictures = AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str());
    ASSERT_NE(GetSlotWindow(SLOT_PICTURE_MANAGER), nullptr);
    std::vector<std::string> lines;
    std::string width, height;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CPictureDisplayViewPPage"));
        HWND page = sheet.GetActivePage()->GetSafeHwnd();
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_PICVIEW_CHOOSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_PICVIEW_CHOOSE)));
        for (int slot = 0; slot < 3; ++slot)
        {
            char text[128] = {};
            ::SendDlgItemMessageA(page, IDC_PICVIEW_LIST, LB_GETTEXT, slot, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        char text[16] = {};
        ::GetDlgItemTextA(page, IDC_PICVIEW_WIDTH, text, sizeof text);
        width = text;
        ::GetDlgItemTextA(page, IDC_PICVIEW_HEIGHT, text, sizeof text);
        height = text;
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    m_dialogs.Queue([](CDialog& dialog) {
        HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PICBROWSER_PICTURES);
        LVITEMA state = {};
        state.stateMask = state.state = LVIS_SELECTED;
        for (WPARAM row : {0, 1})
            ::SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
        ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDC_PICBROWSER_SELECT, 0);
    });
    PictureDisplayRecord display;
    display.m_EndPoint = CPoint(49, 29);
    display.SwitchingMode() = 2; // switched by time: no address to watch
    EXPECT_EQ(RunDialog(DLG_PARTS_OBJECT_PSHEET, &display), IDOK);
    ASSERT_FALSE(m_dialogs.Opened().empty());
    EXPECT_EQ(m_dialogs.Opened().back(), static_cast<UINT>(IDD_SEVA_PICTURE_BROWSER));
    CString prefix, empty;
    FetchUiText(TXT_UI_PICVIEW_LINE_PREFIX, prefix);
    FetchUiText(TXT_UI_PICVIEW_EMPTY_SLOT, empty);
    const std::string line = static_cast<LPCSTR>(prefix);
    EXPECT_EQ(lines, (std::vector<std::string>{line + "0-Arrow", line + "1-Tank", line + "2-" + static_cast<LPCSTR>(empty)}));
    EXPECT_EQ(width, "64") << "the first picture's size";
    EXPECT_EQ(height, "48");
    ASSERT_EQ(display.m_PictureNumbers.GetSize(), 2);
    EXPECT_EQ(display.m_PictureNumbers[0], 1u);
    EXPECT_EQ(display.m_PictureNumbers[1], 2u);
    if (pictures != nullptr)
        AfxFreeLibrary(pictures);
}

// The editor's security command reaches the installed user manager, which opens the operator account
// sheet (code 104) through the program's loader; an account added there through code 105, put into
// the administrators' group on its group page, is the project's after OK. Cancel keeps the record.
TEST_F(InstalledSevaDialogsTest, TheSecurityCommandAddsAnAccountThroughBothAccountSheets)
{
    HINSTANCE users = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
    ASSERT_NE(users, nullptr);
    m_dialogs.QueueSheet(DialogDriver::PressSheet(IDCANCEL));
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_EDIT, 0, 0), 0);
    std::string admin;
    std::vector<std::string> rows;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
        ::SendMessageA(::GetDlgItem(page, IDC_UACC_LIST_MODE), BM_CLICK, 0, 0);
        m_dialogs.QueueSheet([&](CPropertySheet& settings) {
            HWND general = PropSheet_GetCurrentPageHwnd(settings.GetSafeHwnd());
            ::SetDlgItemTextA(general, IDC_USET_NAME, "Ann");
            ::SetDlgItemTextA(general, IDC_USET_PASSWORD, "ann12345");
            DialogDriver::ShowPage(settings, 1);
            HWND groups = PropSheet_GetCurrentPageHwnd(settings.GetSafeHwnd());
            HWND all = ::GetDlgItem(groups, IDC_UGRP_ALL);
            char first[64] = {};
            ::SendMessageA(all, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
            admin = first;
            ::SendMessageA(all, LB_SETSEL, TRUE, 0);
            ::SendMessageA(groups, WM_COMMAND, MAKEWPARAM(IDC_UGRP_ALL, LBN_SELCHANGE), reinterpret_cast<LPARAM>(all));
            ::SendMessageA(::GetDlgItem(groups, IDC_UGRP_ADD), BM_CLICK, 0, 0);
            DialogDriver::PressSheetButton(settings, IDOK);
        });
        ::SendMessageA(::GetDlgItem(page, IDC_UACC_ADD), BM_CLICK, 0, 0);
        const int count = static_cast<int>(::SendDlgItemMessageA(page, IDC_UACC_LIST, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row)
        {
            char text[64] = {};
            LVITEMA item = {};
            item.iSubItem = 2;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendDlgItemMessageA(page, IDC_UACC_LIST, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            rows.push_back(text);
        }
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_EDIT, 0, 0), 1);
    CString adminName;
    FetchUiText(TXT_UI_GROUP_ADMINISTRATORS, adminName);
    EXPECT_FALSE(adminName.IsEmpty());
    EXPECT_EQ(admin, std::string(adminName));
    EXPECT_EQ(rows, (std::vector<std::string>{"********"})) << "the password column is masked";
    {
        // The copy's entries come from the user manager's library: they go before it is freed.
        AddressListSetting kept;
        ASSERT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, 0, reinterpret_cast<LPARAM>(&kept)), 1);
        EXPECT_EQ(kept.m_AccountsEnabled, 1u);
        ASSERT_EQ(kept.m_PortAddresses.GetSize(), 1);
        const auto* account = static_cast<const PortAddressEntry*>(kept.m_PortAddresses[0]);
        EXPECT_EQ(account->m_Number, 1);
        EXPECT_EQ(std::string(account->m_Name), "Ann");
        EXPECT_EQ(std::string(account->m_Password), "ann12345");
        EXPECT_EQ(account->m_GroupBits, 1u << 1);
    }
    AfxFreeLibrary(users);
}
} // namespace InstalledSevaDialogsTests
