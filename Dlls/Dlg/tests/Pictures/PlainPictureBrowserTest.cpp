// The picture library browser of the older builds and the Rask build (code 27), each test through the
// installed "Lobi\LobiDlg.dll" and "Rask\RaskDlg.dll" on a picture manager's record of two groups: the groups and what each mode offers, OK and Close, the
// import's revive, replace and refusals, deleting with a used picture kept, renames, marks, the group
// dialog and the copy of the project's picture files into a temporary folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "PictureBrowserRecordFixture.h"
#include "Pictures/CPlainPictureBrowserDlg.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "UiText.h"
#include "WindowPicture.h"

namespace PlainPictureBrowserTests
{
using PictureBrowserTests::BrowserRecord;
using Browser = CPlainPictureBrowserDlg;

// Looks the wording up by its number, so the expectations compare with the library's own text and
// need no change when that text is reworded.
std::string UiTextOf(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return std::string(text);
}

// The counterpart of UiTextOf for message texts. The result may still hold a format placeholder:
// the copy test passes it to CString::Format as the pattern, while other tests compare it with a
// box text as it stands.
std::string MessageTextOf(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return std::string(text);
}

// An index past the last box gives an empty string, so a box that did not appear shows up as a
// failed comparison and not as a read beyond the vector.
std::string BoxText(const MessageBoxAnswerer& boxes, size_t index)
{
    const std::vector<MessageBoxAnswerer::Box> all = boxes.Boxes();
    return index < all.size() ? all[index].text : std::string();
}

class PlainPictureBrowserTest : public ScreenDialogsFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    // The base class is set up first because the scripts and slots below work on what it provides.
    // The parameter becomes m_series, so each test body runs once for each library path in the
    // suite's value list.
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        m_series = GetParam();
        // Plays the hub's path check: the verdict goes through lParam and the return value says
        // that the request was handled. FindOneOf gives -1 for a name without blank, star or
        // question mark, so "Tank2" is valid (1) while "a b" finds index 1 and is invalid (0).
        m_hub.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_HUB_VALIDATE_FILE_PATH)
                return 0;
            const CString name = *reinterpret_cast<const CString*>(wParam);
            *reinterpret_cast<int32_t*>(lParam) = name.FindOneOf(" *?") < 0 ? 1 : 0;
            return 1;
        });
        // Both scripts capture this and write into members, so the two windows must not be asked
        // any more once the fixture is gone; TearDown sees to that by clearing their slots.
        m_pictures.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerPictures(message, wParam, lParam); });
        m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerLoader(message, wParam, lParam); });
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    // The two windows are members and are destroyed with the fixture. Their handles leave the slot
    // table before the base class is torn down, or the table would go on naming windows that no
    // longer exist.
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
        ScreenDialogsFixture::TearDown();
    }
    // Stands in for the picture manager. A handled request returns 1 and leaves its trace in a
    // member that the test reads after Run; any other message returns 0, which the browser sees as
    // no answer.
    LRESULT AnswerPictures(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // Each request gets a new bitmap through lParam, and the fixture keeps no copy of the
        // handle. Its 20 by 20 pixels are the source of the "20 * 20" expected in the size text.
        // The bitmap is made from the screen's context because one made from a fresh memory
        // context would be monochrome.
        case WM_PIC_GET_BITMAP: {
            HDC screen = ::GetDC(nullptr);
            *reinterpret_cast<HBITMAP*>(lParam) = ::CreateCompatibleBitmap(screen, 20, 20);
            ::ReleaseDC(nullptr, screen);
            return 1;
        }
        // The request maps picture names to entries. The walk follows the map's hash order and not
        // the order in which the files were chosen, so a test has to sort m_imported before
        // comparing it.
        case WM_PIC_IMPORT: {
            auto* request = reinterpret_cast<PictureImportRequest*>(lParam);
            for (POSITION at = request->m_Entries.GetStartPosition(); at != nullptr;)
            {
                CString name;
                void* value = nullptr;
                request->m_Entries.GetNextAssoc(at, name, value);
                auto* entry = static_cast<PictureImportEntry*>(value);
                m_imported.push_back(static_cast<LPCSTR>(name));
                // An entry that arrives with number 0 gets 50, and one that already has a number
                // keeps it. The import test finds this 50 again in the new picture's m_NumberA.
                // Two new pictures in one request would both get 50, so a test that needs them
                // apart must extend this.
                if (entry->m_PictureNumber == 0)
                    entry->m_PictureNumber = 50;
            }
            return 1;
        }
        // Appends the numbers in the order of the request. Several requests add up in m_deleted,
        // so the delete test's single expected number also shows that no second request named
        // another picture.
        case WM_PIC_DELETE_PICTURES: {
            auto* numbers = reinterpret_cast<CDWordArray*>(lParam);
            for (INT_PTR i = 0; i < numbers->GetSize(); ++i)
                m_deleted.push_back(static_cast<int32_t>(numbers->GetAt(i)));
            return 1;
        }
        // Returning 1 accepts the new name. Just the text is recorded here; that the picture keeps
        // its number is checked on the record instead.
        case WM_PIC_RENAME_PICTURE:
            m_renamedTo = static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam));
            return 1;
        default:
            return 0;
        }
    }
    // Stands in for the dialogs the browser opens on top of itself. The folder dialog and the
    // group dialog are recognised by their code; every other code is taken for a confirmation and
    // answered from the queue.
    LRESULT AnswerLoader(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        // Drive and folder are read from the members when the request arrives, so a test can
        // change m_copyFolder between two presses of the copy button and get two different answers
        // from one open browser.
        if (wParam == DLG_DRIVE_FOLDER)
        {
            auto* target = reinterpret_cast<DriveFolderRecord*>(lParam);
            target->m_DriveText = m_copyDrive.c_str();
            target->m_FolderText = m_copyFolder.c_str();
            return 1;
        }
        // The test's function edits the browser's list in place, as a user would in the group
        // dialog, and the dialog is then reported as ended with OK.
        if (wParam == DLG_PICTURE_LIBRARY_NAMES)
        {
            m_groupEdit(*reinterpret_cast<CPictureLibraryList*>(lParam));
            return IDOK;
        }
        // Answers are used up from the front, one for each question. With an empty queue the
        // answer is No, so a question the test did not plan for confirms nothing. The value is
        // copied before pop_front removes it.
        const int answer = m_confirmations.empty() ? IDNO : m_confirmations.front();
        if (!m_confirmations.empty())
            m_confirmations.pop_front();
        return answer;
    }
    static HWND List(CDialog& dialog) { return ::GetDlgItem(dialog.GetSafeHwnd(), IDC_OPICBROWSER_PICTURES); }
    static int Rows(CDialog& dialog) { return static_cast<int>(::SendMessageA(List(dialog), LVM_GETITEMCOUNT, 0, 0)); }
    // The row travels in wParam and the column in iSubItem. The buffer takes 63 characters and the
    // closing null, so a longer name would come back cut.
    static std::string RowName(CDialog& dialog, int row)
    {
        char text[64] = {};
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        ::SendMessageA(List(dialog), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // Leaves exactly the given rows selected, whatever was selected before; an empty vector
    // therefore clears the selection.
    static void SelectRows(CDialog& dialog, const std::vector<int>& rows)
    {
        LVITEMA state = {};
        // Row -1 addresses all rows. The mask names both bits while the state is still 0, so this
        // first message clears selection and focus everywhere. The later messages set the selected
        // bit alone: for {0, 1} both rows end up selected and neither has the focus.
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(List(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        state.state = LVIS_SELECTED;
        for (int row : rows)
            ::SendMessageA(List(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    }
    // Sends the click notification straight to the dialog, so it arrives even when the button is
    // disabled; whether a button is offered has to be read with IsEnabled. The call returns after
    // the handler has finished, so its results can be checked on the next line.
    static void Press(CDialog& dialog, int id)
    {
        ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetSafeHwnd(), id)));
    }
    static void ChooseGroup(CDialog& dialog, const char* name)
    {
        HWND combo = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_OPICBROWSER_GROUPS);
        ::SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_OPICBROWSER_GROUPS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    }
    // Hands the dialog the end of a label edit without opening an editor. The returned value is
    // the dialog's verdict on the name: TRUE takes it and FALSE refuses it.
    static LRESULT EndLabelEdit(CDialog& dialog, int row, const char* text)
    {
        NMLVDISPINFOA info = {};
        info.hdr.hwndFrom = List(dialog);
        info.hdr.idFrom = IDC_OPICBROWSER_PICTURES;
        info.hdr.code = LVN_ENDLABELEDITA;
        info.item.iItem = row;
        info.item.pszText = const_cast<LPSTR>(text);
        return ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_OPICBROWSER_PICTURES, reinterpret_cast<LPARAM>(&info));
    }
    // The click notification goes out before the state change, so the dialog meets the tick in the
    // order a user's click produces.
    static void ClickAndTick(CDialog& dialog, int row, bool ticked = true)
    {
        NMHDR click = {List(dialog), IDC_OPICBROWSER_PICTURES, static_cast<UINT>(NM_CLICK)};
        ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_OPICBROWSER_PICTURES, reinterpret_cast<LPARAM>(&click));
        LVITEMA state = {};
        state.stateMask = LVIS_STATEIMAGEMASK;
        // A list view with check boxes keeps the tick as a state image: 1 is the empty box and 2
        // the ticked one. The macro moves the index into bits 12 to 15, so ticked gives 0x2000 and
        // unticked 0x1000.
        state.state = INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1);
        ::SendMessageA(List(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    }

    RecordingWindow m_pictures;
    RecordingWindow m_loader;
    // Answers for the coming confirmations, first one first. A single "yes to all" is enough for a
    // whole selection only if the browser does not ask again, since the next question would find
    // the queue empty.
    std::deque<int> m_confirmations;
    std::vector<std::string> m_imported;
    std::vector<int32_t> m_deleted;
    std::string m_renamedTo;
    std::string m_copyDrive;
    std::string m_copyFolder = "\\COPY";
    // Does nothing by default, so a group dialog opened without a test's own function ends with OK
    // and leaves the groups as they were.
    std::function<void(CPictureLibraryList&)> m_groupEdit = [](CPictureLibraryList&) {};
};

