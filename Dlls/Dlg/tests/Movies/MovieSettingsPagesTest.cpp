// The movie list and recording pages of the movie and video settings sheet (code 139) through the
// installed library's dispatcher, with the installed device manager ("Seva\SevaDeviceManager.dll") on
// "ModbusRtu.def" for the recording control's address: the list's rows and buttons, the movie file
// dialog's add and edit, delete and move, "movie.lst" written and read through real files, the picker,
// and the recording page's switch, checks and record after OK and after a refused OK.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaMovieVideoIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace MovieSettingsPagesTests
{
// Each test fills a SizeLimitsSetting, queues the answers for any dialog the sheet will open, and
// passes RunSheet a lambda that works the open sheet. The lambda copies what the controls show
// into locals of the test, because the windows can be read only while the sheet is up. Once
// RunSheet has returned, the test compares those locals, the record the sheet was given and the
// message boxes collected in m_boxes. Answers must be queued before the click that needs them, and
// they are used in the order they were queued.
class MovieSettingsPagesTest : public PartSheetPageFixture
{
protected:
    // The device manager comes after the base set-up. Register and TextOfHandle send to its slot,
    // and the recording page needs it to turn an address into a handle and back.
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    }
    // Runs the sheet with the action on its first page (the movie list), then Cancel when it is still open.
    int RunSheet(SizeLimitsSetting& record, const std::function<void(CPropertySheet&, HWND)>& action)
    {
        // The step is queued before the sheet is created, because m_createDialog returns only with
        // the sheet's result. The action is copied into the step, while the locals it captures by
        // reference stay alive in the test until RunSheet returns.
        m_driver.QueueSheet([action](CPropertySheet& sheet) {
            // The handle passed is the page active at this moment. An action that moves to another
            // page has to fetch that page's handle itself, as RecordPage does.
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            // A refused OK leaves the sheet open, so Cancel ends the run here and RunSheet returns
            // IDCANCEL. Tests that expect a refusal, or that never press OK, count on this.
            if (::IsWindow(sheet.GetSafeHwnd()))
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        // The sheet gets the address of the caller's record, so whatever it writes is visible in
        // the test, even while the sheet is still open.
        return m_createDialog(DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, &record);
    }
    // The sheet's OK, handled before this returns.
    static void PressOk(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), IDOK)));
    }
    // Brings the recording page to the front and returns its window, or nullptr when no such page
    // could be shown. Callers check for nullptr before they touch a control.
    static HWND RecordPage(CPropertySheet& sheet)
    {
        return ShowPageOfClass(sheet, "CMovieAndVideoSettingsRecordPPage") ? sheet.GetActivePage()->GetSafeHwnd()
                                                                            : nullptr;
    }
    static int Rows(HWND page) { return static_cast<int>(::SendDlgItemMessageA(page, IDC_MOVIE_LIST, LVM_GETITEMCOUNT, 0, 0)); }
    // The search starts before the first row because of the -1, so row 0 can be found too. The
    // result is the lowest selected row, or -1 when no row is selected.
    static int Selected(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_MOVIE_LIST, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // The row alone selected, as a click on it leaves it.
    static void SelectRow(HWND page, int row)
    {
        // The state stays zero while the mask names both bits, so the message clears them. Sent to
        // item -1 it applies to every row, which leaves no earlier selection beside the new one.
        LVITEMA none = {};
        none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_MOVIE_LIST, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
        LVITEMA item = {};
        // Only the bits named in the mask are changed, so the same two bits must stand in both the
        // mask and the state.
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_MOVIE_LIST, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    // The paths the list shows, in row order, each with the number of its row checked.
    static std::vector<std::string> ShownPaths(HWND page)
    {
        std::vector<std::string> paths;
        for (int row = 0; row < Rows(page); ++row)
        {
            // Column 0 shows the place counted from 1, so row 0 must read "1". EXPECT is needed
            // here rather than ASSERT, because ASSERT returns without a value and does not compile
            // in a function that returns one.
            EXPECT_EQ(ListCellText(page, IDC_MOVIE_LIST, row, 0), std::to_string(row + 1));
            paths.push_back(ListCellText(page, IDC_MOVIE_LIST, row, 2));
        }
        return paths;
    }
    // The record's side of ShownPaths: the file names in stored order, with a check that the
    // numbers run 1, 2, 3 without a gap. After a delete or a move this fails unless the entries
    // were numbered anew.
    static std::vector<std::string> StoredPaths(const SizeLimitsSetting& record)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < record.m_Entries.GetSize(); ++i)
        {
            EXPECT_EQ(record.m_Entries[i].m_Number, i + 1) << "entry " << i;
            paths.push_back(static_cast<LPCSTR>(record.m_Entries[i].m_FileName));
        }
        return paths;
    }
    // Builds a record whose entries are numbered from 1 in the order given, leaving its other
    // fields at their defaults. An empty path still becomes an entry with a number, which the
    // first test uses for a movie without a name.
    static SizeLimitsSetting WithMovies(std::vector<std::string> paths)
    {
        SizeLimitsSetting record;
        for (size_t i = 0; i < paths.size(); ++i)
        {
            SizeLimitEntry entry;
            entry.m_Number = static_cast<int32_t>(i) + 1;
            entry.m_FileName = paths[i].c_str();
            record.m_Entries.Add(entry);
        }
        return record;
    }
    // Turns a stored address handle back into text through the device manager, which fills the
    // CString passed by pointer. Tests compare this text because the handle's own value is not
    // known beforehand.
    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }
    // Asks the device manager for the handle of an address text. The handle is returned through
    // the pointer in the last argument and starts as 0, so a request that yields nothing gives 0,
    // which the caller has to check.
    static uint32_t Register(const char* text)
    {
        AddressHandle handle = 0;
        AddressTextRequest request;
        request.m_Usage = 5;
        request.m_AddressText = text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
        return handle;
    }
    // Builds the expected import message: the prefix text is a format that takes the line number,
    // and the text of the fault follows it directly.
    static std::string Failing(int line, UINT fault)
    {
        CString prefix;
        prefix.Format(MessageTextOf(TXT_MSG_MOVIE_LINE_PREFIX).c_str(), line);
        return std::string(prefix) + MessageTextOf(fault);
    }

    // Each Choose queues one path for one file dialog, so a test that clicks import twice has to
    // call Choose twice first.
    FileDialogAnswerer m_files;
    // File only forms a path inside the folder, while Write also creates the file with the given
    // content and returns its path.
    TempFolder m_folder;
};

