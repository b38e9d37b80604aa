/*
 * Answers the hub's window messages: slot registration, text checks and splitting, folder and file
 * services, help, the wait cursor, notices and a few kept values. Each message is offered to the
 * external link first and reaches the message map only when the link declines it. The handlers
 * turn wParam and lParam into typed pointers and pass the work to helper classes; results go back
 * through those pointers, and the return value tells the sender how the request went. Initialize
 * creates and registers the window and connects the link, which needs the window handle. The host
 * supplies the slot table and the application's data, and SetHost can replace it later.
 */
#include "CHubWnd.h"

#include <cstdint>

#include "Contracts/AppThread/AppThreadMessages.h"
#include "CWinApp.h"
#include "ComponentSlotTable.h"
#include "FolderServices.h"
#include "HubHost.h"
#include "Contracts/Hub/HubMessages.h"
#include "HubTexts.h"
#include "MessageBox.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "TextChecks.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "TextSplitter.h"
#include "UiText.h"
#include "WindowsVersion.h"
#include "WorkingFolderScan.h"
#include "Records/XmlFileRecord.h"

namespace
{
// A check answers 1 and writes 1 or 0 into the integer; null pointers are no request.
LRESULT AnswerCheck(WPARAM text, LPARAM valid, BOOL (*check)(LPCSTR))
{
    if (ParamAs<CString>(text) == nullptr || ParamAs<int32_t>(valid) == nullptr)
        return 0;
    *ParamAs<int32_t>(valid) = check(*ParamAs<CString>(text)) ? 1 : 0;
    return 1;
}

// The request carries the address of the sender's array as a plain number. Zero becomes a null
// pointer, which both split handlers refuse; otherwise the array has to live until the send
// returns.
CStringArray* SplitTarget(const TextSplitRequest& request)
{
    return reinterpret_cast<CStringArray*>(static_cast<uintptr_t>(request.m_Value));
}

// With the string resources missing the separator text is empty; a folder path still needs one.
CString PathSeparator()
{
    CString separator;
    FetchUiText(TXT_UI_PATH_SEPARATOR, separator);
    return separator.IsEmpty() ? CString("\\") : separator;
}

// The box appears even when no string window is there to supply the text; it is then empty.
void ShowMessageText(UINT number)
{
    CString text;
    HWND strings = GetSlotWindow(SLOT_STRING_RESOURCES);
    if (strings != nullptr)
        SendMessageA(strings, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(text);
}
} // namespace

// The conversions get the host at once. The external link has to wait for Initialize, because it
// needs the window handle too.
CHubWnd::CHubWnd(HubHost* host) : m_host(host)
{
    m_conversions.SetHubHost(host);
}

// clang-format off
BEGIN_MESSAGE_MAP(CHubWnd, CComponentWnd)
    ON_MESSAGE(WM_HUB_REGISTER_SLOT, OnRegisterSlot)
    ON_MESSAGE(WM_HUB_UNREGISTER_SLOT, OnUnregisterSlot)
    ON_MESSAGE(WM_HUB_SET_PROJECT_CLOSING, OnSetProjectClosing)

    ON_MESSAGE(WM_HUB_CONVERT_PROJECT, OnConvertProject)
    ON_MESSAGE(WM_HUB_CONVERT_PROJECT_COPY, OnConvertProjectCopy)
    ON_MESSAGE(WM_HUB_CONVERT_PROJECT_KIND, OnConvertProjectKind)
    ON_MESSAGE(WM_HUB_CONVERT_PROJECT_KIND_COPY, OnConvertProjectKindCopy)
    ON_MESSAGE(WM_HUB_CLOSE_PROJECT, OnCloseProject)
    ON_MESSAGE(WM_HUB_GET_COPY_CONVERSION_ACTIVE, OnGetCopyConversionActive)
    ON_MESSAGE(WM_HUB_GET_CONVERSION_ACTIVE, OnGetConversionActive)
    ON_MESSAGE(WM_HUB_LOAD_SERIES_LIBRARIES, OnLoadSeriesLibraries)
    ON_MESSAGE(WM_HUB_GET_SERIES_LIBRARIES, OnGetSeriesLibraries)
    ON_MESSAGE(WM_HUB_FREE_SERIES_LIBRARIES, OnFreeSeriesLibraries)
    ON_MESSAGE(WM_HUB_FORWARD_TO_SLOT5, OnForwardToSlot5)
    ON_MESSAGE(WM_HUB_TAKE_ONE_SHOT_FLAG, OnTakeOneShotFlag)
    ON_MESSAGE(WM_HUB_SET_ONE_SHOT_FLAG, OnSetOneShotFlag)
    ON_MESSAGE(WM_HUB_GET_EXTERNAL_REQUEST, OnGetExternalRequest)