// The named group is shown and its picture chosen; its kind and size show below; OK takes the one
// selected picture and keeps the group and the options.
TEST_P(PlainPictureBrowserTest, TheNamedGroupIsShownAndOkTakesTheSelection)
{
    // The record starts with two groups: "Pic_Lib" at index 0 with Tank (number 1) and Valve, and
    // "Pumps" at index 1 with Pump (number 3). Choosing group and number together is what brings
    // up a row that is not in the first group.
    BrowserRecord browser(Browser::MODE_CHOOSE);
    browser.record.m_FirstText = "Pumps";
    browser.record.m_PictureNumber = 3;
    browser.record.m_NumberH = 1;
    int rows = 0;
    std::string name, size, kind;
    bool okEnabled = false, deleteEnabled = true;
    // The steps are queued before Run, because Run returns only after the dialog has ended. They
    // write into locals by reference, and those locals outlive the call.
    m_driver.Queue([&](CDialog& dialog) {
        rows = Rows(dialog);
        name = RowName(dialog, 0);
        size = Text(dialog.GetSafeHwnd(), IDC_OPICBROWSER_SIZE_TEXT);
        kind = Text(dialog.GetSafeHwnd(), IDC_OPICBROWSER_KIND_TEXT);
        // The test has selected nothing itself, so an enabled button shows that the browser
        // selected the record's picture number 3 on opening.
        okEnabled = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_SELECT);
        deleteEnabled = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_DELETE);
        WindowPicture::Save(dialog.GetSafeHwnd(), "older-picture-browser");
        Press(dialog, IDC_OPICBROWSER_SELECT);
    });
    EXPECT_EQ(Run(DLG_PICTURE_BROWSER, &browser.record), IDOK);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(name, "Pump");
    EXPECT_EQ(size, "20 * 20 " + std::string(UiTextOf(TXT_UI_PICBROWSER_PIXEL)));
    EXPECT_EQ(kind, "BMP") << "every kind but NMF shows as BMP";
    EXPECT_TRUE(okEnabled);
    EXPECT_FALSE(deleteEnabled) << "deleting is the managing mode's";
    EXPECT_EQ(browser.record.m_PictureNumber, 3);
    EXPECT_EQ(browser.record.m_Text, "Pump");
    EXPECT_EQ(browser.record.m_FirstText, "Pumps");
    EXPECT_EQ(browser.record.m_NumberH, 1);
}

