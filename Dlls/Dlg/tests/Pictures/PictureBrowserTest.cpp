// The picture library browser (code 27) through the library's dispatcher on a picture manager's
// record of two libraries: what each caller kind may do, Select and Close, picture renames and
// deletions with their questions, library renames, and the memory-card copy into a temporary folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "Pictures/CPictureBrowserDlg.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Values/PictureChoiceSet.h"
#include "PictureBrowserRecordFixture.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace PictureBrowserTests
{
// Runs the browser against recording windows that play the hub, the picture manager and the dialog
// loader. A test queues what the user does, runs the dialog and then checks the record and the
// messages these windows received.
class PictureBrowserTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the steps below use what it prepares, the hub window and
        // the process with its slot table.
        ScreenDialogsFixture::SetUp();
        m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_HUB_VALIDATE_NAME)
                return 0;
            // wParam points to the name and lParam to the verdict, 1 for allowed. A blank, * or ?
            // makes a name refused, so "New Lib" fails here while "Motors" passes.
            CString name = *reinterpret_cast<CString*>(wParam);
            *reinterpret_cast<int32_t*>(lParam) = name.FindOneOf(" *?") < 0 ? 1 : 0;
            return 1;
        });
        // The answers sit in a method of their own so that a test can install another script and
        // still pass on the messages it does not handle.
        m_pictures.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerPictures(message, wParam, lParam); });
        m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            // Plays the choice of a drive and folder: the test's temporary folder serves as the
            // drive and \CARD as the folder on it.
            if (wParam == DLG_DRIVE_FOLDER)
            {
                auto* target = reinterpret_cast<DriveFolderRecord*>(lParam);
                target->m_DriveText = m_cardDrive.c_str();
                target->m_FolderText = "\\CARD";
                return 1;
            }
            // Each other dialog request is a question and uses up one prepared answer. With none
            // left the answer is No, so an unexpected question confirms nothing.
            int answer = m_confirmations.empty() ? IDNO : m_confirmations.front();
            if (!m_confirmations.empty())
                m_confirmations.pop_front();
            return answer;
        });
        // The browser finds both partners through these slots, so they must be registered before a
        // test runs it.
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    void TearDown() override
    {
        // The slots are emptied before the windows behind them are destroyed with the fixture, or
        // the table would keep dead handles.
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
        ScreenDialogsFixture::TearDown();
    }
    // Records what the picture manager is asked and answers with success. Only a request for the
    // bitmap of an unknown number is answered with 0.
    LRESULT AnswerPictures(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PIC_GET_BITMAP:
        case WM_PIC_GET_JPEG_BITMAP:
            for (const Picture& p : kPictures)
                if (p.number == static_cast<int32_t>(wParam))
                {
                    // The bitmap gets the picture's own size and is made from the screen's device
                    // context to have its colours. The handle goes to the caller; nothing here
                    // keeps it.
                    HDC screen = ::GetDC(nullptr);
                    *reinterpret_cast<HBITMAP*>(lParam) = ::CreateCompatibleBitmap(screen, p.width, p.height);
                    ::ReleaseDC(nullptr, screen);
                    return 1;
                }
            return 0;
        case WM_PIC_DELETE_PICTURES: {
            auto* numbers = reinterpret_cast<CDWordArray*>(lParam);
            // Holds only the latest request, so a test that finds several numbers knows that they
            // came in one message.
            m_deleted.clear();
            for (INT_PTR i = 0; i < numbers->GetSize(); ++i)
                m_deleted.push_back(static_cast<int32_t>(numbers->GetAt(i)));
            return 1;
        }
        case WM_PIC_RENAME_PICTURE:
            // The string belongs to the sender, so its text is copied before the call returns.
            m_renamedTo = static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam));
            return 1;
        case WM_PIC_LIBRARY_RENAMING:
            m_libraryRenamedFrom = static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam));
            return 1;
        default:
            return 1;
        }
    }
    // Valid only while the running dialog is the picture browser; it gives the tests access to
    // that class's own members.
    static CPictureBrowserDlg& Browser(CDialog& dialog) { return static_cast<CPictureBrowserDlg&>(dialog); }
    static HWND List(CDialog& dialog) { return ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PICBROWSER_PICTURES); }
    // Row -1 addresses all rows, so the first call clears the old selection and focus and the
    // second gives both to the one row. Without the clearing a second call would add to the
    // selection.
    static void SelectRow(CDialog& dialog, int row)
    {
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = 0;
        ::SendMessageA(List(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(List(dialog), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }
    // The button is asked for by its command id and not by its position. The tests pass an idle
    // message through PreTranslateMessage before they read the state.
    static bool ToolBarEnabled(CDialog& dialog, UINT command)
    {
        HWND bar = ::GetDlgItem(dialog.GetSafeHwnd(), 0xE800);
        return ::SendMessageA(bar, TB_ISBUTTONENABLED, command, 0) != 0;
    }
    // Sends the end of a label edit of the row, as the list does when the user ends it.
    static LRESULT EndLabelEdit(CDialog& dialog, int row, const char* text)
    {
        // The answer is the list's cue: TRUE lets the new text stand, FALSE drops it. The text
        // pointer is not const in the structure, hence the cast.
        NMLVDISPINFOA info = {};
        info.hdr.hwndFrom = List(dialog);
        info.hdr.idFrom = IDC_PICBROWSER_PICTURES;
        info.hdr.code = LVN_ENDLABELEDITA;
        info.item.iItem = row;
        info.item.pszText = const_cast<LPSTR>(text);
        return ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_PICBROWSER_PICTURES, reinterpret_cast<LPARAM>(&info));
    }
    // Runs one command the way the tool bar sends it.
    static void Command(CDialog& dialog, UINT command) { ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, command, 0); }
    // Only the notice of a click, with no mouse input behind it. Tests send it before CheckRow,
    // because the browser counts check box changes as the user's only after a click.
    static void ClickRow(CDialog& dialog)
    {
        NMHDR click = {List(dialog), IDC_PICBROWSER_PICTURES, static_cast<UINT>(NM_CLICK)};
        ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_PICBROWSER_PICTURES, reinterpret_cast<LPARAM>(&click));
    }
    // A list keeps its check boxes as state images, 1 for unchecked and 2 for checked. The mask
    // limits the change to them and leaves the selection alone.
    static void CheckRow(CDialog& dialog, int row, bool checked)
    {
        LVITEMA state = {};
        state.stateMask = LVIS_STATEIMAGEMASK;
        state.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
        ::SendMessageA(List(dialog), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }

    RecordingWindow m_pictures;
    RecordingWindow m_loader;
    // Answers to the loader's questions, taken from the front. Message boxes get theirs from
    // m_boxes.
    std::deque<int> m_confirmations;
    std::vector<int32_t> m_deleted;
    std::string m_renamedTo;
    std::string m_libraryRenamedFrom;
    // Empty unless a test sets it; it stands for the drive in the answer to the folder dialog.
    std::string m_cardDrive;
};

