// The message display's General and Options pages in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll": the marker, escape and length checks of the text, the message-number mode, the
// variable rows written after OK and Apply, the simple view's reset, and the Options page's address
// rules and security group (kept when the user manager lists no group of its number).
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "TextInput/CTextInputReceiver.h"
#include "InstallationFolder.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace MessageDisplayPagesTests
{
constexpr uint32_t kFirstHandle = 0x200;
// The variable rows of the Seva build and of an older one, which keeps no variable names.
const char* const kBuilds[] = {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"};

class MessageDisplayPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_messages.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_MSGM_GET_MESSAGE || wParam < 1 || wParam > 10)
                return 0;
            auto* text = reinterpret_cast<TextFontRecord*>(lParam);
            text->m_Text = m_messageText.c_str();
            text->m_FontNumber = 2;
            return 1;
        });
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    static MessageDisplayRecord Display(const std::string& text, int variables)
    {
        MessageDisplayRecord record;
        record.m_FixedText = text.c_str();
        for (int i = 0; i < variables; ++i)
            record.m_Variables.Add(MessageItem{static_cast<uint32_t>(0x10 + i), 1});
        return record;
    }
    static void SelectRow(HWND page, int row)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_MSGDISP_VARIABLES, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item));
        NMHDR click = {::GetDlgItem(page, IDC_MSGDISP_VARIABLES), IDC_MSGDISP_VARIABLES, static_cast<UINT>(NM_CLICK)};
        ::SendMessageA(page, WM_NOTIFY, IDC_MSGDISP_VARIABLES, reinterpret_cast<LPARAM>(&click));
    }
    static int SelectedRow(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_MSGDISP_VARIABLES, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    static std::vector<uint32_t> Handles(const MessageDisplayRecord& record)
    {
        std::vector<uint32_t> handles;
        for (int i = 0; i < record.m_Variables.GetSize(); ++i)
            handles.push_back(record.m_Variables[i].m_AddressHandle);
        return handles;
    }
    static std::string Markers(int count)
    {
        std::string text = "v";
        for (int i = 0; i < count; ++i)
            text += "\\@";
        return text;
    }

    RecordingWindow m_messages;
    std::string m_messageText = "Message";
};

// The text's markers must match the filled rows; a backslash takes a backslash or '@'; the length
// counts a marker as one byte. Each refusal keeps the sheet open with its message and the focus in the
// text.
TEST_F(MessageDisplayPagesTest, TheTextIsCheckedForItsMarkersEscapesAndLength)
{
    const struct
    {
        std::string text;
        int variables;
        int refusal; // 0: OK closes the sheet
    } cases[] = {
        {"a\\@b\\@c\\@", 3, 0},
        {"a\\@b\\@c\\@", 2, TXT_MSG_DISPLAY_TEXT_MARKER_COUNT},
        {"one \\\\@ backslash and an at", 0, 0},
        {"bad \\n escape", 0, TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX},
        {"ends on \\", 0, TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX},
        {std::string(609, 'x') + "\\@", 1, 0},
        {std::string(610, 'x') + "\\@", 1, TXT_MSG_DISPLAY_TEXT_TOO_LONG},
    };
    for (const auto& c : cases)
    {
        MessageDisplayRecord record = Display(c.text, c.variables);
        const size_t boxesBefore = m_boxes.Count();
        HWND focused = nullptr, text = nullptr;
        const int result = RunOnFirstPage(record,
                                          [&](CPropertySheet& sheet, HWND page) {
                                              DialogDriver::PressSheetButton(sheet, IDOK);
                                              Pump();
                                              focused = ::GetFocus();
                                              text = ::GetDlgItem(page, IDC_MSGDISP_TEXT);
                                          },
                                          IDCANCEL);
        EXPECT_EQ(result, c.refusal == 0 ? IDOK : IDCANCEL) << c.text.substr(0, 30);
        if (c.refusal == 0)
        {
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << c.text.substr(0, 30);
            EXPECT_EQ(record.m_Variables.GetSize(), c.variables);
            EXPECT_EQ(std::string(record.m_FixedText), c.text);
            continue;
        }
        ASSERT_GT(m_boxes.Count(), boxesBefore) << c.text.substr(0, 30);
        std::string expected = MessageTextOf(static_cast<UINT>(c.refusal));
        if (c.refusal == TXT_MSG_DISPLAY_TEXT_TOO_LONG)
            expected += "610";
        EXPECT_EQ(m_boxes.Last().text, expected) << c.text.substr(0, 30);
        EXPECT_EQ(focused, text) << c.text.substr(0, 30);
    }
}

