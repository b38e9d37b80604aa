/*
 * Edits the movie list on a working copy: OnInitDialog fills m_movies from the record, the buttons
 * change it, and OnOK copies it back when the sheet applies. Row r of the list shows entry r of
 * m_movies, and each editing method has to change both together. UpdateButtons runs after changes
 * of the list or the selection and also remembers the last selected row, which OnOK stores as the
 * choice when the page serves as a picker. In that mode the editing commands are off.
 */
#include "Movies/CMovieAndVideoSettingsMoviePPage.h"

#include <commctrl.h>

#include <vector>

#include "CFile.h"
#include "CFileDialog.h"
#include "CFileException.h"
#include "Movies/CMovieFileDlg.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaMovieVideoIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "MovieListText.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CMovieAndVideoSettingsMoviePPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

// The three tables below run in parallel, one entry for each column in order.
constexpr int kColumns = 3;
const UINT kHeadings[kColumns] = {TXT_UI_VIDEOGEN_COLUMN_NUMBER, TXT_UI_MOVIE_COLUMN_KIND, TXT_UI_VIDEOGEN_COLUMN_NAME};
const int kWidths[kColumns] = {40, 100, 240};
const BYTE kColumnTypes[kColumns] = {'2', '1', '1'};
const char kFilter[] = "Media File List (movie.lst)|movie.lst||";
const char kFileName[] = "movie.lst";
// A list of 64 paths of 249 characters is 16 KB; a file far above that is no movie list.
constexpr DWORD kLongestFile = 1024 * 1024;

void ShowStop(HWND owner, const CString& text)
{
    AfxShowMessageBox(owner, text, nullptr, MB_OK | MB_ICONSTOP, 0);
}

// The message text is used as a format with the path as its one argument, so it must not ask for
// more.
void ShowFileFault(HWND owner, int message, const CString& path)
{
    CString text;
    text.Format(MessageText(message), static_cast<LPCSTR>(path));
    ShowStop(owner, text);
}

// The whole file as text; false when it cannot be read.
bool ReadWholeFile(const CString& path, CString& text)
{
    CFile file;
    // Other writers are shut out while the file is open, so its length holds good until the bytes
    // are read.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    try
    {
        const DWORD length = file.GetLength();
        if (length > kLongestFile)
            return false;
        // The one extra byte stays zero and ends the text; it also gives an empty file a valid
        // buffer.
        std::vector<char> bytes(length + 1, '\0');
        if (file.Read(bytes.data(), length) != length)
            return false;
        // A zero byte would end the text early and drop the lines after it unseen.
        for (DWORD i = 0; i < length; ++i)
            if (bytes[i] == '\0')
                bytes[i] = '\n';
        text = bytes.data();
        return true;
    }
    catch (CFileException* error)
    {
        // The exception arrives as a pointer and has to be released by whoever catches it.
        error->Delete();
        return false;
    }
}

bool WriteWholeFile(const CString& path, const CString& text)
{
    CFile file;
    // An existing file is emptied on opening, so no tail of a longer old list remains after a
    // shorter one.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    try
    {
        file.Write(static_cast<LPCSTR>(text), static_cast<UINT>(text.GetLength()));
        // Closing inside the try block lets an error at that point answer false too.
        file.Close();
        return true;
    }
    catch (CFileException* error)
    {
        error->Delete();
        return false;
    }
}
} // namespace

// Creation through the runtime class needs a constructor without arguments. A page made this way
// has no record, so it starts empty and OnOK stores nothing.
CMovieAndVideoSettingsMoviePPage::CMovieAndVideoSettingsMoviePPage() : CMovieAndVideoSettingsMoviePPage(nullptr) {}

CMovieAndVideoSettingsMoviePPage::CMovieAndVideoSettingsMoviePPage(SizeLimitsSetting* record)
    : CPropertyPage(IDD_SEVA_MOVIE_LIST_PAGE), m_record(record)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

bool CMovieAndVideoSettingsMoviePPage::Picking() const
{
    return m_record != nullptr && m_record->m_SelectMode == 1;
}