TEST_F(PictureBrowserTest, SelectWritesTheChosenPictureAndTheLibraryAndItsRowsShowTheirTexts)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_ONE_PICTURE);
    // The number passed in picks the row: the test selects none itself, yet the texts and the
    // result are Tank's.
    browser.record.m_PictureNumber = 1;
    // Valve is marked and Tank is chosen, so the mark reported at the end cannot come from the
    // chosen picture.
    browser.Find("Valve")->m_Flags |= CPictureBrowserDlg::PICTURE_ON_CARD;
    std::string size;
    std::string dimensions;
    int rows = 0;
    // The queued steps run while Run holds the dialog open, so they must be queued first and must
    // end with a click that closes it. The locals taken by reference outlive Run.
    m_driver.Queue([&](CDialog& dialog) {
        rows = static_cast<int>(::SendMessageA(List(dialog), LVM_GETITEMCOUNT, 0, 0));
        ClickRow(dialog);
        size = Text(dialog.GetSafeHwnd(), IDC_PICBROWSER_SIZE_TEXT);
        dimensions = Text(dialog.GetSafeHwnd(), IDC_PICBROWSER_DIMENSIONS_TEXT);
        Click(dialog.GetSafeHwnd(), IDC_PICBROWSER_SELECT);
    });
    EXPECT_EQ(Run(DLG_PICTURE_BROWSER, &browser.record), 1);
    EXPECT_EQ(rows, 2) << "the pictures of Pic_Lib";
    // 1023 is the last size shown in bytes; 1024 would read "1 KB".
    EXPECT_EQ(size, "1023 B");
    EXPECT_EQ(dimensions, "300 x 100 pixel");
    EXPECT_EQ(browser.record.m_PictureNumber, 1);
    EXPECT_EQ(browser.record.m_Text, "Tank");
    ASSERT_EQ(browser.record.m_Numbers.GetSize(), 1);
    EXPECT_EQ(browser.record.m_FirstText, "Pic_Lib") << "Select writes the line's text, line 0 too";
    EXPECT_EQ(browser.record.m_NumberJ, 1) << "a picture of a library is on the card";
    // Select leaves its result in the record alone; the list of libraries is not sent to the
    // picture manager.
    EXPECT_EQ(m_pictures.Count(WM_PIC_STORE_LIBRARY_LIST), 0);
}

TEST_F(PictureBrowserTest, CloseWritesNoNameForLineZeroAndHandsTheRecordToThePictureManager)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    browser.record.m_NumberH = 1;
    m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDC_PICBROWSER_CLOSE); });
    // A value set beforehand shows that Close really writes the empty text and does not just leave
    // the field alone.
    browser.record.m_FirstText = "kept?";
    EXPECT_EQ(Run(DLG_PICTURE_BROWSER, &browser.record), CPictureBrowserDlg::RESULT_CLOSE);
    EXPECT_EQ(browser.record.m_FirstText, "");
    EXPECT_EQ(browser.record.m_NumberH, 1) << "the import options go back";
    EXPECT_EQ(m_pictures.WParamsOf(WM_PIC_STORE_LIBRARY_LIST), std::vector<WPARAM>{PIC_LIBRARIES_OF_CHOICE_SET})
        << "the browser's record is its choice set";
    // No picture of this record is marked for the card, so the field stays 0.
    EXPECT_EQ(browser.record.m_NumberJ, 0);
}