TEST_F(MovieSettingsPagesTest, TheListShowsTheRecordsMoviesWithTheButtonsOfTheSelection)
{
    // An entry without a number or a name is not shown; the places number the others.
    SizeLimitsSetting record = WithMovies({"A:\\M\\a.mp4", "A:\\M\\b.mp4", "", "A:\\M\\c.mp4"});
    // Entry 2 loses its number and entry 3 has no name, so only a.mp4 and c.mp4 are left to show,
    // as rows 0 and 1.
    record.m_Entries[1].m_Number = -1;
    std::vector<std::string> shown;
    std::string kind, heading;
    // The flags on this line start as the opposite of what is expected, so the test cannot pass if
    // the action never ran.
    bool add = false, edit = false, up = true, down = false, spareShown = true;
    bool upOnLast = true, downOnLast = true;
    int selected = -1;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page) {
                           shown = ShownPaths(page);
                           kind = ListCellText(page, IDC_MOVIE_LIST, 0, 1);
                           selected = Selected(page);
                           add = Enabled(page, IDC_MOVIE_ADD);
                           // Edit and Delete are read as one flag, which is true only when both
                           // are enabled.
                           edit = Enabled(page, IDC_MOVIE_EDIT) && Enabled(page, IDC_MOVIE_DELETE);
                           up = Enabled(page, IDC_MOVIE_UP);
                           down = Enabled(page, IDC_MOVIE_DOWN);
                           spareShown = Shown(page, IDC_MOVIE_SPARE);
                           // Row 1 is the last of the two shown rows. The buttons must follow the
                           // new selection at once, since they are read on the next lines.
                           SelectRow(page, 1);
                           upOnLast = Enabled(page, IDC_MOVIE_UP);
                           downOnLast = Enabled(page, IDC_MOVIE_DOWN);
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"A:\\M\\a.mp4", "A:\\M\\c.mp4"}));
    EXPECT_EQ(kind, UiTextOf(TXT_UI_MOVIE_KIND_MP4));
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(add);
    EXPECT_TRUE(edit);
    EXPECT_FALSE(up);
    EXPECT_TRUE(down);
    EXPECT_FALSE(spareShown);
    EXPECT_TRUE(upOnLast);
    EXPECT_FALSE(downOnLast);
    // OK writes the list as shown, so the two hidden entries leave the record and c.mp4 goes from
    // number 4 to number 2, which StoredPaths checks.
    EXPECT_EQ(StoredPaths(record), (std::vector<std::string>{"A:\\M\\a.mp4", "A:\\M\\c.mp4"}));
}

// More entries than the list may hold can only come from the record itself, so the limit has to be
// applied when the page opens and not just when a movie is added. With 64 rows present Add must be
// disabled.
TEST_F(MovieSettingsPagesTest, ADamagedRecordOfSeventyMoviesOpensWithTheFirstSixtyFourAndNoAdd)
{
    std::vector<std::string> paths;
    for (int i = 1; i <= 70; ++i)
        paths.push_back("A:\\M\\" + std::to_string(i) + ".mp4");
    SizeLimitsSetting record = WithMovies(paths);
    int rows = 0;
    bool add = true;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page) {
                           rows = Rows(page);
                           add = Enabled(page, IDC_MOVIE_ADD);
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(rows, 64);
    EXPECT_FALSE(add);
    // ASSERT stops the test here when the size is wrong, because the next line reads index 63.
    ASSERT_EQ(record.m_Entries.GetSize(), 64);
    // Index 63 holds movie 64, so the surplus is cut from the end, and OK stores the shortened
    // list.
    EXPECT_EQ(std::string(record.m_Entries[63].m_FileName), "A:\\M\\64.mp4");
}

