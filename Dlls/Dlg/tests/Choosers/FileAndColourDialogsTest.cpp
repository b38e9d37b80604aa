// The library's file dialogs (sound export, picture import and plain, movie path), the colour dialog
// with its no-colour button and the colour picker's thumbnail and eyedropper: on the resource library
// and the installed texts, with the real system dialogs where the dialog's own controls matter and
// the file dialog answerer where only the chosen names do.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

#include "Pictures/CPicBrowserColorDialog.h"
#include "Pictures/CPictureColorPickDlg.h"
#include "Pictures/CPictureFileDialog.h"
#include "Movies/CMovieFileDlg.h"
#include "Sounds/CSoundFileDialog.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/PictureChoiceSet.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
using FileAndColourDialogsTest = ScreenDialogsFixture;

// The expected wording is fetched from the installed texts by number, so the tests hold no copy of
// it. UiTextOf does the same for the interface texts, which have a lookup of their own.
std::string MessageTextOf(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return static_cast<LPCSTR>(text);
}

std::string UiTextOf(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return static_cast<LPCSTR>(text);
}

// Makes two folder paths comparable: letters in lower case and closing backslashes dropped, so
// "C:\Temp\" and "c:\temp" are equal. The cast matters because tolower is undefined for a negative
// char.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    while (!text.empty() && text.back() == '\\')
        text.pop_back();
    return text;
}

// Runs an action on each real system file dialog once it is ready, then leaves it to the action's
// own closing; restores the previous observer.
class SystemFileDialogs
{
public:
    typedef std::function<void(CFileDialog&)> Action;
    explicit SystemFileDialogs(Action action) : m_action(std::move(action))
    {
        // The observer is one setting shared by all file dialogs. This object is handed over as
        // its context and must therefore outlive the dialogs it watches; the previous observer and
        // its context are kept for the destructor.
        m_previous = CFileDialog::SetObserver(&SystemFileDialogs::Observe, this, &m_previousContext);
    }
    ~SystemFileDialogs() { CFileDialog::SetObserver(m_previous, m_previousContext); }
    // Lets a test prove that its action really ran for the expected number of dialogs.
    int Seen() const { return m_seen; }

