// The message switching display's pages in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll" on a MessageSwitchRecord: the General page's record, views, reset question,
// address checks and case rule.
#include "PartSheetPageFixture.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Display/CMessageSwitchDisplayMessagePPage.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

#include <commctrl.h>

namespace MessageSwitchPagesTests
{
constexpr uint32_t kFirstHandle = 0xA00;
constexpr int kExtraButton = 100;

class MessageSwitchPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_boxes.SetDefaultAnswer(IDOK);
    }

    static void Toggle(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }
    static TextBlockRecord Entry(const char* text)
    {
        TextBlockRecord entry;
        entry.m_Text = text;
        entry.m_BackgroundColour = 0xFFFFFF;
        return entry;
    }
    static MessageSwitchRecord WithEntries(int count)
    {
        MessageSwitchRecord part;
        for (int i = 0; i < count; ++i)
            part.m_Entries.Add(Entry(("M" + std::to_string(i)).c_str()));
        return part;
    }
    static int SelectedRow(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_MSGSWITCH_LIST, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // A click on the row: the list selects it, then the page follows the selection.
    static void ClickRow(HWND page, int row)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_MSGSWITCH_LIST, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
        NMHDR click = {::GetDlgItem(page, IDC_MSGSWITCH_LIST), IDC_MSGSWITCH_LIST, static_cast<UINT>(NM_CLICK)};
        ::SendMessageA(page, WM_NOTIFY, IDC_MSGSWITCH_LIST, reinterpret_cast<LPARAM>(&click));
    }
    // Text typed into the multi-line message edit, which reports the change as typing does.
    static void TypeText(HWND page, const char* text)
    {
        DialogDriver::SetControlText(page, IDC_MSGSWITCH_TEXT, text);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MSGSWITCH_TEXT, EN_CHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_MSGSWITCH_TEXT)));
    }
    // A number typed into the message number edit, which reports the change as typing does.
    static void TypeNumber(HWND page, const char* number)
    {
        DialogDriver::SetControlText(page, IDC_MSGSWITCH_NUMBER, number);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MSGSWITCH_NUMBER, EN_CHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_MSGSWITCH_NUMBER)));
    }
    static int Rows(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_MSGSWITCH_LIST, LVM_GETITEMCOUNT, 0, 0));
    }
    static std::vector<std::string> Texts(const MessageSwitchRecord& part)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < part.m_Entries.GetSize(); ++i)
            texts.push_back(std::string(part.m_Entries[i].m_Text));
        return texts;
    }
    int RunMessages(MessageSwitchRecord& part, const PageAction& action, int button)
    {
        return RunOnPage(part, "CMessageSwitchDisplayMessagePPage", action, button);
    }

    static std::string ActiveClass(CPropertySheet& sheet)
    {
        return sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
    }
};

const std::vector<std::string> kSimplePages = {"CMessageSwitchDisplayGeneralPPage", "CMessageSwitchDisplayMessagePPage", "CCommonViewPPage",
                                               "CCommonDisplayPPage", "CCommonCommentPPage"};
const std::vector<std::string> kDetailPages = {"CMessageSwitchDisplayGeneralPPage", "CMessageSwitchDisplayMessagePPage", "CCommonViewPPage",
                                               "CCommonDisplayPPage", "CTriggerConditionPPage", "COptionsPPage",
                                               "CCommonCommentPPage"};