// Three dialog answers are queued and used in the order the movie file dialog opens: the first
// Add, the Edit, then the second Add. Changing the order of the clicks means changing the order of
// the queue as well.
TEST_F(MovieSettingsPagesTest, AddEditDeleteAndMoveChangeTheCopyThatOkWritesAndCancelDrops)
{
    SizeLimitsSetting record = WithMovies({"A:\\M\\a.mp4", "A:\\M\\b.mp4"});
    // Add: the dialog's accepted path becomes the third entry, selected; edit replaces the selected path.
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_MOVIE_FILE_PATH, "A:\\M\\new.MP4"}}, IDOK));
    // This name has no ending and the one before it has an upper-case one. Both must reach the
    // list ending in ".mp4".
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_MOVIE_FILE_PATH, "A:\\M\\edited"}}, IDOK));
    // An add left with Cancel changes nothing.
    m_driver.Queue(DialogDriver::Press(IDCANCEL));
    std::vector<std::string> afterAdd, afterEdit, afterCancel, afterDown, afterDelete, afterUp;
    int selectedAfterAdd = -1, selectedAfterDown = -1, selectedAfterDelete = -1;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page) {
                           Click(page, IDC_MOVIE_ADD);
                           afterAdd = ShownPaths(page);
                           selectedAfterAdd = Selected(page);
                           // Add has moved the selection to the new row 2, so row 0 must be
                           // selected again or Edit would replace new.mp4.
                           SelectRow(page, 0);
                           Click(page, IDC_MOVIE_EDIT);
                           afterEdit = ShownPaths(page);
                           // The dialog is cancelled, so the list and the selection must stay as
                           // they are. The Down click that follows relies on row 0 still being
                           // selected.
                           Click(page, IDC_MOVIE_ADD);
                           afterCancel = ShownPaths(page);
                           Click(page, IDC_MOVIE_DOWN); // row 0 to row 1
                           afterDown = ShownPaths(page);
                           selectedAfterDown = Selected(page);
                           // The selection went with edited.mp4 to row 1. Selecting row 0 makes
                           // b.mp4 the one that is deleted.
                           SelectRow(page, 0);
                           Click(page, IDC_MOVIE_DELETE); // the first of three
                           afterDelete = ShownPaths(page);
                           selectedAfterDelete = Selected(page);
                           SelectRow(page, 1);
                           Click(page, IDC_MOVIE_UP);
                           afterUp = ShownPaths(page);
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"A:\\M\\a.mp4", "A:\\M\\b.mp4", "A:\\M\\new.mp4"}));
    // With two movies present the new one lands on row 2, counted from 0, and is selected there.
    EXPECT_EQ(selectedAfterAdd, 2);
    EXPECT_EQ(afterEdit, (std::vector<std::string>{"A:\\M\\edited.mp4", "A:\\M\\b.mp4", "A:\\M\\new.mp4"}));
    EXPECT_EQ(afterCancel, afterEdit);
    EXPECT_EQ(afterDown, (std::vector<std::string>{"A:\\M\\b.mp4", "A:\\M\\edited.mp4", "A:\\M\\new.mp4"}));
    // The selection follows the moved movie, so repeated clicks on Down carry the same movie
    // further.
    EXPECT_EQ(selectedAfterDown, 1);
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"A:\\M\\edited.mp4", "A:\\M\\new.mp4"}));
    // The selection keeps its place after a delete: row 0 is now edited.mp4, the movie that
    // followed the deleted one.
    EXPECT_EQ(selectedAfterDelete, 0);
    EXPECT_EQ(afterUp, (std::vector<std::string>{"A:\\M\\new.mp4", "A:\\M\\edited.mp4"}));
    EXPECT_EQ(StoredPaths(record), (std::vector<std::string>{"A:\\M\\new.mp4", "A:\\M\\edited.mp4"}));

    // Deleting the last row selects the row above it; Cancel keeps the record as it was.
    int selectedAfterLast = -1;
    // This run starts from the two movies the first run stored. The action never presses OK, so
    // RunSheet leaves with Cancel and the delete must be lost with the page's copy.
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet&, HWND page) {
                           SelectRow(page, 1);
                           Click(page, IDC_MOVIE_DELETE);
                           selectedAfterLast = Selected(page);
                       }),
              IDCANCEL);
    EXPECT_EQ(selectedAfterLast, 0);
    EXPECT_EQ(StoredPaths(record), (std::vector<std::string>{"A:\\M\\new.mp4", "A:\\M\\edited.mp4"}));
}

