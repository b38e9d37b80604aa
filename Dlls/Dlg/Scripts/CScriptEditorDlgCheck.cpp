// The script editor's check, its OK with the validation and the address uses, the error list, the
// text files and the format options.
#include "Scripts/CScriptEditorDlg.h"

#include <commdlg.h>
#include <richedit.h>

#include <cstdlib>
#include <vector>

#include "CFileDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/ScriptEditorMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// Checks the script's text, decides whether OK may store the script, and moves the text to and
// from files. Check and OnOK share CompileScript, which passes the record to the script manager;
// both take an answer of 1 as a pass and note it in the record's m_CompiledFlag. OnOK then writes
// the fields, lets ValidateForClose refuse, and registers the address uses as its last step before
// closing. The limits that are tested come from m_Format, which FormatOptions replaces. The
// entries of the error list own heap objects, so the list has to be emptied through ClearErrors.
constexpr int kFirstNumber = 1;
constexpr int kLastNumber = 32000;
constexpr int32_t kDeviceAddressKind = 0;
constexpr uint32_t kControllerTagKind = 2;
constexpr int kErrorLineReach = 1023;

// The lines of a text as the control breaks them ("\r\n"); an empty text is one empty line.
std::vector<CString> LinesOf(const CString& text)
{
    // For "a\r\nb" the first search finds the break at 1 and stores "a", then the search from 3
    // finds none and stores "b". A break at the very end adds an empty last line, so "a\r\n"
    // counts as two lines.
    std::vector<CString> lines;
    int start = 0;
    for (;;)
    {
        const int end = text.Find("\r\n", start);
        if (end < 0)
        {
            lines.push_back(text.Mid(start));
            return lines;
        }
        lines.push_back(text.Mid(start, end - start));
        start = end + 2;
    }
}

bool NamesHostScript(const ProjectSettings& settings, uint32_t number)
{
    // A zero in the settings names no script, so it must not match a number of 0.
    return settings.m_SettingsScriptNumber != 0 && settings.m_SettingsScriptNumber == number;
}
} // namespace

// A limit of 0 (a project database that gives none) limits nothing.
BOOL CScriptEditorDlg::CheckLineLengths()
{
    if (m_Format.m_LineLengthLimit <= 0)
        return TRUE;
    // The length is counted without the line break, and the limit itself is already too long: with
    // a limit of 100, a line of 99 characters passes and one of 100 is refused. The first such
    // line ends the loop, so only one message appears.
    for (const CString& line : LinesOf(m_Text.GetText()))
        if (line.GetLength() >= m_Format.m_LineLengthLimit)
        {
            AfxShowMessageBox(m_hWnd, UiText(TXT_UI_SCRIPT_LINE_TOO_LONG), nullptr, MB_OK | MB_ICONSTOP, 0);
            return FALSE;
        }
    return TRUE;
}

// Shows its own message before it answers true, so callers only have to stop.
bool CScriptEditorDlg::TooManyLines() const
{
    if (m_Format.m_LineCountLimit <= 0)
        return false;
    // Here the limit itself is still allowed: with a limit of 500, 500 lines pass and 501 are
    // refused.
    if (static_cast<int>(LinesOf(m_Text.GetText()).size()) <= m_Format.m_LineCountLimit)
        return false;
    CString text;
    text.Format(MessageText(TXT_MSG_SCRIPT_TOO_MANY_LINES), m_Format.m_LineCountLimit);
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    return true;
}

void CScriptEditorDlg::Check()
{
    // A line that is too long stops the check with m_CompiledFlag left as it was; every later
    // outcome sets the flag.
    if (!CheckLineLengths())
        return;
    if (TooManyLines())
    {
        m_Record->m_CompiledFlag = 0;
        return;
    }
    if (CompileScript() == 1)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SCRIPT_CHECK_PASSED), nullptr, MB_OK | MB_ICONINFORMATION, 0);
        m_Record->m_CompiledFlag = 1;
        return;
    }
    m_Record->m_CompiledFlag = 0;
    // The focus goes to the error list only while the panel is shown. Otherwise a message tells of
    // the failure and the focus goes to the button that brings the panel back.
    if (m_PanelShown)
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_SCRED_ERRORS));
    else
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SCRIPT_CHECK_FAILED_HIDDEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_SCRED_PANEL_TOGGLE));
    }
}