// The record's views at opening, and what OK writes: name, mode, the address under kind 6 and the view.
TEST_F(MessageSwitchPagesTest, TheGeneralPageOpensInTheRecordsViewAndOkWritesIt)
{
    for (uint32_t detail : {0u, 1u})
    {
        MessageSwitchRecord part;
        part.m_Entries.Add(Entry("first"));
        part.m_CommentFlag = detail;
        m_stored.clear();
        std::vector<std::string> pages;
        std::string caption;
        bool sixteen = false;
        EXPECT_EQ(RunOnFirstPage(part,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     pages = PageClasses(sheet);
                                     caption = ControlText(sheet.GetSafeHwnd(), kExtraButton);
                                     sixteen = Checked(page, IDC_MSGSWITCH_MODE_16);
                                     DialogDriver::SetControlText(page, IDC_MSGSWITCH_NAME, "Alarm text");
                                     DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, "D300");
                                     Click(page, IDC_MSGSWITCH_MODE_1000);
                                 },
                                 IDOK),
                  IDOK);
        EXPECT_EQ(pages, detail == 1 ? kDetailPages : kSimplePages) << "detail " << detail;
        EXPECT_EQ(caption, UiTextOf(detail == 1 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        EXPECT_TRUE(sixteen);
        EXPECT_EQ(std::string(part.m_KindName), "Alarm text");
        EXPECT_EQ(part.m_EntryMode, 1u);
        EXPECT_EQ(m_stored, std::vector<std::string>{"6:D300"});
        EXPECT_EQ(part.m_Address, kFirstHandle);
        EXPECT_EQ(part.m_CommentFlag, detail);
    }
}

// Turning the detail view on with the Comment page active keeps it active and puts the detail pages
// before it; turning it off asks 5015 at OK: Cancel keeps the sheet open, OK resets the detail pages'
// settings; a sheet never switched asks nothing.
TEST_F(MessageSwitchPagesTest, TheDetailViewsResetQuestion)
{
    MessageSwitchRecord quiet;
    quiet.m_Entries.Add(Entry("first"));
    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunOnFirstPage(quiet, [](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, "D1"); }, IDOK),
              IDOK);
    EXPECT_EQ(m_boxes.Count(), before) << "never switched: no question";

    MessageSwitchRecord part;
    part.m_Entries.Add(Entry("first"));
    part.m_Trigger.m_ConditionKind = 9;
    part.m_FirstUserGroup = 2;
    part.m_MessageOption = 5;
    part.m_MessageOptionValue = 7;
    std::vector<std::string> detailPages;
    std::string activeAfterToggle;
    bool stayedOpen = false;
    m_boxes.Queue(IDCANCEL);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(RunOnFirstPage(part,
                             [&](CPropertySheet& sheet, HWND page) {
                                 DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, "D1");
                                 ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                                 Toggle(sheet);
                                 detailPages = PageClasses(sheet);
                                 activeAfterToggle = ActiveClass(sheet);
                                 Toggle(sheet);
                                 DialogDriver::PressSheetButton(sheet, IDOK);
                                 Pump();
                                 stayedOpen = ::IsWindow(sheet.GetSafeHwnd()) != FALSE;
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(detailPages, kDetailPages);
    EXPECT_EQ(activeAfterToggle, "CCommonCommentPPage");
    EXPECT_TRUE(stayedOpen) << "Cancel at the question keeps the sheet";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(part.m_Trigger.m_ConditionKind, 0u);
    EXPECT_EQ(part.m_Trigger.m_SecondConditionKind, 65u);
    EXPECT_EQ(part.m_FirstUserGroup, 0u);
    EXPECT_EQ(part.m_MessageOption, 0u);
    EXPECT_EQ(part.m_MessageOptionValue, 3);
    EXPECT_EQ(part.m_CommentFlag, 0u);
}

// An empty or refused address blocks OK from any page: the General page comes forward with the message
// and the focus in the address.
TEST_F(MessageSwitchPagesTest, ARefusedAddressBringsTheGeneralPageForward)
{
    struct Case
    {
        const char* text;
        UINT message;
    };
    for (const Case& c : {Case{"", TXT_MSG_ADDRESS_EMPTY}, Case{"BAD", TXT_MSG_ADDRESS_INVALID}})
    {
        MessageSwitchRecord part;
        part.m_Entries.Add(Entry("first"));
        std::string active;
        HWND focus = nullptr, edit = nullptr;
        EXPECT_EQ(RunOnFirstPage(part,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     DialogDriver::SetControlText(page, IDC_MSGSWITCH_ADDRESS, c.text);
                                     ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                                     DialogDriver::PressSheetButton(sheet, IDOK);
                                     Pump();
                                     active = ActiveClass(sheet);
                                     focus = ::GetFocus();
                                     edit = ::GetDlgItem(page, IDC_MSGSWITCH_ADDRESS);
                                 },
                                 IDCANCEL),
                  IDCANCEL)
            << c.text;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.text;
        EXPECT_EQ(active, "CMessageSwitchDisplayGeneralPPage") << c.text;
        EXPECT_EQ(focus, edit) << c.text;
        EXPECT_EQ(part.m_Address, 0u);
    }
}