// OK follows the mode and the selection: one picture for a part, one or more for the picture display's
// list (which takes them in list order) and for the choose-only mode, never in the managing mode.
TEST_P(PlainPictureBrowserTest, OkIsOfferedForTheSelectionEachModeTakes)
{
    // For each mode, whether OK is offered with no row, one row and two rows selected.
    // MODE_CHOOSE, for example, takes one row and refuses two, while the two modes after it take
    // both counts.
    const struct
    {
        int32_t mode;
        bool none, one, two;
    } cases[] = {{Browser::MODE_MANAGE, false, false, false},
                 {Browser::MODE_CHOOSE, false, true, false},
                 {Browser::MODE_CHOOSE_LIST, false, true, true},
                 {Browser::MODE_CHOOSE_ONLY, false, true, true}};
    for (const auto& c : cases)
    {
        BrowserRecord browser(c.mode);
        // The first value starts as true although each case expects false there, so a dialog in
        // which the queued steps did not run fails the test instead of passing by its defaults.
        bool offered[3] = {true, false, false};
        m_driver.Queue([&](CDialog& dialog) {
            const std::vector<int> selections[3] = {{}, {0}, {0, 1}};
            for (int i = 0; i < 3; ++i)
            {
                SelectRows(dialog, selections[i]);
                offered[i] = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_SELECT);
            }
            // The loop ends with two rows selected, so where OK is offered it hands back both of
            // them. In the other modes the dialog has to be left through Cancel, or Run would not
            // return.
            if (offered[2])
                Press(dialog, IDC_OPICBROWSER_SELECT);
            else
                Press(dialog, IDCANCEL);
        });
        const int result = Run(DLG_PICTURE_BROWSER, &browser.record);
        EXPECT_EQ(result, offered[2] ? IDOK : IDCANCEL) << c.mode;
        EXPECT_EQ(offered[0], c.none) << c.mode;
        EXPECT_EQ(offered[1], c.one) << c.mode;
        EXPECT_EQ(offered[2], c.two) << c.mode;
        if (c.two)
        {
            // The two texts are read by index below, so the count is asserted first. A failure
            // here leaves the whole test, and the modes that follow are not tried.
            ASSERT_EQ(browser.record.m_Numbers.GetSize(), 2) << c.mode;
            EXPECT_EQ(browser.record.m_SecondTexts[0], "Tank") << c.mode;
            EXPECT_EQ(browser.record.m_SecondTexts[1], "Valve") << c.mode;
        }
    }
}