// In message-number mode the number must lie in 1..32000; OK stores it and empties the fixed text;
// the preview shows the message manager's text.
TEST_F(MessageDisplayPagesTest, TheMessageNumberModeChecksAndStoresTheNumber)
{
    for (const char* refused : {"0", "32001", ""})
    {
        MessageDisplayRecord record = Display("", 0);
        record.MessageTextFlag() = 1;
        record.m_MessageNumber = 3;
        EXPECT_EQ(RunOnFirstPage(record,
                                 [&](CPropertySheet&, HWND page) {
                                     DialogDriver::SetControlText(page, IDC_MSGDISP_NUMBER, refused);
                                 },
                                 IDOK),
                  IDCANCEL)
            << refused;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE)) << refused;
    }
    MessageDisplayRecord record = Display("typed", 0);
    std::string preview;
    bool numberShown = false;
    EXPECT_EQ(RunOnFirstPage(record,
                             [&](CPropertySheet&, HWND page) {
                                 Click(page, IDC_MSGDISP_NUMBER_MODE);
                                 numberShown = Shown(page, IDC_MSGDISP_NUMBER) && Enabled(page, IDC_MSGDISP_CHOOSE);
                                 DialogDriver::SetControlText(page, IDC_MSGDISP_NUMBER, "7");
                                 ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MSGDISP_NUMBER, EN_KILLFOCUS), 0);
                                 preview = ControlText(page, IDC_MSGDISP_TEXT);
                             },
                             IDOK),
              IDOK);
    EXPECT_TRUE(numberShown);
    EXPECT_EQ(preview, "Message");
    EXPECT_EQ(record.MessageTextFlag(), 1u);
    EXPECT_EQ(record.m_MessageNumber, 7u);
    EXPECT_EQ(std::string(record.m_FixedText), "");
}

