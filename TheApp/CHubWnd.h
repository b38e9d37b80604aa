// The hub: the main program's service window in SLOT_HUB. It is the only writer of the component
// slot table (through the application's HubHost) and offers every component small shared services
// by message: text checks and standard texts, folder and file services, help, the wait cursor, the
// notice box, the Windows version, the window placement and the posting of project openings to
// the application thread. Outside-process messages go to its CExternalLink before the map.
#pragma once
#include "CComponentWnd.h"
#include "CExternalLink.h"
#include "CNoticeWnd.h"
#include "CString.h"
#include "HtmlHelpViewer.h"
#include "HubConversions.h"

class HubHost;

class CHubWnd : public CComponentWnd
{
public:
    // Construction
    explicit CHubWnd(HubHost* host = nullptr);
    void SetHost(HubHost* host);

    // Attributes
    CNoticeWnd& GetNotice() { return m_notice; }
    CExternalLink& GetExternalLink() { return m_externalLink; }
    HubConversions& GetConversions() { return m_conversions; }
    // 1 unless the core's last close of a project discarded its changes.
    int GetProjectClosingFlag() const { return m_projectClosing; }

    // Operations
    // Starts the external tag editor and sends it its start-up parameters (the outside-process link);
    // safe on a start-up thread of its own. TRUE once the parameters went out.
    BOOL LaunchTagEditor() { return m_externalLink.LaunchTagEditor(); }
    // The start-up's launch in its two halves: the requests to the components on this window's
    // thread, then the program's start and the wait for it on a start-up thread.
    void PrepareTagEditorStart() { m_externalLink.TagEditor().Prepare(); }
    BOOL LaunchPreparedTagEditor() { return m_externalLink.TagEditor().LaunchPrepared(); }
    // Safe from any thread: a start still waiting for the tag editor fails at once.
    void CancelTagEditorStart() { m_externalLink.TagEditor().CancelStart(); }

    // Overridables
    // Creates the window once and registers it in SLOT_HUB itself; answers the creation result (0
    // when the window existed already).
    int Initialize() override;
    // The outside-process link answers first, then the message map.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // Registration
    LRESULT OnRegisterSlot(WPARAM wParam, LPARAM lParam);
    // The core's project closing: lParam 1 while it saves, 0 when the changes were discarded.
    LRESULT OnSetProjectClosing(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnregisterSlot(WPARAM wParam, LPARAM lParam);
    // Conversions, closing, the series libraries and the shared flags (HubConversions)
    LRESULT OnConvertProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnConvertProjectCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnConvertProjectKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnConvertProjectKindCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCopyConversionActive(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetConversionActive(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadSeriesLibraries(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSeriesLibraries(WPARAM wParam, LPARAM lParam);
    LRESULT OnFreeSeriesLibraries(WPARAM wParam, LPARAM lParam);
    LRESULT OnForwardToSlot5(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeOneShotFlag(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetOneShotFlag(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetExternalRequest(WPARAM wParam, LPARAM lParam);
    // Text checks
    LRESULT OnValidateInteger(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateHex(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateFileName(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateFilePath(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateName(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateAlnum(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateAlnumText(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateSymbolText(WPARAM wParam, LPARAM lParam);
    // Texts
    LRESULT OnGetCommonText(WPARAM wParam, LPARAM lParam);
    LRESULT OnMatchCommonText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetKindText(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckReservedName(WPARAM wParam, LPARAM lParam);
    LRESULT OnSplitText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSplitLines(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadXmlRecord(WPARAM wParam, LPARAM lParam);
    // Folders and files
    LRESULT OnGetConfigFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLibraryFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTempFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCompareFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFileSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnPathExists(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFolderSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteTreeFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnCleanTempFiles(WPARAM wParam, LPARAM lParam);
    // Shell services
    LRESULT OnShowHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowHelpFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMainWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginWaitCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndWaitCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnRestoreWaitCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecentFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowNotice2(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnHideNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnhideNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOsVersion(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetWindowPlacement(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPathPair(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPathPair(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenProjectFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnReject(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The program folder with its trailing backslash: the folder of the host's slot table, which is
    // the main executable's; empty, after message text 1, when it cannot be determined.
    CString ProgramFolder() const;
    BOOL GetProgramSubFolder(LPCSTR name, CString& folder) const;
    BOOL GetTempFolder(CString& folder) const;
    CString HelpFilePath() const;
    static HWND MainWindow();
    // Whether the open project names controller tags with bracketed indexes, which a split keeps whole.
    static BOOL KeepsBracketedIndexes();

    HubHost* m_host;
    CNoticeWnd m_notice;
    CString m_firstKeptText;
    CString m_secondKeptText;
    CExternalLink m_externalLink;
    HtmlHelpViewer m_helpViewer;
    HubConversions m_conversions;
    int m_waitCursorCount = 0;
    HCURSOR m_cursorBeforeWait = nullptr;
    int m_projectClosing = 1;
};