    ON_MESSAGE(WM_HUB_VALIDATE_INTEGER, OnValidateInteger)
    ON_MESSAGE(WM_HUB_VALIDATE_HEX, OnValidateHex)
    ON_MESSAGE(WM_HUB_VALIDATE_FILE_NAME, OnValidateFileName)
    ON_MESSAGE(WM_HUB_VALIDATE_FILE_PATH, OnValidateFilePath)
    ON_MESSAGE(WM_HUB_VALIDATE_NAME, OnValidateName)
    ON_MESSAGE(WM_HUB_VALIDATE_ALNUM, OnValidateAlnum)
    ON_MESSAGE(WM_HUB_VALIDATE_ALNUM_TEXT, OnValidateAlnumText)
    ON_MESSAGE(WM_HUB_VALIDATE_SYMBOL_TEXT, OnValidateSymbolText)

    ON_MESSAGE(WM_HUB_GET_COMMON_TEXT, OnGetCommonText)
    ON_MESSAGE(WM_HUB_MATCH_COMMON_TEXT, OnMatchCommonText)
    ON_MESSAGE(WM_HUB_GET_KIND_TEXT, OnGetKindText)
    ON_MESSAGE(WM_HUB_CHECK_RESERVED_NAME, OnCheckReservedName)
    ON_MESSAGE(WM_HUB_SPLIT_TEXT, OnSplitText)
    ON_MESSAGE(WM_HUB_SPLIT_LINES, OnSplitLines)
    ON_MESSAGE(WM_HUB_READ_XML_RECORD, OnReadXmlRecord)

    ON_MESSAGE(WM_HUB_GET_CONFIG_FOLDER, OnGetConfigFolder)
    ON_MESSAGE(WM_HUB_GET_LIBRARY_FOLDER, OnGetLibraryFolder)
    ON_MESSAGE(WM_HUB_GET_TEMP_FOLDER, OnGetTempFolder)
    ON_MESSAGE(WM_HUB_GET_COMPARE_FOLDER, OnGetCompareFolder)
    ON_MESSAGE(WM_HUB_GET_FILE_SIZE, OnGetFileSize)
    ON_MESSAGE(WM_HUB_PATH_EXISTS, OnPathExists)
    ON_MESSAGE(WM_HUB_IS_FOLDER, OnIsFolder)
    ON_MESSAGE(WM_HUB_GET_FOLDER_SIZE, OnGetFolderSize)
    ON_MESSAGE(WM_HUB_DELETE_FOLDER, OnDeleteFolder)
    ON_MESSAGE(WM_HUB_DELETE_TREE_FILES, OnDeleteTreeFiles)
    ON_MESSAGE(WM_HUB_COPY_FOLDER, OnCopyFolder)
    ON_MESSAGE(WM_HUB_CLEAN_TEMP_FILES, OnCleanTempFiles)