// An address that names a tag keeps its case; any other is typed in capitals.
TEST_F(MessageSwitchPagesTest, OnlyATagNameKeepsItsCase)
{
    for (bool tag : {true, false})
    {
        m_devices.SetScript([tag](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
            if (message == WM_DM_GET_ADDRESS_TEXT)
                return 1;
            if (message == WM_DM_TAG_NAME_EXISTS)
                *reinterpret_cast<int32_t*>(wParam) = tag ? 1 : 0;
            return message == WM_DM_TAG_NAME_EXISTS ? 1 : 0;
        });
        MessageSwitchRecord part;
        LONG style = 0;
        RunOnFirstPage(part, [&](CPropertySheet&, HWND page) { style = ::GetWindowLongA(::GetDlgItem(page, IDC_MSGSWITCH_ADDRESS), GWL_STYLE); },
                       IDCANCEL);
        EXPECT_EQ((style & ES_UPPERCASE) != 0, !tag) << (tag ? "a tag name" : "an address");
    }
}

// The list shows a line break as "\n"; only the leading filled rows are stored.
TEST(MessageSwitchRowsTest, OneLineTextsAndTheStoredRows)
{
    EXPECT_STREQ(CMessageSwitchDisplayMessagePPage::OneLine("a\r\nb"), "a\\nb");
    EXPECT_STREQ(CMessageSwitchDisplayMessagePPage::OneLine("a\rb\n"), "a\rb\n");
    EXPECT_STREQ(CMessageSwitchDisplayMessagePPage::OneLine("\r\n\r\n"), "\\n\\n");
    std::vector<TextBlockRecord> rows(5);
    rows[0].m_Text = "a";
    rows[1].m_Text = "b";
    rows[3].m_Text = "d";
    rows[3].m_MessageNumber = 4;
    EXPECT_EQ(CMessageSwitchDisplayMessagePPage::StoredCount(rows, 16, false), 2) << "rows 0, 1 and 3: the gap ends it";
    EXPECT_EQ(CMessageSwitchDisplayMessagePPage::StoredCount(rows, 1, false), 1);
    EXPECT_EQ(CMessageSwitchDisplayMessagePPage::StoredCount(rows, 16, true), 0) << "registered rows need a number";
}

// 16 rows labelled from 0 in mode 0; the General page's mode 1 gives 1000 rows at the next visit.
TEST_F(MessageSwitchPagesTest, TheMessagePageHasTheRowsOfTheMode)
{
    MessageSwitchRecord part = WithEntries(1);
    int small = 0, large = 0;
    std::string first, last;
    RunMessages(part,
                [&](CPropertySheet& sheet, HWND page) {
                    small = Rows(page);
                    first = ListCellText(page, IDC_MSGSWITCH_LIST, 0, 0);
                    last = ListCellText(page, IDC_MSGSWITCH_LIST, 15, 0);
                    ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                    Click(sheet.GetActivePage()->GetSafeHwnd(), IDC_MSGSWITCH_MODE_1000);
                    ASSERT_TRUE(ShowPageOfClass(sheet, "CMessageSwitchDisplayMessagePPage"));
                    large = Rows(sheet.GetActivePage()->GetSafeHwnd());
                },
                IDCANCEL);
    EXPECT_EQ(small, 16);
    EXPECT_EQ(first, UiTextOf(TXT_UI_MSGSWITCH_ROW_PREFIX) + "0");
    EXPECT_EQ(last, UiTextOf(TXT_UI_MSGSWITCH_ROW_PREFIX) + "15");
    EXPECT_EQ(large, 1000);
}

