// The message import (code 26) through the installed library: a chosen file read into the grid, the
// format error with the rows before it kept, a cancelled choice that empties the grid, and OK
// appending the selected rows to the caller's array in grid order.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "Records/Messages/MessageImportRow.h"
#include "SmallDialogsFixture.h"
#include "TempFolder.h"

namespace
{
using MessageImportDialogTest = SmallDialogsFixture;

// The count is asked of the list control itself, so it is what the grid shows at that moment.
int Rows(HWND dialog)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_IMPORT_GRID, LVM_GETITEMCOUNT, 0, 0));
}

// Sets one item's state and leaves the others alone, so a second call adds a row to the selection.
void Select(HWND dialog, int row)
{
    LVITEMA item = {};
    // Only the bit in the mask is changed; the item's other states stay as they are.
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    ::SendDlgItemMessageA(dialog, IDC_IMPORT_GRID, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

// SendMessage returns once the handler is through, the file choice included, so the grid can be
// read on the next line.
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
    // The quoted text of record 2 holds a line break: the file has four records over five lines,
    // and the heading is not a row, which leaves three.
    folder.Write("texts.csv", "No," + western + "\r\n1," + western + ",\"Pump on\",0\r\n2," + western +
                                  ",\"two\r\nlines\",0\r\n3," + western + ",third,0\r\n");
    FileDialogAnswerer files;
    // The answer must wait before Run, because the file button is pressed while Run is still
    // going.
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
            // Row 2 is selected before row 1, so the order of the result tells grid order from the
            // order of selection.
            Select(window, 2);
            Select(window, 1);
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_MESSAGE_IMPORT, &rows), IDOK);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(pathShown, path);
    ASSERT_EQ(rows.GetSize(), 2);
    // Row 0 was never selected, so the first record handed over is number 2.
    EXPECT_EQ(std::string(rows[0].m_Texts[0]), "2");
    EXPECT_EQ(std::string(rows[0].m_Texts[1]), western);
    // The CR LF inside the quotes arrives as two visible characters, a backslash and an n.
    EXPECT_EQ(std::string(rows[0].m_Texts[2]), "two\\nlines");
    EXPECT_EQ(std::string(rows[0].m_Texts[3]), "0");
    EXPECT_EQ(std::string(rows[1].m_Texts[0]), "3");
    EXPECT_EQ(std::string(rows[1].m_Texts[2]), "third");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A bad second record: message 54, the first row kept. Choosing again and cancelling empties the grid;
// OK then appends nothing.
TEST_F(MessageImportDialogTest, ABadRecordKeepsTheRowsBeforeItAndACancelledChoiceEmptiesTheGrid)
{
    TempFolder folder;
    const std::string western = Ui(TXT_UI_FONT_KIND_2);
    // Only the middle record lacks the quotes round its text. The third is well formed but still
    // not kept, since reading ends at the bad one.
    folder.Write("texts.txt",
                 "1;" + western + ";\"a\"<CR>\r\n2;" + western + ";b<CR>\r\n3;" + western + ";\"c\"<CR>\r\n");
    FileDialogAnswerer files;
    files.Choose(folder.File("texts.txt"), 4);
    files.Cancel();
    MessageImportRows rows;
    // The -1 keeps a count that was never taken from passing as an empty grid.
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
            // The second press takes the queued cancel.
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
} // namespace
