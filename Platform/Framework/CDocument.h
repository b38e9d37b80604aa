// A document: its title, path and modified flag, and the views that show it. It closes its
// frames and deletes itself when asked to close (or when its last view goes, while
// m_bAutoDelete holds). There is no archive: opening and saving only reset the contents' state.
#pragma once
#include "CCmdTarget.h"
#include "CPtrList.h"
#include "CString.h"

class CCmdUI;
class CDocTemplate;
class CFrameWnd;
class CView;

// The platform's command that mails a copy of the document, for a document's message map.
constexpr UINT ID_FILE_SEND_MAIL = 0xE10C;

class FRAMEWORK_API CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
    friend class CDocTemplate;

public:
    // construction
    CDocument() = default;
    ~CDocument() override; // leaves its template
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // attributes
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR lpszTitle); // and the titles of the frames of its views
    const CString& GetPathName() const { return m_strPathName; }
    // The title becomes the path's file name. The application keeps no recent-file list, so
    // bAddToMRU has nothing to add to.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // operations
    void AddView(CView* pView);
    // A document whose last view goes closes when m_bAutoDelete holds.
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // overridables
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    // Destroys the frames of its views, empties itself, and deletes itself when m_bAutoDelete.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);

    // The mail-send command: a copy of the document, written by OnSaveDocument into a file of the
    // temporary folder named after the title, goes attached to a message of the system's mail; the
    // document's modified flag stays as it was and the copy is deleted afterwards. A failure the
    // user did not choose is a message. The command is enabled while the system has a mail system.
    afx_msg void OnFileSendMail();
    afx_msg void OnUpdateFileSendMail(CCmdUI* pCmdUI);

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

private:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr; // set and cleared by the template's Add/RemoveDocument
    BOOL m_bModified = FALSE;
    CPtrList m_viewList;
};