// A new part selects row 0 with Set, Insert and Delete off; typing enables Set and Insert; Set fills
// the row and OK stores it.
TEST_F(MessageSwitchPagesTest, ANewTableTakesATypedRow)
{
    MessageSwitchRecord part;
    bool setBefore = true, setAfter = false, insertAfter = false;
    int selected = -1;
    std::string cell;
    EXPECT_EQ(RunMessages(part,
                          [&](CPropertySheet&, HWND page) {
                              selected = SelectedRow(page);
                              setBefore = Enabled(page, IDC_MSGSWITCH_SET);
                              TypeText(page, "Pump on\r\nline 2");
                              setAfter = Enabled(page, IDC_MSGSWITCH_SET);
                              insertAfter = Enabled(page, IDC_MSGSWITCH_INSERT);
                              Click(page, IDC_MSGSWITCH_SET);
                              cell = ListCellText(page, IDC_MSGSWITCH_LIST, 0, 1);
                          },
                          IDOK),
              IDOK);
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(setBefore);
    EXPECT_TRUE(setAfter);
    EXPECT_TRUE(insertAfter);
    EXPECT_EQ(cell, "Pump on\\nline 2");
    EXPECT_EQ(Texts(part), std::vector<std::string>{"Pump on\r\nline 2"});
    EXPECT_EQ(part.MessageTextFlag(), 0u);
}

// With five messages a click on row 9 selects row 5; Delete on row 2 moves rows 3 and 4 up; Insert
// on row 1 of a table of 15 fills the last row and turns Insert off.
TEST_F(MessageSwitchPagesTest, TheRowsStayWithoutGaps)
{
    MessageSwitchRecord part = WithEntries(5);
    int snapped = -1;
    RunMessages(part,
                [&](CPropertySheet&, HWND page) {
                    ClickRow(page, 9);
                    snapped = SelectedRow(page);
                    ClickRow(page, 2);
                    Click(page, IDC_MSGSWITCH_DELETE);
                },
                IDOK);
    EXPECT_EQ(snapped, 5);
    EXPECT_EQ(Texts(part), (std::vector<std::string>{"M0", "M1", "M3", "M4"}));

    MessageSwitchRecord full = WithEntries(15);
    bool insertAfter = true;
    RunMessages(full,
                [&](CPropertySheet&, HWND page) {
                    ClickRow(page, 1);
                    TypeText(page, "new");
                    Click(page, IDC_MSGSWITCH_INSERT);
                    insertAfter = Enabled(page, IDC_MSGSWITCH_INSERT);
                },
                IDOK);
    ASSERT_EQ(full.m_Entries.GetSize(), 16);
    EXPECT_STREQ(full.m_Entries[1].m_Text, "new");
    EXPECT_STREQ(full.m_Entries[15].m_Text, "M14");
    EXPECT_FALSE(insertAfter);
}