// Rows stand for the entries of the same place, so an entry the list would not show (no number, no
// name) is left out, and the places number the rest; past 64 nothing is kept.
void CMovieAndVideoSettingsMoviePPage::CopyShownMovies(const Movies& stored, Movies& working)
{
    working.RemoveAll();
    for (int i = 0; i < stored.GetSize() && working.GetSize() < MovieListText::kMaxMovies; ++i)
    {
        if (stored[i].m_Number == -1 || stored[i].m_FileName.IsEmpty())
            continue;
        // The number is taken from the count before the entry is added. Of three stored entries
        // whose second has no name, the first and third are kept and become 1 and 2.
        SizeLimitEntry entry = stored[i];
        entry.m_Number = static_cast<int32_t>(working.GetSize()) + 1;
        working.Add(entry);
    }
}

BOOL CMovieAndVideoSettingsMoviePPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record != nullptr)
        CopyShownMovies(m_record->m_Entries, m_movies);
    // The OK button belongs to the sheet, the page's parent, so its text is set there.
    if (Picking())
        if (CWnd* sheet = GetParent())
            ::SetDlgItemTextA(sheet->GetSafeHwnd(), IDOK, UiText(TXT_UI_MOVIE_PICK_BUTTON));
    SetUpList();
    UpdateButtons();
    FillList();
    // Through UpdateButtons this also makes the first movie the remembered choice, so a picker
    // closed without a click has one. In an empty list nothing is selected.
    Select(0);
    return TRUE;
}

void CMovieAndVideoSettingsMoviePPage::SetUpList()
{
    // The list object must be tied to its window before the calls below can reach the control.
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MOVIE_LIST));
    m_list.PreSubclassWindow();
    m_list.SetDrawMode(2);
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    for (int column = 0; column < kColumns; ++column)
    {
        m_list.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_LEFT, kWidths[column]);
        m_list.SetCellFontName(faceName, column, 0);
    }
    m_list.SetColumnTypes(kColumnTypes, kColumns);
}

void CMovieAndVideoSettingsMoviePPage::ShowRow(int row)
{
    const SizeLimitEntry& entry = m_movies[row];
    // Kind 0 is the only one with a text; another kind leaves the cell empty. The number in column
    // 0 is written when the row is inserted, not here.
    m_list.SetItemText(row, 1, entry.m_Kind == 0 ? UiText(TXT_UI_MOVIE_KIND_MP4) : CString());
    m_list.SetItemText(row, 2, entry.m_FileName);
}

void CMovieAndVideoSettingsMoviePPage::FillList()
{
    // Emptying the list loses the selection, so the callers select a row again afterwards.
    m_list.DeleteAllItems();
    for (int row = 0; row < m_movies.GetSize(); ++row)
    {
        CString number;
        number.Format("%d", row + 1);
        m_list.InsertItem(row, number);
        ShowRow(row);
    }
}

