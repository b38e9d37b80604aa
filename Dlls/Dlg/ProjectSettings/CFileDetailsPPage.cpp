/*
 * Lets the user change a project's name, two texts and font on a property sheet page, and shows
 * its location, sizes and times beside them. The constructor copies the values from the record
 * into members, OnInitDialog adds the fonts and times, and DoDataExchange moves the texts between
 * members and controls. Leaving the page and applying both go through CheckName, which holds the
 * user on the page until the name is accepted. OnOK then writes to the record the name CheckName
 * left in m_nameToStore, not the text in the field, so the check has to run before it.
 */
#include "ProjectSettings/CFileDetailsPPage.h"

#include <algorithm>

#include "CDataExchange.h"
#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "FormatTimeStamp.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "UserComm/UserProtocolLists.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNCREATE(CFileDetailsPPage, CPropertyPage)

namespace
{
// With this operation code the page loads the font manager library itself for as long as it takes
// to fetch the font list.
constexpr int32_t kStepMode = 22;

// Both arguments are always passed. A text with a single placeholder ignores the second, which is
// why it may be left out.
CString Formatted(int text, const CString& first, const CString& second = CString())
{
    CString line;
    line.Format(UiText(text), static_cast<LPCSTR>(first), static_cast<LPCSTR>(second));
    return line;
}

CString Decimal(const char* format, uint32_t value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// A text equal to the tail also counts, so BareName makes an empty name of a lone extension. The
// length is compared first, because a shorter text cannot end with the tail.
bool EndsWithNoCase(const CString& text, const CString& tail)
{
    return text.GetLength() >= tail.GetLength() && text.Right(tail.GetLength()).CompareNoCase(tail) == 0;
}

// The result stays MODEL_NONE if the project database writes nothing.
int32_t ModelCode()
{
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    return model;
}
} // namespace

CFileDetailsPPage::CFileDetailsPPage() : CPropertyPage(IDD_SEVA_FILE_DETAILS_PAGE) {}

CFileDetailsPPage::CFileDetailsPPage(ProjectSettings* record) : CPropertyPage(IDD_SEVA_FILE_DETAILS_PAGE), m_record(record)
{
    // This flag enables the sheet's Help button for the page and has to be set before the page is
    // created.
    m_psp.dwFlags |= PSP_HASHELP;
    // Without a record the page can still be opened. The other methods that use the record test
    // for it or are called after such a test.
    if (m_record == nullptr)
        return;
    ProjectSettings& r = *m_record;
    m_details = r.m_ShowDetails == 1;
    CString folder = r.m_ProjectFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FOLDER_SIZE, reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&m_folderSize));
    m_folderSizeLine = Formatted(TXT_UI_FDET_FOLDER_SIZE, Grouped(Decimal("%u", m_folderSize)));
    m_furtherText = r.ProjectLocation();
    m_secondSize = r.m_ProjectFileSize;
    // A project data size of 0 is replaced by the file size, so both figures in the line are then
    // the same. The first size is also the one OnInitDialog compares with the memory limit.
    m_firstSize = r.ProjectDataSize() != 0 ? r.ProjectDataSize() : m_secondSize;
    m_sizeText = Formatted(TXT_UI_FDET_SIZES, Grouped(Decimal("%d", m_firstSize)), Grouped(Decimal("%d", m_secondSize)));
    m_fileName = r.m_ProjectName;
    // All the name members begin with the project's present name, so a name left untouched passes
    // CheckName without a question about its own file.
    m_startName = m_fileName;
    m_acceptedName = m_fileName;
    m_nameToStore = m_fileName;
    m_text1 = r.DetailsText1();
    m_text2 = r.DetailsText2();
    // CheckTextLength compares with these copies to recognise a text that has not been edited.
    m_storedText1 = m_text1;
    m_storedText2 = m_text2;
}