    ON_MESSAGE(WM_HUB_SHOW_HELP, OnShowHelp)
    ON_MESSAGE(WM_HUB_SHOW_HELP_FILE, OnShowHelpFile)
    ON_MESSAGE(WM_HUB_GET_MAIN_WINDOW, OnGetMainWindow)
    ON_MESSAGE(WM_HUB_BEGIN_WAIT_CURSOR, OnBeginWaitCursor)
    ON_MESSAGE(WM_HUB_END_WAIT_CURSOR, OnEndWaitCursor)
    ON_MESSAGE(WM_HUB_RESTORE_WAIT_CURSOR, OnRestoreWaitCursor)
    ON_MESSAGE(WM_HUB_GET_RECENT_FILE, OnGetRecentFile)
    ON_MESSAGE(WM_HUB_SHOW_NOTICE2, OnShowNotice2)
    ON_MESSAGE(WM_HUB_SHOW_NOTICE, OnShowNotice)
    ON_MESSAGE(WM_HUB_CLOSE_NOTICE, OnCloseNotice)
    ON_MESSAGE(WM_HUB_HIDE_NOTICE, OnHideNotice)
    ON_MESSAGE(WM_HUB_UNHIDE_NOTICE, OnUnhideNotice)
    ON_MESSAGE(WM_HUB_GET_OS_VERSION, OnGetOsVersion)
    ON_MESSAGE(WM_HUB_GET_WINDOW_PLACEMENT, OnGetWindowPlacement)
    ON_MESSAGE(WM_HUB_GET_PATH_PAIR, OnGetPathPair)
    ON_MESSAGE(WM_HUB_SET_PATH_PAIR, OnSetPathPair)
    ON_MESSAGE(WM_HUB_OPEN_PROJECT_FILE, OnOpenProjectFile)
    ON_MESSAGE(WM_HUB_REJECT, OnReject)
END_MESSAGE_MAP()
// clang-format on

int CHubWnd::Initialize()
{
    // May be called again: an existing window is kept, but is registered and attached once more.
    // The answer is that of Create, so a repeated call answers 0 although the window exists.
    int created = 0;
    if (GetSafeHwnd() == nullptr)
        created = Create(SLOT_HUB);
    if (GetSafeHwnd() != nullptr)
    {
        // The handler is called directly instead of through a message. It needs the host for its
        // slot table; without one the window exists but is not registered.
        OnRegisterSlot(SLOT_HUB, reinterpret_cast<LPARAM>(m_hWnd));
        m_externalLink.Attach(m_hWnd, m_host);
    }
    if (m_host != nullptr)
        m_conversions.SetProgramFolder(m_host->GetSlotTable().GetProgramFolder());
    return created;
}

// Before the window exists only the conversions are updated here; Initialize then attaches the
// link with the host stored in m_host.
void CHubWnd::SetHost(HubHost* host)
{
    m_host = host;
    m_conversions.SetHubHost(host);
    if (GetSafeHwnd() != nullptr)
        m_externalLink.Attach(m_hWnd, m_host);
}

// A map entry for a message that the link answers would never be reached. The link writes into a
// local, because pResult may be null while HandleMessage refuses a null result pointer.
BOOL CHubWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (m_externalLink.HandleMessage(message, wParam, lParam, &result))
    {
        if (pResult != nullptr)
            *pResult = result;
        return TRUE;
    }
    return CComponentWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// Registration ---------------------------------------------------------------------------------

LRESULT CHubWnd::OnRegisterSlot(WPARAM wParam, LPARAM lParam)
{
    // Here wParam is the slot number and lParam the window; the sender gets the slot table's own
    // answer. Initialize also calls this before anything else is connected.
    if (m_host == nullptr)
        return 0;
    return m_host->GetSlotTable().RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
}

LRESULT CHubWnd::OnSetProjectClosing(WPARAM, LPARAM lParam)
{
    m_projectClosing = static_cast<int>(lParam);
    return 1;
}

// The window handle is the key here; the slot number, which a registration passes in wParam, is
// not read.
LRESULT CHubWnd::OnUnregisterSlot(WPARAM, LPARAM lParam)
{
    if (m_host == nullptr)
        return 0;
    return m_host->GetSlotTable().UnregisterSlot(reinterpret_cast<HWND>(lParam));
}

// Conversions, closing, the series libraries and the shared flags -------------------------------

LRESULT CHubWnd::OnConvertProject(WPARAM, LPARAM)
{
    return m_conversions.ConvertProject();
}

LRESULT CHubWnd::OnConvertProjectCopy(WPARAM, LPARAM)
{
    return m_conversions.ConvertProjectCopy();
}

// The record pointer goes on without a test, as in the other handlers that call m_conversions, so
// the decision about a null pointer lies with HubConversions.
LRESULT CHubWnd::OnConvertProjectKind(WPARAM wParam, LPARAM lParam)
{
    return m_conversions.ConvertProjectKind(wParam, ParamAs<ProjectOpenRecord>(lParam));
}

LRESULT CHubWnd::OnConvertProjectKindCopy(WPARAM wParam, LPARAM lParam)
{
    return m_conversions.ConvertProjectKindCopy(wParam, ParamAs<ProjectOpenRecord>(lParam));
}

LRESULT CHubWnd::OnCloseProject(WPARAM wParam, LPARAM)
{
    return m_conversions.CloseProject(wParam);
}

LRESULT CHubWnd::OnGetCopyConversionActive(WPARAM, LPARAM lParam)
{
    return m_conversions.GetCopyConversionActive(ParamAs<int32_t>(lParam));
}

LRESULT CHubWnd::OnGetConversionActive(WPARAM, LPARAM lParam)
{
    return m_conversions.GetConversionActive(ParamAs<int32_t>(lParam));
}

LRESULT CHubWnd::OnLoadSeriesLibraries(WPARAM, LPARAM lParam)
{
    return m_conversions.LoadSeriesLibraries(ParamAs<ProjectOpenRecord>(lParam));
}

LRESULT CHubWnd::OnGetSeriesLibraries(WPARAM, LPARAM lParam)
{
    return m_conversions.GetSeriesLibraries(ParamAs<SeriesLibrarySet>(lParam));
}

LRESULT CHubWnd::OnFreeSeriesLibraries(WPARAM, LPARAM lParam)
{
    return m_conversions.FreeSeriesLibraries(ParamAs<ProjectOpenRecord>(lParam));
}

// Passes lParam on unread and uses nothing of this window, which is why a static function is
// enough.
LRESULT CHubWnd::OnForwardToSlot5(WPARAM, LPARAM lParam)
{
    return HubConversions::ForwardToSlot5(lParam);
}

LRESULT CHubWnd::OnTakeOneShotFlag(WPARAM, LPARAM lParam)
{
    return m_conversions.TakeOneShotFlag(ParamAs<int32_t>(lParam));
}

LRESULT CHubWnd::OnSetOneShotFlag(WPARAM, LPARAM lParam)
{
    return m_conversions.SetOneShotFlag(ParamAs<int32_t>(lParam));
}

LRESULT CHubWnd::OnGetExternalRequest(WPARAM, LPARAM lParam)
{
    return m_conversions.GetExternalRequest(ParamAs<int32_t>(lParam));
}

// Text checks ----------------------------------------------------------------------------------

LRESULT CHubWnd::OnValidateInteger(WPARAM wParam, LPARAM lParam)
{
    // This and the checks that follow differ only in the function given to AnswerCheck. A text
    // that fails still answers 1; the verdict is in the integer.
    return AnswerCheck(wParam, lParam, &TextChecks::IsInteger);
}

LRESULT CHubWnd::OnValidateHex(WPARAM wParam, LPARAM lParam)
{
    return AnswerCheck(wParam, lParam, &TextChecks::IsHex);
}

LRESULT CHubWnd::OnValidateFileName(WPARAM wParam, LPARAM lParam)
{
    return AnswerCheck(wParam, lParam, &TextChecks::IsFileName);
}

LRESULT CHubWnd::OnValidateFilePath(WPARAM wParam, LPARAM lParam)
{
    return AnswerCheck(wParam, lParam, &TextChecks::IsFilePath);
}

// A name outside 7-bit ASCII is told apart by the answer 2.
LRESULT CHubWnd::OnValidateName(WPARAM wParam, LPARAM lParam)
{
    // The answer has to be tested before the text is looked at again, since 0 can mean that there
    // is no text. The integer keeps the verdict of IsName even when the answer becomes 2.
    LRESULT answer = AnswerCheck(wParam, lParam, &TextChecks::IsName);
    if (answer != 0 && TextChecks::HoldsNonAscii(*ParamAs<CString>(wParam)))
        answer = 2;
    return answer;
}

LRESULT CHubWnd::OnValidateAlnum(WPARAM wParam, LPARAM lParam)
{
    return AnswerCheck(wParam, lParam, &TextChecks::IsAlnum);
}

LRESULT CHubWnd::OnValidateAlnumText(WPARAM wParam, LPARAM lParam)
{
    return AnswerCheck(wParam, lParam, &TextChecks::IsAlnumText);
}

LRESULT CHubWnd::OnValidateSymbolText(WPARAM wParam, LPARAM lParam)
{
    return AnswerCheck(wParam, lParam, &TextChecks::IsSymbolText);
}

// Texts ----------------------------------------------------------------------------------------

LRESULT CHubWnd::OnGetCommonText(WPARAM wParam, LPARAM lParam)
{
    // The same rule holds for all handlers of this group: without the pointers they need they
    // answer 0 and write nothing.
    if (ParamAs<CString>(lParam) == nullptr)
        return 0;
    return HubTexts::GetCommonText(static_cast<int>(wParam), *ParamAs<CString>(lParam));
}

LRESULT CHubWnd::OnMatchCommonText(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<int32_t>(lParam) == nullptr)
        return 0;
    return HubTexts::MatchCommonText(*ParamAs<CString>(wParam), *ParamAs<int32_t>(lParam));
}

