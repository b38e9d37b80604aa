// The clipboard picture dialog (code 62) and the library screen dialog (code 57) through the library's
// dispatcher: names, options and colours of a picture from the clipboard; the library screens' name
// and list modes, import, deletion and export with the pictures a screen uses.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "CStringArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/LibraryScreenRename.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/PictureChoiceSet.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
using PictureAndLibraryDialogsTest = ScreenDialogsFixture;

// Expected texts are fetched by number instead of being spelled out, so a reworded message does
// not break the tests. The copy into a std::string lets gtest compare and print it by content.
std::string MessageTextOf(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return static_cast<LPCSTR>(text);
}

// Same as MessageTextOf, but for the interface texts: titles and the pattern of the "too long"
// refusal.
std::string UiTextOf(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return static_cast<LPCSTR>(text);
}

// Returns void because ASSERT_NE needs it. A failed assertion leaves only this helper, and the
// calling test goes on. An existing file of that name is overwritten.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Shown by its own style: the dialog itself is not on the screen while its action runs.
bool IsShown(HWND dialog, int id)
{
    // Reads the control's own style bit, because IsWindowVisible would also need every parent
    // window to be visible.
    return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string TitleOf(HWND window)
{
    // A title of more than 255 characters would come back cut.
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// Replaces whatever the clipboard holds with an unpainted bitmap of the given size. Once
// SetClipboardData has succeeded the system owns the bitmap, so it is not deleted here.
void PutBitmapOnClipboard(int width, int height)
{
    HDC screen = ::GetDC(nullptr);
    // Made for the screen's DC to get the screen's colour format; a bitmap made for a new memory
    // DC would be monochrome.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::SetClipboardData(CF_BITMAP, bitmap);
    ::CloseClipboard();
}

// One typed name and its outcome. An empty box text goes with IDOK and means that no message box
// may appear.
struct PictureNameCase
{
    std::string name;
    int result;
    std::string box; // the refusal's text
};

TEST_F(PictureAndLibraryDialogsTest, ClipboardPictureNameRules)
{
    // Placed once for all rows: a run of the dialog reads the clipboard without emptying it, which
    // the bitmapShown check of each later row confirms.
    PutBitmapOnClipboard(30, 20);
    CString tooLong;
    // The interface text is a format pattern, filled with 120. The rows test both sides of that
    // limit: 119 characters pass, 120 are refused with this text.
    tooLong.Format(UiTextOf(TXT_UI_FILE_NAME_TOO_LONG).c_str(), 120);
    // The two characters "_%" are refused only at the start: "a_%b" passes while "_%pic" does not.
    // The backslash row stands for names that cannot be file names.
    const PictureNameCase cases[] = {
        {"Valve", IDOK, ""},
        {"a_%b", IDOK, ""},
        {std::string(119, 'n'), IDOK, ""},
        {"_%pic", IDCANCEL, MessageTextOf(TXT_MSG_PICTURE_NAME_RESERVED_START)},
        {std::string(120, 'n'), IDCANCEL, std::string(tooLong)},
        {"a\\b", IDCANCEL, MessageTextOf(TXT_MSG_NAME_NOT_FILE_NAME)},
    };
    size_t presses = 0;
    for (const PictureNameCase& row : cases)
    {
        PictureChoiceSet record;
        // A preset that differs from every row's name, so finding the typed name later proves that
        // the dialog wrote it.
        record.m_Text = "proposed";
        bool bitmapShown = false;
        // Queued before Run, which returns only when the dialog has ended. The action therefore
        // runs while the locals it captures by reference still exist.
        m_driver.Queue([&](CDialog& dialog) {
            bitmapShown = ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_CLIPBOARD_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
            // FillAndPress builds an action of its own; it is called at once on this dialog, after
            // the picture has been looked at.
            DialogDriver::FillAndPress({{IDC_CLIPBOARD_PICTURE_NAME, row.name}}, IDOK)(dialog);
        });
        // The box counter runs on through all rows, so each row compares with the count just
        // before its own run.
        const size_t boxes = m_boxes.Count();
        // A refused name ends the dialog with IDCANCEL instead of leaving it open for another try,
        // so one queued action per row is enough.
        EXPECT_EQ(Run(DLG_CLIPBOARD_PICTURE, &record), row.result) << row.name;
        ++presses;
        EXPECT_TRUE(bitmapShown);
        // The record takes the typed name on every OK; the caller uses it only after 1.
        EXPECT_EQ(std::string(record.m_Text), row.name);
        if (row.result == IDOK)
        {
            EXPECT_EQ(m_boxes.Count(), boxes) << row.name;
        }
        else
        {
            // Fatal on purpose: without a new box, Last() would show the box of an earlier row and
            // the text check would mislead.
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << row.name;
            EXPECT_EQ(m_boxes.Last().text, row.box) << row.name;
        }
        // The clipboard is free again once the dialog ended.
        ASSERT_TRUE(::OpenClipboard(nullptr)) << row.name;
        ::CloseClipboard();
    }
    // Every OK stored the colour pair, a refused one too.
    EXPECT_EQ(m_storedImportColours.size(), presses);
}

TEST_F(PictureAndLibraryDialogsTest, ClipboardPictureOkNeedsANameAndOptionBEnablesTheColours)
{
    PutBitmapOnClipboard(10, 10);
    PictureChoiceSet record;
    // Both numbers start opposite to what the test expects at the end. Checking option A turns
    // m_NumberH from 0 to 1, and unchecking option B turns m_NumberI from 1 to 0.
    record.m_NumberH = 0;
    record.m_NumberI = 1;
    // Each flag starts with the value that fails its check, so an action that never ran cannot
    // pass.
    bool okWithoutName = true, okWithName = false, coloursOn = false, coloursOffAfterUncheck = true;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        okWithoutName = IsEnabled(window, IDOK);
        // Option B starts checked because m_NumberI is 1, so the colours are enabled. This line
        // looks at button 1 and label 2, the later one at button 2 and label 1, which covers all
        // four controls.
        coloursOn = IsEnabled(window, IDC_PICTURE_IMPORT_COLOUR_1) && IsEnabled(window, IDC_PICTURE_IMPORT_COLOUR_2_LABEL);
        ::CheckDlgButton(window, IDC_PICTURE_IMPORT_OPTION_B, BST_UNCHECKED);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_PICTURE_IMPORT_OPTION_B, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_PICTURE_IMPORT_OPTION_B)));
        // True here means that a colour control is still enabled, so the test expects false.
        // CheckDlgButton changes only the mark and sends no notification; the WM_COMMAND sent
        // after it is what makes the dialog react.
        coloursOffAfterUncheck = IsEnabled(window, IDC_PICTURE_IMPORT_COLOUR_2) || IsEnabled(window, IDC_PICTURE_IMPORT_COLOUR_1_LABEL);
        ::CheckDlgButton(window, IDC_PICTURE_IMPORT_OPTION_A, BST_CHECKED);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_PICTURE_IMPORT_OPTION_A, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_PICTURE_IMPORT_OPTION_A)));
        ::SetDlgItemTextA(window, IDC_CLIPBOARD_PICTURE_NAME, "Pump");
        // Can be read straight away, because a single-line edit notifies its parent while its text
        // is being set.
        okWithName = IsEnabled(window, IDOK);
        Click(window, IDOK);
    });
    EXPECT_EQ(Run(DLG_CLIPBOARD_PICTURE, &record), IDOK);
    EXPECT_FALSE(okWithoutName);
    EXPECT_TRUE(okWithName);
    EXPECT_TRUE(coloursOn);
    EXPECT_FALSE(coloursOffAfterUncheck);
    EXPECT_EQ(record.m_NumberH, 1);
    EXPECT_EQ(record.m_NumberI, 0);
    EXPECT_EQ(std::string(record.m_Text), "Pump");
    // The stored pair came back as it was: button 1 the stored colour, button 2 no colour.
    ASSERT_EQ(m_storedImportColours.size(), 1u);
    EXPECT_EQ(m_storedImportColours.front(), std::make_pair(0x0000FFu, 0xFF04FFu));
}