// Uses the record itself as the compile request, filled from the current fields. Name, number and
// data type stay in the record afterwards; only the source text is put back.
LRESULT CScriptEditorDlg::CompileScript()
{
    // While online values are shown, the value map is cleared before the compile, then filled and
    // sent again afterwards, whatever the result.
    if (MonitorsValues())
        ClearValueMap();
    // The list is emptied before the compile, so that errors of an earlier run do not mix with
    // those of this one.
    ClearErrors();
    m_Record->m_Name = GeneralPageSteps::TextOf(*this, IDC_SCRED_NAME);
    // The device manager gets the address of m_SourceText and may rewrite it, so the text is kept
    // aside and restored after the compile. A check alone therefore leaves the record's stored
    // text unchanged.
    const CString stored = m_Record->m_SourceText;
    NormalizeAddresses();
    SendToDeviceManager(WM_DM_RESOLVE_BRACKETED_TAGS, 0, reinterpret_cast<LPARAM>(&m_Record->m_SourceText));
    m_Record->m_ScriptNumber = static_cast<uint32_t>(TypedNumber());
    m_Record->m_DataType = static_cast<uint32_t>(SelectedDataType());
    const LRESULT result = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COMPILE, 0, reinterpret_cast<LPARAM>(m_Record));
    m_Record->m_SourceText = stored;
    if (MonitorsValues())
    {
        FillValueMap();
        SendValueMap();
    }
    return result;
}

// The address uses are registered only once the script will be stored: a refused OK followed by
// Cancel leaves none behind, and a second OK does not register them twice.
void CScriptEditorDlg::OnOK()
{
    // Without a record there is nothing to check or store, and the dialog just closes.
    if (m_Record == nullptr)
        return CResizableDlg::OnOK();
    if (!CheckLineLengths())
        return;
    const LRESULT result = CompileScript();
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    if (result == 1)
        m_Record->m_CompiledFlag = 1;
    else
    {
        // A script that failed can still be kept: Yes goes on with the compiled flag at 0, and
        // since result is not 1 no address uses are registered for it. Any other answer keeps the
        // editor open.
        if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SCRIPT_CHECK_FAILED_CLOSE), nullptr,
                              MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
            return;
        m_Record->m_CompiledFlag = 0;
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_SCRED_ERRORS));
    }
    // CompileScript has put the old text back, so writing, normalising and resolving are done here
    // for the text that is to be kept.
    WriteFields();
    NormalizeAddresses();
    SendToDeviceManager(WM_DM_RESOLVE_BRACKETED_TAGS, 0, reinterpret_cast<LPARAM>(&m_Record->m_SourceText));
    if (!ValidateForClose())
        return;
    // When the series has address tags and the project's tag protocol is of the controller kind,
    // no uses are registered, even for a script that passed. Both conditions are needed.
    const bool tagNames = DialogLibraryState::Series().addressTags && settings.m_TagProtocolKind == kControllerTagKind;
    if (result == 1 && !tagNames)
        RegisterAddressReferences();
    CResizableDlg::OnOK();
}

