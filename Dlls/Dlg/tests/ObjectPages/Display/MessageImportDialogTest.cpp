// The message import (code 26) through the installed library: a chosen file read into the grid, the
// format error with the rows before it kept, a cancelled choice that empties the grid, OK appending
// the selected rows to the caller's array in grid order, and a UTF-16 file converted by the installed
// converter (PLUGINS\Codexa.exe) in the project folder, each record in its code page's.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "CTableConverter.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/MessageImportRow.h"
#include "SlotTable.h"
#include "SmallDialogsFixture.h"
#include "TempFolder.h"

namespace
{
using MessageImportDialogTest = SmallDialogsFixture;

int Rows(HWND dialog)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_IMPORT_GRID, LVM_GETITEMCOUNT, 0, 0));
}

void Select(HWND dialog, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    ::SendDlgItemMessageA(dialog, IDC_IMPORT_GRID, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void PressFile(HWND dialog)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_IMPORT_FILE, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_IMPORT_FILE)));
}

TEST_F(MessageImportDialogTest, TheSelectedRowsOfTheChosenFileReachTheCaller)
{
    TempFolder folder;
    const std::string western = Ui(TXT_UI_FONT_KIND_2);
    const std::string path = folder.File("texts.csv");
    folder.Write("texts.csv", "No," + western + "\r\n1," + western + ",\"Pump on\",0\r\n2," + western +
                                  ",\"two\r\nlines\",0\r\n3," + western + ",third,0\r\n");
    FileDialogAnswerer files;
    files.Choose(path, 1);
    MessageImportRows rows;
    int shown = 0;
    std::string pathShown;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            PressFile(window);
            shown = Rows(window);
            pathShown = Text(window, IDC_IMPORT_PATH);
            Select(window, 2);
            Select(window, 1);
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_MESSAGE_IMPORT, &rows), IDOK);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(pathShown, path);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(std::string(rows[0].m_Texts[0]), "2");
    EXPECT_EQ(std::string(rows[0].m_Texts[1]), western);
    EXPECT_EQ(std::string(rows[0].m_Texts[2]), "two\\nlines");
    EXPECT_EQ(std::string(rows[0].m_Texts[3]), "0");
    EXPECT_EQ(std::string(rows[1].m_Texts[0]), "3");
    EXPECT_EQ(std::string(rows[1].m_Texts[2]), "third");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// OK while the file's rows are listed and none is chosen says what is wanted and keeps the dialog open;
// the row chosen then is imported.
TEST_F(MessageImportDialogTest, OkWithListedRowsOfWhichNoneIsChosenAsksForAChoice)
{
    TempFolder folder;
    const std::string western = Ui(TXT_UI_FONT_KIND_2);
    folder.Write("texts.csv", "No," + western + "\r\n1," + western + ",\"Pump on\",009\r\n");
    FileDialogAnswerer files;
    files.Choose(folder.File("texts.csv"), 1);
    MessageImportRows rows;
    size_t boxesAfterFirstOk = 0;
    int rowsAfterFirstOk = -1;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            PressFile(window);
            LVITEMA none = {};
            none.stateMask = LVIS_SELECTED;
            ::SendDlgItemMessageA(window, IDC_IMPORT_GRID, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(&none));
            // sent, so that the answer to this OK is known before the row is chosen
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
            boxesAfterFirstOk = m_boxes.Count();
            rowsAfterFirstOk = rows.GetSize();
            Select(window, 0);
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_MESSAGE_IMPORT, &rows), IDOK);
    EXPECT_EQ(rowsAfterFirstOk, 0) << "nothing imported by the first OK";
    EXPECT_EQ(boxesAfterFirstOk, 1u);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_IMPORT_NO_ROW_CHOSEN));
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(std::string(rows[0].m_Texts[3]), "009") << "the colour column as the file gives it";
}

