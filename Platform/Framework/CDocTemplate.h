// The maker of documents of one kind: it creates the document, its frame and the frame's view
// from their run-time classes and the resource id the frame loads. Derived templates keep the
// documents (CMultiDocTemplate: any number, each in its own frame).
#pragma once
#include "CCmdTarget.h"
#include "FrameworkResource.h"
#include "Position.h"

class CDocument;
class CFrameWnd;

class FRAMEWORK_API CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    // construction
    ~CDocTemplate() override = default;
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    // attributes
    UINT GetResourceId() const { return m_nIDResource; }
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

    // operations
    virtual void AddDocument(CDocument* pDoc);    // the document's template becomes this
    virtual void RemoveDocument(CDocument* pDoc); // the document no longer has a template
    // OnCloseDocument of every document. bEndSession: the session ends (closed the same way).
    virtual void CloseAllDocuments(BOOL bEndSession);

    // overridables
    // A new, added document; null when the document class cannot be created.
    virtual CDocument* CreateNewDocument();
    // A frame loaded from the resource id, owned by the main window, with its view of the
    // document; null (the frame deleted) when it fails.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A path opens that file, null makes a new untitled document; null on failure.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
};