TEST_F(MovieSettingsPagesTest, ExportWritesOnePathALineAndImportReadsItBack)
{
    SizeLimitsSetting record = WithMovies({"A:\\M\\a.mp4", "A:\\DIR\\b.mp4"});
    const std::string path = m_folder.File("movie.lst");
    m_files.Choose(path);
    // Export writes the file at the click, so the content can be checked even though the sheet is
    // left with Cancel.
    EXPECT_EQ(RunSheet(record, [&](CPropertySheet&, HWND page) { Click(page, IDC_MOVIE_EXPORT); }), IDCANCEL);
    // Each path is followed by CR LF, the last one too.
    EXPECT_EQ(TempFolder::Read(path), "A:\\M\\a.mp4\r\nA:\\DIR\\b.mp4\r\n");
    ASSERT_EQ(m_files.Count(), 1u);
    const FileDialogAnswerer::Dialog asked = m_files.Dialogs()[0];
    // A false value means the dialog was asked for as a save dialog.
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.filter, "Media File List (movie.lst)|movie.lst||");
    EXPECT_EQ(asked.fileName, "movie.lst");
    // The mask picks out the two flags that matter, so other flags in the dialog do not affect the
    // check.
    EXPECT_EQ(asked.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));

    // Read back into an empty list; then a file by the line rules: CR, LF and CR LF, blank lines,
    // spaces beside backslashes, a missing or upper-case ending.
    SizeLimitsSetting empty;
    m_files.Choose(path);
    // The first line loses its outer spaces and those beside the backslash and gets a lower-case
    // ending, giving "A:\MOVIE\clip.mp4". The second CR makes a blank line, "A:\x" gains ".mp4",
    // two more blank lines follow, and the last path counts although nothing ends its line.
    m_files.Choose(m_folder.Write("rules.lst", "  A:\\MOVIE \\ clip.MP4 \r\rA:\\x\n\n\r\nA:\\y.mp4"));
    std::vector<std::string> readBack, byRules;
    EXPECT_EQ(RunSheet(empty,
                       [&](CPropertySheet& sheet, HWND page) {
                           Click(page, IDC_MOVIE_IMPORT);
                           readBack = ShownPaths(page);
                           // The second import replaces the two movies of the first and does not
                           // add to them, so three paths remain, not five.
                           Click(page, IDC_MOVIE_IMPORT);
                           byRules = ShownPaths(page);
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(readBack, (std::vector<std::string>{"A:\\M\\a.mp4", "A:\\DIR\\b.mp4"}));
    EXPECT_EQ(byRules, (std::vector<std::string>{"A:\\MOVIE\\clip.mp4", "A:\\x.mp4", "A:\\y.mp4"}));
    EXPECT_EQ(StoredPaths(empty), byRules);
    // Neither blank lines nor corrected endings are worth a message.
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Covers the three ways an import can end early: at the limit of 64, at a faulty line after good
// ones, and at a faulty first line. The lengths on both sides of the limit are tried as well.
TEST_F(MovieSettingsPagesTest, ImportKeepsSixtyFourLinesAndStopsAtTheFirstBadLineWithOneMessage)
{
    std::string hundred;
    // One hundred valid lines, so the limit of 64 is the only thing that can shorten the result.
    for (int i = 1; i <= 100; ++i)
        hundred += "A:\\M\\" + std::to_string(i) + ".mp4\r\n";
    SizeLimitsSetting record = WithMovies({"A:\\old.mp4"});
    m_files.Choose(m_folder.Write("hundred.lst", hundred));
    int rows = 0;
    bool add = true;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page) {
                           Click(page, IDC_MOVIE_IMPORT);
                           rows = Rows(page);
                           add = Enabled(page, IDC_MOVIE_ADD);
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(rows, 64);
    EXPECT_FALSE(add);
    EXPECT_EQ(record.m_Entries.GetSize(), 64);

    // Each fault on line 2: line 1 is taken and the message names line 2; on line 1 the list is kept.
    const struct
    {
        // For the length cases, "A:\" is 3 characters, so 243 more and ".mp4" make 250, one too
        // many. The 246 characters without an ending are refused as well, because the ending is
        // counted in: 246 + 4 = 250.
        std::string line;
        // The text expected after the line prefix. The lower-case drive letter has a message of
        // its own, so unlike the ending it is not corrected.
        UINT fault;
    } cases[] = {
        {"A:\\caf\xe9.mp4", TXT_MSG_MOVIE_PATH_NOT_ASCII},
        {"a:\\clip.mp4", TXT_MSG_MOVIE_LINE_NOT_ON_CARD},
        {"A:\\" + std::string(243, 'x') + ".mp4", TXT_MSG_MOVIE_PATH_TOO_LONG}, // 250 characters
        {"A:\\" + std::string(243, 'x'), TXT_MSG_MOVIE_PATH_TOO_LONG},          // 246 without the ending
        {"A:\\a;b.mp4", TXT_MSG_MOVIE_PATH_BAD_CHARACTER},
        {"A:\\dir\\", TXT_MSG_MOVIE_PATH_ENDS_WITH_FOLDER},
        {"A:\\dir\\\\clip.mp4", TXT_MSG_MOVIE_PATH_DOUBLE_BACKSLASH},
    };
    for (const auto& c : cases)
    {
        SizeLimitsSetting kept = WithMovies({"A:\\old.mp4"});
        m_files.Choose(m_folder.Write("second.lst", "A:\\first.mp4\r\n" + c.line + "\r\nA:\\third.mp4\r\n"));
        // Here nothing good comes before the fault, so there is nothing to take and the good line
        // after it must be ignored.
        m_files.Choose(m_folder.Write("first.lst", c.line + "\r\nA:\\second.mp4\r\n"));
        std::vector<std::string> afterSecond, afterFirst;
        // The boxes are counted over the whole test, so each case finds its own two from this
        // index on.
        const size_t before = m_boxes.Count();
        std::vector<std::string> texts;
        RunSheet(kept, [&](CPropertySheet& sheet, HWND page) {
            Click(page, IDC_MOVIE_IMPORT);
            afterSecond = ShownPaths(page);
            Click(page, IDC_MOVIE_IMPORT);
            afterFirst = ShownPaths(page);
            PressOk(sheet);
        });
        EXPECT_EQ(afterSecond, (std::vector<std::string>{"A:\\first.mp4"})) << c.line;
        // The second import took no line, so the list still holds first.mp4 from the import before
        // it and has not been emptied.
        EXPECT_EQ(afterFirst, afterSecond) << c.line;
        // One message for each of the two imports. ASSERT protects the index reads that follow.
        ASSERT_EQ(m_boxes.Count(), before + 2) << c.line;
        EXPECT_EQ(m_boxes.Boxes()[before].text, Failing(2, c.fault)) << c.line;
        EXPECT_EQ(m_boxes.Boxes()[before + 1].text, Failing(1, c.fault)) << c.line;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, UINT(MB_ICONSTOP)) << c.line;
    }

    // 249 characters with the ending pass, and 245 without it.
    SizeLimitsSetting longest;
    // The first path has 3 + 242 + 4 = 249 characters, the most that is accepted. The second has
    // 245 and reaches 249 once its ending is added. It also has no line end after it.
    m_files.Choose(m_folder.Write("longest.lst", "A:\\" + std::string(242, 'y') + ".mp4\r\nA:\\" + std::string(242, 'z')));
    RunSheet(longest, [&](CPropertySheet& sheet, HWND page) {
        Click(page, IDC_MOVIE_IMPORT);
        PressOk(sheet);
    });
    ASSERT_EQ(longest.m_Entries.GetSize(), 2);
    // The stored length is 249 and not 245, so the added ending is part of what is saved.
    EXPECT_EQ(longest.m_Entries[1].m_FileName.GetLength(), 249);
}

TEST_F(MovieSettingsPagesTest, AListFileThatCannotBeReadOrWrittenIsReportedAndChangesNothing)
{
    SizeLimitsSetting record = WithMovies({"A:\\old.mp4"});
    // The folder "none" is never created, so opening the file fails for reading and for writing
    // alike.
    const std::string missing = m_folder.File("none\\movie.lst");
    m_files.Choose(missing);
    // The same path is queued twice, once for the import dialog and once for the export dialog.
    m_files.Choose(missing);
    std::vector<std::string> shown;
    RunSheet(record, [&](CPropertySheet& sheet, HWND page) {
        Click(page, IDC_MOVIE_IMPORT);
        Click(page, IDC_MOVIE_EXPORT);
        shown = ShownPaths(page);
        PressOk(sheet);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"A:\\old.mp4"}));
    // One message for each click, in click order: first the failed read, then the failed write.
    ASSERT_EQ(m_boxes.Count(), 2u);
    CString read, written;
    // Both message texts are formats that take the full path of the file.
    read.Format(MessageTextOf(TXT_MSG_MOVIE_LIST_READ_FAILED).c_str(), missing.c_str());
    written.Format(MessageTextOf(TXT_MSG_MOVIE_LIST_WRITE_FAILED).c_str(), missing.c_str());
    EXPECT_EQ(m_boxes.Boxes()[0].text, std::string(read));
    EXPECT_EQ(m_boxes.Boxes()[1].text, std::string(written));
    EXPECT_EQ(StoredPaths(record), (std::vector<std::string>{"A:\\old.mp4"}));
}

TEST_F(MovieSettingsPagesTest, ThePickerHasNoRecordingPageAReadOnlyListAndReportsTheChosenMovie)
{
    SizeLimitsSetting record = WithMovies({"A:\\a.mp4", "A:\\b.mp4", "A:\\c.mp4"});
    // This value opens the sheet as a picker: the same list page, but OK reports a choice in
    // m_ChosenEntry and the list cannot be changed.
    record.m_SelectMode = 1;
    int pages = 0;
    std::string okText;
    std::vector<bool> buttons;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page) {
                           pages = sheet.GetPageCount();
                           okText = ControlText(sheet.GetSafeHwnd(), IDOK);
                           for (int id : {IDC_MOVIE_ADD, IDC_MOVIE_EDIT, IDC_MOVIE_DELETE, IDC_MOVIE_UP, IDC_MOVIE_DOWN,
                                          IDC_MOVIE_IMPORT, IDC_MOVIE_EXPORT})
                               buttons.push_back(Enabled(page, id));
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(okText, UiTextOf(TXT_UI_MOVIE_PICK_BUTTON));
    // All seven buttons must be disabled, although row 0 is selected and there are three movies
    // that could be moved or deleted.
    EXPECT_EQ(buttons, std::vector<bool>(7, false));
    EXPECT_EQ(record.m_ChosenEntry, 1); // row 1 is selected when the page opens
    EXPECT_EQ(record.m_Entries.GetSize(), 3);

    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND page) {
                           SelectRow(page, 2);
                           PressOk(sheet);
                       }),
              IDOK);
    // The choice is counted from 1, so row 2 is reported as 3.
    EXPECT_EQ(record.m_ChosenEntry, 3);

    SizeLimitsSetting none;
    none.m_SelectMode = 1;
    bool okEnabled = true;
    // With an empty list there is nothing to pick, so OK itself is disabled. The action only reads
    // its state, and RunSheet then cancels.
    EXPECT_EQ(RunSheet(none, [&](CPropertySheet& sheet, HWND) { okEnabled = Enabled(sheet.GetSafeHwnd(), IDOK); }),
              IDCANCEL);
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(none.m_ChosenEntry, -1);
}

