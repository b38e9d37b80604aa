// The editor's tool box pane: seven pages of drawing and part tools. A click on a tool sends that
// tool's command to the editing view the main frame names as the target; a double click on a tool
// also puts that view into repeated placement. The pages come from the series' table; a page the
// table shows otherwise for one model asks the project database for the model when the pages are
// built and for every command of it.
#pragma once
#include "CBCGPToolBoxEx.h"

struct ToolBoxPage;

class CScrollViewEx;

class CEditorToolBox : public CBCGPToolBoxEx
{
public:
    static constexpr UINT kControlId = 35149;
    static constexpr int kPageCount = 7;
    // The target view's modes a double click chooses.
    static constexpr int kModeIdle = 0;
    static constexpr int kModeRepeatedPlacement = 2;

    // construction
    CEditorToolBox() = default;
    ~CEditorToolBox() override = default;

    // attributes
    void SetTargetView(CScrollViewEx* pView) { m_pTargetView = pView; }
    CScrollViewEx* GetTargetView() const { return m_pTargetView; }
    void SetOwnerContext(void* pContext) { m_pOwnerContext = pContext; }
    // The command of a tool for a model; 0 for a page or tool outside the table.
    static UINT CommandOf(int nPage, int nTool, int model);

    // operations
    // Unchecks the last clicked tool (not on the first page) when the editing mode goes back to 0.
    void ResetLastTool(int mode);
    // Adds the pages the series' table keeps for the first screen frame's activation, once: the
    // graphs page in the form of the open project's orientation.
    void CompletePages();
    bool PagesCompleted() const { return m_pagesCompleted; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void SendToolCommand();
    DECLARE_MESSAGE_MAP()

private:
    void AddPages();
    void AddPage(int index, const ToolBoxPage& page);

    void* m_pOwnerContext = nullptr;
    CScrollViewEx* m_pTargetView = nullptr;
    // The page each index was added with, whose commands its tools send.
    const ToolBoxPage* m_addedPages[kPageCount] = {};
    bool m_pagesCompleted = false;
};