// Managing offers export but no Select, choosing offers Select but no export, and printing leaves
// only Select, with neither import nor label editing.
TEST_F(PictureBrowserTest, TheCallerKindDecidesWhatTheBrowserOffers)
{
    struct Case
    {
        int kind;
        bool import;
        bool exportEnabled;
        bool select;
        bool labelEditing;
    } cases[] = {
        {CPictureBrowserDlg::CALLER_MANAGE, true, true, false, true},
        {CPictureBrowserDlg::CALLER_ONE_PICTURE, true, false, true, true},
        {CPictureBrowserDlg::CALLER_PICTURE_LIST, true, false, true, true},
        {CPictureBrowserDlg::CALLER_PRINT, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        BrowserRecord browser(c.kind);
        // selectWithout starts as true, the opposite of what is expected, so the test fails if the
        // queued steps do not run.
        bool import = false, exportEnabled = false, select = false, labelEditing = false, selectWithout = true;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            selectWithout = IsEnabled(window, IDC_PICBROWSER_SELECT);
            SelectRow(dialog, 0);
            ::SendMessageA(window, WM_NULL, 0, 0);
            // The button states are read after an idle message has gone through the dialog, since
            // the row was selected by program.
            MSG idle = {window, WM_NULL, 0, 0};
            dialog.PreTranslateMessage(&idle);
            import = IsEnabled(window, IDC_PICBROWSER_IMPORT);
            exportEnabled = IsEnabled(window, IDC_PICBROWSER_EXPORT);
            select = IsEnabled(window, IDC_PICBROWSER_SELECT);
            labelEditing = (::GetWindowLongA(List(dialog), GWL_STYLE) & LVS_EDITLABELS) != 0;
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_PICTURE_BROWSER, &browser.record), IDCANCEL) << "kind " << c.kind;
        EXPECT_FALSE(selectWithout) << "kind " << c.kind << ": Select needs a row";
        EXPECT_EQ(import, c.import) << "kind " << c.kind;
        EXPECT_EQ(exportEnabled, c.exportEnabled) << "kind " << c.kind;
        EXPECT_EQ(select, c.select) << "kind " << c.kind;
        EXPECT_EQ(labelEditing, c.labelEditing) << "kind " << c.kind;
    }
}

TEST_F(PictureBrowserTest, WithOnlyPicLibTheLibraryCanBeNeitherRenamedNorDeleted)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE, {"Pic_Lib"});
    // Each value starts as the opposite of what is expected, so steps that were skipped cannot
    // pass.
    bool rename = true, remove = true, renameOther = false;
    m_driver.Queue([&](CDialog& dialog) {
        MSG idle = {dialog.GetSafeHwnd(), WM_NULL, 0, 0};
        dialog.PreTranslateMessage(&idle);
        rename = ToolBarEnabled(dialog, ID_PICBROWSER_RENAME_LIBRARY);
        remove = ToolBarEnabled(dialog, ID_PICBROWSER_DELETE_LIBRARIES);
        Command(dialog, ID_PICBROWSER_NEW_LIBRARY);
        HWND libraries = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PICBROWSER_LIBRARIES);
        ::SendMessageA(libraries, LB_SETSEL, FALSE, -1);
        ::SendMessageA(libraries, LB_SETSEL, TRUE, 1);
        ::SendMessageA(libraries, LB_SETCARETINDEX, 1, FALSE);
        dialog.PreTranslateMessage(&idle);
        renameOther = ToolBarEnabled(dialog, ID_PICBROWSER_RENAME_LIBRARY);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_FALSE(rename);
    EXPECT_FALSE(remove);
    EXPECT_TRUE(renameOther) << "the new library may be renamed";
    // The new library stays in the record although the dialog is left with Cancel, and the list
    // still goes to the picture manager.
    ASSERT_EQ(browser.record.m_Libraries.GetSize(), 2);
    auto* added = static_cast<CPictureLibrary*>(browser.record.m_Libraries[1]);
    EXPECT_EQ(added->m_LibraryName, "Library1");
    EXPECT_EQ(added->m_LibraryFlags & CPictureBrowserDlg::LIBRARY_CHANGED, 0) << "cleared by the clean-up";
    EXPECT_EQ(m_pictures.WParamsOf(WM_PIC_STORE_LIBRARY_LIST), std::vector<WPARAM>{PIC_LIBRARIES_OF_CHOICE_SET});
}