TEST_F(MovieSettingsPagesTest, TheRecordingPageShowsTheRecord)
{
    struct Case
    {
        // The switch is on for the odd modes 1 and 3. Mode 1 is the only one that checks the
        // second option; modes 0, 2 and 3 check the first.
        uint32_t mode;
        // The choices 4 and 7 in the second case check values that do not fit: they are shown as
        // the texts 1C and 2C, and 1C is also what the value 2 gives in the cases after it.
        uint32_t choices[3];
        bool on;
        bool firstOption;
        std::string shownChoices[3];
    };
    const Case cases[] = {
        {0, {0, 1, 3}, false, true, {UiTextOf(TXT_UI_RECORD_CHOICE_1A), UiTextOf(TXT_UI_RECORD_CHOICE_2B), UiTextOf(TXT_UI_RECORD_CHOICE_3D)}},
        {1, {4, 7, 2}, true, false, {UiTextOf(TXT_UI_RECORD_CHOICE_1C), UiTextOf(TXT_UI_RECORD_CHOICE_2C), UiTextOf(TXT_UI_RECORD_CHOICE_3C)}},
        {2, {2, 1, 2}, false, true, {UiTextOf(TXT_UI_RECORD_CHOICE_1C), UiTextOf(TXT_UI_RECORD_CHOICE_2B), UiTextOf(TXT_UI_RECORD_CHOICE_3C)}},
        {3, {2, 1, 2}, true, true, {UiTextOf(TXT_UI_RECORD_CHOICE_1C), UiTextOf(TXT_UI_RECORD_CHOICE_2B), UiTextOf(TXT_UI_RECORD_CHOICE_3C)}},
    };
    // The record holds a handle and not a text, so the address has to be known to the device
    // manager before a record can refer to it.
    const uint32_t handle = Register("D100");
    ASSERT_NE(handle, 0u);
    for (const Case& c : cases)
    {
        SizeLimitsSetting record;
        record.m_ModeWord = c.mode;
        record.m_SelectorA = c.choices[0];
        record.m_SelectorB = c.choices[1];
        record.m_SelectorC = c.choices[2];
        record.m_RecordValue1 = 7;
        record.m_RecordValue2 = 9;
        record.m_RecordValue3 = 300;
        record.m_RecordValue4 = 42;
        record.m_ControlAddress = handle;
        std::string choices[3], address, numbers[4];
        // All these flags start as the opposite of what the case expects, so a value that was
        // never read fails the checks.
        bool on = !c.on, first = !c.firstOption, second = c.firstOption, group = !c.on, switchEnabled = false;
        // The sheet is opened and cancelled once before the run that is checked, so the page must
        // show the same values after an opening that saved nothing.
        RunSheet(record, [&](CPropertySheet&, HWND) {});
        RunSheet(record, [&](CPropertySheet& sheet, HWND) {
            HWND page = RecordPage(sheet);
            // ASSERT inside the lambda leaves only the lambda. RunSheet still closes the sheet
            // with Cancel, and the checks after it still run.
            ASSERT_NE(page, nullptr);
            // The loop adds i to the first id, so the ids of the three choice boxes must be
            // consecutive.
            for (int i = 0; i < 3; ++i)
                choices[i] = SelectedText(page, IDC_RECORD_CHOICE_1 + i);
            on = Checked(page, IDC_RECORD_CONTROL_ON);
            switchEnabled = Enabled(page, IDC_RECORD_CONTROL_ON);
            first = Checked(page, IDC_RECORD_CONTROL_MODE_3);
            second = Checked(page, IDC_RECORD_CONTROL_MODE_1);
            // True only when all three controls are enabled. A false value shows that at least one
            // is disabled, not that each of them is.
            group = Enabled(page, IDC_RECORD_ADDRESS) && Enabled(page, IDC_RECORD_VALUE_1) && Enabled(page, IDC_RECORD_CONTROL_MODE_1);
            address = ControlText(page, IDC_RECORD_ADDRESS);
            int n = 0;
            for (int id : {IDC_RECORD_VALUE_1, IDC_RECORD_VALUE_2, IDC_RECORD_VALUE_3, IDC_RECORD_VALUE_4})
                numbers[n++] = ControlText(page, id);
        });
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(choices[i], c.shownChoices[i]) << "mode " << c.mode << " choice " << i;
        EXPECT_EQ(on, c.on) << "mode " << c.mode;
        EXPECT_EQ(group, c.on) << "mode " << c.mode;
        EXPECT_TRUE(switchEnabled) << "mode " << c.mode;
        EXPECT_EQ(first, c.firstOption) << "mode " << c.mode;
        EXPECT_EQ(second, !c.firstOption) << "mode " << c.mode;
        // The address registered as "D100" is shown in the device manager's form, with a space and
        // five digits. It is shown in the off modes too, where only the controls are disabled.
        EXPECT_EQ(address, "D 00100") << "mode " << c.mode;
        EXPECT_EQ(numbers[0], "7");
        EXPECT_EQ(numbers[1], "9");
        EXPECT_EQ(numbers[2], "300");
        EXPECT_EQ(numbers[3], "42");
    }
}

