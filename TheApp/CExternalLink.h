// The hub's end of the link with the two outside programs: the external tag editor (SLOT_TAG_EDITOR)
// and the launching program (SLOT_LAUNCHER). Their window messages carry no data; the parameters
// travel in the parameter files beside them (ParameterFile). Also the hub's tag-file services.
//
// The hub owns one as its member and, once its window exists (CHubWnd::Initialize), calls
// Attach(its window handle, the HubHost of the application). CHubWnd::OnWndMsg offers every message
// to HandleMessage first; on TRUE the message is answered with *result and goes no further.
// Project operations (external open and create, reading a model type) are posted to the application's
// thread (HubLinkMessages.h); the application reports back with WM_HUB_EXTERNAL_REQUEST_DONE or
// WM_HUB_MODEL_TYPE_READ, and the link finishes the request.
#pragma once
#include <windows.h>

#include "CString.h"
#include "TagEditorStarter.h"

class HubHost;
class ProjectSettings;

class CExternalLink
{
public:
    // Construction. The destructor tells a tag editor this link started to close.
    CExternalLink() = default;
    ~CExternalLink();
    CExternalLink(const CExternalLink&) = delete;
    CExternalLink& operator=(const CExternalLink&) = delete;
    void Attach(HWND hubWindow, HubHost* host);

    // Attributes
    // The current host tag-file suffix (".host1.tag" at first).
    const CString& GetTagFileName() const { return m_tagFileName; }
    TagEditorStarter& TagEditor() { return m_tagEditor; }

    // Operations
    // TRUE when the message is one of the link's; its answer is then in *result.
    BOOL HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Starts the tag editor (at start-up: on a thread of its own when launched). TRUE once its start-up
    // parameters went out.
    BOOL LaunchTagEditor();
    // Tells the tag editor about the tag files of the project in the record (after an open).
    void AnnounceProjectTagFiles(const ProjectSettings& record) const;
    // WM_EXT_CLOSE and WM_SHUTDOWN to the tag editor this link started.
    void CloseTagEditor();
    // Puts the launching program's window (from "WCFHWND:") into SLOT_LAUNCHER; only a live window
    // is taken, since the handle comes from outside.
    BOOL RegisterLauncher(HWND window);

private:
    BOOL HandleHubRequest(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    BOOL HandleOutsideMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    BOOL HandleTagEditorMessage(UINT message);

    // The launching program's requests.
    void OnOpenProject();
    void OnCreateProject();
    void OnExternalRequestDone(int requestCode, LRESULT operationResult);
    void OnRefreshCrossReference();
    LRESULT OnGetTagFiles();
    void OnGetModelType();
    void OnModelTypeRead(BOOL read, const CString* modelType);
    void OnSetAutosaveBackupPath();
    void OnUpdateProgramFile();
    void OnProgramFileModified();
    void OnProgramFileChanged(WPARAM wParam, LPARAM lParam);

    // The tag editor's reports.
    void OnTagFileUpdated(UINT message, CString& kept, UINT deviceRequest);
    void OnDeleteConfirmation();

    // The hub's tag-file services.
    void SetTagFileName(const CString& text);
    void ConvertSpecialAddress(CString& address) const;
    void StartTagEditorAndAnnounce();
    // The tag editor started again for a host tag request when its user closed it.
    void StartClosedTagEditor(const ProjectSettings& record, UINT message);
    void AnnounceOpenProject() const;
    void WriteParameterFileRequest(const CString* fileName, const CString* text) const;

    BOOL IsOpenProjectFile(const CString& path) const;
    void CopyTagFilesFromLaunchFolder(UINT deviceRequest) const;
    void ImportDeviceList() const;
    void ReannounceAfterExternalRequest() const;
    BOOL PostToApplication(UINT message, LPARAM lParam) const;
    CString ExchangeFile(LPCSTR request) const;
    CString ProgramFolder() const;

    HWND m_hubWindow = nullptr;
    HubHost* m_host = nullptr;
    TagEditorStarter m_tagEditor;
    CString m_tagFileName = ".host1.tag";
    CString m_lastUpdatedTagFile;
    CString m_lastRenamedTagFile;
    CString m_text1201; // answered by WM_HUB_GET_TEXT_1201 and never set
};