// Stops at the first reason against storing, tells the user and answers FALSE. It also runs for a
// script that failed the check but is to be kept, so these limits cannot be passed by answering
// Yes.
BOOL CScriptEditorDlg::ValidateForClose()
{
    const int number = TypedNumber();
    CString text;
    // Both ends are allowed: 1 and 32000 pass, 0 and 32001 are refused.
    if (number < kFirstNumber || number > kLastNumber)
    {
        text.Format(MessageText(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE), kFirstNumber, kLastNumber);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_SCRED_NUMBER);
        return FALSE;
    }
    // Only a new script can clash with a number already in the list. IsWindow guards against a
    // handle whose window is gone, and taken starts at 0, so a window that writes no answer counts
    // as "not taken".
    if (m_Record->m_EditMode == static_cast<int32_t>(SCRIPT_EDIT_NEW) && ::IsWindow(m_Record->m_SecondWindow))
    {
        int32_t taken = 0;
        ::SendMessageA(m_Record->m_SecondWindow, WM_SCRIPT_BROWSER_HAS_NUMBER, static_cast<WPARAM>(number),
                       reinterpret_cast<LPARAM>(&taken));
        if (taken == 1)
        {
            text.Format(MessageText(TXT_MSG_SCRIPT_NUMBER_IN_LIST), number);
            AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
            GeneralPageSteps::FocusAndSelect(*this, IDC_SCRED_NUMBER);
            return FALSE;
        }
    }
    if (TooManyLines())
        return FALSE;
    // The flag is worked out anew on each run, so an address removed since the last try no longer
    // counts.
    m_Record->m_AddressKindFlag = 0;
    for (int i = 0; i < m_Record->m_FirstArray.GetSize(); ++i)
    {
        // Starting at -1 keeps an address for which no kind is written from passing as kind 0.
        int32_t kind = -1;
        SendToDeviceManager(WM_DM_GET_DEVICE_ADDRESS_KIND, m_Record->m_FirstArray[i].m_AddressHandle,
                   reinterpret_cast<LPARAM>(&kind));
        ProjectSettings settings;
        SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        if (kind != kDeviceAddressKind)
            continue;
        m_Record->m_AddressKindFlag = 1;
        // An address of kind 0 only sets the flag for an ordinary script. It is refused for the
        // script whose number the project settings name: if they name 12, script 12 is stopped
        // here and script 13 goes on.
        if (NamesHostScript(settings, static_cast<uint32_t>(number)))
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SCRIPT_HOST_ADDRESS_KIND), nullptr, MB_OK | MB_ICONSTOP, 0);
            m_Text.SetFocus();
            m_Text.SetSel(0, -1);
            return FALSE;
        }
    }
    return TRUE;
}

void CScriptEditorDlg::RegisterAddressReferences()
{
    ReferenceUse use;
    use.m_UsageKind = REFERENCE_USE_SCRIPT;
    use.m_SubKind = REFERENCE_USE_SCRIPT;
    // The removals go out before the additions, so an address in both the old and the new list
    // ends with its use added.
    if (m_Record->m_EditMode == static_cast<int32_t>(SCRIPT_EDIT_CHANGE))
        for (int i = 0; i < m_AddressesBefore.GetSize(); ++i)
            SendToDeviceManager(WM_DM_REMOVE_ADDRESS_USE, m_AddressesBefore[i].m_AddressHandle,
                       reinterpret_cast<LPARAM>(&use));
    // In any edit mode other than change or new, nothing is added.
    if (m_Record->m_EditMode != static_cast<int32_t>(SCRIPT_EDIT_CHANGE) &&
        m_Record->m_EditMode != static_cast<int32_t>(SCRIPT_EDIT_NEW))
        return;
    use.m_Number = m_Record->m_ScriptNumber;
    for (int i = 0; i < m_Record->m_FirstArray.GetSize(); ++i)
        SendToDeviceManager(WM_DM_ADD_ADDRESS_USE, m_Record->m_FirstArray[i].m_AddressHandle,
                   reinterpret_cast<LPARAM>(&use));
}