TEST_F(MovieSettingsPagesTest, TheRecordingSwitchWritesAtOnceAndOkStoresThePage)
{
    SizeLimitsSetting record;
    // The numbers 3 and 4 differ from 15, so the checks below can tell that switching on replaced
    // them.
    record.m_RecordValue1 = 3;
    record.m_RecordValue2 = 4;
    uint32_t modeOn = 0, modeOff = 9, choiceAtOnce = 9;
    std::string firstNumber, secondNumber, addressAfterOff;
    bool firstOption = false;
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND) {
                           HWND page = RecordPage(sheet);
                           ASSERT_NE(page, nullptr);
                           Click(page, IDC_RECORD_CONTROL_ON);
                           // The record is read while the sheet is still open. It must already
                           // hold 3, the mode for the switch on with the first option.
                           modeOn = record.m_ModeWord;
                           firstNumber = ControlText(page, IDC_RECORD_VALUE_1);
                           secondNumber = ControlText(page, IDC_RECORD_VALUE_2);
                           firstOption = Checked(page, IDC_RECORD_CONTROL_MODE_3);
                           DialogDriver::SetControlText(page, IDC_RECORD_ADDRESS, "M200");
                           Click(page, IDC_RECORD_CONTROL_MODE_1);
                           DialogDriver::SetControlText(page, IDC_RECORD_VALUE_1, "2");
                           DialogDriver::SetControlText(page, IDC_RECORD_VALUE_3, "512");
                           DialogDriver::SetControlText(page, IDC_RECORD_VALUE_4, "1");
                           ::SendDlgItemMessageA(page, IDC_RECORD_CHOICE_2, CB_SETCURSEL, 3, 0);
                           ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_RECORD_CHOICE_2, CBN_SELCHANGE),
                                          reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_RECORD_CHOICE_2)));
                           // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by
                           // hand above. The page must then have written the choice before OK.
                           choiceAtOnce = record.m_SelectorB;
                           ::SendDlgItemMessageA(page, IDC_RECORD_CHOICE_1, CB_SETCURSEL, 0, 0);
                           // Choice 1 was set without a notification, so nothing tells the page
                           // about it before OK.
                           PressOk(sheet);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(modeOn, 3u);
    EXPECT_EQ(firstNumber, "15");
    EXPECT_EQ(secondNumber, "15");
    EXPECT_TRUE(firstOption);
    EXPECT_EQ(choiceAtOnce, 3u);
    // The switch is on and the second option was clicked, which gives 1 in place of the 3 seen
    // after switching on.
    EXPECT_EQ(record.m_ModeWord, 1u);
    EXPECT_EQ(record.m_SelectorA, 0u);
    EXPECT_EQ(record.m_SelectorB, 3u);
    EXPECT_EQ(record.m_SelectorC, 2u);
    // "M200" was typed and a handle stored, so the check goes back to text, which comes out as "M
    // 00200".
    EXPECT_EQ(TextOfHandle(record.m_ControlAddress), "M 00200");
    EXPECT_EQ(record.m_RecordValue1, 2u);
    // Nothing was typed into this field after the switch was clicked. The 15 set by switching on
    // is what gets stored, not the 4 the record began with.
    EXPECT_EQ(record.m_RecordValue2, 15u);
    EXPECT_EQ(record.m_RecordValue3, 512u);
    EXPECT_EQ(record.m_RecordValue4, 1u);

    // Off again: the address is emptied and saved as 0, the switch written at once.
    EXPECT_EQ(RunSheet(record,
                       [&](CPropertySheet& sheet, HWND) {
                           HWND page = RecordPage(sheet);
                           ASSERT_NE(page, nullptr);
                           // The record was stored with mode 1, so the page opens with the switch
                           // on and this click turns it off.
                           Click(page, IDC_RECORD_CONTROL_ON);
                           modeOff = record.m_ModeWord;
                           addressAfterOff = ControlText(page, IDC_RECORD_ADDRESS);
                           PressOk(sheet);
                       }),
              IDOK);
    EXPECT_EQ(modeOff, 0u);
    EXPECT_EQ(addressAfterOff, "");
    EXPECT_EQ(record.m_ModeWord, 0u);
    EXPECT_EQ(record.m_ControlAddress, 0u);
}