// Opening with three variables selects the first free row with Set, Insert and Delete off; Set
// refuses word counts outside 1..64 and stores the address in the row; OK writes one variable per
// marker, Apply writes the same and hands the record to the screen-object library. Both builds alike.
TEST_F(MessageDisplayPagesTest, SetStoresARowAndOkAndApplyWriteOneVariablePerMarker)
{
    for (const char* library : kBuilds)
    {
        UseSeriesLibrary(library);
        m_stored.clear();
        MessageDisplayRecord record = Display(Markers(4), 3);
        int openedRow = -1;
        bool buttonsOff = false;
        std::vector<std::string> refusals;
        std::string rowText;
        EXPECT_EQ(RunOnFirstPage(
                      record,
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          openedRow = SelectedRow(page);
                          buttonsOff = !Enabled(page, IDC_MSGDISP_SET) &&
                                       !Enabled(page, IDC_MSGDISP_INSERT) &&
                                       !Enabled(page, IDC_MSGDISP_DELETE);
                          DialogDriver::SetControlText(page, IDC_MSGDISP_ADDRESS, "D10");
                          for (const char* words : {"65", "x", "0"})
                          {
                              DialogDriver::SetControlText(page, IDC_MSGDISP_WORDS, words);
                              Click(page, IDC_MSGDISP_SET);
                              refusals.push_back(m_boxes.Last().text);
                          }
                          DialogDriver::SetControlText(page, IDC_MSGDISP_WORDS, "2");
                          Click(page, IDC_MSGDISP_SET);
                          rowText = ListCellText(page, IDC_MSGDISP_VARIABLES, 3, 1);
                          ApplyNow(sheet);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(openedRow, 3);
        EXPECT_TRUE(buttonsOff);
        EXPECT_EQ(refusals, std::vector<std::string>(3, MessageTextOf(TXT_MSG_WORD_COUNT_RANGE)));
        EXPECT_EQ(rowText, "D10");
        EXPECT_EQ(Handles(record), (std::vector<uint32_t>{0x10, 0x11, 0x12, kFirstHandle}));
        EXPECT_EQ(record.m_Variables[3].m_WordCount, 2);
        EXPECT_EQ(m_stored, (std::vector<std::string>{"6:D10"}));
        EXPECT_GE(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1)
            << "Apply shows the change on the part";
    }
}

// Insert on a full list pushes the eighth variable out of sight and out of the record; Delete always
// leaves an empty eighth row. Both builds alike.
TEST_F(MessageDisplayPagesTest, InsertPushesTheEighthOutAndDeleteLeavesAnEmptyLastRow)
{
    for (const char* library : kBuilds)
    {
        UseSeriesLibrary(library);
        m_stored.clear();
        MessageDisplayRecord record = Display(Markers(8), 8);
        EXPECT_EQ(RunOnFirstPage(
                      record,
                      [&](CPropertySheet&, HWND page)
                      {
                          SelectRow(page, 0);
                          DialogDriver::SetControlText(page, IDC_MSGDISP_ADDRESS, "NEW");
                          DialogDriver::SetControlText(page, IDC_MSGDISP_WORDS, "7z");
                          Click(page, IDC_MSGDISP_INSERT);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(Handles(record),
                  (std::vector<uint32_t>{kFirstHandle, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16}));
        EXPECT_EQ(record.m_Variables[0].m_WordCount, 7) << "Insert takes the leading digits";

        MessageDisplayRecord two = Display(Markers(1), 2);
        std::string lastRow;
        EXPECT_EQ(RunOnFirstPage(
                      two,
                      [&](CPropertySheet&, HWND page)
                      {
                          SelectRow(page, 0);
                          Click(page, IDC_MSGDISP_DELETE);
                          lastRow = ListCellText(page, IDC_MSGDISP_VARIABLES, 7, 1) + "/" +
                                    ListCellText(page, IDC_MSGDISP_VARIABLES, 7, 2);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(lastRow, UiTextOf(TXT_UI_MSGDISP_NO_ADDRESS) + "/1");
        EXPECT_EQ(Handles(two), (std::vector<uint32_t>{0x11}));
    }
}

// The detail view puts the Options page back; returning to the simple view asks on OK and resets
// what only the detail pages edit, the security group among them.
TEST_F(MessageDisplayPagesTest, TheSimpleViewAsksAndResetsTheDetailSettings)
{
    MessageDisplayRecord record = Display("plain", 0);
    record.m_WordAddressUsed = 1;
    record.m_WordAddress = 0x44;
    record.m_OptionColor2 = 9;
    record.m_FirstUserGroup = 6;
    int simplePages = 0;
    int detailPages = 0;
    EXPECT_EQ(RunOnFirstPage(record,
                             [&](CPropertySheet& sheet, HWND) {
                                 simplePages = sheet.GetPageCount();
                                 DialogDriver::PressSheetButton(sheet, CPartsObjectPSheet::ID_EXTRA_BUTTON);
                                 Pump();
                                 detailPages = sheet.GetPageCount();
                                 DialogDriver::PressSheetButton(sheet, CPartsObjectPSheet::ID_EXTRA_BUTTON);
                                 Pump();
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(detailPages, simplePages + 2) << "the Options and Trigger condition pages";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(record.m_WordAddressUsed, 0u);
    EXPECT_EQ(record.m_WordAddress, 0u);
    EXPECT_EQ(record.m_OptionColor2, 0u);
    EXPECT_EQ(record.m_FirstUserGroup, 0u);
    EXPECT_EQ(record.m_CommentFlag, 0u);
}

// Both addresses unused: edits, browse and colour buttons are off. The bit address alone offers both
// colours, the second not for view kind 2. An enabled empty word address stops OK with 122; a group
// number the user manager does not list is kept (not turned into "none"). Both builds alike.
TEST_F(MessageDisplayPagesTest, TheOptionsPageEnablesByItsAddressesAndKeepsAnUnlistedGroup)
{
    for (const char* library : kBuilds)
    {
        UseSeriesLibrary(library);
        m_stored.clear();
        MessageDisplayRecord record = Display("plain", 0);
        record.m_CommentFlag = 1;
        record.m_AppearanceMode = 2;
        record.m_FirstUserGroup = 5;
        bool allOff = false;
        bool firstColour = false;
        bool secondColour = true;
        EXPECT_EQ(RunOnPage(
                      record, "CMessageDisplayOptionsPPage",
                      [&](CPropertySheet&, HWND page)
                      {
                          allOff = !Enabled(page, IDC_MSGOPT_WORD_ADDRESS) &&
                                   !Enabled(page, IDC_MSGOPT_BIT_ADDRESS) &&
                                   !Enabled(page, IDC_MSGOPT_COLOUR1) && !Enabled(page, IDC_MSGOPT_COLOUR2);
                          Click(page, IDC_MSGOPT_BIT_USED);
                          firstColour = Enabled(page, IDC_MSGOPT_COLOUR1);
                          secondColour = Enabled(page, IDC_MSGOPT_COLOUR2);
                          DialogDriver::SetControlText(page, IDC_MSGOPT_BIT_ADDRESS, "M3");
                      },
                      IDOK),
                  IDOK);
        EXPECT_TRUE(allOff);
        EXPECT_TRUE(firstColour);
        EXPECT_FALSE(secondColour);
        EXPECT_EQ(record.m_BitAddressUsed, 1u);
        EXPECT_EQ(record.m_BitAddress, kFirstHandle);
        EXPECT_EQ(m_stored, (std::vector<std::string>{"5:M3"}));
        EXPECT_EQ(record.m_FirstUserGroup, 5u) << "no listed group matches: the record keeps its group";

        EXPECT_EQ(RunOnPage(
                      record, "CMessageDisplayOptionsPPage",
                      [&](CPropertySheet&, HWND page)
                      {
                          Click(page, IDC_MSGOPT_WORD_USED);
                          DialogDriver::SetControlText(page, IDC_MSGOPT_WORD_ADDRESS, "");
                      },
                      IDOK),
                  IDCANCEL);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    }
}

// The converter button hands the typed text to the installed converter, which answers the page; an
// answer sent to the page while no conversion of its own runs is not taken, and the button is off
// while the conversion runs.
TEST_F(MessageDisplayPagesTest, TheConverterAnswersThePageOnlyWhileItsConversionRuns)
{
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    const std::string answerFile = folder.Write("Answer.txt", "converted");
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", answerFile.c_str()));
    CTextInputReceiver::SetProgramFolder(InstallationFolder().c_str());
    MessageDisplayRecord record = Display("typed", 0);
    std::string early, converted;
    bool offWhileRunning = false;
    EXPECT_EQ(RunOnFirstPage(record,
                             [&](CPropertySheet&, HWND page) {
                                 COPYDATASTRUCT stray = {1, 6, const_cast<char*>("stray")};
                                 ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&stray));
                                 early = ControlText(page, IDC_MSGDISP_TEXT);
                                 Click(page, IDC_MSGDISP_TEXT_INPUT);
                                 offWhileRunning = !Enabled(page, IDC_MSGDISP_TEXT_INPUT);
                                 const DWORD start = ::GetTickCount();
                                 while (ControlText(page, IDC_MSGDISP_TEXT) != "converted" && ::GetTickCount() - start < 30000)
                                 {
                                     Pump();
                                     ::Sleep(20);
                                 }
                                 converted = ControlText(page, IDC_MSGDISP_TEXT);
                                 while (CTextInputReceiver::IsAnyRunning() && ::GetTickCount() - start < 30000)
                                 {
                                     Pump();
                                     ::Sleep(20);
                                 }
                             },
                             IDOK),
              IDOK);
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);
    CTextInputReceiver::SetProgramFolder("");
    EXPECT_EQ(early, "typed");
    EXPECT_TRUE(offWhileRunning);
    EXPECT_EQ(converted, "converted");
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "typed");
    EXPECT_EQ(std::string(record.m_FixedText), "converted");
}
} // namespace MessageDisplayPagesTests