// Every older library's clipboard picture dialog (code 62) takes OK only with a name and answers it.
TEST_F(PictureAndLibraryDialogsTest, EveryOlderLibrarysClipboardPictureTakesANamedPicture)
{
    // The libraries share one loop, so every check on a result prints the library path to tell
    // which one failed.
    for (const char* library : {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll", "Cimo\\CimoDlg.dll",
                                "Tavo\\TavoDlg.dll"})
    {
        PutBitmapOnClipboard(10, 10);
        PictureChoiceSet record;
        // Start values that fail, as in the test above, in case a library's dialog never runs the
        // action.
        bool okWithoutName = true, okWithName = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            okWithoutName = IsEnabled(window, IDOK);
            ::SetDlgItemTextA(window, IDC_CLIPBOARD_PICTURE_NAME, "Valve");
            okWithName = IsEnabled(window, IDOK);
            Click(window, IDOK);
        });
        // Unlike Run, this call names the library whose dialog is to be opened; code and record
        // are the same as for the current one.
        EXPECT_EQ(RunInSeries(library, DLG_CLIPBOARD_PICTURE, &record), IDOK) << library;
        EXPECT_FALSE(okWithoutName) << library;
        EXPECT_TRUE(okWithName) << library;
        EXPECT_EQ(std::string(record.m_Text), "Valve") << library;
    }
}