LRESULT CHubWnd::OnGetKindText(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(lParam) == nullptr)
        return 0;
    return HubTexts::GetKindText(static_cast<int>(wParam), *ParamAs<CString>(lParam));
}

// The answer 1 says only that the name was looked up; what was found is in the integer.
LRESULT CHubWnd::OnCheckReservedName(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<int32_t>(lParam) == nullptr)
        return 0;
    *ParamAs<int32_t>(lParam) = HubTexts::ReservedNameType(*ParamAs<CString>(wParam));
    return 1;
}

LRESULT CHubWnd::OnSplitText(WPARAM, LPARAM lParam)
{
    auto* request = ParamAs<TextSplitRequest>(lParam);
    // On a refused request the target array is not touched, so a sender that reuses an array must
    // look at the answer and not at the contents.
    if (request == nullptr || SplitTarget(*request) == nullptr || request->m_Text.IsEmpty() ||
        request->m_Delimiters.IsEmpty())
        return 0;
    // Only the value 1 switches the trim argument on; any other number counts as off. Whether
    // bracketed indexes stay whole is asked afresh for each split, because it depends on the
    // current project.
    TextSplitter::Split(request->m_Text, request->m_Delimiters, request->m_TrimFlag == 1, KeepsBracketedIndexes(),
                        *SplitTarget(*request));
    return 1;
}

