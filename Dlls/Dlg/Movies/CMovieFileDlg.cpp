/*
 * Lets the user enter one movie path and turns it into a full card path. OnInitDialog loads the
 * entry's path into the edit; OnOK fetches the text, has RefusalOf judge it as typed, then lets
 * Normalised complete it and measures the result once more. The entry is written only after both
 * checks pass, so a refused or cancelled dialog leaves it unchanged.
 */
#include "Movies/CMovieFileDlg.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int kLongestTyped = 248;
const char kDrive[] = "A:\\";
const char kExtension[] = ".mp4";

bool EndsWithExtension(const CString& text)
{
    return text.GetLength() >= 4 && text.Right(4).CompareNoCase(kExtension) == 0;
}

bool StartsWithDrive(const CString& text)
{
    // The comparison is case-sensitive, so "a:\clip" has no drive here and is later refused for
    // its colon.
    return text.Left(3) == kDrive;
}

bool HasNonAscii(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0x80) != 0)
            return true;
    return false;
}

// The length the path will have once its drive and extension are added.
int CountedLength(const CString& text)
{
    // "clip" counts 4 + 4 + 3 = 11, the length of "A:\clip.mp4".
    return text.GetLength() + (EndsWithExtension(text) ? 0 : 4) + (StartsWithDrive(text) ? 0 : 3);
}

bool HasForbiddenCharacter(const CString& text)
{
    // The drive is left out so that its own colon does not count; a colon further on is still
    // refused.
    const CString checked = StartsWithDrive(text) ? text.Mid(3) : text;
    return checked.FindOneOf("/:?\"><*,;|") >= 0;
}

// The project's memory-card folder from the project manager; empty without one.
CString ProjectCardFolder()
{
    ProjectSettings settings;
    HWND manager = GetSlotWindow(SLOT_PROJECT_MANAGER);
    if (manager == nullptr || ::SendMessageA(manager, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)) == 0)
        return CString();
    return settings.MemoryCardFolder();
}
} // namespace

CMovieFileDlg::CMovieFileDlg(MovieFileEntry* entry, CWnd* pParentWnd)
    : CDialog(IDD_SEVA_MOVIE_FILE, pParentWnd), m_entry(entry)
{
}

BOOL CMovieFileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool adding = m_entry == nullptr || m_entry->m_Path.IsEmpty();
    SetWindowText(UiText(adding ? TXT_UI_MOVIE_ADD_TITLE : TXT_UI_MOVIE_EDIT_TITLE));
    if (!adding)
        m_path = m_entry->m_Path;
    const CString kind = UiText(TXT_UI_MOVIE_KIND_MP4);
    ::SendDlgItemMessageA(m_hWnd, IDC_MOVIE_FILE_KIND, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(kind)));
    ::SendDlgItemMessageA(m_hWnd, IDC_MOVIE_FILE_KIND, CB_SETCURSEL, 0, 0);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_MOVIE_FILE_PATH));
    // The base call has already exchanged an empty m_path, so a path set since then needs this
    // second transfer to appear in the edit.
    UpdateData(FALSE);
    return TRUE;
}

void CMovieFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MOVIE_FILE_PATH, m_path);
    DDV_MaxChars(pDX, m_path, kLongestTyped);
}

int CMovieFileDlg::RefusalOf(const CString& text)
{
    if (text.IsEmpty())
        return TXT_MSG_MOVIE_PATH_EMPTY;
    if (HasNonAscii(text))
        return TXT_MSG_MOVIE_PATH_NOT_ASCII;
    if (CountedLength(text) > kLongestPath)
        return TXT_MSG_MOVIE_PATH_TOO_LONG;
    if (HasForbiddenCharacter(text))
        return TXT_MSG_MOVIE_PATH_BAD_CHARACTER;
    if (text.Right(1) == "\\")
        return TXT_MSG_MOVIE_PATH_ENDS_WITH_FOLDER;
    if (text.Find("\\\\") >= 0)
        return TXT_MSG_MOVIE_PATH_DOUBLE_BACKSLASH;
    return 0;
}

CString CMovieFileDlg::Normalised(const CString& text, CString (*cardFolder)())
{
    CString path = text;
    path.Trim();
    path.Replace(" \\", "\\");
    path.Replace("\\ ", "\\");
    // The extension is cut off and added again, which turns "clip.MP4" into "clip.mp4".
    path = (EndsWithExtension(path) ? path.Left(path.GetLength() - 4) : path) + kExtension;
    // Two characters are enough here: RefusalOf lets a colon pass only as part of a leading "A:\".
    if (path.Left(2) == "A:")
        return path;
    if (path.Left(1) == "\\")
        return "A:" + path;
    // A bare name goes into the card's movie folder; without a card folder straight under the drive.
    const CString folder = cardFolder();
    // With the folder "CARD", "clip" becomes "A:\CARD\MOVIE\clip.mp4"; without a folder it becomes
    // "A:\MOVIE\clip.mp4".
    return CString(kDrive) + (folder.IsEmpty() ? CString() : folder + "\\") + "MOVIE\\" + path;
}

void CMovieFileDlg::OnOK()
{
    // A text longer than kLongestTyped fails the exchange, and the dialog stays open for another
    // try.
    if (!UpdateData(TRUE))
        return;
    int refusal = RefusalOf(m_path);
    const CString path = refusal == 0 ? Normalised(m_path, &ProjectCardFolder) : CString();
    // The card folder added to a bare name counts too.
    if (refusal == 0 && path.GetLength() > kLongestPath)
        refusal = TXT_MSG_MOVIE_PATH_TOO_LONG;
    if (refusal != 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(refusal), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    m_path = path;
    if (m_entry != nullptr)
        m_entry->m_Path = path;
    EndDialog(IDOK);
}