// A text the user typed takes at most the page's 40 characters; the longer text an older project's file
// holds in its wider field is taken as it stands until it is edited. A refusal says so in a box and
// leaves the focus in the field with its text selected.
void CFileDetailsPPage::CheckTextLength(CDataExchange* pDX, int edit, const CString& text, const CString& stored)
{
    // The test for an earlier failure keeps a second message from appearing when both texts are
    // too long: the first field is reported alone.
    if (!pDX->m_bSaveAndValidate || pDX->HasFailed() || text.GetLength() <= kTextLimit || text == stored)
        return;
    CString message;
    message.Format(MessageText(TXT_MSG_TEXT_TOO_LONG), kTextLimit);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
    pDX->Fail();
}

// Puts a comma wherever the number of digits still to come is a multiple of three: "1234567"
// becomes "1,234,567". The sign is set aside first, since counting it as a digit would turn "-123"
// into "-,123".
CString CFileDetailsPPage::Grouped(const CString& digits)
{
    const bool negative = !digits.IsEmpty() && digits[0] == '-';
    const CString body = negative ? digits.Mid(1) : digits;
    CString grouped;
    for (int i = 0; i < body.GetLength(); ++i)
    {
        if (i > 0 && (body.GetLength() - i) % 3 == 0)
            grouped += ',';
        grouped += body[i];
    }
    return negative ? "-" + grouped : grouped;
}

// Takes the extension without its dot and removes it once, ignoring case. With the extension
// "abc", "Line.ABC" gives "Line", "Line.abc.abc" gives "Line.abc" and ".abc" gives an empty name,
// which CheckName refuses.
CString CFileDetailsPPage::BareName(const CString& typed, const CString& extension)
{
    if (extension.IsEmpty())
        return typed;
    const CString tail = "." + extension;
    return EndsWithNoCase(typed, tail) ? typed.Left(typed.GetLength() - tail.GetLength()) : typed;
}

// Gives null when the page sits in another kind of parent, so callers must test the result.
CProjectSettingPSheet* CFileDetailsPPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

void CFileDetailsPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FDET_FILE_NAME, m_fileName);
    DDX_Text(pDX, IDC_FDET_TEXT_1, m_text1);
    // The check follows directly on its own field's exchange, so it sees the text just read.
    CheckTextLength(pDX, IDC_FDET_TEXT_1, m_text1, m_storedText1);
    DDX_Text(pDX, IDC_FDET_TEXT_2, m_text2);
    CheckTextLength(pDX, IDC_FDET_TEXT_2, m_text2, m_storedText2);
    // These three lines are for display and are never read back, so the controls cannot change the
    // members.
    if (!pDX->m_bSaveAndValidate)
    {
        DDX_Text(pDX, IDC_FDET_FURTHER_TEXT, m_furtherText);
        DDX_Text(pDX, IDC_FDET_FOLDER_SIZE, m_folderSizeLine);
        DDX_Text(pDX, IDC_FDET_SIZE, m_sizeText);
    }
}

// The font manager of the program folder (not of the current folder, which a file dialog may have
// moved), initialised with the model's settings file; its window serves the slot while it is loaded.
void CFileDetailsPPage::BringUpFontManager()
{
    CString config;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&config));
    const int32_t model = ModelCode();
    const DialogSeries& series = DialogLibraryState::Series();
    CString settingsFile = "VQ.INI";
    // A model that is not in the series' list keeps the common settings file. A listed one gets
    // its own file, but only if the project database answers with a name that is not empty.
    if (std::find(series.ownSettingsModels, series.ownSettingsModels + series.ownSettingsModelCount, model) !=
        series.ownSettingsModels + series.ownSettingsModelCount)
    {
        CString modelFile;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model),
                       reinterpret_cast<LPARAM>(&modelFile)) != 0 &&
            !modelFile.IsEmpty())
            settingsFile = modelFile;
    }
    if (!config.IsEmpty())
    {
        // No separator is added between folder and file name, so the folder text has to end with
        // one.
        CString path = config + settingsFile;
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LOAD_SETTINGS, 0, reinterpret_cast<LPARAM>(&path));
    }
}