// The library screens the project manager offers, owned by the test.
class LibraryScreens
{
public:
    // The tests use mode 80 for typing a new name and 66 for the list. With 66, a sub mode of 85
    // gives the list that offers only picking.
    explicit LibraryScreens(int mode, int subMode = 0)
    {
        m_request.m_TypeCode = mode;
        m_request.m_DialogParams[3] = subMode;
    }
    // The returned pointer stays valid as long as this object: the vector may move its unique_ptrs
    // when it grows, but the entries keep their addresses. The default kind 2 is one the list
    // shows.
    ScreenViewInfo* Add(const char* name, const char* fileName, uint32_t kind = 2, uint32_t key = 0)
    {
        auto entry = std::make_unique<ScreenViewInfo>();
        entry->m_Title = name;
        entry->m_FileName = fileName;
        entry->m_ScreenKind = kind;
        entry->m_ScreenKey = key;
        // The address is taken before the move, which leaves the local pointer null. The list
        // holds 32-bit values, so the entry's address has to fit into 32 bits.
        m_request.Entries().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry.get())));
        m_entries.push_back(std::move(entry));
        return m_entries.back().get();
    }
    // Handed to the dialog by address, so the chosen entries, the title and the file path it
    // writes can be read here after the run.
    ScreenFileRequest& Request() { return m_request; }
    // Turns the stored 32-bit values back into entries and reads their titles in list order. It
    // works for the offered and the chosen list alike, provided that the entries still exist.
    std::vector<std::string> Names(const CDWordArray& entries) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < entries.GetSize(); ++i)
            names.push_back(static_cast<LPCSTR>(reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(entries[i]))->m_Title));
        return names;
    }

private:
    ScreenFileRequest m_request;
    std::vector<std::unique_ptr<ScreenViewInfo>> m_entries;
};

// Reads the first column from top to bottom. A text of more than 127 characters would be cut.
std::vector<std::string> Rows(HWND list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
    {
        char text[128] = {};
        ListView_GetItemText(list, row, 0, text, sizeof text);
        rows.push_back(text);
    }
    return rows;
}