    // Presses the button; a dialog that refuses to end is cancelled a little later, so that the
    // test fails instead of waiting.
    static void Close(CFileDialog& dialog, int button)
    {
        ::PostMessageA(dialog.GetFrameWindow(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetFrameWindow(), button)));
        ::SetTimer(dialog.GetFrameWindow(), kStillOpenTimer, 3000, &CancelStillOpen);
    }
    // The system's file-name control: a drop-down list on some systems, a box on others.
    static HWND NameControl(CFileDialog& dialog)
    {
        HWND list = ::GetDlgItem(dialog.GetFrameWindow(), 1148);
        return list != nullptr ? list : ::GetDlgItem(dialog.GetFrameWindow(), 1152);
    }
    static bool Enabled(HWND window, int id) { return ::IsWindowEnabled(::GetDlgItem(window, id)) != FALSE; }
    // Shown by its own style: the dialog itself is not on the screen yet.
    static bool Visible(HWND window, int id) { return (::GetWindowLongA(::GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0; }
    // Sent, so the handler has finished when this returns and the next line can read its effect.
    // It only notifies the window and does not change a check mark, so callers set that first with
    // CheckDlgButton.
    static void Click(HWND window, int id)
    {
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
    }

private:
    static constexpr UINT_PTR kStillOpenTimer = 77;
    // Runs once, as it kills its timer first. A dialog that closed in time took the timer with it.
    // Otherwise DoModal now answers IDCANCEL, and a test that expected IDOK fails.
    static void CALLBACK CancelStillOpen(HWND window, UINT, UINT_PTR timer, DWORD)
    {
        ::KillTimer(window, timer);
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    static void Observe(CFileDialog& dialog, void* context)
    {
        auto* self = static_cast<SystemFileDialogs*>(context);
        // Counted before the action runs, so the action's own dialog is included.
        ++self->m_seen;
        self->m_action(dialog);
    }
    Action m_action;
    int m_seen = 0;
    CFileDialog::Observer m_previous = nullptr;
    void* m_previousContext = nullptr;
};

// The movie path as typed and what OK makes of it: the full card path, or the message that refuses it.
struct MoviePathCase
{
    std::string typed;
    std::string path;
    // 0 means that the path is accepted; for the other rows the expected path stays empty.
    UINT refusal;
};

TEST_F(FileAndColourDialogsTest, MoviePathIsCheckedAndMadeAFullCardPath)
{
    // The dialog asks the project manager for the settings; the folder given here is the CARD1 in
    // the first row's path.
    m_projectManager.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_SETTINGS)
            return 0;
        reinterpret_cast<ProjectSettings*>(lParam)->MemoryCardFolder() = "CARD1";
        return 1;
    });
    const std::string bare242(242, 'x');
    // A bare name gets "A:\CARD1\MOVIE\" in front, a leading backslash gets only the drive, and a
    // path that starts with "A:\" keeps its folder. A missing extension is added, ".MP4" becomes
    // ".mp4", and spaces at the end of a folder or name are dropped. For length, the 241 y's make
    // 3 + 241 + 4 = 248 characters and pass, while the 236 w's make 15 + 236 + 4 = 255 and are
    // refused.
    const MoviePathCase cases[] = {
        {"clip", "A:\\CARD1\\MOVIE\\clip.mp4", 0},
        {"\\films\\clip.MP4", "A:\\films\\clip.mp4", 0},
        {"A:\\clip", "A:\\clip.mp4", 0},
        {"A:\\dir \\clip.mp4 ", "A:\\dir\\clip.mp4", 0},
        {"\\" + std::string(241, 'y'), "A:\\" + std::string(241, 'y') + ".mp4", 0},
        {"a:\\clip", "", TXT_MSG_MOVIE_PATH_BAD_CHARACTER},
        {" A:\\dir \\clip.mp4", "", TXT_MSG_MOVIE_PATH_BAD_CHARACTER},
        {"x?y", "", TXT_MSG_MOVIE_PATH_BAD_CHARACTER},
        {"", "", TXT_MSG_MOVIE_PATH_EMPTY},
        {"caf\xe9", "", TXT_MSG_MOVIE_PATH_NOT_ASCII},
        {std::string(243, 'z'), "", TXT_MSG_MOVIE_PATH_TOO_LONG},
        // counted 243 as typed, but 255 once the card's movie folder is put in front
        {std::string(236, 'w'), "", TXT_MSG_MOVIE_PATH_TOO_LONG},
        {"dir\\", "", TXT_MSG_MOVIE_PATH_ENDS_WITH_FOLDER},
        {"dir\\\\clip", "", TXT_MSG_MOVIE_PATH_DOUBLE_BACKSLASH},
    };
    for (const MoviePathCase& row : cases)
    {
        MovieFileEntry entry;
        entry.m_Number = 3;
        // Taken anew for each row, so that boxes from earlier rows do not count.
        const size_t boxesBefore = m_boxes.Count();
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_MOVIE_FILE_PATH, row.typed}}, IDOK));
        CMovieFileDlg dialog(&entry);
        const INT_PTR result = dialog.DoModal();
        if (row.refusal == 0)
        {
            EXPECT_EQ(result, IDOK) << row.typed;
            EXPECT_EQ(std::string(entry.m_Path), row.path) << row.typed;
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << row.typed;
            continue;
        }
        // A refused OK leaves the dialog open and the driver then cancels it, so the result is
        // IDCANCEL and the entry is not written.
        EXPECT_EQ(result, IDCANCEL) << row.typed;
        EXPECT_TRUE(entry.m_Path.IsEmpty()) << row.typed;
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1) << row.typed;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(row.refusal)) << row.typed;
        EXPECT_NE(m_boxes.Last().type & MB_ICONSTOP, 0u);
    }
    // The vector holds the same template id once per row: each row opens exactly one dialog.
    EXPECT_EQ(m_driver.Opened(), std::vector<UINT>(std::size(cases), IDD_SEVA_MOVIE_FILE));
}

