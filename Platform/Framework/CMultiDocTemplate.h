// A template of documents that may be open many at once, each in its own frame (an MDI
// child). New documents are titled "Untitled1", "Untitled2" ... Deleting the template closes
// the documents it still holds.
#pragma once
#include "CDocTemplate.h"
#include "CPtrList.h"

class FRAMEWORK_API CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    // construction
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    // attributes
    POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const override;

    // operations
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

    // overridables
    // A failure shows AFX_IDP_FAILED_TO_CREATE_DOC when nothing could be made, and leaves
    // neither frame nor document behind.
    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    UINT m_nUntitledCount = 0; // untitled documents made so far

private:
    BOOL HoldsDocument(CDocument* pDoc) const;

    CPtrList m_docList;
};