void SelectRow(HWND dialog, int row)
{
    HWND list = ::GetDlgItem(dialog, IDC_LIBRARY_LIST);
    // Row -1 addresses all rows, so earlier selections are cleared first and exactly one row is
    // selected afterwards.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

// An answer of 0 queues nothing, and a box of 0 means that no message box may appear.
struct LibraryNameCase
{
    std::string name;
    bool exists;
    int answer; // to the question about an existing screen
    int result;
    UINT box;
};

TEST_F(PictureAndLibraryDialogsTest, LibraryNameModeChecksTheName)
{
    std::vector<std::string> existing = {"Tank"};
    // Plays the project manager: it answers 1 for a known name and 0 for anything else, including
    // other messages. The list is captured by reference and has to outlive the runs.
    m_projectManager.SetScript([&existing](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_LIBRARY_SCREEN_EXISTS)
            return 0;
        // The parameter is the address of a pointer to the string, not of the string itself, hence
        // the two dereferences.
        const CString& name = **reinterpret_cast<const CString* const*>(lParam);
        for (const std::string& known : existing)
            if (known == static_cast<LPCSTR>(name))
                return 1;
        return 0;
    });
    // "Tank" appears twice to test both answers to the question: OK accepts the existing name and
    // ends with IDOK, Cancel ends the dialog with IDCANCEL. "bad name!" is refused with a notice.
    const LibraryNameCase cases[] = {
        {"Valve", false, 0, IDOK, 0},
        {"Tank", true, IDOK, IDOK, TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN},
        {"Tank", true, IDCANCEL, IDCANCEL, TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN},
        {"bad name!", false, 0, IDCANCEL, TXT_MSG_LIBRARY_NAME_REFUSED},
    };
    for (const LibraryNameCase& row : cases)
    {
        LibraryScreens screens(80);
        bool okAtStart = true;
        std::string title;
        m_driver.Queue([&](CDialog& dialog) {
            // Read before the name is filled in: with an empty name box OK has to be disabled.
            okAtStart = IsEnabled(dialog.GetSafeHwnd(), IDOK);
            title = TitleOf(dialog.GetSafeHwnd());
            DialogDriver::FillAndPress({{IDC_LIBRARY_NAME, row.name}}, IDOK)(dialog);
        });
        // Queued only where a question is expected; an answer left over could otherwise be taken
        // by a box of a later row.
        if (row.answer != 0)
            m_boxes.Queue(row.answer);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), row.result) << row.name;
        EXPECT_FALSE(okAtStart);
        EXPECT_EQ(title, UiTextOf(TXT_UI_LIBRARY_NEW_TITLE));
        if (row.box != 0)
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << row.name;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(row.box)) << row.name;
        }
        else
        {
            EXPECT_EQ(m_boxes.Count(), boxes) << row.name;
        }
        if (row.result == IDOK)
        {
            // Title and file path both receive the typed name as it is, without an extension.
            EXPECT_EQ(std::string(screens.Request().m_Title), row.name);
            EXPECT_EQ(std::string(screens.Request().m_FilePath), row.name)
                << "the library file, named as the screen";
        }
    }
}

TEST_F(PictureAndLibraryDialogsTest, LibraryListModeListsLibraryScreensAndTakesTheSelectedOnes)
{
    // Too narrow on purpose, to reach the branch that replaces the width.
    m_storedWidths["LIBRARY_DIALOG"] = {4};
    // The second round presses OK with nothing selected: the dialog still ends with IDOK, and the
    // chosen list stays empty.
    for (bool selecting : {true, false})
    {
        LibraryScreens screens(66);
        // Only two of the four entries may be listed. "Base" drops out because of kind 0 and
        // "NoDot" because its file name has no extension. Beta is the fourth entry but sits in row
        // 1, so a row number is not an index into the entries.
        screens.Add("Alpha", "Alpha.r2f");
        screens.Add("Base", "Base.r2f", 0);
        screens.Add("NoDot", "NoDot");
        ScreenViewInfo* beta = screens.Add("Beta", "Beta.r2f");
        std::vector<std::string> rows;
        int width = 0;
        bool buttons = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            rows = Rows(::GetDlgItem(window, IDC_LIBRARY_LIST));
            width = ListView_GetColumnWidth(::GetDlgItem(window, IDC_LIBRARY_LIST), 0);
            buttons = IsShown(window, IDC_LIBRARY_IMPORT) && !IsShown(window, IDC_LIBRARY_NAME);
            if (selecting)
                SelectRow(window, 1);
            Click(window, IDOK);
        });
        EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDOK);
        EXPECT_EQ(rows, (std::vector<std::string>{"Alpha", "Beta"}));
        EXPECT_EQ(width, 60); // a stored width below 10 is replaced
        EXPECT_TRUE(buttons);
        // Row 1 has to lead to Beta. Taking the entry at index 1 instead would give "Base".
        EXPECT_EQ(screens.Names(screens.Request().Selection()), selecting ? std::vector<std::string>{"Beta"} : std::vector<std::string>{});
        if (selecting)
        {
            // The very entry that was offered comes back, not a copy with the same title.
            EXPECT_EQ(reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(screens.Request().Selection()[0])), beta);
        }
    }
    // One save for each of the two runs.
    EXPECT_EQ(m_widthSaves, 2);
}