LRESULT CHubWnd::OnSplitLines(WPARAM, LPARAM lParam)
{
    auto* request = ParamAs<TextSplitRequest>(lParam);
    // No delimiters are asked for here, so a request may leave them empty.
    if (request == nullptr || SplitTarget(*request) == nullptr || request->m_Text.IsEmpty())
        return 0;
    TextSplitter::SplitLines(request->m_Text, *SplitTarget(*request));
    return 1;
}

LRESULT CHubWnd::OnReadXmlRecord(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<XmlFileRecord>(lParam) == nullptr)
        return 0;
    // The answer 1 tells that the reading was carried out; nothing about the file or its contents
    // is reported to the sender.
    ParamAs<XmlFileRecord>(lParam)->ReadXml(*ParamAs<CString>(wParam));
    return 1;
}

// Folders and files ----------------------------------------------------------------------------

LRESULT CHubWnd::OnGetConfigFolder(WPARAM, LPARAM lParam)
{
    // Answers 1 even when the program folder is unknown; the sender's string is then unchanged.
    // The library folder works in the same way, whereas the temp and compare folders answer 0 on
    // failure.
    if (ParamAs<CString>(lParam) != nullptr)
        GetProgramSubFolder("CONFIGURATIONDATA", *ParamAs<CString>(lParam));
    return 1;
}

LRESULT CHubWnd::OnGetLibraryFolder(WPARAM, LPARAM lParam)
{
    if (ParamAs<CString>(lParam) != nullptr)
        GetProgramSubFolder("Lib", *ParamAs<CString>(lParam));
    return 1;
}

LRESULT CHubWnd::OnGetTempFolder(WPARAM, LPARAM lParam)
{
    // The path is built in a local, so the sender's string changes only on success.
    CString folder;
    if (ParamAs<CString>(lParam) == nullptr || !GetTempFolder(folder))
        return 0;
    *ParamAs<CString>(lParam) = folder;
    return 1;
}

LRESULT CHubWnd::OnGetCompareFolder(WPARAM, LPARAM lParam)
{
    CString temp;
    // With the program folder "D:\App\" the result is "D:\App\Temp\Compare\". The temp folder is
    // only named here, not made; CreateDirectoryA makes just the last level, so the request
    // answers 0 while the temp folder is missing.
    if (ParamAs<CString>(lParam) == nullptr || !GetProgramSubFolder("Temp", temp))
        return 0;
    CString compare = temp + "Compare\\";
    if (!FolderServices::IsFolder(compare) && !CreateDirectoryA(compare, nullptr))
        return 0;
    *ParamAs<CString>(lParam) = compare;
    return 1;
}