TEST_F(PictureBrowserTest, ARenameRefusesPathPartsForEveryRowAndAnAcceptedOneDisablesTheDeletes)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    m_boxes.SetDefaultAnswer(IDOK);
    std::vector<LRESULT> answers;
    bool deleteAfter = true;
    m_driver.Queue([&](CDialog& dialog) {
        SelectRow(dialog, 0);
        // The first three names carry a backslash, a slash and a colon. The fourth is the
        // picture's present name: it is answered with FALSE as well but without a message, so four
        // refusals make only three boxes.
        for (const char* name : {"..\\Evil", "a/b", "c:d", "Tank"})
        {
            answers.push_back(EndLabelEdit(dialog, 0, name));
            // A refusal gives the editor back to the user; here the user leaves it with Escape.
            HWND editor = reinterpret_cast<HWND>(::SendMessageA(List(dialog), LVM_GETEDITCONTROL, 0, 0));
            if (editor != nullptr)
                ::SendMessageA(editor, WM_KEYDOWN, VK_ESCAPE, 0);
        }
        answers.push_back(EndLabelEdit(dialog, 0, "Big Tank")); // not for the card, but the row is not marked
        MSG idle = {dialog.GetSafeHwnd(), WM_NULL, 0, 0};
        dialog.PreTranslateMessage(&idle);
        // Read after the idle message, so it shows the effect of the accepted rename on the
        // button.
        deleteAfter = ToolBarEnabled(dialog, ID_PICBROWSER_DELETE);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_EQ(answers, (std::vector<LRESULT>{FALSE, FALSE, FALSE, FALSE, TRUE}));
    EXPECT_EQ(m_boxes.Count(), 3u) << "each path part is refused with a message";
    EXPECT_EQ(m_renamedTo, "Big Tank") << "only the accepted name reaches the picture manager";
    EXPECT_EQ(m_pictures.Count(WM_PIC_RENAME_PICTURE), 1);
    // The map of names is not rekeyed in the run, so the renamed picture is still found as "Tank".
    EXPECT_EQ(browser.Find("Tank")->m_PictureName, "Big Tank") << "the entry stays under its old key";
    EXPECT_FALSE(deleteAfter);
}

TEST_F(PictureBrowserTest, DeletingAsksPerPictureAndKeepsWhatIsUsedOrRefused)
{
    struct Case
    {
        std::deque<int> answers;
        std::vector<int32_t> deleted;
    } cases[] = {
        {{CONFIRM_YES_TO_ALL}, {1}},      // Valve is used: kept with a message, asked nothing more
        {{IDCANCEL}, {}},                 // the first answer stops it: nothing is deleted
        {{IDYES, IDCANCEL}, {1}},         // the first confirmed goes, the second is kept
        {{IDNO, IDYES}, {}},              // Tank skipped, Valve used
    };
    for (const Case& c : cases)
    {
        // Every pass needs a new record, because a deletion leaves its flag on the entry.
        BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
        TempFolder library;
        const std::string tankFile = library.Path() + "\\Tank.bmp";
        // A real file shows whether the browser removes it; the window playing the picture manager
        // only notes the numbers.
        std::ofstream(tankFile, std::ios::binary) << "BM";
        browser.Find("Tank")->m_SecondText = library.Path().c_str();
        // The assignment also throws away answers the previous pass did not use, which would
        // otherwise reach the wrong question.
        m_confirmations = c.answers;
        m_deleted.clear();
        m_loader.Clear();
        m_boxes.SetDefaultAnswer(IDOK);
        int rowsAfter = -1;
        m_driver.Queue([&](CDialog& dialog) {
            // Selects row 0 alone; row 1 is then added without clearing, so the command finds both
            // pictures selected.
            SelectRow(dialog, 0);
            LVITEMA state = {};
            state.stateMask = state.state = LVIS_SELECTED;
            ::SendMessageA(List(dialog), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
            Command(dialog, ID_PICBROWSER_DELETE);
            rowsAfter = static_cast<int>(::SendMessageA(List(dialog), LVM_GETITEMCOUNT, 0, 0));
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        Run(DLG_PICTURE_BROWSER, &browser.record);
        EXPECT_EQ(m_deleted, c.deleted) << "first answer " << c.answers.front();
        // Two rows less the deleted ones: {1} leaves 1, an empty list leaves 2.
        EXPECT_EQ(rowsAfter, 2 - static_cast<int>(c.deleted.size())) << "first answer " << c.answers.front();
        bool tankDeleted = (browser.Find("Tank")->m_Flags & CPictureBrowserDlg::PICTURE_DELETED) != 0;
        // Row, flag, file and message must agree: Tank is either gone from all of them or
        // untouched in all of them.
        EXPECT_EQ(tankDeleted, !c.deleted.empty()) << "first answer " << c.answers.front();
        bool fileKept = ::GetFileAttributesA(tankFile.c_str()) != INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(fileKept, c.deleted.empty()) << "first answer " << c.answers.front();
        EXPECT_EQ(browser.Find("Valve")->m_Flags & CPictureBrowserDlg::PICTURE_DELETED, 0u);
    }
}

TEST_F(PictureBrowserTest, ALibraryRenameRefusesForbiddenAndTakenNamesAndPutsTheLineBack)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    m_boxes.SetDefaultAnswer(IDOK);
    std::vector<std::string> lines;
    m_driver.Queue([&](CDialog& dialog) {
        HWND libraries = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PICBROWSER_LIBRARIES);
        auto rename = [&](const char* name) {
            ::SendMessageA(libraries, LB_SETSEL, FALSE, -1);
            ::SendMessageA(libraries, LB_SETSEL, TRUE, 1);
            ::SendMessageA(libraries, LB_SETCARETINDEX, 1, FALSE);
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_PICBROWSER_LIBRARIES, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(libraries));
            Command(dialog, ID_PICBROWSER_RENAME_LIBRARY);
            // The editor is a child of the list box with control id 1. It exists only during an
            // edit, so it is looked up after the rename command.
            HWND edit = ::GetDlgItem(libraries, 1);
            ::SetWindowTextA(edit, name);
            ::SendMessageA(libraries, WM_LIBRARY_EDIT_END, 1, 0);
            char text[64] = {};
            ::SendMessageA(libraries, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        };
        // "New Lib" fails for its blank, "Nul" as a device name and "Pic_Lib" twice as taken,
        // which makes four messages. "Pumps" is the line's own name and passes silently without a
        // change; only "Motors" is carried out.
        rename("New Lib");
        rename("Nul"); // a device name the system keeps for itself cannot name the library's folder
        rename("Pic_Lib");
        rename("Pic_Lib");
        rename("Pumps");
        rename("Motors");
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_EQ(lines, (std::vector<std::string>{"Pumps", "Pumps", "Pumps", "Pumps", "Pumps", "Motors"}));
    EXPECT_EQ(m_boxes.Count(), 4u) << "forbidden characters, a device name, then the taken name once per rename";
    EXPECT_EQ(m_libraryRenamedFrom, "Pumps");
    EXPECT_EQ(m_pictures.Count(WM_PIC_LIBRARY_RENAMING), 1) << "its own name changes nothing";
    auto* renamed = static_cast<CPictureLibrary*>(browser.record.m_Libraries[1]);
    EXPECT_EQ(renamed->m_LibraryName, "Motors");
    // The pictures of a renamed library carry its new name too. Pumps holds one picture, so the
    // picture manager gets one change notice for it.
    EXPECT_EQ(browser.Find("Pump")->m_LibraryName, "Motors");
    EXPECT_EQ(m_pictures.Count(WM_PIC_PICTURE_LIBRARY_CHANGED), 1);
}

TEST_F(PictureBrowserTest, TheCardCopyTakesTheMarkedPicturesAndStopsAtTheFirstFailedCopy)
{
    TempFolder card;
    TempFolder library;
    // The loader's script hands this path out as the drive when the copy asks for its target.
    m_cardDrive = card.Path();
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    for (const char* name : {"Tank", "Valve"})
        browser.Find(name)->m_SecondText = library.Path().c_str();
    // Both pictures point to the same folder but only Tank has a file there, so the copy of Valve
    // must fail.
    std::ofstream(library.Path() + "\\Tank.bmp", std::ios::binary) << "BM";
    m_boxes.SetDefaultAnswer(IDOK);
    m_driver.Queue([&](CDialog& dialog) {
        // Without the click the two checks would count as the list's own changes and mark nothing.
        ClickRow(dialog);
        CheckRow(dialog, 0, true);
        CheckRow(dialog, 1, true); // Valve's file is missing: its copy fails
        Command(dialog, ID_PICBROWSER_CARD_COPY);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_NE(browser.Find("Tank")->m_Flags & CPictureBrowserDlg::PICTURE_ON_CARD, 0u) << "the user's check";
    // The target is put together from the drive, the chosen \CARD and a PICTURE folder below it.
    // None of these folders is made by the test, so the copy creates them.
    EXPECT_NE(::GetFileAttributesA((card.Path() + "\\CARD\\PICTURE\\Tank.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesA((card.Path() + "\\CARD\\PICTURE\\Valve.jpg").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(m_boxes.Count(), 1u) << "the failed copy is told";
    EXPECT_NE(m_boxes.Last().text.find("Valve"), std::string::npos);
}

TEST(PictureBrowserTexts, SizesDimensionsAndThumbnailsFollowTheirRules)
{
    struct SizeCase
    {
        // Below 1024 the size is in bytes, from there on in whole KB rounded down: 2047 / 1024 =
        // 1.
        int32_t bytes;
        const char* text;
    } sizes[] = {{0, "0 B"}, {1023, "1023 B"}, {1024, "1 KB"}, {2047, "1 KB"}, {5 * 1024, "5 KB"}};
    for (const SizeCase& c : sizes)
        EXPECT_EQ(CPictureBrowserDlg::SizeText(c.bytes), c.text) << c.bytes;

    struct PlaceCase
    {
        // The picture is fitted into a square of 100 and centred. 300 x 100 shrinks to 100 x 33,
        // with a top of (100 - 33) / 2 = 33. 100 x 250 shrinks to 40 x 100, with a left of 30. 50
        // x 40 is not enlarged and only centred, and 100 x 100 fits exactly, so neither counts as
        // reduced.
        int width;
        int height;
        RECT place;
        bool reduced;
    } places[] = {
        {300, 100, {0, 33, 100, 66}, true}, {50, 40, {25, 30, 75, 70}, false},
        {100, 250, {30, 0, 70, 100}, true}, {100, 100, {0, 0, 100, 100}, false},
    };
    for (const PlaceCase& c : places)
    {
        bool reduced = false;
        RECT place = CPictureBrowserDlg::ThumbnailPlacement(c.width, c.height, reduced);
        EXPECT_EQ(place.left, c.place.left) << c.width << " x " << c.height;
        EXPECT_EQ(place.top, c.place.top) << c.width << " x " << c.height;
        EXPECT_EQ(place.right, c.place.right) << c.width << " x " << c.height;
        EXPECT_EQ(place.bottom, c.place.bottom) << c.width << " x " << c.height;
        EXPECT_EQ(reduced, c.reduced) << c.width << " x " << c.height;
    }

    struct TypeCase
    {
        // Upper and lower case are the same here, and an unknown or empty extension gives 0.
        const char* extension;
        int32_t type;
    } types[] = {{"bmp", 1}, {"JPEG", 5}, {"Jpg", 4}, {"nmf", 12}, {"png", 0}, {"", 0}};
    for (const TypeCase& c : types)
        EXPECT_EQ(CPictureBrowserDlg::FileTypeOf(c.extension), c.type) << c.extension;

    PictureEntryBase wmf;
    wmf.m_SecondText = "C:\\Lib";
    wmf.m_PictureName = "Plan";
    wmf.m_FileType = 2;
    EXPECT_EQ(CPictureBrowserDlg::PictureFileName(wmf, false), "C:\\Lib\\Plan");
    EXPECT_EQ(CPictureBrowserDlg::PictureFileName(wmf, true), "C:\\Lib\\Plan.bmp") << "a WMF goes to the card as .bmp";
}

// The highest number after the base name decides: 3 gives 4, and "library12" gives 13 because case
// is ignored. Where no line carries a number, the expected result is the count of lines but at
// least 1, whatever the next number says: three lines with next 7 give 3.
TEST(PictureBrowserTexts, ANewLibraryTakesTheNumberAfterTheHighestOfItsBaseName)
{
    struct Case
    {
        std::vector<const char*> lines;
        int nextNumber;
        int expected;
    } cases[] = {
        {{"Pic_Lib", "Library1", "Library3"}, 3, 4},
        {{"Pic_Lib"}, 1, 1},
        {{"Pic_Lib", "Library1"}, 2, 2},
        {{"Pic_Lib", "Motors"}, 2, 2},
        {{"Pic_Lib", "Motors", "Pumps"}, 7, 3},
        {{}, 0, 1},
        {{"Pic_Lib", "library12"}, 2, 13},
    };
    for (const Case& c : cases)
    {
        CStringArray lines;
        for (const char* line : c.lines)
            lines.Add(line);
        EXPECT_EQ(CPictureBrowserDlg::NextLibraryNumber(lines, "Library", c.nextNumber), c.expected)
            << c.lines.size() << " lines, next " << c.nextNumber;
    }
}

// The editor's announced copy (6066) closes the running symbol editor's window, and only while the
// browser's worker waits for it.
TEST_F(PictureBrowserTest, TheAnnouncedCopyClosesTheRunningSymbolEditorOnly)
{
    WNDCLASSA editorClass = {};
    editorClass.lpfnWndProc = ::DefWindowProcA;
    editorClass.hInstance = ::GetModuleHandleA(nullptr);
    // The class name is the only tie between this window and the browser, so it must match the one
    // the browser looks for.
    editorClass.lpszClassName = "VorezuZozeverMainDlgClass";
    ::RegisterClassA(&editorClass);
    HWND editorWindow = ::CreateWindowA("VorezuZozeverMainDlgClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        editorClass.hInstance, nullptr);
    ASSERT_NE(editorWindow, nullptr);
    LRESULT idle = 0;
    LRESULT running = 0;
    MSG closing = {};
    // Starts as true so that the test fails if the queued steps do not run.
    bool closedWhileIdle = true;
    m_driver.Queue([&](CDialog& dialog) {
        idle = dialog.SendMessage(CPictureBrowserDlg::WM_SYMBOL_EDITOR_COPIED);
        MSG pending = {};
        // The close request is taken from the queue before it is dispatched. Left there, the
        // default window procedure would destroy the window before the second part.
        closedWhileIdle = ::PeekMessageA(&pending, editorWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE) != FALSE;
        // Puts the browser into the state it has while its worker waits for the editor, without
        // starting one.
        Browser(dialog).m_SymbolEditorRunning = 1;
        running = dialog.SendMessage(CPictureBrowserDlg::WM_SYMBOL_EDITOR_COPIED);
        ::PeekMessageA(&closing, editorWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE);
        // Put back before the dialog is left, so that closing finds no editor marked as running.
        Browser(dialog).m_SymbolEditorRunning = 0;
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_EQ(idle, 1);
    EXPECT_EQ(running, 1);
    EXPECT_FALSE(closedWhileIdle);
    EXPECT_EQ(closing.message, static_cast<UINT>(WM_CLOSE));
    ::DestroyWindow(editorWindow);
}

// An import of several files: a picture deleted in this run comes back without a question, a new name
// joins the current library, an unknown extension and a reserved name are refused, each with its
// message, and the others go on.
TEST_F(PictureBrowserTest, AnImportRevivesADeletedPictureAddsNewOnesAndRefusesTheRest)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    // The picture is marked as deleted but keeps its entry and its name in the map, so the import
    // meets a known name.
    browser.Find("Tank")->m_Flags |= CPictureBrowserDlg::PICTURE_DELETED;
    std::vector<std::string> sent;
    // Replaces the fixture's script for this test; everything except the import goes on to the
    // usual answers.
    m_pictures.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PIC_IMPORT || wParam != PIC_IMPORT_FILES)
            return AnswerPictures(message, wParam, lParam);
        auto* request = reinterpret_cast<PictureImportRequest*>(lParam);
        for (POSITION at = request->m_Entries.GetStartPosition(); at != nullptr;)
        {
            CString name;
            void* value = nullptr;
            request->m_Entries.GetNextAssoc(at, name, value);
            auto* entry = static_cast<PictureImportEntry*>(value);
            // The entries are keyed by picture name without folder or extension.
            sent.push_back(static_cast<LPCSTR>(name));
            // Zero means that the picture has no number yet. New gets 50 here, while an entry that
            // already has a number keeps it.
            if (entry->m_PictureNumber == 0)
                entry->m_PictureNumber = 50;
        }
        return 1;
    });
    FileDialogAnswerer files;
    // One file for each outcome: a picture to revive, a new one, an unknown extension and a
    // refused name.
    files.ChooseFiles("C:\\Import", {"Tank.bmp", "New.bmp", "odd.png", "_%x.bmp"});
    m_boxes.SetDefaultAnswer(IDOK);
    m_driver.Queue([&](CDialog& dialog) {
        // Cancel is posted and not sent, so messages already waiting in the dialog's queue are
        // handled before it closes.
        Click(dialog.GetSafeHwnd(), IDC_PICBROWSER_IMPORT);
        ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    // The order in which the map gives its entries is not defined, so the names are sorted before
    // the comparison.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"New", "Tank"}));
    EXPECT_EQ(m_boxes.Count(), 2u) << "the unknown type and the reserved name; nothing asked for Tank";
    EXPECT_EQ(browser.record.m_SecondText, "C:\\Import");
    CPictureEntry* tank = browser.Find("Tank");
    EXPECT_EQ(tank->m_Flags & CPictureBrowserDlg::PICTURE_DELETED, 0u);
    CPictureEntry* added = browser.Find("New");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_NumberA, 50);
    EXPECT_EQ(added->m_LibraryName, "Pic_Lib");
    EXPECT_EQ(added->m_Flags & CPictureBrowserDlg::PICTURE_NEW, 0u) << "the merge clears it";
    EXPECT_NE(added->m_Flags & CPictureBrowserDlg::PICTURE_COMPRESSED, 0u);
    auto* picLib = static_cast<CPictureLibrary*>(browser.record.m_Libraries[0]);
    // Tank, Valve and New: the revived picture is not added a second time.
    EXPECT_EQ(picLib->m_Pictures.GetSize(), 3);
}

// A row's check box marks its picture for the card after a user's click: an NMF picture is refused
// with its message and unchecked; after a refresh the changes are the list's own until the next click.
TEST_F(PictureBrowserTest, CheckBoxesMarkPicturesForTheCardOnlyAfterAUsersClick)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    // Changing the type alone makes Valve an NMF picture; its name stays acceptable, so the
    // refusal can only come from the type.
    browser.Find("Valve")->m_FileType = CPictureBrowserDlg::FILE_TYPE_NMF;
    browser.Find("Tank")->m_Flags |= CPictureBrowserDlg::PICTURE_COMPRESSED;
    m_boxes.SetDefaultAnswer(IDOK);
    bool valveChecked = true;
    m_driver.Queue([&](CDialog& dialog) {
        ClickRow(dialog);
        CheckRow(dialog, 0, true);
        CheckRow(dialog, 1, true);
        // The state image number sits in the bits from 12 up, and 2 means checked. It is read
        // before the refresh below sets the rows anew.
        valveChecked = ((::SendMessageA(List(dialog), LVM_GETITEMSTATE, 1, LVIS_STATEIMAGEMASK) >> 12) == 2);
        Command(dialog, ID_PICBROWSER_VIEW_DETAILS); // a refresh: the next changes are not the user's
        CheckRow(dialog, 0, false);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    CPictureEntry* tank = browser.Find("Tank");
    CPictureEntry* valve = browser.Find("Valve");
    EXPECT_NE(tank->m_Flags & CPictureBrowserDlg::PICTURE_ON_CARD, 0u) << "kept through the list's own change";
    // Marking for the card takes the compression flag away; the flag was set above to show this.
    EXPECT_EQ(tank->m_Flags & CPictureBrowserDlg::PICTURE_COMPRESSED, 0u);
    EXPECT_EQ(valve->m_Flags & CPictureBrowserDlg::PICTURE_ON_CARD, 0u);
    EXPECT_FALSE(valveChecked);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("NMF"), std::string::npos);
}

// No picture whose name the hub refuses and no NMF picture is marked, each with its message, by its
// check box or by mark all; a marked picture of another kind loses its compression flag, an NMF picture
// keeps it. (The older and Rask builds' browser marks every one: PlainPictureBrowserTest.)
TEST_F(PictureBrowserTest, MarkingRefusesANameTheHubRefusesAndAnNmfPicture)
{
    const struct
    {
        bool markAll;
        // One character per picture in the order of the names below, x for marked and - for not.
        const char* marked; // Tank, Valve (and Pump)
        size_t boxes;
    } cases[] = {{false, "--", 2}, {true, "--x", 2}};
    for (const auto& c : cases)
    {
        BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
        // Only the entry's name changes. The map key stays "Tank", so Find still reaches it.
        browser.Find("Tank")->m_PictureName = "Big tank"; // the hub refuses a blank in a name
        browser.Find("Valve")->m_FileType = CPictureBrowserDlg::FILE_TYPE_NMF;
        browser.Find("Valve")->m_Flags |= CPictureBrowserDlg::PICTURE_COMPRESSED;
        m_boxes.SetDefaultAnswer(IDOK);
        // The count of boxes runs on over both passes, so each pass compares the growth from here.
        const size_t boxes = m_boxes.Count();
        m_driver.Queue([&](CDialog& dialog) {
            if (c.markAll)
                Command(dialog, ID_PICBROWSER_CARD_MARK_ALL);
            else
            {
                // The check boxes need the user's click first; the mark all command above does
                // not.
                ClickRow(dialog);
                CheckRow(dialog, 0, true);
                CheckRow(dialog, 1, true);
            }
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        Run(DLG_PICTURE_BROWSER, &browser.record);
        // the check boxes are those of the first library's two pictures; mark all takes every library's
        const std::vector<const char*> names =
            c.markAll ? std::vector<const char*>{"Tank", "Valve", "Pump"} : std::vector<const char*>{"Tank", "Valve"};
        std::string marked;
        for (const char* name : names)
            marked += (browser.Find(name)->m_Flags & CPictureBrowserDlg::PICTURE_ON_CARD) != 0 ? "x" : "-";
        const std::string at = c.markAll ? "mark all" : "check boxes";
        EXPECT_EQ(marked, c.marked) << at;
        EXPECT_EQ(m_boxes.Count() - boxes, c.boxes) << at;
        if (!c.markAll)
        {
            // A refused picture must be left as it was, with its compression flag still set.
            EXPECT_NE(browser.Find("Valve")->m_Flags & CPictureBrowserDlg::PICTURE_COMPRESSED, 0u) << at;
        }
    }
}

// Export keeps adding to the record's export names; delete-unused takes every unused picture of every
// listed library after its question.
TEST_F(PictureBrowserTest, ExportsAddUpAndDeleteUnusedTakesEveryUnusedPicture)
{
    BrowserRecord browser(CPictureBrowserDlg::CALLER_MANAGE);
    FileDialogAnswerer files;
    // The two answers are used in order, one for each export command.
    files.Choose("C:\\Out\\Tank.bmp");
    files.Choose("C:\\Out\\Valve.bmp");
    // The question before deleting the unused pictures is a message box, so its answer is queued
    // here and not in m_confirmations.
    m_boxes.Queue(IDYES);
    m_driver.Queue([&](CDialog& dialog) {
        SelectRow(dialog, 0);
        Command(dialog, IDC_PICBROWSER_EXPORT);
        // Clears the first row's selection, so the second export takes Valve alone and Tank's name
        // can only remain from the first.
        SelectRow(dialog, 1);
        Command(dialog, IDC_PICBROWSER_EXPORT);
        Command(dialog, ID_PICBROWSER_DELETE_UNUSED);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    ASSERT_EQ(browser.record.m_FirstTexts.GetSize(), 2);
    EXPECT_EQ(browser.record.m_FirstTexts[0], "Tank");
    EXPECT_EQ(browser.record.m_FirstTexts[1], "Valve") << "the second export adds to the first";
    EXPECT_EQ(browser.record.m_SecondText, "C:\\Out");
    EXPECT_EQ(m_pictures.Count(WM_PIC_EXPORT_PICTURES), 2);
    // Both numbers came in one request. Pump belongs to the second library, so the command reaches
    // beyond the pictures of Pic_Lib.
    EXPECT_EQ(m_deleted, (std::vector<int32_t>{1, 3})) << "Tank and Pump; Valve is used";
    EXPECT_NE(browser.Find("Pump")->m_Flags & CPictureBrowserDlg::PICTURE_DELETED, 0u);
}
} // namespace PictureBrowserTests