TEST_F(PictureAndLibraryDialogsTest, LibraryReadOnlyListOffersOnlyPicking)
{
    // Sub mode 85 turns the list of mode 66 into the one for picking only.
    LibraryScreens screens(66, 85);
    screens.Add("Alpha", "Alpha.r2f");
    std::string title;
    // Filled by the action; if that never ran, the empty vector would differ from the five
    // expected false values.
    std::vector<bool> shown;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        title = TitleOf(window);
        for (int id : {IDC_LIBRARY_DELETE, IDC_LIBRARY_IMPORT, IDC_LIBRARY_EXPORT, IDC_LIBRARY_COPY, IDC_LIBRARY_NAME})
            shown.push_back(IsShown(window, id));
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDCANCEL);
    EXPECT_EQ(title, UiTextOf(TXT_UI_LIBRARY_CHOOSE_TITLE));
    EXPECT_EQ(shown, std::vector<bool>(5, false));
}

// The project manager's side of the library screens: which exist, which the project lists, the
// format check, the import and the deletion, each recorded.
struct LibraryProjectManager
{
    // Compared exactly, including case. Answer never changes this list, not even after an import
    // or a rename.
    std::vector<std::string> existing;
    // Plain pointers: the test owns the entries and keeps them alive during the run.
    std::vector<ScreenViewInfo*> listed; // the project's reference list
    LRESULT formatAnswer = 1;
    std::vector<std::string> imported;
    // One text per check, made of the number in wParam, a colon and the path, such as "2:"
    // followed by the file.
    std::vector<std::string> formatChecks;
    int deletions = 0;
    std::vector<std::string> renames; // key and new name

    // Stands in for the window procedure: it records what the dialog asks for and returns 1 for
    // agreement. Messages it does not know get 0.
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_RENAME_LIBRARY_SCREEN:
        {
            // Only noted, as key and new name, for example "11:Gamma". The entry's title is not
            // touched here, so a changed title is the dialog's own work.
            const auto& rename = *reinterpret_cast<LibraryScreenRename*>(lParam);
            renames.push_back(std::to_string(rename.m_ScreenKey) + ":" + static_cast<LPCSTR>(rename.m_NewName));
            return 1;
        }
        case WM_PM_LIBRARY_SCREEN_EXISTS:
            for (const std::string& known : existing)
                if (known == static_cast<LPCSTR>(**reinterpret_cast<const CString* const*>(lParam)))
                    return 1;
            return 0;
        case WM_PM_OFFER_OPEN_LIBRARY_SCREENS:
            // The project's entries are added to the record's chosen list, where the dialog looks
            // for them.
            for (ScreenViewInfo* entry : listed)
                reinterpret_cast<ScreenListRecord*>(lParam)->Selection().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
            return 1;
        case WM_PM_CHECK_FILE_FORMAT:
            formatChecks.push_back(std::to_string(wParam) + ":" + static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
            return formatAnswer;
        case WM_PM_IMPORT_SCREEN_FILE:
            // This message carries the path in wParam, while the format check carries it in
            // lParam.
            imported.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)));
            return 1;
        case WM_PM_DELETE_LIBRARY_SCREENS:
        {
            // Every offered one is deleted and moves to the chosen entries.
            auto* record = reinterpret_cast<ScreenListRecord*>(lParam);
            ++deletions;
            // Only the chosen list is filled. The offered list is left as it is, so taking the
            // entries out of the request and the rows remains the dialog's task.
            record->Selection().Append(record->Entries());
            return 1;
        }
        default:
            return 0;
        }
    }
};

