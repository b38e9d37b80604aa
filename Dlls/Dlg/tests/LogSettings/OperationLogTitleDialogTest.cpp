// The operation log's column-title dialog, opened from the settings page of the installed sheet (code
// 130), with the installed font manager ("Seva\SevaFontManager.dll") and message manager
// ("Seva\SevaMessageManager.dll", its messages read from a recording serializer): typed titles and
// titles from messages, the message numbers' range and correction, the operation columns by the logged
// kinds, and the record after OK and Cancel.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "CDialog.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"

namespace OperationLogTitleDialogTests
{
constexpr UINT kStandardHeaders[7] = {TXT_UI_OPLOG_COLUMN_1, TXT_UI_OPLOG_COLUMN_2, TXT_UI_OPLOG_COLUMN_3,
                                      TXT_UI_OPLOG_COLUMN_4, TXT_UI_OPLOG_COLUMN_5, TXT_UI_OPLOG_COLUMN_6,
                                      TXT_UI_OPLOG_COLUMN_7};

class OperationLogTitleDialogTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        s_messages = AfxLoadLibrary(InstalledFile("Seva\\SevaMessageManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_messages, s_fonts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        s_fonts = s_messages = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_fonts, nullptr);
        ASSERT_NE(s_messages, nullptr);
        m_serializer.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_LOAD_MESSAGE_FILE)
                    return 0;
                auto* table = reinterpret_cast<ConditionListRecord*>(lParam);
                const std::pair<uint32_t, const char*> messages[] = {
                    {1, "First"}, {12, "Pump"}, {27, "Tank"}, {32000, "Last"}};
                for (const auto& entry : messages)
                {
                    auto* label = new LabelTable;
                    label->m_Number = entry.first;
                    TextFontRecord item;
                    item.m_Text = entry.second;
                    label->SetItem(0, item);
                    table->m_Elements.Add(TakeOwnership(label));
                }
                return 1;
            });
        RegisterSlot(SLOT_CURRENT_SERIALIZER, m_serializer.Handle());
        ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, 0, 0), 1);
    }

    // Opens the dialog from the settings page of the sheet, runs the action in it and presses the
    // button; then the sheet is confirmed, so the record is the one the caller gets back.
    int RunTitles(LargeOptionsSetting& record, const std::function<void(HWND)>& action, int button)
    {
        m_driver.Queue(
            [action, button](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                action(window);
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
            });
        m_driver.QueueSheet(
            [](CPropertySheet& sheet)
            {
                Click(sheet.GetActivePage()->GetSafeHwnd(), IDC_OPLOG_TITLES);
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
        return m_createDialog(DLG_OPERATION_LOG_SETTING_PSHEET, &record);
    }
    // The log on with the kinds given (1 to 6).
    static LargeOptionsSetting Record(std::vector<int> kinds)
    {
        LargeOptionsSetting record;
        record.m_OpLogEnabled = 1;
        for (int kind : kinds)
            record.m_OutputNameEnabled[static_cast<size_t>(kind - 1)] = 1;
        return record;
    }
    // A double click on the cell as the user makes it.
    static void DoubleClickCell(HWND dialog, int list, int row, int column)
    {
        ::ShowWindow(dialog, SW_SHOW);
        Pump();
        HWND grid = ::GetDlgItem(dialog, list);
        RECT cell = {};
        cell.top = column;
        cell.left = LVIR_BOUNDS;
        ::SendMessageA(grid, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(grid, WM_LBUTTONUP, 0, point);
        ::SendMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        ::SendMessageA(grid, WM_LBUTTONUP, 0, point);
        Pump();
    }
    static HWND Editor(HWND dialog, int list)
    {
        HWND editor = ::FindWindowExA(::GetDlgItem(dialog, list), nullptr, "Edit", nullptr);
        return editor != nullptr && ::IsWindowVisible(editor) ? editor : nullptr;
    }
    // The double click, the typed text, and the edit ended by moving the focus; false when no editor
    // opened on the cell.
    static bool EditCell(HWND dialog, int list, int row, int column, const char* text)
    {
        DoubleClickCell(dialog, list, row, column);
        HWND editor = Editor(dialog, list);
        if (editor == nullptr)
            return false;
        ::SetWindowTextA(editor, text);
        ::SetFocus(::GetDlgItem(dialog, IDOK));
        Pump();
        return true;
    }
    static int Columns(HWND dialog, int list)
    {
        HWND header = reinterpret_cast<HWND>(::SendDlgItemMessageA(dialog, list, LVM_GETHEADER, 0, 0));
        return static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    }
    static std::string Header(HWND dialog, int list, int column)
    {
        char text[128] = {};
        LVCOLUMNA item = {};
        item.mask = LVCF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        ::SendDlgItemMessageA(dialog, list, LVM_GETCOLUMNA, static_cast<WPARAM>(column),
                              reinterpret_cast<LPARAM>(&item));
        return text;
    }

    static HINSTANCE s_fonts;
    static HINSTANCE s_messages;
    RecordingWindow m_serializer;
};

HINSTANCE OperationLogTitleDialogTest::s_fonts = nullptr;
HINSTANCE OperationLogTitleDialogTest::s_messages = nullptr;

// A typed message number takes the message's text as the title; one outside 1 to 32000 is refused and
// corrected to the nearer bound, whose message then shows; OK stores the number and the title shown.
TEST_F(OperationLogTitleDialogTest, AMessageNumberIsHeldToOneTo32000AndShowsItsText)
{
    const struct
    {
        const char* typed;
        bool refused;
        const char* cell;
        const char* title;
        uint16_t stored;
    } cases[] = {
        {"12", false, "12", "Pump", 12},
        {"40000", true, "32000", "Last", 32000},
        {"0", true, "1", "First", 1},
        {"", false, "27", "Tank", 27}, // the grid keeps a cell whose edit was emptied
    };
    for (const auto& c : cases)
    {
        LargeOptionsSetting record = Record({1});
        record.m_Texts.m_OperationLogNamesNumeric = 1;
        record.m_Texts.m_OperationLogNumbers[0] = 27;
        const size_t before = m_boxes.Count();
        bool edited = false;
        std::string shownBefore, cell, title;
        EXPECT_EQ(RunTitles(
                      record,
                      [&](HWND dialog)
                      {
                          shownBefore = ListCellText(dialog, IDC_OPTITLE_COLUMNS, 0, 1);
                          edited = EditCell(dialog, IDC_OPTITLE_COLUMNS, 1, 1, c.typed);
                          cell = ListCellText(dialog, IDC_OPTITLE_COLUMNS, 1, 1);
                          title = ListCellText(dialog, IDC_OPTITLE_COLUMNS, 0, 1);
                      },
                      IDOK),
                  IDOK)
            << c.typed;
        EXPECT_EQ(shownBefore, "Tank") << "the stored message's text";
        ASSERT_TRUE(edited) << c.typed;
        EXPECT_EQ(cell, c.cell) << c.typed;
        EXPECT_EQ(title, c.title) << c.typed;
        if (c.refused)
        {
            ASSERT_EQ(m_boxes.Count(), before + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_OPLOG_MESSAGE_NUMBER_RANGE)) << c.typed;
        }
        else
            EXPECT_EQ(m_boxes.Count(), before) << c.typed;
        EXPECT_EQ(record.m_Texts.m_OperationLogNumbers[0], c.stored) << c.typed;
        EXPECT_EQ(record.m_Texts.m_OperationLogNames[0], c.title) << c.typed;
        EXPECT_EQ(record.m_Texts.m_OperationLogNumbers[1], 1u) << "the other columns keep theirs";
    }
}

// A title is typed only while the list's box is off, a number only while it is on; the box switched off
// shows the headers, which OK then stores, and the numbers kept for when the box is on again.
TEST_F(OperationLogTitleDialogTest, TheBoxDecidesWhichCellIsEditedAndOffShowsTheHeaders)
{
    LargeOptionsSetting record = Record({2});
    for (size_t i = 0; i < 7; ++i)
    {
        record.m_Texts.m_OperationLogNames[i] = ("Title " + std::to_string(i)).c_str();
        record.m_Texts.m_OperationLogNumbers[i] = 12;
    }
    bool numberEditedWhileOff = true, titleEdited = false;
    std::vector<std::string> shown, headers;
    EXPECT_EQ(RunTitles(
                  record,
                  [&](HWND dialog)
                  {
                      numberEditedWhileOff = EditCell(dialog, IDC_OPTITLE_COLUMNS, 1, 3, "27");
                      titleEdited = EditCell(dialog, IDC_OPTITLE_COLUMNS, 0, 3, "Clock");
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_COLUMNS, 0, 1));
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_COLUMNS, 0, 3));
                      Click(dialog, IDC_OPTITLE_COLUMNS_FROM_MESSAGES);
                      Click(dialog, IDC_OPTITLE_COLUMNS_FROM_MESSAGES);
                      for (int column = 1; column <= 7; ++column)
                          headers.push_back(ListCellText(dialog, IDC_OPTITLE_COLUMNS, 0, column));
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(numberEditedWhileOff);
    EXPECT_TRUE(titleEdited);
    EXPECT_EQ(shown, (std::vector<std::string>{"Title 0", "Clock"}));
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(headers[i], UiTextOf(kStandardHeaders[i])) << i;
        EXPECT_EQ(record.m_Texts.m_OperationLogNames[i], UiTextOf(kStandardHeaders[i]).c_str()) << i;
        EXPECT_EQ(record.m_Texts.m_OperationLogNumbers[i], 12u) << i;
    }
    EXPECT_EQ(record.m_Texts.m_OperationLogNamesNumeric, 0u);
}