int CMovieAndVideoSettingsMoviePPage::SelectedRow() const
{
    return m_list.GetSafeHwnd() != nullptr ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CMovieAndVideoSettingsMoviePPage::Select(int row)
{
    // A row outside the list, such as -1, changes no selection, but the buttons are still brought
    // up to date.
    if (row >= 0 && row < m_list.GetItemCount())
        m_list.SelectOnly(row);
    UpdateButtons();
}

void CMovieAndVideoSettingsMoviePPage::UpdateButtons()
{
    const int n = static_cast<int>(m_movies.GetSize());
    const int s = SelectedRow();
    // The place is kept counting from 1, so row 2 is stored as 3. It is left alone while nothing
    // is selected, because a change of selection can pass through a moment without one.
    if (s >= 0)
        m_lastSelected = s + 1;
    const bool editing = !Picking();
    Steps::Enable(*this, {IDC_MOVIE_ADD}, editing && n < MovieListText::kMaxMovies);
    Steps::Enable(*this, {IDC_MOVIE_EDIT, IDC_MOVIE_DELETE}, editing && n >= 1);
    // With three movies, row 0 turns Up off and row 2 turns Down off, as 2 + 1 equals 3. Without a
    // selection s is -1 and both stay enabled for two or more movies; Move then returns without a
    // change.
    Steps::Enable(*this, {IDC_MOVIE_UP}, editing && s != 0 && n > 1);
    Steps::Enable(*this, {IDC_MOVIE_DOWN}, editing && s + 1 != n && n > 1);
    Steps::Enable(*this, {IDC_MOVIE_IMPORT, IDC_MOVIE_EXPORT}, editing);
    Steps::Show(*this, {IDC_MOVIE_SPARE}, false);
    // OK is disabled only for a picker with an empty list, where there is nothing to choose.
    if (CWnd* sheet = GetParent())
        if (HWND ok = ::GetDlgItem(sheet->GetSafeHwnd(), IDOK))
            ::EnableWindow(ok, !Picking() || n >= 1);
}

void CMovieAndVideoSettingsMoviePPage::Add()
{
    // Rows and entries are equal in count, so this one value serves as the new entry's number and
    // as the new size of m_movies.
    const int number = m_list.GetItemCount() + 1;
    if (number > MovieListText::kMaxMovies)
        return;
    MovieFileEntry edited;
    edited.m_Number = number;
    edited.m_Kind = 0;
    // The dialog works on a local entry, so leaving it without OK changes neither the list nor
    // m_movies.
    CMovieFileDlg dialog(&edited, this);
    if (dialog.DoModal() != IDOK)
        return;
    SizeLimitEntry entry;
    entry.m_Number = number;
    entry.m_Kind = 0;
    // Only the path is taken from the dialog; a new movie keeps kind 0.
    entry.m_FileName = edited.m_Path;
    m_movies.SetSize(number);
    m_movies[number - 1] = entry;
    CString text;
    text.Format("%d", number);
    // The row must be inserted before ShowRow can fill its other cells.
    m_list.InsertItem(number - 1, text);
    ShowRow(number - 1);
    Select(number - 1);
}

void CMovieAndVideoSettingsMoviePPage::Edit()
{
    const int row = SelectedRow();
    if (row < 0 || row >= m_movies.GetSize())
        return;
    MovieFileEntry edited;
    edited.m_Number = m_movies[row].m_Number;
    edited.m_Kind = static_cast<int32_t>(m_movies[row].m_Kind);
    edited.m_Path = m_movies[row].m_FileName;
    CMovieFileDlg dialog(&edited, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The path and the kind go back, but not the number, which belongs to the place.
    m_movies[row].m_FileName = edited.m_Path;
    m_movies[row].m_Kind = static_cast<uint32_t>(edited.m_Kind);
    ShowRow(row);
    UpdateButtons();
}

void CMovieAndVideoSettingsMoviePPage::Delete()
{
    const int row = SelectedRow();
    const int n = static_cast<int>(m_movies.GetSize());
    if (row < 0 || row >= n)
        return;
    m_movies.RemoveAt(row);
    // The entries behind the gap move up and take the numbers of their new places: with the second
    // of four deleted, 3 and 4 become 2 and 3.
    for (int i = row; i < m_movies.GetSize(); ++i)
        m_movies[i].m_Number = i + 1;
    // The later rows show new numbers too, so the whole list is filled again.
    FillList();
    // Here n is still the count before the removal. Deleting the last of three rows selects row 1,
    // deleting an earlier one selects the movie that moved up, and deleting the only one passes
    // -1, which selects nothing.
    Select(row == n - 1 ? row - 1 : row);
}

// The entry changes places with its neighbour; each place keeps its number.
void CMovieAndVideoSettingsMoviePPage::Move(int step)
{
    const int row = SelectedRow();
    // The step is -1 for up and 1 for down; at either end the neighbour falls outside the list and
    // nothing moves.
    const int other = row + step;
    if (row < 0 || other < 0 || other >= m_movies.GetSize())
        return;
    SizeLimitEntry& a = m_movies[row];
    SizeLimitEntry& b = m_movies[other];
    std::swap(a.m_FileName, b.m_FileName);
    std::swap(a.m_Kind, b.m_Kind);
    ShowRow(row);
    ShowRow(other);
    // The selection follows the moved movie, so repeated clicks carry the same one further.
    Select(other);
}

void CMovieAndVideoSettingsMoviePPage::Export()
{
    CFileDialog chooser(FALSE, kFileName, kFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    const CString path = chooser.GetPathName();
    // The working copy is written, including changes the sheet has not applied yet.
    if (!WriteWholeFile(path, MovieListText::Compose(m_movies)))
        ShowFileFault(m_hWnd, TXT_MSG_MOVIE_LIST_WRITE_FAILED, path);
}

void CMovieAndVideoSettingsMoviePPage::Import()
{
    CFileDialog chooser(TRUE, kFileName, kFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    const CString path = chooser.GetPathName();
    CString text;
    if (!ReadWholeFile(path, text))
    {
        ShowFileFault(m_hWnd, TXT_MSG_MOVIE_LIST_READ_FAILED, path);
        return;
    }
    // The lines are gathered in a list of their own, so the present movies survive an import that
    // yields none.
    Movies accepted;
    int fault = 0;
    const int failingLine = MovieListText::Import(text, accepted, fault);
    // A failing line is reported but does not discard the movies already accepted; 0 means that no
    // line failed.
    if (failingLine != 0)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_MOVIE_LINE_PREFIX), failingLine);
        ShowStop(m_hWnd, message + MessageText(fault));
    }
    // The accepted movies replace the whole list; they are not added to it.
    if (accepted.GetSize() > 0)
        m_movies.Copy(accepted);
    FillList();
    Select(0);
}

BOOL CMovieAndVideoSettingsMoviePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A picker sends its clicks to the base class, so the editing methods cannot be reached from
    // here whatever state the buttons are in.
    if (HIWORD(wParam) != BN_CLICKED || Picking())
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_MOVIE_ADD:
        Add();
        return TRUE;
    case IDC_MOVIE_EDIT:
        Edit();
        return TRUE;
    case IDC_MOVIE_DELETE:
        Delete();
        return TRUE;
    case IDC_MOVIE_UP:
        Move(-1);
        return TRUE;
    case IDC_MOVIE_DOWN:
        Move(1);
        return TRUE;
    case IDC_MOVIE_IMPORT:
        Import();
        return TRUE;
    case IDC_MOVIE_EXPORT:
        Export();
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

// The grid takes its own item-change notices, so the page sees a selection change only here.
LRESULT CMovieAndVideoSettingsMoviePPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class handles the message first, so the selection is read after the grid has dealt
    // with its own notice.
    const LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_NOTIFY && lParam != 0)
    {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Every notice starts with the common header, so the control and the code can be read from
        // it. The list's own field is looked at only after both have matched. Changes of a cell's
        // text do not touch the selection and are passed over.
        if (change->hdr.idFrom == IDC_MOVIE_LIST && change->hdr.code == LVN_ITEMCHANGED &&
            (change->uChanged & LVIF_STATE) != 0)
            UpdateButtons();
    }
    return result;
}

BOOL CMovieAndVideoSettingsMoviePPage::OnApply()
{
    // Storing cannot be refused, so this page never holds back the sheet's OK.
    OnOK();
    return TRUE;
}

void CMovieAndVideoSettingsMoviePPage::OnOK()
{
    // A page that was never shown has no window and never filled m_movies; copying it would wipe
    // the record's movies.
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return;
    // The list is stored in a picker too, because the chosen place counts within this renumbered
    // list and not within the one first stored.
    m_record->m_Entries.Copy(m_movies);
    if (Picking())
        m_record->m_ChosenEntry = m_lastSelected;
}

CPropertyPage* __cdecl CreateMovieAndVideoSettingsMoviePPage(void* record)
{
    // The record arrives untyped and is cast without a test, so the caller must pass a
    // SizeLimitsSetting or null.
    return new CMovieAndVideoSettingsMoviePPage(static_cast<SizeLimitsSetting*>(record));
}
