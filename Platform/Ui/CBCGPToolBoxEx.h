// A tool box: a stacked-pages pane whose pages list tools (an icon and a label each). A click on a
// tool makes it the last clicked tool, checks it (unchecking the tool checked before) and sends the
// tool box's own control id as a command to its parent, which routes the command back to whoever
// handles it (GetLastClickedTool tells which tool it was).
#pragma once
#include <memory>
#include <vector>

#include "CBCGPTasksPane.h"
#include "CBCGPToolBoxPage.h"

class CBCGPToolBoxEx : public CBCGPTasksPane
{
    DECLARE_DYNAMIC(CBCGPToolBoxEx)
public:
    // construction
    CBCGPToolBoxEx() = default;
    ~CBCGPToolBoxEx() override;

    // operations
    // A page of the page class titled lpszTitle, with one tool of the button class per line of
    // lpszLabels ("\n" between labels), its images from the bitmap, nImageWidth pixels each.
    // Only once the pane's window exists; FALSE when the page cannot be made.
    BOOL AddToolsPage(LPCSTR lpszTitle, UINT nBitmapId, int nImageWidth, LPCSTR lpszLabels,
                      CRuntimeClass* pPageClass = RUNTIME_CLASS(CBCGPToolBoxPage),
                      CRuntimeClass* pButtonClass = RUNTIME_CLASS(CBCGPToolBoxButton));
    CBCGPToolBoxPage* GetPage(int nPage) const;
    // FALSE and -1, -1 while no tool was clicked.
    BOOL GetLastClickedTool(int& nPage, int& nTool) const;
    // A page's press on one of its tools.
    virtual void OnClickTool(int nPage, int nTool);

private:
    std::vector<std::unique_ptr<CBCGPToolBoxPage>> m_toolPages;
    int m_nLastPage = -1;
    int m_nLastTool = -1;
};