LRESULT CHubWnd::OnGetFileSize(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<uint32_t>(lParam) == nullptr)
        return 0;
    return FolderServices::GetFileSize(*ParamAs<CString>(wParam), *ParamAs<uint32_t>(lParam));
}

LRESULT CHubWnd::OnPathExists(WPARAM wParam, LPARAM)
{
    // Here the answer itself is the result, and a null pointer looks the same as a path that does
    // not exist. OnIsFolder keeps the two apart by writing into an integer.
    return ParamAs<CString>(wParam) != nullptr && FolderServices::PathExists(*ParamAs<CString>(wParam));
}

LRESULT CHubWnd::OnIsFolder(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<int32_t>(lParam) == nullptr)
        return 0;
    *ParamAs<int32_t>(lParam) = FolderServices::IsFolder(*ParamAs<CString>(wParam)) ? 1 : 0;
    return 1;
}

// The total is counted in 64 bits; the answer keeps its low 32 bits.
LRESULT CHubWnd::OnGetFolderSize(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<uint32_t>(lParam) == nullptr)
        return 0;
    // A folder of 5368709120 bytes is reported as 1073741824, because 4294967296 is lost in the
    // cast. Totals below that limit come through whole.
    uint64_t total = FolderServices::GetFolderSize(*ParamAs<CString>(wParam), PathSeparator());
    *ParamAs<uint32_t>(lParam) = static_cast<uint32_t>(total);
    return 1;
}

LRESULT CHubWnd::OnDeleteFolder(WPARAM, LPARAM lParam)
{
    // The path comes in lParam, with wParam unused; OnCleanTempFiles sends its folders here in
    // that form. The answer is 0 both for a null pointer and for a deletion that did not succeed.
    return ParamAs<CString>(lParam) != nullptr && FolderServices::DeleteFolder(*ParamAs<CString>(lParam));
}

LRESULT CHubWnd::OnDeleteTreeFiles(WPARAM, LPARAM lParam)
{
    return ParamAs<CString>(lParam) != nullptr && FolderServices::DeleteTreeFiles(*ParamAs<CString>(lParam));
}

LRESULT CHubWnd::OnCopyFolder(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) == nullptr || ParamAs<CString>(lParam) == nullptr)
        return 0;
    return FolderServices::CopyFolder(*ParamAs<CString>(wParam), *ParamAs<CString>(lParam));
}