TEST_F(FileAndColourDialogsTest, MovieDialogTitlesAddAndEditAndOffersOneKind)
{
    struct Seen
    {
        std::string title, path, kind;
        int kinds = 0;
    } seen[2];
    // One action is queued for each of the two runs below, in the same order. Each writes to its
    // own element of the array, which outlives both dialogs.
    for (Seen& target : seen)
        m_driver.Queue([&target](CDialog& dialog) {
            char text[300] = {};
            ::GetWindowTextA(dialog.GetSafeHwnd(), text, sizeof text);
            target.title = text;
            target.path = DialogDriver::TextOf(dialog, IDC_MOVIE_FILE_PATH);
            target.kind = DialogDriver::TextOf(dialog, IDC_MOVIE_FILE_KIND);
            target.kinds = static_cast<int>(::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_MOVIE_FILE_KIND, CB_GETCOUNT, 0, 0));
            // Posted, so the dialog ends only after this action has read everything and returned.
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    MovieFileEntry added;
    MovieFileEntry edited;
    edited.m_Path = "A:\\old.mp4";
    // The title follows the path that comes in: an empty one opens the dialog for adding, a filled
    // one for editing.
    EXPECT_EQ(CMovieFileDlg(&added).DoModal(), IDCANCEL);
    EXPECT_EQ(CMovieFileDlg(&edited).DoModal(), IDCANCEL);
    EXPECT_EQ(seen[0].title, UiTextOf(TXT_UI_MOVIE_ADD_TITLE));
    EXPECT_EQ(seen[0].path, "");
    EXPECT_EQ(seen[1].title, UiTextOf(TXT_UI_MOVIE_EDIT_TITLE));
    EXPECT_EQ(seen[1].path, "A:\\old.mp4");
    EXPECT_EQ(seen[1].kind, UiTextOf(TXT_UI_MOVIE_KIND_MP4));
    EXPECT_EQ(seen[1].kinds, 1);
    EXPECT_EQ(std::string(edited.m_Path), "A:\\old.mp4");
}

TEST_F(FileAndColourDialogsTest, SoundExportDialogLocksTheNameAndGivesTheOpenFolder)
{
    TempFolder folder;
    // Starts as true, so a false afterwards shows that the observer ran and found the box locked.
    bool nameBoxEnabled = true;
    SystemFileDialogs dialogs([&nameBoxEnabled](CFileDialog& dialog) {
        nameBoxEnabled = ::IsWindowEnabled(SystemFileDialogs::NameControl(dialog)) != FALSE;
        SystemFileDialogs::Close(dialog, IDOK);
    });
    // FALSE makes it a save dialog. The 0 after it locks the name box; the second dialog passes 1
    // and leaves the box open.
    CSoundFileDialog locked(FALSE, 0, folder.Path().c_str(), "wav", "Bell.wav", OFN_HIDEREADONLY, "Sound (*.wav)|*.wav||");
    ASSERT_EQ(locked.DoModal(), IDOK);
    EXPECT_FALSE(nameBoxEnabled);
    // Compared through Lower, since the folder may come back with other letter case or a closing
    // backslash.
    EXPECT_EQ(Lower(std::string(locked.GetFolder())), Lower(folder.Path()));

    CSoundFileDialog open(FALSE, 1, folder.Path().c_str(), "wav", "Bell.wav", OFN_HIDEREADONLY, "Sound (*.wav)|*.wav||");
    ASSERT_EQ(open.DoModal(), IDOK);
    // The first dialog left this false, so true can only come from the second one.
    EXPECT_TRUE(nameBoxEnabled);
    EXPECT_EQ(dialogs.Seen(), 2);
}

TEST_F(FileAndColourDialogsTest, CancelledSoundExportDialogGivesNoFolder)
{
    TempFolder folder;
    SystemFileDialogs dialogs([](CFileDialog& dialog) { SystemFileDialogs::Close(dialog, IDCANCEL); });
    CSoundFileDialog dialog(FALSE, 0, folder.Path().c_str(), "wav", "Bell.wav", OFN_HIDEREADONLY, "Sound (*.wav)|*.wav||");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The starting folder that was passed in must not be reported as chosen when the dialog is
    // cancelled.
    EXPECT_TRUE(dialog.GetFolder().IsEmpty());
}

const char kPictureFilter[] = "Pictures (*.bmp;*.jpg)|*.bmp;*.jpg||";
// OFN_FILEMUSTEXIST makes the real system dialog insist on an existing file, so the tests that use
// it write one into a temporary folder first.
constexpr DWORD kImportFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT;

TEST_F(FileAndColourDialogsTest, PictureImportRefusesNamesOver120CharactersAndWritesTheOptions)
{
    FileDialogAnswerer answers;
    // The limit applies to the name with its extension and not to the folder: 116 + 5 characters
    // are one too many, 116 + 4 just fit.
    const std::string longest(116, 'n');
    answers.ChooseFiles("C:\\pictures", {"a.bmp", longest + "x.bmp"}); // 121 characters
    answers.ChooseFiles("C:\\pictures", {"a.bmp", longest + ".bmp"});  // 120
    PictureChoiceSet record;
    // The second text of the record is the folder in which the dialog starts, as the answerer's
    // first dialog shows below.
    record.m_SecondText = "C:\\last";
    record.m_NumberH = 1;
    record.m_NumberI = 1;
    CPictureFileDialog dialog(TRUE, 1, &record, "bmp", nullptr, kImportFlags, kPictureFilter);
    // One DoModal covers both choices: the first is refused with a message, the dialog asks again,
    // and the second is taken.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(m_boxes.Count(), 1u);
    CString expected;
    // The message has a place for the limit, so the expected text is formatted with 120.
    expected.Format(UiTextOf(TXT_UI_FILE_NAME_TOO_LONG).c_str(), 120);
    EXPECT_EQ(m_boxes.Last().text, std::string(expected));
    EXPECT_NE(m_boxes.Last().type & MB_ICONSTOP, 0u);
    // The import dialog gives the folder and not a file, since several files can be chosen at
    // once.
    EXPECT_EQ(std::string(dialog.GetChosenPath()), "C:\\pictures");
    EXPECT_EQ(answers.Dialogs().front().initialFolder, "C:\\last");
    // The template flag shows that the dialog brings its own options area.
    EXPECT_NE(answers.Dialogs().front().flags & OFN_ENABLETEMPLATE, 0u);
    EXPECT_EQ(record.m_NumberH, 1);
    EXPECT_EQ(record.m_NumberI, 1);
}

TEST_F(FileAndColourDialogsTest, PictureImportOfAJpegClearsOptionBInTheRecord)
{
    FileDialogAnswerer answers;
    // The capital letters check that the file kind is recognised in either case.
    answers.Choose("C:\\pictures\\photo.JPG");
    PictureChoiceSet record;
    // Starts at 1, so the 0 afterwards shows that the JPEG switched the option off and that OK
    // wrote it back.
    record.m_NumberI = 1;
    CPictureFileDialog dialog(TRUE, 1, &record, "bmp", nullptr, kImportFlags, kPictureFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(record.m_NumberI, 0);
    EXPECT_EQ(std::string(dialog.GetChosenPath()), "C:\\pictures");
}

TEST_F(FileAndColourDialogsTest, PlainPictureFileDialogLocksTheNameAndGivesTheWholePath)
{
    TempFolder folder;
    folder.Write("screen.r2f", "x");
    bool nameBoxEnabled = true;
    std::string shownName;
    // The state and text of the name box are read before the press, while the dialog is still
    // open.
    SystemFileDialogs dialogs([&](CFileDialog& dialog) {
        nameBoxEnabled = ::IsWindowEnabled(SystemFileDialogs::NameControl(dialog)) != FALSE;
        char text[MAX_PATH] = {};
        ::GetWindowTextA(SystemFileDialogs::NameControl(dialog), text, sizeof text);
        shownName = text;
        SystemFileDialogs::Close(dialog, IDOK);
    });
    CPictureFileDialog dialog(FALSE, 0, folder.Path().c_str(), "r2f", "screen", OFN_HIDEREADONLY,
                              "Library Files(*.r2f)|*.r2f||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(nameBoxEnabled);
    EXPECT_EQ(shownName, "screen");
    // The box showed only "screen". The path that comes back is complete, with the folder and the
    // extension.
    EXPECT_EQ(Lower(std::string(dialog.GetChosenPath())), Lower(folder.File("screen.r2f")));
}

// The options area of the real import dialog: the record's options, option B enabling the colours,
// a JPEG disabling option B, and the button that hides and shows the area.
TEST_F(FileAndColourDialogsTest, PictureImportOptionsFollowTheRecordTheFileKindAndTheToggle)
{
    TempFolder folder;
    folder.Write("photo.jpg", "x");
    // The states are collected while the dialog is open and compared after it has closed. The
    // flags start as false, so a step that was not reached fails its check.
    struct Seen
    {
        bool optionA = false, optionB = false, colourOn = false, colourOffAfterClick = false;
        bool optionBOffForJpeg = false, colourOffForJpeg = false, hidden = false, shownAgain = false;
        std::string hiddenCaption, shownCaption;
    } seen;
    SystemFileDialogs dialogs([&seen](CFileDialog& dialog) {
        HWND child = dialog.GetChildWindow();
        seen.optionA = ::IsDlgButtonChecked(child, IDC_PICTURE_IMPORT_OPTION_A) == BST_CHECKED;
        seen.optionB = ::IsDlgButtonChecked(child, IDC_PICTURE_IMPORT_OPTION_B) == BST_CHECKED;
        seen.colourOn = SystemFileDialogs::Enabled(child, IDC_PICTURE_IMPORT_COLOUR_2);
        ::CheckDlgButton(child, IDC_PICTURE_IMPORT_OPTION_B, BST_UNCHECKED);
        // CheckDlgButton changes the mark without a notice, so the click is sent to make the
        // dialog act on it.
        SystemFileDialogs::Click(child, IDC_PICTURE_IMPORT_OPTION_B);
        seen.colourOffAfterClick = !SystemFileDialogs::Enabled(child, IDC_PICTURE_IMPORT_COLOUR_2) &&
                                   !SystemFileDialogs::Enabled(child, IDC_PICTURE_IMPORT_COLOUR_1_LABEL);
        ::CheckDlgButton(child, IDC_PICTURE_IMPORT_OPTION_B, BST_CHECKED);
        // Option B is switched on again, so that the JPEG below has something to switch off.
        SystemFileDialogs::Click(child, IDC_PICTURE_IMPORT_OPTION_B);
        // The system dialog announces the new current file.
        ::SetWindowTextA(SystemFileDialogs::NameControl(dialog), "photo.jpg");
        NMHDR notice = {dialog.GetFrameWindow(), 0, static_cast<UINT>(CDN_SELCHANGE)};
        ::SendMessageA(child, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
        // For a JPEG the option must be both unchecked and disabled; the colours that depend on it
        // are disabled too.
        seen.optionBOffForJpeg = ::IsDlgButtonChecked(child, IDC_PICTURE_IMPORT_OPTION_B) != BST_CHECKED &&
                                 !SystemFileDialogs::Enabled(child, IDC_PICTURE_IMPORT_OPTION_B);
        seen.colourOffForJpeg = !SystemFileDialogs::Enabled(child, IDC_PICTURE_IMPORT_COLOUR_1);
        // The button's caption names what the next press does: with the area hidden it offers to
        // show it, and after the second press it offers to hide it.
        SystemFileDialogs::Click(child, IDC_PICTURE_FILE_OPTIONS_TOGGLE);
        seen.hidden = !SystemFileDialogs::Visible(child, IDC_PICTURE_IMPORT_OPTION_A);
        seen.hiddenCaption = DialogDriver::WindowText(::GetDlgItem(child, IDC_PICTURE_FILE_OPTIONS_TOGGLE));
        SystemFileDialogs::Click(child, IDC_PICTURE_FILE_OPTIONS_TOGGLE);
        seen.shownAgain = SystemFileDialogs::Visible(child, IDC_PICTURE_IMPORT_OPTION_A);
        seen.shownCaption = DialogDriver::WindowText(::GetDlgItem(child, IDC_PICTURE_FILE_OPTIONS_TOGGLE));
        SystemFileDialogs::Close(dialog, IDOK);
    });
    PictureChoiceSet record;
    record.m_SecondText = folder.Path().c_str();
    record.m_NumberH = 1;
    record.m_NumberI = 1;
    CPictureFileDialog dialog(TRUE, 1, &record, "jpg", nullptr, kImportFlags, "Pictures (*.jpg)|*.jpg||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(seen.optionA);
    EXPECT_TRUE(seen.optionB);
    EXPECT_TRUE(seen.colourOn);
    EXPECT_TRUE(seen.colourOffAfterClick);
    EXPECT_TRUE(seen.optionBOffForJpeg);
    EXPECT_TRUE(seen.colourOffForJpeg);
    EXPECT_TRUE(seen.hidden);
    EXPECT_EQ(seen.hiddenCaption, UiTextOf(TXT_UI_OPTIONS_SHOW));
    EXPECT_TRUE(seen.shownAgain);
    EXPECT_EQ(seen.shownCaption, UiTextOf(TXT_UI_OPTIONS_HIDE));
    // The JPEG cleared option B in the record, while option A came through unchanged.
    EXPECT_EQ(record.m_NumberI, 0);
    EXPECT_EQ(record.m_NumberH, 1);
    // The stored pair came back: button 1 the stored colour, button 2 no colour.
    ASSERT_EQ(m_storedImportColours.size(), 1u);
    EXPECT_EQ(m_storedImportColours.front(), std::make_pair(0x0000FFu, 0xFF04FFu));
}

// Colour 2 of the import: a stored colour survives option B switched off and on again; the colour
// dialog's no-colour button turns it into no colour; the pair is stored on OK.
TEST_F(FileAndColourDialogsTest, PictureImportColourTwoKeepsItsColourOrTakesNoColour)
{
    TempFolder folder;
    folder.Write("pic.bmp", "BM");
    // Two rounds with the same stored colours: the first only switches option B off and on, the
    // second also presses the no-colour button.
    for (bool chooseNoColour : {false, true})
    {
        // A COLORREF has red in its lowest byte, so the pair is red for colour 1 and green for
        // colour 2. The stored list is emptied so that its size counts this round alone.
        m_importColours = {0x0000FF, 0x00FF00};
        m_storedImportColours.clear();
        bool colourDialogHadButton = false;
        if (chooseNoColour)
            m_driver.Queue([&colourDialogHadButton](CDialog& colours) {
                colourDialogHadButton = ::GetDlgItem(colours.GetSafeHwnd(), IDC_COLOUR_NO_COLOUR) != nullptr;
                DialogDriver::PressButton(colours.GetSafeHwnd(), IDC_COLOUR_NO_COLOUR);
            });
        SystemFileDialogs dialogs([chooseNoColour](CFileDialog& dialog) {
            HWND child = dialog.GetChildWindow();
            ::CheckDlgButton(child, IDC_PICTURE_IMPORT_OPTION_B, BST_UNCHECKED);
            // This click, with the mark removed, switches the option off; the next one, with the
            // mark set, switches it on. Colour 2 must come through both.
            SystemFileDialogs::Click(child, IDC_PICTURE_IMPORT_OPTION_B);
            ::CheckDlgButton(child, IDC_PICTURE_IMPORT_OPTION_B, BST_CHECKED);
            SystemFileDialogs::Click(child, IDC_PICTURE_IMPORT_OPTION_B);
            // The click opens the colour dialog and returns when that has ended, so the file name
            // is set and OK pressed with the new colour in place.
            if (chooseNoColour)
                SystemFileDialogs::Click(child, IDC_PICTURE_IMPORT_COLOUR_2);
            ::SetWindowTextA(SystemFileDialogs::NameControl(dialog), "pic.bmp");
            SystemFileDialogs::Close(dialog, IDOK);
        });
        PictureChoiceSet record;
        record.m_SecondText = folder.Path().c_str();
        record.m_NumberI = 1;
        CPictureFileDialog dialog(TRUE, 1, &record, "bmp", nullptr, kImportFlags, "Pictures (*.bmp)|*.bmp||");
        ASSERT_EQ(dialog.DoModal(), IDOK) << chooseNoColour;
        // The flag becomes true only if the colour dialog opened and had the button, so this also
        // checks that the first round opened none.
        EXPECT_EQ(colourDialogHadButton, chooseNoColour);
        ASSERT_EQ(m_storedImportColours.size(), 1u) << chooseNoColour;
        // The first round stores the green it was given, the second 0xFF04FF, the value that
        // stands for no colour. Colour 1 is the same in both.
        EXPECT_EQ(m_storedImportColours.front(), std::make_pair(0x0000FFu, chooseNoColour ? 0xFF04FFu : 0x00FF00u));
        EXPECT_EQ(record.m_NumberI, 1);
    }
}

TEST_F(FileAndColourDialogsTest, NoColourButtonEndsTheColourDialogWithNoColour)
{
    bool hasButton = false;
    m_driver.Queue([&hasButton](CDialog& dialog) {
        hasButton = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_COLOUR_NO_COLOUR) != nullptr;
        DialogDriver::PressButton(dialog.GetSafeHwnd(), IDC_COLOUR_NO_COLOUR);
    });
    // The last argument chooses the mode: with 1 the dialog has the no-colour button, with 0, as
    // in the second half, it has none.
    CPicBrowserColorDialog dialog(RGB(1, 2, 3), CC_FULLOPEN, nullptr, 0, 1);
    // The button ends the dialog with IDOK like an ordinary choice, so a caller has to ask
    // NoColourChosen to tell the two apart.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(hasButton);
    EXPECT_TRUE(dialog.NoColourChosen());
    EXPECT_FALSE(dialog.PickedFromPicture());
    EXPECT_EQ(CPicBrowserColorDialog::NoColourValue(), 0xFF04FFu);

    // Starts as true, so that false proves that the action looked and found no button.
    bool modeZeroHasButton = true;
    m_driver.Queue([&modeZeroHasButton](CDialog& dialog) {
        modeZeroHasButton = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_COLOUR_NO_COLOUR) != nullptr;
        DialogDriver::PressButton(dialog.GetSafeHwnd(), IDCANCEL);
    });
    CPicBrowserColorDialog plain(RGB(1, 2, 3), CC_FULLOPEN, nullptr, 0, 0);
    EXPECT_EQ(plain.DoModal(), IDCANCEL);
    EXPECT_FALSE(modeZeroHasButton);
}

// A picture of one colour, as the picture manager hands it out.
HBITMAP FilledBitmap(int width, int height, COLORREF colour)
{
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    HBRUSH brush = ::CreateSolidBrush(colour);
    RECT all = {0, 0, width, height};
    ::FillRect(memory, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

// Selects the bitmap into a context of its own for the reading, so it must not be selected
// elsewhere at that moment. A point outside the bitmap gives CLR_INVALID, which equals none of the
// expected colours.
COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    const COLORREF pixel = ::GetPixel(memory, x, y);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixel;
}

struct ThumbnailCase
{
    int width, height;
    POINT inside;  // first pixel of the picture
    POINT outside; // the white next to it
    // Whether the pixel at 93, 98 of the thumbnail is black. The rows expect it for the two
    // pictures that are scaled down and not for the one shown in its own size.
    bool dots;
};

TEST_F(FileAndColourDialogsTest, ColourPickerShowsTheThumbnailByThePicturesSize)
{
    RecordingWindow pictures;
    // The thumbnail is a square of 100. 300 by 150 is divided by 3 to 100 by 50 and centred at
    // (100 - 50) / 2 = 25 from the top. 40 by 40 fits as it is and starts at (100 - 40) / 2 = 30
    // on both axes.
    const ThumbnailCase cases[] = {
        {300, 150, {50, 25}, {50, 23}, true},  // 100 by 50 at (0, 25)
        {40, 40, {30, 30}, {29, 29}, false},   // unscaled at (30, 30)
        {150, 300, {25, 50}, {23, 50}, true},  // 50 by 100 at (25, 0)
    };
    for (const ThumbnailCase& row : cases)
    {
        std::string askedName;
        pictures.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PIC_FIND_BY_NAME)
            {
                // The name comes in wParam and the number goes back through lParam. The bitmap is
                // then given out only for that same number, so a picker that lost it would show no
                // picture.
                askedName = reinterpret_cast<const char*>(wParam);
                *reinterpret_cast<int32_t*>(lParam) = 17;
                return 1;
            }
            if (message == WM_PIC_GET_BITMAP && wParam == 17)
            {
                *reinterpret_cast<HBITMAP*>(lParam) = FilledBitmap(row.width, row.height, RGB(255, 0, 0));
                return 1;
            }
            return 0;
        });
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
        COLORREF inside = 0, outside = 0, dot = 0;
        m_driver.Queue([&](CDialog& dialog) {
            // The thumbnail is read from the static control that shows it, so no screen pixels are
            // involved. Without a bitmap the colours stay 0 and the checks for red and white fail.
            auto thumbnail = reinterpret_cast<HBITMAP>(
                ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_COLOUR_PICK_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
            if (thumbnail != nullptr)
            {
                inside = PixelOf(thumbnail, row.inside.x, row.inside.y);
                outside = PixelOf(thumbnail, row.outside.x, row.outside.y);
                dot = PixelOf(thumbnail, 93, 98);
            }
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        CPictureColorPickDlg picker(1, 0);
        // With the file type "bmp" the picker takes the extension off and asks the picture manager
        // for "Tank".
        picker.SetPictureName("Tank.bmp");
        picker.SetFileType("bmp");
        picker.DoModal();
        // The slot is cleared once the picker has closed, because the recording window in it is a
        // local of this test.
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
        EXPECT_EQ(askedName, "Tank");
        EXPECT_EQ(inside, RGB(255, 0, 0)) << row.width << "x" << row.height;
        EXPECT_EQ(outside, RGB(255, 255, 255)) << row.width << "x" << row.height;
        EXPECT_EQ(dot == RGB(0, 0, 0), row.dots) << row.width << "x" << row.height;
    }
}

// With a source other than 0 the picture manager puts the current picture on the clipboard.
TEST_F(FileAndColourDialogsTest, ColourPickerTakesThePictureFromTheClipboardForItsSource)
{
    // Answers 1 only if the clipboard could be opened. SetClipboardData hands the bitmap over to
    // the system, so it is not deleted here.
    RecordingWindow pictures([](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message != WM_PIC_CURRENT_TO_CLIPBOARD || !::OpenClipboard(nullptr))
            return 0;
        ::EmptyClipboard();
        ::SetClipboardData(CF_BITMAP, FilledBitmap(40, 40, RGB(0, 255, 0)));
        ::CloseClipboard();
        return 1;
    });
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    COLORREF centre = 0;
    m_driver.Queue([&centre](CDialog& dialog) {
        auto thumbnail = reinterpret_cast<HBITMAP>(
            ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_COLOUR_PICK_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
        // A 40 by 40 picture starts at 30, 30 of the thumbnail, so this reads its first pixel.
        if (thumbnail != nullptr)
            centre = PixelOf(thumbnail, 30, 30);
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    // The second argument is the source. No picture name is set, as the picture has to come from
    // the clipboard.
    CPictureColorPickDlg picker(1, 1);
    picker.DoModal();
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    // The picture manager is asked exactly once for the picker's run.
    EXPECT_EQ(pictures.Count(WM_PIC_CURRENT_TO_CLIPBOARD), 1);
    EXPECT_EQ(centre, RGB(0, 255, 0));
}

TEST_F(FileAndColourDialogsTest, EyedropperPicksTheScreenColourOnceAndPublishesIt)
{
    RecordingWindow pictures;
    pictures.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PIC_FIND_BY_NAME)
            *reinterpret_cast<int32_t*>(lParam) = 5;
        else if (message == WM_PIC_GET_BITMAP)
            *reinterpret_cast<HBITMAP*>(lParam) = FilledBitmap(40, 40, RGB(0, 128, 255));
        return 1;
    });
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    CPicBrowserColorDialog owner(0, CC_FULLOPEN, nullptr, 0, 0);
    // The picked colour is shared by all objects of the class, as the static PickedColour shows. A
    // value that the picture does not contain makes each later change visible.
    owner.SetPickedColour(RGB(9, 9, 9));
    COLORREF afterFirstMove = 0;
    COLORREF afterClickAndMove = 0;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND picture = ::GetDlgItem(window, IDC_COLOUR_PICK_PICTURE);
        // The eyedropper reads the screen: the dialog is shown before its loop would show it.
        ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::UpdateWindow(window);
        RECT area = {};
        ::GetWindowRect(picture, &area);
        // The middle of the picture control, worked out on the screen and turned into client
        // coordinates, which the mouse messages carry. The 40 by 40 picture is centred there, so
        // the point lies on its colour.
        POINT centre = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        ::ScreenToClient(window, &centre);
        ::SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
        // Read before the click: a move alone already publishes the colour under the pointer.
        afterFirstMove = CPicBrowserColorDialog::PickedColour();
        ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        // The white margin of the thumbnail around the small picture.
        POINT margin = {area.left + 8, area.top + 8};
        ::ScreenToClient(window, &margin);
        ::SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(margin.x, margin.y));
        // The click has fixed the colour, so the move to the margin must leave it alone.
        afterClickAndMove = CPicBrowserColorDialog::PickedColour();
        // Escape publishes the last pick again and cancels.
        CPicBrowserColorDialog(0, CC_FULLOPEN, nullptr, 0, 0).SetPickedColour(RGB(9, 9, 9));
        ::PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    CPictureColorPickDlg picker(1, 0);
    picker.SetPictureName("Sky.bmp");
    picker.SetFileType("BMP");
    // Escape ends the picker with IDCANCEL, but the pick is still published: the 9, 9, 9 set just
    // before is overwritten with the picture's colour.
    EXPECT_EQ(picker.DoModal(), IDCANCEL);
    EXPECT_EQ(CPicBrowserColorDialog::PickedColour(), RGB(0, 128, 255));
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    EXPECT_EQ(afterFirstMove, RGB(0, 128, 255));
    // The picker keeps the last pick itself as well, and it can still be read after the dialog has
    // closed.
    EXPECT_EQ(CPictureColorPickDlg::LastPickedColour(), RGB(0, 128, 255));
    // After the click the white margin is not picked.
    EXPECT_EQ(afterClickAndMove, RGB(0, 128, 255));
}
} // namespace