// A bad second record: message 54, the first row kept. Choosing again and cancelling empties the grid;
// OK then appends nothing.
TEST_F(MessageImportDialogTest, ABadRecordKeepsTheRowsBeforeItAndACancelledChoiceEmptiesTheGrid)
{
    TempFolder folder;
    const std::string western = Ui(TXT_UI_FONT_KIND_2);
    folder.Write("texts.txt",
                 "1;" + western + ";\"a\"<CR>\r\n2;" + western + ";b<CR>\r\n3;" + western + ";\"c\"<CR>\r\n");
    FileDialogAnswerer files;
    files.Choose(folder.File("texts.txt"), 4);
    files.Cancel();
    MessageImportRows rows;
    int afterBad = 0, afterCancel = -1;
    std::string firstNumber;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            PressFile(window);
            afterBad = Rows(window);
            char text[16] = {};
            LVITEMA item = {};
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendDlgItemMessageA(window, IDC_IMPORT_GRID, LVM_GETITEMTEXTA, 0,
                                  reinterpret_cast<LPARAM>(&item));
            firstNumber = text;
            PressFile(window);
            afterCancel = Rows(window);
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_MESSAGE_IMPORT, &rows), IDOK);
    EXPECT_EQ(afterBad, 1);
    EXPECT_EQ(firstNumber, "1");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_IMPORT_FORMAT_ERROR));
    EXPECT_EQ(afterCancel, 0);
    EXPECT_EQ(rows.GetSize(), 0);
}
// UTF-16 little-endian bytes of ASCII and Cyrillic text, with or without the byte-order mark.
std::string Utf16(const std::wstring& text, bool mark)
{
    std::string bytes = mark ? std::string("\xFF\xFE") : std::string();
    for (wchar_t c : text)
    {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// The fifth file type converts the file (marked or not) and reads the converter's multibyte text: each
// record's text in the Windows code page of its code-page name, as the panel fonts give it (a text in a
// Windows font of its own in its script's), and drawn in the panel font of that code page. The exchange files are gone afterwards.
TEST_F(MessageImportDialogTest, AUtf16FileIsConvertedRecordByRecordInItsCodePage)
{
    const std::string standard = Ui(TXT_UI_FONT_KIND_1), system = Ui(TXT_UI_FONT_KIND_2);
    std::vector<int32_t> fontRequests;
    RecordingWindow fonts([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_FONT_GET_FONT_LIST)
        {
            // code-page index 1 in 1252, 2 in 1251; a font numbered past the nine names none
            const std::pair<uint8_t, int16_t> entries[] = {{1, 1252}, {2, 1251}, {20, 932}};
            for (const auto& e : entries)
            {
                auto* entry = new FontEntry;
                entry->m_FontNumber = e.first;
                entry->m_FontValue = e.second;
                reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
            }
            return 1;
        }
        if (message != WM_FONT_GET_LOGFONT)
            return 0;
        fontRequests.push_back(PanelFontRequest::FontNumber(*reinterpret_cast<ScreenRecord*>(lParam)));
        return 0;
    });
    HWND installedFonts = GetSlotWindow(SLOT_FONT_MANAGER);
    s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    TempFolder project;
    m_projectManager.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
        return 1;
    });
    // A heading, a Western text with a comma, a Cyrillic one, one over two lines whose code-page name
    // differs in letter case (the unknown code page's font), and a Greek one in a Windows font of its own.
    const std::wstring table =
        L"Messages\tEnglish\r\n1\t" + Wide(standard) + L"\t\"Caf\u00E9, hot\"\t0\r\n2\t" + Wide(system) +
        L"\t\u041F\u0440\u0438\u0432\u0435\u0442\t1\r\n3\t" + Wide("sYSTEM") + L"\t\"two\r\nlines\"\t1\r\n" +
        L"4\tWindows\t\u03B1\u03B2\t0\tArial\tGreek\t20\tRegular\r\n";
    for (bool mark : {true, false})
    {
        TempFolder files;
        const std::string path = files.Write("texts.txt", Utf16(table, mark));
        FileDialogAnswerer choice;
        choice.Choose(path, 5);
        fontRequests.clear();
        MessageImportRows rows;
        int shown = 0;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            PressFile(window);
            shown = Rows(window);
            for (int row = 0; row < shown; ++row)
                Select(window, row);
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        ASSERT_EQ(Run(DLG_MESSAGE_IMPORT, &rows), IDOK);
        EXPECT_EQ(m_boxes.Count(), boxes) << "mark " << mark;
        ASSERT_EQ(rows.GetSize(), 4) << "mark " << mark;
        EXPECT_EQ(std::string(rows[0].m_Texts[0]), "1");
        EXPECT_EQ(std::string(rows[0].m_Texts[1]), standard);
        EXPECT_EQ(std::string(rows[0].m_Texts[2]), "Caf\xE9, hot") << "code page 1252";
        EXPECT_EQ(std::string(rows[1].m_Texts[2]), "\xCF\xF0\xE8\xE2\xE5\xF2") << "code page 1251";
        EXPECT_EQ(std::string(rows[2].m_Texts[2]), "two\\nlines");
        EXPECT_EQ(std::string(rows[2].m_Texts[3]), "1");
        EXPECT_EQ(std::string(rows[3].m_Texts[2]), "\xE1\xE2") << "code page 1253, the Greek script's";
        EXPECT_EQ(std::string(rows[3].m_Texts[5]), "Greek");
        // Position 0 is font 1, position 1 font 2; the unknown code page takes font 8, and so does the
        // row in a font of its own, whose face and script then replace that font's.
        EXPECT_EQ(fontRequests, (std::vector<int32_t>{1, 2, 8, 8})) << "mark " << mark;
        for (const char* exchange : {"CodePageInfo.txt", "MBCSData.txt"})
            EXPECT_EQ(::GetFileAttributesA(project.File(exchange).c_str()), INVALID_FILE_ATTRIBUTES) << exchange;
    }
    s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, installedFonts);
}