// With the last row set a typed text enables Set but not Insert, in the Seva and an older build, and
// an Insert that comes anyway drops nothing; an empty last row offers Insert again.
TEST_F(MessageSwitchPagesTest, AFullTableOffersNoInsert)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        MessageSwitchRecord full = WithEntries(16);
        bool set = false, insert = true, insertWithRoom = false;
        EXPECT_EQ(RunMessages(full,
                              [&](CPropertySheet&, HWND page) {
                                  ClickRow(page, 3);
                                  TypeText(page, "new");
                                  set = Enabled(page, IDC_MSGSWITCH_SET);
                                  insert = Enabled(page, IDC_MSGSWITCH_INSERT);
                                  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MSGSWITCH_INSERT, BN_CLICKED),
                                                 reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_MSGSWITCH_INSERT)));
                                  ClickRow(page, 15);
                                  Click(page, IDC_MSGSWITCH_DELETE);
                                  ClickRow(page, 3);
                                  TypeText(page, "new");
                                  insertWithRoom = Enabled(page, IDC_MSGSWITCH_INSERT);
                              },
                              IDOK),
                  IDOK)
            << library;
        EXPECT_TRUE(set) << library;
        EXPECT_FALSE(insert) << library;
        EXPECT_TRUE(insertWithRoom) << library;
        ASSERT_EQ(full.m_Entries.GetSize(), 15) << library;
        EXPECT_STREQ(full.m_Entries[3].m_Text, "M3") << library;
        EXPECT_STREQ(full.m_Entries[14].m_Text, "M14") << library;

        // the same with message numbers: sixteen set, a typed number leaves Insert off
        MessageSwitchRecord numbered;
        bool numberInsert = true, numberSet = false;
        RunMessages(numbered,
                    [&](CPropertySheet&, HWND page) {
                        Click(page, IDC_MSGSWITCH_REGISTERED);
                        for (int row = 0; row < 16; ++row)
                        {
                            TypeNumber(page, std::to_string(row + 1).c_str());
                            Click(page, IDC_MSGSWITCH_SET);
                        }
                        ClickRow(page, 2);
                        TypeNumber(page, "99");
                        numberSet = Enabled(page, IDC_MSGSWITCH_SET);
                        numberInsert = Enabled(page, IDC_MSGSWITCH_INSERT);
                    },
                    IDCANCEL);
        EXPECT_TRUE(numberSet) << library;
        EXPECT_FALSE(numberInsert) << library;
    }
}

// OK refuses an empty first row (159, this page active, the focus in the text), a typed row whose text
// colour is the refused value (5088), and in registered mode a number outside 1..32000 at Set (262).
TEST_F(MessageSwitchPagesTest, TheMessagePagesChecks)
{
    MessageSwitchRecord empty;
    std::string active;
    HWND focus = nullptr, edit = nullptr;
    EXPECT_EQ(RunMessages(empty,
                          [&](CPropertySheet& sheet, HWND page) {
                              GiveFirstPageAnAddress(sheet);
                              DialogDriver::PressSheetButton(sheet, IDOK);
                              Pump();
                              active = ActiveClass(sheet);
                              focus = ::GetFocus();
                              edit = ::GetDlgItem(page, IDC_MSGSWITCH_TEXT);
                          },
                          IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MSGSWITCH_FIRST_ROW_EMPTY));
    EXPECT_EQ(active, "CMessageSwitchDisplayMessagePPage");
    EXPECT_EQ(focus, edit);

    MessageSwitchRecord coloured = WithEntries(2);
    coloured.m_Entries[1].m_OwnColours = 1;
    coloured.m_Entries[1].m_TextColour = CMessageSwitchDisplayMessagePPage::kRefusedTextColour;
    int selected = -1;
    EXPECT_EQ(RunMessages(coloured,
                          [&](CPropertySheet& sheet, HWND page) {
                              GiveFirstPageAnAddress(sheet);
                              DialogDriver::PressSheetButton(sheet, IDOK);
                              Pump();
                              selected = SelectedRow(page);
                          },
                          IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_SELSW_NOTCH_COLOUR_MISSING));
    EXPECT_EQ(selected, 1);

    MessageSwitchRecord registered = WithEntries(1);
    std::string number;
    RunMessages(registered,
                [&](CPropertySheet&, HWND page) {
                    Click(page, IDC_MSGSWITCH_REGISTERED);
                    number = ControlText(page, IDC_MSGSWITCH_NUMBER);
                    DialogDriver::SetControlText(page, IDC_MSGSWITCH_NUMBER, "32001");
                    Click(page, IDC_MSGSWITCH_SET);
                },
                IDCANCEL);
    EXPECT_EQ(number, "1") << "switching the source restarts at message 1";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE));
}