// Fills the combo box from m_fonts and selects the project's font, or the first entry if that font
// is not listed. It uses m_record without a test, so it may only be called when there is one.
void CFileDetailsPPage::FillFonts()
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_FDET_FONT);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    int selected = 0;
    // The last fonts of the list, as many as the series says, are left out of the box: with 5
    // fonts and 2 unlisted, entries 0 to 2 are added.
    for (int i = 0; i + DialogLibraryState::Series().unlistedFonts < m_fonts.GetSize(); ++i)
    {
        const FontEntry* entry = m_fonts.GetAt(i);
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(entry->m_FirstText)));
        if (entry->m_FontNumber == m_record->ProjectFontNumber())
            selected = i;
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

BOOL CFileDetailsPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ::SendDlgItemMessageA(m_hWnd, IDC_FDET_TEXT_1, EM_LIMITTEXT, kTextLimit, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_FDET_TEXT_2, EM_LIMITTEXT, kTextLimit, 0);
    if (m_record == nullptr)
        return TRUE;
    const bool stepMode = static_cast<int32_t>(m_record->m_OperationCode) == kStepMode;
    HINSTANCE fontManager = nullptr;
    if (stepMode)
    {
        // The library must be loaded before the settings and the font list are requested, as its
        // window answers those requests.
        fontManager = AfxLoadLibrary(MainProgramFolder() + DialogLibraryState::Series().fontManagerLibrary);
        BringUpFontManager();
    }
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&m_fonts));
    if (stepMode)
    {
        // In this mode the project's font number is replaced in the record by the default one.
        // This has to happen before FillFonts, which selects by that number.
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEFAULT_FONT_NUMBER, 0, reinterpret_cast<LPARAM>(&m_record->ProjectFontNumber()));
        // The library may go only now, after the last request to its window.
        if (fontManager != nullptr)
            AfxFreeLibrary(fontManager);
    }
    FillFonts();
    SetDlgItemText(IDC_FDET_TIME_1, FormatTimeStamp(m_record->m_AccessTime));
    SetDlgItemText(IDC_FDET_TIME_2, FormatTimeStamp(m_record->FirstSavedTime()));
    SetDlgItemText(IDC_FDET_TIME_3, FormatTimeStamp(m_record->SavedTime()));
    // The control has to be attached before its text colour can be set below.
    m_sizeLine.SubclassWindow(::GetDlgItem(m_hWnd, IDC_FDET_SIZE));
    uint32_t limit = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MEMORY_LIMIT, 0, reinterpret_cast<LPARAM>(&limit));
    // A size exactly equal to the limit is not marked.
    if (limit < m_firstSize)
        m_sizeLine.SetTextColor(kOverLimitColour);
    UpdateData(FALSE);
    return TRUE;
}