// The converter's command: every path quoted, and none that could end its quotes early.
TEST(MessageImportConverter, TheCommandQuotesEveryPathAndRefusesOnesThatCouldBreakOut)
{
    const CTableConverter converter("C:\\Program Files\\VQ\\");
    const HWND window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(1234));
    EXPECT_EQ(std::string(converter.MessageImportCommandLine(window, "C:\\My Texts\\a b.txt", "C:\\Projects\\Line 1")),
              "\"C:\\Program Files\\VQ\\PLUGINS\\Codexa.exe\" -WINHANDLE:1234 -FROMTB:1 "
              "-IMPORTUNICODEFILE:\"C:\\My Texts\\a b.txt\" -IMPORTUNICODEPROJ:\"C:\\Projects\\Line 1\"");
    const struct
    {
        const char* file;
        const char* folder;
    } refused[] = {
        {"C:\\a\" -FROMTB:0 \"x.txt", "C:\\P"},
        {"C:\\a.txt", "C:\\P\" -X"},
        {"C:\\a.txt", "C:\\P\\"},
        {"C:\\texts\\", "C:\\P"},
    };
    for (const auto& r : refused)
        EXPECT_TRUE(converter.MessageImportCommandLine(window, r.file, r.folder).IsEmpty()) << r.file << " " << r.folder;
    EXPECT_EQ(converter.Launch(CString()), CTableConverter::Outcome::NOT_STARTED);
}
// The wait is bounded: a converter still running after it (the text-input form, waiting for its user)
// is ended and reported as such, and one that ends in time as ended.
TEST(MessageImportConverter, AConverterStillRunningAfterTheWaitIsEnded)
{
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    folder = folder.substr(0, folder.rfind('\\') + 1);
    TempFolder files;
    const std::string font = files.Write("font.bin", std::string(sizeof(LOGFONTA), '\0'));
    const std::string text = files.Write("text.txt", "Pump on");
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr) || ::GetLastError() == ERROR_ENVVAR_NOT_FOUND);
    const std::string waiting = "\"" + folder + "PLUGINS\\Codexa.exe\" -WINHANDLE:0 -ISWINFONT:0 -FILEPATH:\"" + font +
                                "\" -MSGFILE:\"" + text + "\"";
    const CTableConverter converter(CString(), 1000);
    DWORD exitCode = 0;
    EXPECT_EQ(converter.Launch(waiting.c_str(), &exitCode), CTableConverter::Outcome::TIMED_OUT);
    EXPECT_EQ(exitCode, 1u) << "ended by the wait";
    const std::string badSwitches = "\"" + folder + "PLUGINS\\Codexa.exe\" -FROMTB:1 -IMPORTUNICODEFILE:\"" + text + "\"";
    EXPECT_EQ(converter.Launch(badSwitches.c_str(), &exitCode), CTableConverter::Outcome::ENDED);
    EXPECT_NE(exitCode, 0u) << "a missing project folder is refused";
}
} // namespace

// The rows read from the chosen file take the workspace's row height of dialog lists.
TEST_F(MessageImportDialogTest, TheReadRowsTakeTheWorkspacesRowHeight)
{
    m_listRowHeight = 27;
    TempFolder folder;
    const std::string western = Ui(TXT_UI_FONT_KIND_2);
    folder.Write("texts.csv", "No," + western + "\r\n1," + western + ",one,0\r\n2," + western + ",two,0\r\n");
    FileDialogAnswerer files;
    files.Choose(folder.File("texts.csv"), 1);
    MessageImportRows rows;
    int height = 0;
    m_driver.Queue([&](CDialog& dialog) {
        PressFile(dialog.GetSafeHwnd());
        height = DialogDriver::RowHeightOf(::GetDlgItem(dialog.GetSafeHwnd(), IDC_IMPORT_GRID));
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_MESSAGE_IMPORT, &rows), IDCANCEL);
    EXPECT_EQ(height, 27);
}
