#include "CMultiDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "MessageBox.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Each document leaves the list as it is deleted; one that does not delete itself on closing
    // is deleted here.
    while (!m_docList.IsEmpty())
    {
        auto* pDoc = static_cast<CDocument*>(m_docList.GetHead());
        pDoc->OnCloseDocument();
        if (!m_docList.IsEmpty() && m_docList.GetHead() == pDoc)
            delete pDoc;
    }
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    POSITION pos = m_docList.Find(pDoc);
    if (pos != nullptr)
        m_docList.RemoveAt(pos);
    CDocTemplate::RemoveDocument(pDoc);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = CreateNewDocument();
    if (pDoc == nullptr)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    // The frame's view joins the document while it is made: a failure on the way must not
    // close the document behind our back.
    BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        delete pDoc;
        return nullptr;
    }

    BOOL bReady;
    if (lpszPathName == nullptr)
    {
        SetDefaultTitle(pDoc);
        bReady = pDoc->OnNewDocument();
        if (bReady)
            ++m_nUntitledCount;
    }
    else
    {
        bReady = pDoc->OnOpenDocument(lpszPathName);
        if (bReady)
            pDoc->SetPathName(lpszPathName);
    }
    if (!bReady)
    {
        // The frame's end closes an auto-deleting document; any other goes here, so a failed
        // open leaves nothing behind.
        pFrame->DestroyWindow();
        if (HoldsDocument(pDoc))
            delete pDoc;
        return nullptr;
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    char title[32];
    _snprintf(title, sizeof title, "Untitled%u", m_nUntitledCount + 1);
    title[sizeof title - 1] = '\0';
    pDocument->SetTitle(title);
}

BOOL CMultiDocTemplate::HoldsDocument(CDocument* pDoc) const
{
    return m_docList.Find(pDoc) != nullptr;
}