// Each entry's item data points to a ScriptCheckMessage that this list owns. The objects have to
// be deleted before the reset, which drops the only pointers to them.
void CScriptEditorDlg::ClearErrors()
{
    HWND errors = ::GetDlgItem(m_hWnd, IDC_SCRED_ERRORS);
    const int count = static_cast<int>(::SendMessageA(errors, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        delete reinterpret_cast<ScriptCheckMessage*>(::SendMessageA(errors, LB_GETITEMDATA, i, 0));
    ::SendMessageA(errors, LB_RESETCONTENT, 0, 0);
}

void CScriptEditorDlg::SelectErrorLine()
{
    HWND errors = ::GetDlgItem(m_hWnd, IDC_SCRED_ERRORS);
    const LRESULT item = ::SendMessageA(errors, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR)
        return;
    const auto* error = reinterpret_cast<const ScriptCheckMessage*>(::SendMessageA(errors, LB_GETITEMDATA, item, 0));
    // An entry without an object, or a failed query, selects nothing.
    if (error == nullptr || reinterpret_cast<LRESULT>(error) == LB_ERR)
        return;
    const long first = m_Text.LineIndex(error->m_LineNumber - 1);
    if (first < 0)
        return;
    const int length = m_Text.LineText(error->m_LineNumber - 1).Left(kErrorLineReach).GetLength();
    m_Text.SetSel(0, -1);
    m_Text.SetSel(first, first + length - 1);
}

CString CScriptEditorDlg::FileFilter() const
{
    // The second pair is appended directly, so the resource text has to end with its own bar.
    return UiText(TXT_UI_SCRIPT_FILE_FILTER) + "All Files (*.*)|*.*||";
}

void CScriptEditorDlg::Import()
{
    CFileDialog dialog(TRUE, "txt", "*.txt", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, FileFilter(), this);
    const CString folder = m_Record->m_Folder;
    // The dialog keeps only a pointer into folder, so this copy has to live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : static_cast<LPCSTR>(folder);
    if (dialog.DoModal() != IDOK)
        return;
    CString path = dialog.GetPathName();
    CString read;
    // The extension is tested first, so a file picked through "All Files" that does not end in
    // .txt is refused without being loaded.
    if (dialog.GetFileExt().CompareNoCase("TXT") != 0 ||
        SendToCurrentSerializer(WM_SER_LOAD_TEXT_FILE, reinterpret_cast<WPARAM>(&read),
                   reinterpret_cast<LPARAM>(&path)) == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SCRIPT_IMPORT_FAILED), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // The text read replaces the current selection, or goes in at the caret; the rest of the
    // script stays.
    m_Text.ReplaceSel(read, FALSE);
    m_Text.SetFocus();
    m_Text.ColorAll();
    UpdateFindReplace();
    m_Record->m_Folder = path;
}

// A write the serializer refuses (0, or -101 for a text it cannot prepare) is told, not taken as done.
void CScriptEditorDlg::Export()
{
    CFileDialog dialog(FALSE, "txt", "", OFN_EXPLORER | OFN_CREATEPROMPT | OFN_HIDEREADONLY, FileFilter(), this);
    const CString folder = m_Record->m_Folder;
    dialog.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : static_cast<LPCSTR>(folder);
    if (dialog.DoModal() != IDOK)
        return;
    CString path = dialog.GetPathName();
    CString question;
    bool write = true;
    // The question is asked only for a file that exists; answering No skips the write without a
    // further message.
    if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
    {
        question.Format(MessageText(TXT_MSG_SCRIPT_FILE_EXISTS), static_cast<LPCSTR>(path));
        write = AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) == IDYES;
    }
    if (write)
    {
        CString text = m_Text.GetText();
        if (SendToCurrentSerializer(WM_SER_SAVE_TEXT_FILE, reinterpret_cast<WPARAM>(&text),
                       reinterpret_cast<LPARAM>(&path)) != 1)
        {
            CString failure;
            failure.Format(MessageText(TXT_MSG_SCRIPT_EXPORT_FAILED), static_cast<LPCSTR>(path));
            AfxShowMessageBox(m_hWnd, failure, nullptr, MB_OK | MB_ICONSTOP, 0);
        }
    }
    m_Record->m_Folder = path;
}

void CScriptEditorDlg::FormatOptions()
{
    // The options dialog works on a freshly loaded copy, so leaving it without OK changes neither
    // the database nor m_Format.
    ScriptEditorSettings settings;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SCRIPT_FORMAT_OPTIONS,
                   reinterpret_cast<LPARAM>(&settings)) != IDOK)
        return;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_STORE_SCRIPT_EDITOR_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    // This also replaces the line limits, so the next check uses the new ones.
    m_Format = settings;
    m_Text.SetSel(0, -1);
    m_Text.SetCommentStyle(m_Format.m_CommentColour, FALSE);
    m_Text.SetKeywordStyle(m_Format.m_KeywordColour, FALSE);
    m_Text.SetAddressStyle(m_Format.m_BracketColour, FALSE);
    ApplyFont();
    m_Text.ColorAll();
    const CString text = m_Text.GetText();
    m_Text.SetWindowText(text);
    m_Text.SetSel(0, 0);
    UpdateFindReplace();
}