// Converted text is taken only as the answer of this page's own conversion: a copy-data message of
// the answer's kind that no launch of the page awaits leaves the text as it was, however long it is.
TEST_F(MessageSwitchPagesTest, AnUnaskedConverterAnswerIsIgnored)
{
    MessageSwitchRecord part = WithEntries(1);
    std::string text;
    LRESULT answer = 0;
    RunMessages(part,
                [&](CPropertySheet&, HWND page) {
                    TypeText(page, "kept");
                    std::string sent(5000, 'x');
                    COPYDATASTRUCT data = {1, static_cast<DWORD>(sent.size() + 1), sent.data()};
                    answer = ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
                    text = ControlText(page, IDC_MSGSWITCH_TEXT);
                },
                IDCANCEL);
    EXPECT_EQ(answer, TRUE);
    EXPECT_EQ(text, "kept");
}

// A damaged record with more messages than the large table opens with the table's 1000 rows and
// stores no more.
TEST_F(MessageSwitchPagesTest, AnOverfullRecordOpensWithTheTablesRows)
{
    MessageSwitchRecord part = WithEntries(1005);
    part.m_EntryMode = 1;
    int rows = 0;
    EXPECT_EQ(RunMessages(part, [&](CPropertySheet&, HWND page) { rows = Rows(page); }, IDOK), IDOK);
    EXPECT_EQ(rows, 1000);
    EXPECT_EQ(part.m_Entries.GetSize(), 1000);
    EXPECT_STREQ(part.m_Entries[999].m_Text, "M999");
}

// A damaged switching mode (neither 0 nor 1) is the large table on both pages, in the Seva and an
// older build: the General page shows 1000 messages, the message page its 1000 rows, and OK keeps
// every stored message and writes mode 1.
TEST_F(MessageSwitchPagesTest, ADamagedModeOpensTheLargeTableAndKeepsEveryMessage)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        MessageSwitchRecord part = WithEntries(20);
        part.m_EntryMode = 2;
        int rows = 0;
        bool large = false;
        EXPECT_EQ(RunMessages(part,
                              [&](CPropertySheet& sheet, HWND page) {
                                  rows = Rows(page);
                                  ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                                  large = Checked(sheet.GetActivePage()->GetSafeHwnd(), IDC_MSGSWITCH_MODE_1000);
                                  GiveFirstPageAnAddress(sheet);
                              },
                              IDOK),
                  IDOK)
            << library;
        EXPECT_EQ(rows, 1000) << library;
        EXPECT_TRUE(large) << library;
        ASSERT_EQ(part.m_Entries.GetSize(), 20) << library;
        EXPECT_STREQ(part.m_Entries[19].m_Text, "M19") << library;
        EXPECT_EQ(part.m_EntryMode, 1u) << library;
    }
}

// The message rows take the workspace's row height of dialog lists. Appearance mode 1 leaves no
// background colour: its column is hidden and its divider refuses a drag; any other mode shows it 60
// wide and lets it be dragged.
TEST_F(MessageSwitchPagesTest, TheRowsTakeTheWorkspaceHeightAndAppearanceOneLocksTheBackgroundColumn)
{
    m_listRowHeight = 27;
    for (int32_t appearance : {1, 0, 2})
    {
        MessageSwitchRecord part = WithEntries(1);
        part.m_AppearanceMode = appearance;
        int height = 0;
        int width = -1;
        LRESULT dragRefused = -1;
        RunMessages(part,
                    [&](CPropertySheet&, HWND page) {
                        HWND list = ::GetDlgItem(page, IDC_MSGSWITCH_LIST);
                        height = DialogDriver::RowHeightOf(list);
                        width = static_cast<int>(::SendMessageA(list, LVM_GETCOLUMNWIDTH, 4, 0));
                        NMHEADERA drag = {};
                        drag.hdr.hwndFrom = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
                        drag.hdr.code = HDN_BEGINTRACKA;
                        drag.iItem = 4;
                        dragRefused = ::SendMessageA(list, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&drag));
                    },
                    IDCANCEL);
        EXPECT_EQ(height, 27) << "appearance " << appearance;
        EXPECT_EQ(width, appearance == 1 ? 0 : 60) << "appearance " << appearance;
        EXPECT_EQ(dragRefused, appearance == 1 ? 1 : 0) << "appearance " << appearance;
    }
}
} // namespace MessageSwitchPagesTests