// The operation list holds a column for each logged kind, in the order 1, 3, 5, 2, 4, 6, and only its
// caption column when none is logged; OK writes each kind's title and number, and only those kinds'.
TEST_F(OperationLogTitleDialogTest, TheOperationColumnsFollowTheLoggedKinds)
{
    const struct
    {
        std::vector<int> kinds;
        std::vector<UINT> headers;
    } cases[] = {
        {{6, 2, 1, 5},
         {TXT_UI_OPLOG_OPERATION_1, TXT_UI_OPLOG_OPERATION_5, TXT_UI_OPLOG_OPERATION_2,
          TXT_UI_OPLOG_OPERATION_6}},
        {{}, {}},
    };
    for (const auto& c : cases)
    {
        // with no kind logged the sheet refuses OK, so the record is taken as the dialog left it
        LargeOptionsSetting record = Record(c.kinds);
        record.m_Texts.m_OutputNamesNumeric = 1;
        record.m_Texts.m_OutputNumbers = {12, 12, 12, 12, 12, 12};
        int columns = 0;
        std::vector<std::string> headers, titles;
        RunTitles(
            record,
            [&](HWND dialog)
            {
                columns = Columns(dialog, IDC_OPTITLE_OPERATIONS);
                for (int column = 1; column < columns; ++column)
                {
                    headers.push_back(Header(dialog, IDC_OPTITLE_OPERATIONS, column));
                    titles.push_back(ListCellText(dialog, IDC_OPTITLE_OPERATIONS, 0, column));
                }
                if (columns > 2)
                    EditCell(dialog, IDC_OPTITLE_OPERATIONS, 1, 2, "27");
            },
            IDOK);
        ASSERT_EQ(columns, static_cast<int>(c.headers.size()) + 1);
        for (size_t i = 0; i < c.headers.size(); ++i)
        {
            EXPECT_EQ(headers[i], UiTextOf(c.headers[i])) << i;
            EXPECT_EQ(titles[i], "Pump") << i;
        }
        if (c.kinds.empty())
        {
            EXPECT_EQ(record.m_Texts.m_OutputNumbers, (std::array<uint16_t, 6>{12, 12, 12, 12, 12, 12}));
            continue;
        }
        EXPECT_EQ(record.m_Texts.m_OutputNumbers, (std::array<uint16_t, 6>{12, 12, 12, 12, 27, 12}))
            << "the second column is kind 5";
        EXPECT_EQ(record.m_Texts.m_OutputNames[4], "Tank");
        EXPECT_EQ(record.m_Texts.m_OutputNames[2], UiTextOf(TXT_UI_OPLOG_OPERATION_3).c_str())
            << "a kind not logged keeps its title";
    }
}

