// The application's document templates, in the order they were added. It owns them: its
// destructor deletes every template (and so their documents). The application's new-file and
// open-file commands come here; the templates carry no file types, so the first template makes
// the document of both.
#pragma once
#include "CPtrList.h"
#include "CString.h"

class CDocTemplate;
class CDocument;

class FRAMEWORK_API CDocManager
{
public:
    // construction
    CDocManager() = default;
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // attributes
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& rPos) const;

    // operations
    void AddDocTemplate(CDocTemplate* pTemplate);
    void CloseAllDocuments(BOOL bEndSession);
    // A new document of the first template; nothing without templates.
    virtual void OnFileNew();
    // The user names an existing file, which the first template opens; nothing on cancel.
    virtual void OnFileOpen();
    // Null without templates or when the template refused the file.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);

    // overridables
    // The platform's open-file dialog over all files; FALSE on cancel.
    virtual BOOL DoPromptFileName(CString& fileName);

private:
    CPtrList m_templateList;
};