// Five files go through the import one after another, each stopping at a different point. Only
// Gamma and Old get as far as the format check and the import.
TEST_F(PictureAndLibraryDialogsTest, LibraryImportChecksTheFileAndTheNameBeforeTheProjectManagerImports)
{
    TempFolder files;
    const std::string gamma = files.Write("Gamma.r2f", "LIBRARY");
    const std::string empty = files.Write("Empty.r2f", "");
    const std::string listed = files.Write("Listed.r2f", "LIBRARY");
    const std::string old = files.Write("Old.r2f", "LIBRARY");
    ScreenViewInfo listedEntry;
    listedEntry.m_Title = "Listed";
    listedEntry.m_FileName = "Listed.r2f";
    listedEntry.m_ScreenKind = 2;
    LibraryProjectManager manager;
    // "Listed" is known here as well as in the project's list. It still gets the refusal and not
    // the question about replacing, so the project's list has to be consulted first.
    manager.existing = {"Listed", "Old"};
    manager.listed = {&listedEntry};
    m_projectManager.SetScript([&manager](UINT m, WPARAM w, LPARAM l) { return manager.Answer(m, w, l); });
    FileDialogAnswerer answers;
    // The paths are handed out in this order, one for each press of Import, so the order of the
    // checks below depends on it.
    for (const std::string& path : {gamma, empty, listed, old, files.File("Missing.r2f")})
        answers.Choose(path);
    // Answers are used in the order the boxes appear. Gamma raises none, so the first one belongs
    // to the empty file.
    m_boxes.Queue(IDOK); // the empty file's notice
    m_boxes.Queue(IDOK); // the listed one's refusal
    m_boxes.Queue(IDOK); // replacing Old
    m_boxes.Queue(IDOK); // the missing file
    LibraryScreens screens(66);
    screens.Add("Alpha", "Alpha.r2f");
    std::vector<std::string> rows;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // SendMessage returns only when the whole attempt is over, with its file dialog and boxes,
        // so the five imports cannot overlap.
        for (int i = 0; i < 5; ++i)
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LIBRARY_IMPORT, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_LIBRARY_IMPORT)));
        rows = Rows(::GetDlgItem(window, IDC_LIBRARY_LIST));
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDCANCEL);
    // Gamma is new and gets a row; Old replaces a file and gets none.
    EXPECT_EQ(manager.imported, (std::vector<std::string>{gamma, old}));
    EXPECT_EQ(rows, (std::vector<std::string>{"Alpha", "Gamma"}));
    // The empty, the listed and the missing file are turned away before the project manager is
    // asked about the format.
    EXPECT_EQ(manager.formatChecks, (std::vector<std::string>{"2:" + gamma, "2:" + old}));
    const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, MessageTextOf(TXT_MSG_LIBRARY_FILE_EMPTY));
    EXPECT_EQ(boxes[1].text, MessageTextOf(TXT_MSG_LIBRARY_SCREEN_IN_PROJECT));
    EXPECT_EQ(boxes[2].text, MessageTextOf(TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN));
    EXPECT_EQ(boxes[3].text, "Cannot open file : " + files.File("Missing.r2f"));
    EXPECT_EQ(answers.Dialogs().front().defaultExtension, "r2f");
    EXPECT_EQ(answers.Dialogs().front().filter, "Library Files(*.r2f)|*.r2f||");
}

// One text typed over the row "Alpha". An empty renamed also means that the entry keeps its title.
struct RenameCase
{
    std::string typed;
    std::string row;     // the cell afterwards
    std::string renamed; // what the project manager was asked, empty for nothing
    UINT box;
};