// Working folders that no editor holds any more go, with their copies folders; a left-over project
// package of unsaved work stays, so that the application can offer to recover it. The scan goes on past
// such a package, so that the recovery offer, which lists by the same judgement, lists no copy that
// goes here.
LRESULT CHubWnd::OnCleanTempFiles(WPARAM, LPARAM)
{
    // This call makes the temp folder if there is none yet. If it cannot be had, the answer 0 is
    // the same as for nothing to recover.
    CString temp;
    if (!GetTempFolder(temp))
        return 0;
    // Both lists belong to this one scan, made before the first deletion, so the loop does not
    // disturb its own index and the answer below rests on the same findings.
    const WorkingFolderScan scan(temp);
    for (int i = 0; i < scan.Abandoned().GetSize(); ++i)
    {
        CString folder = scan.Abandoned()[i];
        // A send, not a post: the local string has to stay alive until the folder has been dealt
        // with. The answer is not looked at, so one folder that cannot be deleted does not keep
        // the rest from being tried.
        SendMessage(WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    }
    // The answer does not report on the deletions: 1 means that at least one recoverable working
    // folder was found.
    return scan.Recoverable().IsEmpty() ? 0 : 1;
}

// Shell services -------------------------------------------------------------------------------

LRESULT CHubWnd::OnShowHelp(WPARAM wParam, LPARAM lParam)
{
    CString path = HelpFilePath();
    // A null answer means that no help window could be shown, and the user is told which path was
    // tried. The sender gets 1 in both cases.
    if (m_helpViewer.ShowRequest(MainWindow(), path, wParam, ParamAs<HELPINFO>(lParam)) == nullptr)
    {
        CString text;
        text.Format("Can't open %s file", static_cast<LPCSTR>(path));
        AfxMessageBox(text);
    }
    return 1;
}

LRESULT CHubWnd::OnShowHelpFile(WPARAM, LPARAM)
{
    // Unlike OnShowHelp, this takes no request from the parameters and reports no failure.
    m_helpViewer.ShowDefaultTopic(HelpFilePath());
    return 1;
}

LRESULT CHubWnd::OnGetMainWindow(WPARAM, LPARAM lParam)
{
    // Null is written when there is no main window. The external link relies on this when it
    // handles WM_EXT_CLOSE, and tests the handle before it sends to it.
    if (ParamAs<HWND>(lParam) != nullptr)
        *ParamAs<HWND>(lParam) = MainWindow();
    return 1;
}

LRESULT CHubWnd::OnBeginWaitCursor(WPARAM, LPARAM)
{
    // Waits can nest, and only the outermost one saves the cursor. Begin takes the count from 0 to
    // 1 and keeps the arrow, say; a second begin goes to 2 and must not save, because the cursor
    // it replaces is already the wait cursor.
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (m_waitCursorCount++ == 0)
        m_cursorBeforeWait = previous;
    return 1;
}

LRESULT CHubWnd::OnEndWaitCursor(WPARAM, LPARAM)
{
    // From 2 the first end goes to 1 and changes nothing; the second reaches 0 and puts the saved
    // cursor back. An end without a begin finds 0 and is ignored, so the count never becomes
    // negative. If no cursor was showing before, the arrow is used.
    if (m_waitCursorCount > 0 && --m_waitCursorCount == 0)
        SetCursor(m_cursorBeforeWait != nullptr ? m_cursorBeforeWait : LoadCursorA(nullptr, IDC_ARROW));
    return 1;
}

// A dialog sets its own cursor; the wait cursor comes back while a wait is still open.
LRESULT CHubWnd::OnRestoreWaitCursor(WPARAM, LPARAM)
{
    if (m_waitCursorCount > 0)
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    return 1;
}

LRESULT CHubWnd::OnGetRecentFile(WPARAM wParam, LPARAM lParam)
{
    // Without a host the sender's string is left alone, and the answer is still 1, so it does not
    // tell whether a name was supplied.
    if (m_host != nullptr && ParamAs<CString>(lParam) != nullptr)
        *ParamAs<CString>(lParam) = m_host->GetRecentFile(static_cast<int>(wParam));
    return 1;
}

LRESULT CHubWnd::OnShowNotice2(WPARAM wParam, LPARAM lParam)
{
    m_notice.ShowTexts(static_cast<UINT>(wParam), static_cast<UINT>(lParam));
    return 1;
}

LRESULT CHubWnd::OnShowNotice(WPARAM, LPARAM lParam)
{
    m_notice.ShowText(static_cast<UINT>(lParam));
    return 1;
}

LRESULT CHubWnd::OnCloseNotice(WPARAM, LPARAM)
{
    m_notice.Close();
    return 1;
}

LRESULT CHubWnd::OnHideNotice(WPARAM, LPARAM)
{
    // Hiding leaves the notice window in existence, so that OnUnhideNotice can show it again with
    // its contents. With no notice window there is nothing to do.
    if (m_notice.GetSafeHwnd() != nullptr)
        m_notice.ShowWindow(SW_HIDE);
    return 1;
}

LRESULT CHubWnd::OnUnhideNotice(WPARAM, LPARAM)
{
    // SW_SHOWNOACTIVATE brings the notice back without activating it, so the window the user is
    // working in stays active.
    if (m_notice.GetSafeHwnd() != nullptr)
        m_notice.ShowWindow(SW_SHOWNOACTIVATE);
    return 1;
}

LRESULT CHubWnd::OnGetOsVersion(WPARAM, LPARAM lParam)
{
    if (ParamAs<int32_t>(lParam) != nullptr)
        *ParamAs<int32_t>(lParam) = WindowsVersion::Current();
    return 1;
}

LRESULT CHubWnd::OnGetWindowPlacement(WPARAM, LPARAM lParam)
{
    if (m_host != nullptr && ParamAs<WINDOWPLACEMENT>(lParam) != nullptr)
        *ParamAs<WINDOWPLACEMENT>(lParam) = m_host->GetWindowPlacement();
    return 1;
}

// Each pointer is served on its own, so a sender interested in one of the two texts may pass 0 for
// the other.
LRESULT CHubWnd::OnGetPathPair(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) != nullptr)
        *ParamAs<CString>(wParam) = m_firstKeptText;
    if (ParamAs<CString>(lParam) != nullptr)
        *ParamAs<CString>(lParam) = m_secondKeptText;
    return 1;
}