TEST_F(OperationLogTitleDialogTest, CancelWritesNothing)
{
    LargeOptionsSetting record = Record({1});
    RunTitles(
        record, [](HWND dialog) { EditCell(dialog, IDC_OPTITLE_COLUMNS, 0, 1, "Changed"); }, IDCANCEL);
    EXPECT_EQ(record.m_Texts.m_OperationLogNames[0], UiTextOf(TXT_UI_OPLOG_COLUMN_1).c_str());
}

// Numbers a damaged record holds outside 1 to 32000 open as the nearer bound, and OK stores that.
TEST_F(OperationLogTitleDialogTest, ADamagedRecordsNumbersOpenWithinTheRange)
{
    LargeOptionsSetting record = Record({3});
    record.m_Texts.m_OperationLogNamesNumeric = 1;
    record.m_Texts.m_OperationLogNumbers[0] = 0;
    record.m_Texts.m_OperationLogNumbers[1] = static_cast<uint16_t>(-5);
    record.m_Texts.m_OutputNamesNumeric = 1;
    record.m_Texts.m_OutputNumbers[2] = static_cast<uint16_t>(32001);
    std::vector<std::string> shown;
    EXPECT_EQ(RunTitles(
                  record,
                  [&](HWND dialog)
                  {
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_COLUMNS, 1, 1));
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_COLUMNS, 0, 1));
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_COLUMNS, 1, 2));
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_OPERATIONS, 1, 1));
                      shown.push_back(ListCellText(dialog, IDC_OPTITLE_OPERATIONS, 0, 1));
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "First", "1", "32000", "Last"}));
    EXPECT_EQ(record.m_Texts.m_OperationLogNumbers[0], 1u);
    EXPECT_EQ(record.m_Texts.m_OperationLogNumbers[1], 1u);
    EXPECT_EQ(record.m_Texts.m_OutputNumbers[2], 32000u);
}
} // namespace OperationLogTitleDialogTests
