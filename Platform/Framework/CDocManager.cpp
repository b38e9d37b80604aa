#include "CDocManager.h"

#include "CDocTemplate.h"
#include "CWinApp.h"
#include "CWnd.h"

#include <commdlg.h>

namespace
{
CDocTemplate* FirstTemplate(const CPtrList& templates)
{
    return templates.IsEmpty() ? nullptr : static_cast<CDocTemplate*>(templates.GetHead());
}
} // namespace

CDocManager::~CDocManager()
{
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& rPos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(rPos));
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate != nullptr && m_templateList.Find(pTemplate) == nullptr)
        m_templateList.AddTail(pTemplate);
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = m_templateList.GetHeadPosition(); pos != nullptr;)
        static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew()
{
    if (CDocTemplate* pTemplate = FirstTemplate(m_templateList))
        pTemplate->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString fileName;
    if (DoPromptFileName(fileName))
        OpenDocumentFile(fileName);
}

CDocument* CDocManager::OpenDocumentFile(LPCSTR lpszFileName)
{
    CDocTemplate* pTemplate = FirstTemplate(m_templateList);
    return pTemplate != nullptr ? pTemplate->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CDocManager::DoPromptFileName(CString& fileName)
{
    char buffer[MAX_PATH] = "";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = AfxGetSafeOwnerWindow();
    dialog.lpstrFilter = "All Files (*.*)\0*.*\0";
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof(buffer);
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!::GetOpenFileNameA(&dialog))
        return FALSE;
    fileName = buffer;
    return TRUE;
}