TEST_F(MovieSettingsPagesTest, ARefusedRecordingPageShowsOneMessageFocusesTheFieldAndWritesNothing)
{
    struct Case
    {
        bool on;
        const char* address;
        // The values are kept as text so that an empty field and "5x" can be typed as well as
        // numbers outside the range.
        const char* values[4];
        UINT message;
        int focus;
    };
    // Each row carries one fault that must be reported. The rows also show the limits that pass:
    // 15 is accepted as value 1 in the row where value 2 is refused, and 512 as value 3 in the
    // rows where value 4 is refused.
    const Case cases[] = {
        {true, "", {"1", "1", "1", "1"}, TXT_MSG_ADDRESS_EMPTY, IDC_RECORD_ADDRESS},
        {true, "Q5", {"1", "1", "1", "1"}, TXT_MSG_ADDRESS_INVALID, IDC_RECORD_ADDRESS},
        {true, "M1", {"16", "1", "1", "1"}, TXT_MSG_RECORD_VALUE_1_RANGE, IDC_RECORD_VALUE_1},
        {true, "M1", {"", "1", "1", "1"}, TXT_MSG_RECORD_VALUE_1_RANGE, IDC_RECORD_VALUE_1},
        {true, "M1", {"15", "0", "1", "1"}, TXT_MSG_RECORD_VALUE_2_RANGE, IDC_RECORD_VALUE_2},
        // off: the control's numbers are not checked, the other two always
        {false, "", {"0", "99", "0", "1"}, TXT_MSG_RECORD_VALUE_3_RANGE, IDC_RECORD_VALUE_3},
        {false, "", {"", "", "513", "1"}, TXT_MSG_RECORD_VALUE_3_RANGE, IDC_RECORD_VALUE_3},
        {false, "", {"1", "1", "512", "101"}, TXT_MSG_RECORD_VALUE_4_RANGE, IDC_RECORD_VALUE_4},
        {false, "", {"1", "1", "512", ""}, TXT_MSG_RECORD_VALUE_4_RANGE, IDC_RECORD_VALUE_4},
        {false, "", {"1", "1", "5x", "1"}, TXT_MSG_RECORD_VALUE_3_RANGE, IDC_RECORD_VALUE_3},
    };
    // The ids stand in the same order as the values of a case, since one index is used for both.
    const int edits[4] = {IDC_RECORD_VALUE_1, IDC_RECORD_VALUE_2, IDC_RECORD_VALUE_3, IDC_RECORD_VALUE_4};
    for (const Case& c : cases)
    {
        SizeLimitsSetting record;
        record.m_ModeWord = c.on ? 3 : 0;
        // This copy is taken before the sheet opens, because the sheet works on the record itself
        // and could change it at any moment.
        const SizeLimitsSetting before = record;
        const size_t boxes = m_boxes.Count();
        int focused = 0;
        bool stayed = false;
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet, HWND) {
                               HWND page = RecordPage(sheet);
                               ASSERT_NE(page, nullptr);
                               DialogDriver::SetControlText(page, IDC_RECORD_ADDRESS, c.address);
                               for (int i = 0; i < 4; ++i)
                                   DialogDriver::SetControlText(page, edits[i], c.values[i]);
                               // Another page is brought to the front before OK, so the refusal
                               // has to return to the recording page by itself before it can focus
                               // the field.
                               ShowPageOfClass(sheet, "CMovieAndVideoSettingsVideoPPage");
                               PressOk(sheet);
                               // The focus must be read now, while the sheet is open, because
                               // RunSheet presses Cancel as soon as the action ends. GetFocus sees
                               // only windows of the calling thread, which fits since the sheet
                               // runs in this one.
                               focused = ::GetDlgCtrlID(::GetFocus());
                               stayed = sheet.GetActivePage()->GetSafeHwnd() == page;
                           }),
                  IDCANCEL)
            << c.values[2];
        // Exactly one message for each refused OK. ASSERT comes first so that Last cannot return
        // the box of an earlier case.
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.address << " " << c.values[0] << " " << c.values[2];
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.values[2];
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, UINT(MB_ICONSTOP));
        EXPECT_EQ(focused, c.focus) << c.values[2];
        EXPECT_TRUE(stayed) << c.values[2];
        // The typed values must not have reached the record, not even those that were in range, so
        // a refused page is saved as a whole or not at all.
        EXPECT_EQ(record.m_RecordValue1, before.m_RecordValue1);
        EXPECT_EQ(record.m_RecordValue2, before.m_RecordValue2);
        EXPECT_EQ(record.m_RecordValue3, before.m_RecordValue3);
        EXPECT_EQ(record.m_RecordValue4, before.m_RecordValue4);
        EXPECT_EQ(record.m_ControlAddress, 0u);
    }
}
} // namespace MovieSettingsPagesTests