TEST_F(PictureAndLibraryDialogsTest, LibraryRenameInPlaceChecksTheNameAndRenamesThroughTheProjectManager)
{
    // "Alpha" typed again counts as no change: no request and no box, although the name exists.
    // "Beta" is taken and "no way" is refused, and both leave the cell as it was.
    const RenameCase cases[] = {
        {"Gamma", "Gamma", "11:Gamma", 0},
        {"Alpha", "Alpha", "", 0},
        {"Beta", "Alpha", "", TXT_MSG_LIBRARY_SCREEN_NAME_TAKEN},
        {"no way", "Alpha", "", TXT_MSG_LIBRARY_NAME_REFUSED},
    };
    for (const RenameCase& row : cases)
    {
        // New for each row, so the recorded renames belong to that row alone.
        LibraryProjectManager manager;
        manager.existing = {"Alpha", "Beta"};
        m_projectManager.SetScript([&manager](UINT m, WPARAM w, LPARAM l) { return manager.Answer(m, w, l); });
        LibraryScreens screens(66);
        // Key 11 is what identifies the screen in the request, giving "11:Gamma" in the first row.
        ScreenViewInfo* alpha = screens.Add("Alpha", "Alpha.r2f", 2, 11);
        screens.Add("Beta", "Beta.r2f", 2, 12);
        bool editShown = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_LIBRARY_LIST);
            SelectRow(window, 0);
            // The click on the only selected row opens the edit over its cell.
            NMITEMACTIVATE click = {};
            // Built by hand as the list control would send it: sender, control number and code.
            // NM_CLICK is negative, so it is cast to the unsigned field.
            click.hdr = {list, IDC_LIBRARY_LIST, static_cast<UINT>(NM_CLICK)};
            click.iItem = 0;
            ::SendMessageA(window, WM_NOTIFY, IDC_LIBRARY_LIST, reinterpret_cast<LPARAM>(&click));
            // The edit is a child of the dialog, not of the list it lies over, so it is looked up
            // in the dialog.
            HWND edit = ::GetDlgItem(window, IDC_LIBRARY_RENAME);
            editShown = (::GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE) != 0;
            ::SetWindowTextA(edit, row.typed.c_str());
            // The dialog's loop runs the Enter, then OK takes the row, whose text names its entry.
            ::PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
            // OK has to be handled after the posted Enter; otherwise the dialog would end before
            // the typed name was checked.
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDOK) << row.typed;
        // The chosen entry is found through the text of its row, so cell and title must agree
        // after the rename as well as after a refusal.
        EXPECT_EQ(screens.Names(screens.Request().Selection()), std::vector<std::string>{row.row}) << row.typed;
        EXPECT_TRUE(editShown) << row.typed;
        // Shows that the dialog writes the new name into the offered entry itself, and only when a
        // rename was requested.
        EXPECT_EQ(std::string(alpha->m_Title), row.renamed.empty() ? "Alpha" : row.typed) << row.typed;
        EXPECT_EQ(manager.renames, row.renamed.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.renamed})
            << row.typed;
        if (row.box != 0)
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << row.typed;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(row.box)) << row.typed;
        }
        else
        {
            EXPECT_EQ(m_boxes.Count(), boxes) << row.typed;
        }
    }
}

TEST_F(PictureAndLibraryDialogsTest, LibraryDeleteRemovesWhatTheProjectManagerDeleted)
{
    LibraryProjectManager manager;
    m_projectManager.SetScript([&manager](UINT m, WPARAM w, LPARAM l) { return manager.Answer(m, w, l); });
    LibraryScreens screens(66);
    screens.Add("Alpha", "Alpha.r2f");
    screens.Add("Beta", "Beta.r2f");
    screens.Add("Gamma", "Gamma.r2f");
    std::vector<std::string> rows;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // Row 1 is Beta. The manager deletes everything it is offered, so the dialog must offer
        // this entry alone; offering all three would leave the list empty.
        SelectRow(window, 1);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LIBRARY_DELETE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_LIBRARY_DELETE)));
        rows = Rows(::GetDlgItem(window, IDC_LIBRARY_LIST));
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDCANCEL);
    EXPECT_EQ(manager.deletions, 1);
    EXPECT_EQ(rows, (std::vector<std::string>{"Alpha", "Gamma"}));
    // The entry also leaves the request, although the dialog is then closed with Cancel: a
    // deletion is not undone by it.
    EXPECT_EQ(screens.Names(screens.Request().Entries()), (std::vector<std::string>{"Alpha", "Gamma"}));
}