// The counterpart of OnGetPathPair: a null pointer leaves that text as it was, so one half can be
// replaced without the other. The texts are stored as they come, without a check.
LRESULT CHubWnd::OnSetPathPair(WPARAM wParam, LPARAM lParam)
{
    if (ParamAs<CString>(wParam) != nullptr)
        m_firstKeptText = *ParamAs<CString>(wParam);
    if (ParamAs<CString>(lParam) != nullptr)
        m_secondKeptText = *ParamAs<CString>(lParam);
    return 1;
}

// The application thread takes the new string over; a post that fails leaves it with the hub.
LRESULT CHubWnd::OnOpenProjectFile(WPARAM wParam, LPARAM lParam)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || ParamAs<CString>(lParam) == nullptr)
        return 0;
    // A copy is needed because the sender's string may be gone before the application thread
    // handles the posted message. wParam travels on unchanged.
    auto* path = new CString(*ParamAs<CString>(lParam));
    if (!app->PostThreadMessage(WM_APPTHREAD_OPEN_PROJECT, wParam, reinterpret_cast<LPARAM>(path)))
        delete path;
    // The answer is 0 in every case, so the sender cannot tell from it whether the request was
    // queued.
    return 0;
}

// With an entry of its own in the map, the message gets a plain 0 here and is not passed on to the
// base class.
LRESULT CHubWnd::OnReject(WPARAM, LPARAM)
{
    return 0;
}

// Helpers --------------------------------------------------------------------------------------

CString CHubWnd::ProgramFolder() const
{
    // Each call that finds no program folder shows the message box again. The folder requests, the
    // help path and the cleaning all come through here, so any of them can stop for the user's
    // answer.
    CString folder;
    if (m_host != nullptr)
        folder = m_host->GetSlotTable().GetProgramFolder();
    if (folder.IsEmpty())
        ShowMessageText(TXT_MSG_PROGRAM_PATH_UNREADABLE);
    return folder;
}

BOOL CHubWnd::GetProgramSubFolder(LPCSTR name, CString& folder) const
{
    // Only joins the names: the program folder must end in a backslash, and whether the sub-folder
    // exists is not checked. On FALSE the sender's string is unchanged.
    CString program = ProgramFolder();
    if (program.IsEmpty())
        return FALSE;
    folder = program + name + "\\";
    return TRUE;
}

// The temp folder and its "Compare" sub-folder are made on first use.
BOOL CHubWnd::GetTempFolder(CString& folder) const
{
    CString temp;
    if (!GetProgramSubFolder("Temp", temp))
        return FALSE;
    // A temp folder that already exists is accepted without looking for "Compare" inside it;
    // OnGetCompareFolder makes that one when it is missing.
    if (!FolderServices::IsFolder(temp) &&
        !(CreateDirectoryA(temp, nullptr) && CreateDirectoryA(temp + "Compare", nullptr)))
        return FALSE;
    folder = temp;
    return TRUE;
}

// The project database names the help file relative to the program folder.
CString CHubWnd::HelpFilePath() const
{
    CString name;
    // The name stays empty when no project database fills it in, and the path is then the program
    // folder alone.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HELP_FILE, 0, reinterpret_cast<LPARAM>(&name));
    return ProgramFolder() + name;
}

// Goes through GetSafeHwnd, so both a missing main window object and one whose window is not yet
// created give null.
HWND CHubWnd::MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

BOOL CHubWnd::KeepsBracketedIndexes()
{
    // The zeros matter: if the project manager writes nothing, neither value is 2 and the answer
    // is FALSE.
    int32_t tagSourceKind = 0;
    int32_t operationCode = 0;
    int32_t conversionTagSourceKind = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES, reinterpret_cast<WPARAM>(&tagSourceKind),
               reinterpret_cast<LPARAM>(&operationCode));
    // The second request is made only for this operation code. With a first kind of 1 and code 47,
    // a second answer of 2 gives TRUE; with another code the second value stays 0 and the first
    // kind alone decides.
    if (operationCode == 47)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES, 0,
                   reinterpret_cast<LPARAM>(&conversionTagSourceKind));
    return tagSourceKind == 2 || conversionTagSourceKind == 2;
}