// A name is examined whenever it differs from the one accepted last, so a second rename is not lost.
bool CFileDetailsPPage::CheckName()
{
    // This also runs the length checks of the two texts, so a text that is too long holds the user
    // on the page just as a bad name does.
    if (!UpdateData(TRUE))
        return false;
    const int32_t model = ModelCode();
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, static_cast<WPARAM>(model),
               reinterpret_cast<LPARAM>(&extension));
    const CString bare = BareName(m_fileName, extension);
    // Going back to the starting name needs no check and no question about an existing file. The
    // accepted name is reset too, so a name confirmed in between is examined again if it is typed
    // once more.
    if (bare == m_startName)
    {
        m_acceptedName = bare;
        m_nameToStore = m_startName;
        return true;
    }
    // OnKillActive and OnApply can both come here for the same name. This keeps the user from
    // being asked twice about overwriting.
    if (bare == m_acceptedName)
        return true;
    // The hub examines the text as typed, extension included. If it writes no verdict, the name
    // counts as valid.
    CString typed = m_fileName;
    int32_t valid = 1;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_PATH, reinterpret_cast<WPARAM>(&typed), reinterpret_cast<LPARAM>(&valid));
    if (valid == 0 || bare.IsEmpty())
    {
        UserProtocolLists::ShowStop(m_hWnd, TXT_MSG_TREE_PROJECT_NAME_INVALID);
        GeneralPageSteps::FocusAndSelect(*this, IDC_FDET_FILE_NAME);
        return false;
    }
    // The extension is put back once in a fixed form, so the file looked for is the same whether
    // or not the user typed it.
    const CString fileName = extension.IsEmpty() ? bare : bare + "." + extension;
    CString folder;
    SendToProjectManager(WM_PM_GET_PROJECT_FILE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
    // Without a project folder there is nowhere to look, and the name is accepted without the
    // question.
    if (!folder.IsEmpty() && ::GetFileAttributesA(folder + fileName) != INVALID_FILE_ATTRIBUTES)
    {
        CString question;
        question.Format(MessageText(TXT_MSG_TREE_PROJECT_FILE_EXISTS), static_cast<LPCSTR>(fileName));
        // Any answer but Yes leaves the accepted name as it was, so the question comes again at
        // the next attempt.
        if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, 0) != IDYES)
            return false;
    }
    // Both are set only after every test has passed, so OnOK cannot store a refused name.
    m_acceptedName = bare;
    m_nameToStore = bare;
    return true;
}

BOOL CFileDetailsPPage::OnSetActive()
{
    // The record carries the detail switch from one activation to the next: OnKillActive puts it
    // there and it is read again here.
    if (m_record != nullptr)
        m_details = m_record->m_ShowDetails == 1;
    return CPropertyPage::OnSetActive();
}

BOOL CFileDetailsPPage::OnKillActive()
{
    if (m_record == nullptr)
        return CPropertyPage::OnKillActive();
    // Stored before the name is checked, so the chosen view is kept even if the page is not left.
    m_record->m_ShowDetails = m_details ? 1 : 0;
    if (!CheckName())
        return FALSE;
    return CPropertyPage::OnKillActive();
}

// A name typed and confirmed with OK straight away is examined too.
BOOL CFileDetailsPPage::OnApply()
{
    if (m_record != nullptr && !CheckName())
        return FALSE;
    return CPropertyPage::OnApply();
}

void CFileDetailsPPage::OnOK()
{
    if (m_record != nullptr && UpdateData(TRUE))
    {
        char chosen[256] = {};
        HWND combo = ::GetDlgItem(m_hWnd, IDC_FDET_FONT);
        const LRESULT item = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
        // The length does not count the closing zero, so it must be smaller than the buffer: 255
        // characters fit, 256 do not. A longer text or no selection leaves the font number
        // unchanged.
        if (item >= 0 && ::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0) < static_cast<LRESULT>(sizeof chosen))
        {
            ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(chosen));
            // The font is found by its text, not by its position in the box. If two fonts share a
            // text, the first one is taken.
            for (int i = 0; i < m_fonts.GetSize(); ++i)
                if (m_fonts.GetAt(i)->m_FirstText == chosen)
                {
                    m_record->ProjectFontNumber() = m_fonts.GetAt(i)->m_FontNumber;
                    break;
                }
        }
        m_record->m_ProjectName = m_nameToStore;
        m_record->DetailsText1() = m_text1;
        m_record->DetailsText2() = m_text2;
    }
    CPropertyPage::OnOK();
}

BOOL CFileDetailsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == CProjectSettingPSheet::ID_DETAILS_BUTTON)
    {
        m_details = !m_details;
        // The caption names the view the next click leads to: with details on it offers the simple
        // view. The record is not touched until the page is left.
        if (CProjectSettingPSheet* sheet = Sheet())
            sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// The page is created with new and no pointer to it is kept here. The argument must point to a
// ProjectSettings record or be null, since the cast checks nothing.
CPropertyPage* __cdecl CreateProjectDetailsPage(void* record)
{
    return new CFileDetailsPPage(static_cast<ProjectSettings*>(record));
}