TEST_F(PictureAndLibraryDialogsTest, LibraryExportCopiesTheFileAndItsPicturesAskingBeforeReplacing)
{
    TempFolder library;
    TempFolder target;
    std::string root = library.Path();
    // Path() ends with a separator, as the joined names below show; the library folder is set
    // without it.
    root.pop_back();
    m_libraryFolder = root;
    ASSERT_TRUE(::CreateDirectoryA((library.Path() + "SEVA").c_str(), nullptr));
    WriteBytes(library.Path() + "SEVA\\Alpha.r2f", "SCREEN");
    WriteBytes(library.Path() + "SEVA\\Pump.SBP", "PUMP");
    WriteBytes(library.Path() + "SEVA\\Valve.SBP", "VALVE");
    // A file already in the target folder, with other content, so that exporting Valve has to ask
    // first.
    target.Write("Valve.SBP", "OLD VALVE");
    // Lies one level above the SEVA folder, exactly where "..\Secret" would lead from there.
    library.Write("Secret.SBP", "SECRET");
    // Plays the picture manager. It agrees to every message and, when asked for the collected
    // names, fills the string array passed in lParam.
    RecordingWindow pictures([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PIC_GET_COLLECTED_NAMES)
            return 1;
        auto* names = reinterpret_cast<CStringArray*>(lParam);
        // A name that leads out of the library folder is not followed.
        for (const char* name : {"Pump", "Valve", "..\\Secret"})
            names->Add(name);
        return 1;
    });
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    LibraryScreens screens(66);
    screens.Add("Alpha", "Alpha.r2f");
    FileDialogAnswerer answers;
    answers.Choose(target.File("Alpha.r2f"));
    m_boxes.Queue(IDCANCEL); // keep the old Valve
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        SelectRow(window, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LIBRARY_EXPORT, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_LIBRARY_EXPORT)));
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDCANCEL);
    // The slot table outlives this test while the window does not, so the slot is emptied before
    // the window goes. The checks before this line are non-fatal, so it is always reached.
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    EXPECT_EQ(TempFolder::Read(target.File("Alpha.r2f")), "SCREEN");
    EXPECT_EQ(TempFolder::Read(target.File("Pump.SBP")), "PUMP");
    // Cancel skips this one picture only: the screen file and Pump are still copied.
    EXPECT_EQ(TempFolder::Read(target.File("Valve.SBP")), "OLD VALVE");
    // Following the name would have put the copy in the parent of the target folder. The call
    // returns this value when there is no such file.
    EXPECT_EQ(::GetFileAttributesA((target.Path() + "..\\Secret.SBP").c_str()), INVALID_FILE_ATTRIBUTES);
    // The single box is the question about Valve; the name that is not followed is passed over
    // without a message.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("Valve.SBP"), std::string::npos);
    EXPECT_EQ(m_boxes.Last().type, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));
    // The file dialog proposes the screen's name without the extension.
    EXPECT_EQ(answers.Dialogs().front().fileName, "Alpha");
    EXPECT_EQ(pictures.Count(WM_PIC_BEGIN_COLLECTING_NAMES), 1);
}
} // namespace

namespace
{
TEST_F(PictureAndLibraryDialogsTest, LibraryCopyGoesIntoThePartFolderOfItsKindOnly)
{
    TempFolder library;
    TempFolder parts;
    std::string root = library.Path();
    root.pop_back();
    m_libraryFolder = root;
    ASSERT_TRUE(::CreateDirectoryA((library.Path() + "SEVA").c_str(), nullptr));
    WriteBytes(library.Path() + "SEVA\\Alpha.r2f", "SCREEN");
    ASSERT_TRUE(::CreateDirectoryA((parts.Path() + "Screens").c_str(), nullptr));
    m_partLibrary.folder = parts.Path().c_str();
    // The kind 530 is appended last, which the second round relies on when it removes the last
    // entry.
    for (int32_t kind : {510, 530})
    {
        auto entry = std::make_unique<PartLibraryEntry>();
        entry->typeCode = kind;
        entry->kindName = kind == 530 ? "Screens" : "Lamps";
        m_partLibrary.Append(std::move(entry));
    }
    // The order matters: the removal is not undone, so the round with the matching kind has to
    // come first. Afterwards only the "Lamps" kind is left.
    for (bool withKind : {true, false})
    {
        if (!withKind)
            m_partLibrary.entries.pop_back();
        ::DeleteFileA(parts.File("Screens\\Alpha.r2f").c_str());
        // The copy of the first round was deleted just before, so a file found after this run must
        // come from this run.
        LibraryScreens screens(66);
        screens.Add("Alpha", "Alpha.r2f");
        m_driver.Queue([](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            SelectRow(window, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LIBRARY_COPY, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_LIBRARY_COPY)));
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_LIBRARY, &screens.Request()), IDCANCEL);
        // Read has to return an empty text for a file that does not exist; the round without the
        // kind depends on that.
        EXPECT_EQ(TempFolder::Read(parts.File("Screens\\Alpha.r2f")), withKind ? "SCREEN" : "");
    }
    // Neither round raises a box: with no matching kind the copy is left out silently.
    EXPECT_EQ(m_boxes.Count(), 0u);
}
} // namespace
