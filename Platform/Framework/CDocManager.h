// The application's document templates, in the order they were added. It owns them: its
// destructor deletes every template (and so their documents).
#pragma once
#include "CPtrList.h"

class CDocTemplate;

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

private:
    CPtrList m_templateList;
};
