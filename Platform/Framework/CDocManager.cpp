#include "CDocManager.h"

#include "CDocTemplate.h"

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