// Without groups the combo box shows UI text 52, the list is disabled and neither import nor the
// symbol editor is offered; Close ends with 1117.
TEST_P(PlainPictureBrowserTest, AnEmptyLibraryOffersNoImport)
{
    BrowserRecord browser(Browser::MODE_MANAGE, {});
    std::string group;
    // Each flag starts opposite to what is expected, so the checks fail if the dialog did not
    // open.
    bool list = true, import = true, editor = true;
    m_driver.Queue([&](CDialog& dialog) {
        group = Text(dialog.GetSafeHwnd(), IDC_OPICBROWSER_GROUPS);
        list = ::IsWindowEnabled(List(dialog)) != FALSE;
        import = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_IMPORT);
        editor = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_SYMBOL_EDITOR);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    EXPECT_EQ(Run(DLG_PICTURE_BROWSER, &browser.record), Browser::RESULT_CLOSE);
    EXPECT_EQ(group, UiTextOf(TXT_UI_OLDER_PICBROWSER_NO_GROUP));
    EXPECT_FALSE(list);
    EXPECT_FALSE(import);
    EXPECT_FALSE(editor);
}

// A deleted name comes back with the option flags, a present one asks 222 and Cancel skips it, a new
// one joins the group shown; an unknown kind and a reserved name are refused with their messages.
TEST_P(PlainPictureBrowserTest, AnImportRevivesReplacesOnlyAfterTheQuestionAndRefusesTheRest)
{
    BrowserRecord browser(Browser::MODE_MANAGE);
    // Tank is marked deleted before the browser opens. It still has its entry in the record, and
    // that is what the import finds by name and brings back.
    browser.Find("Tank")->m_Flags |= Browser::PICTURE_DELETED;
    // Option A is on and option B off. The flags expected on the revived picture below have to
    // show the same pattern.
    browser.record.m_NumberH = 1;
    browser.record.m_NumberI = 0;
    FileDialogAnswerer files;
    // Each file takes another way through the import: Tank is revived, Valve is present and raises
    // the question, New is added, odd.png has an extension the browser does not know, and _%x.bmp
    // has a reserved start.
    files.ChooseFiles("C:\\Import", {"Tank.bmp", "Valve.jpg", "New.wmf", "odd.png", "_%x.bmp"});
    // The default counts for all message boxes, so the replace question gets Cancel and Valve is
    // left out of the request.
    m_boxes.SetDefaultAnswer(IDCANCEL);
    int rows = 0;
    m_driver.Queue([&](CDialog& dialog) {
        Press(dialog, IDC_OPICBROWSER_IMPORT);
        rows = Rows(dialog);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    std::sort(m_imported.begin(), m_imported.end());
    EXPECT_EQ(m_imported, (std::vector<std::string>{"New", "Tank"}));
    std::vector<std::string> boxes;
    for (size_t i = 0; i < m_boxes.Count(); ++i)
        boxes.push_back(BoxText(m_boxes, i));
    // Three boxes for five files: the two that were imported raise none. The boxes follow the
    // order in which the files were chosen, and the count is asserted before they are read by
    // index.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].find("Valve"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], MessageTextOf(TXT_MSG_PICBROWSER_UNKNOWN_EXTENSION));
    EXPECT_EQ(boxes[2], MessageTextOf(TXT_MSG_PICTURE_NAME_RESERVED_START));
    EXPECT_EQ(browser.record.m_SecondText, "C:\\Import");
    const CPictureEntry* tank = browser.Find("Tank");
    EXPECT_EQ(tank->m_Flags & Browser::PICTURE_DELETED, 0u);
    EXPECT_NE(tank->m_Flags & Browser::PICTURE_OPTION_A, 0u) << "option 5010 was on";
    EXPECT_EQ(tank->m_Flags & Browser::PICTURE_OPTION_B, 0u);
    const CPictureEntry* added = browser.Find("New");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_NumberA, 50);
    EXPECT_EQ(added->m_LibraryName, "Pic_Lib");
    EXPECT_NE(added->m_Flags & Browser::PICTURE_UNMARKED, 0u);
    EXPECT_EQ(rows, 3) << "Tank, Valve and the new picture";
}

// A picture the project uses stays with its message while the others of the selection go: from the
// manager, from the list and with their stored file.
TEST_P(PlainPictureBrowserTest, DeletingKeepsAUsedPictureAndRemovesTheOthersFiles)
{
    TempFolder folder;
    BrowserRecord browser(Browser::MODE_MANAGE);
    CPictureEntry* tank = browser.Find("Tank");
    // The picture's folder is pointed at the temporary one, so the browser deletes a file the test
    // owns. The file name is built from the picture's name and the extension sbp.
    tank->m_SecondText = folder.Path().c_str();
    const std::string stored = folder.Path() + "\\Tank.sbp";
    // The stream is a temporary and closes at the end of this statement. If it stayed open,
    // Windows would refuse to delete the file and the last check would fail.
    std::ofstream(stored) << "picture";
    m_confirmations = {CONFIRM_YES_TO_ALL};
    int rowsAfter = -1;
    m_driver.Queue([&](CDialog& dialog) {
        // Rows 0 and 1 are Tank and Valve, so the free picture and the used one are in the same
        // selection.
        SelectRows(dialog, {0, 1});
        Press(dialog, IDC_OPICBROWSER_DELETE);
        rowsAfter = Rows(dialog);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_EQ(m_deleted, std::vector<int32_t>{1});
    ASSERT_EQ(m_boxes.Count(), 1u);
    // The box text is the picture's name with the message put directly behind it, so the message
    // text itself has to begin with any separator.
    EXPECT_EQ(m_boxes.Last().text, "Valve" + MessageTextOf(TXT_MSG_OLDER_PICBROWSER_IN_USE));
    // Deleting sets a flag and leaves the entry in the record, which is why the pointer taken
    // before the dialog ran can still be read here.
    EXPECT_NE(tank->m_Flags & Browser::PICTURE_DELETED, 0u);
    EXPECT_EQ(browser.Find("Valve")->m_Flags & Browser::PICTURE_DELETED, 0u);
    EXPECT_EQ(rowsAfter, 1);
    EXPECT_EQ(::GetFileAttributesA(stored.c_str()), INVALID_FILE_ATTRIBUTES) << "the stored file went with it";
}

// A reserved or path-holding name is refused with its message; a valid one is the manager's to take,
// moves the name in the record and disables both deletes.
TEST_P(PlainPictureBrowserTest, ARenameRefusesReservedAndPathNamesAndLocksTheDeletes)
{
    BrowserRecord browser(Browser::MODE_MANAGE);
    // The start values are the opposite of the verdicts expected, so a label edit that was not
    // answered fails the checks.
    LRESULT reserved = 1, path = 1, accepted = 0;
    bool deleteAfter = true;
    m_driver.Queue([&](CDialog& dialog) {
        reserved = EndLabelEdit(dialog, 0, "_%Tank");
        // The hub script looks for blank, star and question mark and would pass "..\Tank", so this
        // refusal has to come from the browser's own look at the name.
        path = EndLabelEdit(dialog, 0, "..\\Tank");
        // The refusal opened the label editor again: the user leaves it with Escape.
        ::SendMessageA(reinterpret_cast<HWND>(::SendMessageA(List(dialog), LVM_GETEDITCONTROL, 0, 0)), WM_KEYDOWN, VK_ESCAPE, 0);
        accepted = EndLabelEdit(dialog, 0, "Tank2");
        // A row is selected again before the button is read. Without a selection the delete could
        // be disabled for that reason alone, and the check would say nothing about the rename.
        SelectRows(dialog, {0});
        deleteAfter = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_DELETE);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_EQ(reserved, FALSE);
    EXPECT_EQ(path, FALSE);
    EXPECT_EQ(accepted, TRUE);
    EXPECT_EQ(m_renamedTo, "Tank2");
    ASSERT_GE(m_boxes.Count(), 2u);
    EXPECT_EQ(BoxText(m_boxes, 0), MessageTextOf(TXT_MSG_PICTURE_NAME_RESERVED_START));
    EXPECT_EQ(BoxText(m_boxes, 1), MessageTextOf(TXT_MSG_PICBROWSER_NAME_INVALID));
    // The old name finds nothing and the new one finds number 1: the entry was moved to the new
    // name, not copied.
    EXPECT_EQ(browser.Find("Tank"), nullptr);
    ASSERT_NE(browser.Find("Tank2"), nullptr);
    EXPECT_EQ(browser.Find("Tank2")->m_NumberA, 1);
    EXPECT_FALSE(deleteAfter);
}

// A tick the user gives marks the picture (its unmarked bit cleared) and enables the copy; unmark all
// clears every mark and disables it again; Close tells whether anything is marked.
TEST_P(PlainPictureBrowserTest, MarksFollowTheUsersTicksAndUnmarkAll)
{
    BrowserRecord browser(Browser::MODE_MANAGE);
    // The unmarked bit is set beforehand, so the test can see the tick clear it as well as set the
    // marked bit.
    browser.Find("Tank")->m_Flags |= Browser::PICTURE_UNMARKED;
    bool copyBefore = true, copyMarked = false, copyCleared = true;
    uint32_t tankMarked = 0;
    m_driver.Queue([&](CDialog& dialog) {
        copyBefore = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_COPY);
        ClickAndTick(dialog, 0);
        copyMarked = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_COPY);
        // The flags are copied while the dialog is open, because unmark all and mark all change
        // them again before Run returns.
        tankMarked = browser.Find("Tank")->m_Flags;
        Press(dialog, IDC_OPICBROWSER_UNMARK_ALL);
        copyCleared = IsEnabled(dialog.GetSafeHwnd(), IDC_OPICBROWSER_COPY);
        // Marking all comes last, so Close finds marks and reports 1. It also reaches Pump, whose
        // group is not the one on show.
        Press(dialog, IDC_OPICBROWSER_MARK_ALL);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_FALSE(copyBefore);
    EXPECT_TRUE(copyMarked);
    EXPECT_NE(tankMarked & Browser::PICTURE_MARKED, 0u);
    EXPECT_EQ(tankMarked & Browser::PICTURE_UNMARKED, 0u);
    EXPECT_FALSE(copyCleared);
    EXPECT_NE(browser.Find("Pump")->m_Flags & Browser::PICTURE_MARKED, 0u) << "mark all takes every group";
    EXPECT_EQ(browser.record.m_NumberJ, 1);
}

// The group dialog's deletions leave the record with their pictures' names, its new groups join it.
TEST_P(PlainPictureBrowserTest, TheGroupDialogsChangesReachTheRecord)
{
    BrowserRecord browser(Browser::MODE_MANAGE);
    m_groupEdit = [](CPictureLibraryList& groups) {
        // A group is deleted by its flag and stays in the list at this point; the browser takes it
        // out after the dialog. Index 1 is "Pumps".
        groups.GetLibrary(1)->m_LibraryFlags |= CPictureLibrary::kDeleted;
        auto* made = new CPictureLibrary();
        made->m_LibraryName = "Valves";
        made->m_LibraryFlags = CPictureLibrary::kChanged;
        // The array takes over the new group through TakeOwnership, so the test must not delete
        // it.
        groups.m_Libraries.Add(TakeOwnership(made));
    };
    std::vector<std::string> listed;
    m_driver.Queue([&](CDialog& dialog) {
        Press(dialog, IDC_OPICBROWSER_EDIT_GROUPS);
        HWND combo = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_OPICBROWSER_GROUPS);
        for (int i = 0; i < static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++i)
        {
            // CB_GETLBTEXT copies the whole text without knowing the buffer's size, so the group
            // names used here must stay below 64 characters.
            char text[64] = {};
            ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            listed.push_back(text);
        }
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_EQ(listed, (std::vector<std::string>{"Pic_Lib", "Valves"}));
    // Two groups less the deleted one plus the new one make two. The count alone would also fit if
    // nothing had happened, so the names in the combo box and the missing Pump carry the proof.
    ASSERT_EQ(browser.record.m_Libraries.GetSize(), 2);
    EXPECT_EQ(browser.Find("Pump"), nullptr) << "the deleted group's pictures leave the name map";
    EXPECT_EQ(browser.record.m_FirstText, "Pic_Lib");
}

// The copy refuses a folder that steps out of its drive before making anything; a plain one gets
// "PICTURE" with the project's two picture files as PROJECT.<extension>.
TEST_P(PlainPictureBrowserTest, TheCopyOfThePictureFilesRefusesAStepOutAndCopiesBothFiles)
{
    // Each source file contains its own extension as text. A copy that mixed up the two files
    // would therefore show the wrong content under its name.
    TempFolder project, target;
    for (const char* extension : {"pcz", "pcs"})
        std::ofstream(project.Path() + "\\Plant." + extension) << extension;
    // Answers the two extension requests itself and passes everything else to the fixture's usual
    // database answers, which the browser still needs for its other requests.
    m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_PDB_GET_CARD_CONTAINER_EXTENSION || message == WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION)
        {
            *reinterpret_cast<CString*>(lParam) = message == WM_PDB_GET_CARD_CONTAINER_EXTENSION ? "pcz" : "pcs";
            return 1;
        }
        return AnswerDatabase(message, wParam, lParam);
    });
    m_projectManager.SetScript([&project](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_SETTINGS)
            return 0;
        auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
        // The folder is given with its closing backslash; together with the project name "Plant"
        // it leads to the two files written above.
        settings->m_ProjectFolder = (project.Path() + "\\").c_str();
        settings->m_ProjectName = "Plant";
        return 1;
    });
    BrowserRecord browser(Browser::MODE_MANAGE);
    browser.record.m_NumberJ = 1;
    m_copyDrive = target.Path();
    m_copyFolder = "\\..\\OUT";
    m_driver.Queue([&](CDialog& dialog) {
        Press(dialog, IDC_OPICBROWSER_COPY);
        m_copyFolder = "\\COPY";
        Press(dialog, IDC_OPICBROWSER_COPY);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    ASSERT_GE(m_boxes.Count(), 1u);
    CString refused;
    refused.Format(MessageTextOf(TXT_MSG_PICBROWSER_CARD_FOLDER_FAILED).c_str(), "\\..\\OUT");
    EXPECT_EQ(BoxText(m_boxes, 0), static_cast<LPCSTR>(refused));
    // Windows resolves this path to a folder "OUT" beside the temporary one. It must not exist, as
    // the refusal has to come before any folder is made.
    EXPECT_EQ(::GetFileAttributesA((target.Path() + "\\..\\OUT").c_str()), INVALID_FILE_ATTRIBUTES);
    for (const char* extension : {"pcz", "pcs"})
    {
        std::ifstream copied(target.Path() + "\\COPY\\PICTURE\\PROJECT." + extension);
        std::string text;
        copied >> text;
        // A missing copy leaves the text empty, so the comparison fails for an absent file as well
        // as for a wrong one.
        EXPECT_EQ(text, extension);
    }
    EXPECT_EQ(m_pictures.Count(WM_PIC_SAVE_PICTURES), 1) << "the picture files are written before the copy";
    // One box in total: the refusal. The second copy has to finish without any message.
    EXPECT_EQ(m_boxes.Count(), 1u);
}

// A group the record names that is gone shows the first one, which Close and a pick hand back with the
// two colours stored and the options as the check boxes left them; Cancel stores no colour and keeps
// the record's options, clicked or not. The choose-only mode has no label editing.
TEST_P(PlainPictureBrowserTest, AnUnknownGroupShowsTheFirstAndOnlyCloseAndPickStoreTheColours)
{
    // The last number is how many times the colours are stored. It also decides which options are
    // expected: one store goes with the clicked options and none with those the record came with.
    const struct
    {
        const char* label;
        int32_t mode;
        int end;
        int result;
        size_t stores;
    } cases[] = {{"close", Browser::MODE_MANAGE, IDC_OPICBROWSER_CLOSE, Browser::RESULT_CLOSE, 1},
                 {"pick", Browser::MODE_CHOOSE_ONLY, IDC_OPICBROWSER_SELECT, IDOK, 1},
                 {"cancel", Browser::MODE_MANAGE, IDCANCEL, IDCANCEL, 0}};
    for (const auto& c : cases)
    {
        BrowserRecord browser(c.mode);
        browser.record.m_FirstText = "Gone";
        browser.record.m_NumberH = 0;
        browser.record.m_NumberI = 1;
        // The three cases share one fixture and the list of stored colours keeps growing, so each
        // case counts from the length it found.
        const size_t stored = m_storedImportColours.size();
        std::string group;
        bool labelEditing = true;
        int32_t optionsWhileOpen[2] = {-1, -1};
        m_driver.Queue([&](CDialog& dialog) {
            group = Text(dialog.GetSafeHwnd(), IDC_OPICBROWSER_GROUPS);
            labelEditing = (::GetWindowLongA(List(dialog), GWL_STYLE) & LVS_EDITLABELS) != 0;
            // Each click turns its box over: A goes from 0 to 1 and B from 1 to 0. The record is
            // read directly afterwards and must still hold 0 and 1, since the boxes are written
            // back when the dialog ends.
            for (int option : {IDC_OPICBROWSER_OPTION_A, IDC_OPICBROWSER_OPTION_B})
                ::SendDlgItemMessageA(dialog.GetSafeHwnd(), option, BM_CLICK, 0, 0);
            optionsWhileOpen[0] = browser.record.m_NumberH;
            optionsWhileOpen[1] = browser.record.m_NumberI;
            // The pick needs a selected row before its button does anything; the other two ways
            // out are not affected by it.
            SelectRows(dialog, {0});
            Press(dialog, c.end);
        });
        EXPECT_EQ(Run(DLG_PICTURE_BROWSER, &browser.record), c.result) << c.label;
        EXPECT_EQ(group, "Pic_Lib") << c.label;
        EXPECT_EQ(labelEditing, c.mode != Browser::MODE_CHOOSE_ONLY) << c.label;
        EXPECT_EQ(optionsWhileOpen[0], 0) << c.label << ": a click leaves the record as it came";
        EXPECT_EQ(optionsWhileOpen[1], 1) << c.label;
        EXPECT_EQ(m_storedImportColours.size() - stored, c.stores) << c.label;
        const bool kept = c.stores == 1;
        EXPECT_EQ(browser.record.m_NumberH, kept ? 1 : 0) << c.label;
        EXPECT_EQ(browser.record.m_NumberI, kept ? 0 : 1) << c.label;
        if (kept)
        {
            EXPECT_EQ(browser.record.m_FirstText, "Pic_Lib") << c.label;
            EXPECT_EQ(m_storedImportColours.back(), m_importColours) << c.label;
        }
    }
}

// The colour buttons start from the colour record of RGB(254,254,254): a stored second colour of that
// number is no colour of its own and is stored back as it came; any other is shown and kept.
TEST_P(PlainPictureBrowserTest, TheColourButtonsStartFromTheNearWhiteRecord)
{
    for (uint32_t storedSecond : {0xFEFEFEu, 0x00FF00u})
    {
        // The first colour is the same in both rounds and the second one changes. In a COLORREF
        // the low byte is red, so 0x0000FF is red and 0x00FF00 green, and 0xFEFEFE has 254 in each
        // part.
        m_importColours = {0x0000FF, storedSecond};
        // Both rounds run in one fixture, so the stored colours and the recorded messages of the
        // first are dropped; otherwise the count of one store below would fail in the second
        // round.
        m_storedImportColours.clear();
        m_database.Clear();
        BrowserRecord browser(Browser::MODE_MANAGE);
        m_driver.Queue([&](CDialog& dialog) { Press(dialog, IDC_OPICBROWSER_CLOSE); });
        Run(DLG_PICTURE_BROWSER, &browser.record);
        const std::vector<WPARAM> asked = m_database.WParamsOf(WM_PDB_GET_COLOUR_NAME);
        // The loop below would pass on an empty list, so it is checked first that a colour name
        // was asked for at all.
        EXPECT_FALSE(asked.empty()) << storedSecond;
        for (WPARAM colour : asked)
            EXPECT_EQ(colour, 0xFEFEFEu) << storedSecond;
        ASSERT_EQ(m_storedImportColours.size(), 1u) << storedSecond;
        EXPECT_EQ(m_storedImportColours.front(), std::make_pair(0x0000FFu, storedSecond)) << storedSecond;
    }
}

// An NMF picture never takes the unmarked bit from its check box, ticked or not; unmark all gives it
// the bit like any other picture. Marking asks for no file of the picture.
TEST_P(PlainPictureBrowserTest, AnNmfPictureTakesTheUnmarkedBitFromUnmarkAllAlone)
{
    BrowserRecord browser(Browser::MODE_MANAGE);
    CPictureEntry* tank = browser.Find("Tank");
    tank->m_FileType = Browser::KIND_NMF;
    // The folder does not exist, so an attempt to open the picture's file would fail. Together
    // with the count of no message boxes at the end, this shows that marking works on the record
    // alone.
    tank->m_SecondText = "C:\\missing folder";
    uint32_t ticked = 0, unticked = 0;
    m_driver.Queue([&](CDialog& dialog) {
        ClickAndTick(dialog, 0, true);
        // The flags are copied after each step, as the next one overwrites them; the state after
        // unmark all is read from the entry once Run has returned.
        ticked = tank->m_Flags;
        ClickAndTick(dialog, 0, false);
        unticked = tank->m_Flags;
        Press(dialog, IDC_OPICBROWSER_UNMARK_ALL);
        Press(dialog, IDC_OPICBROWSER_CLOSE);
    });
    Run(DLG_PICTURE_BROWSER, &browser.record);
    EXPECT_NE(ticked & Browser::PICTURE_MARKED, 0u);
    EXPECT_EQ(ticked & Browser::PICTURE_UNMARKED, 0u);
    EXPECT_EQ(unticked & Browser::PICTURE_MARKED, 0u);
    EXPECT_EQ(unticked & Browser::PICTURE_UNMARKED, 0u) << "unticking an NMF picture sets no unmarked bit";
    EXPECT_NE(tank->m_Flags & Browser::PICTURE_UNMARKED, 0u) << "unmark all";
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Runs each test against both libraries. The generator keeps the first four characters, giving
// "Lobi" and "Rask", because a test name may not contain a backslash or a dot. A further library
// needs a different start, since equal names are refused.
INSTANTIATE_TEST_SUITE_P(Builds, PlainPictureBrowserTest, ::testing::Values("Lobi\\LobiDlg.dll", "Rask\\RaskDlg.dll"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 4);
                         });
} // namespace PlainPictureBrowserTests
