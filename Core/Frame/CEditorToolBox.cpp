/*
 * Fills the tool box with the series' pages and turns clicks on tools into WM_COMMAND messages for
 * the target view. Creation adds the pages up to completedPagesFrom, and CompletePages adds the
 * rest later. Both go through AddPage, which records the definition used in m_addedPages, so that
 * SendToolCommand can look the clicked tool up in the page really shown. Double clicks switch the
 * view's mouse mode first, and ResetLastTool clears the tool's check.
 */
#include "Frame/CEditorToolBox.h"

#include <cstdint>

#include "CException.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Frame/CEditorToolBoxPages.h"
#include "Screens/CScrollViewEx.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "ToolBoxPage.h"
#include "UiText.h"

namespace
{
constexpr int kImageWidth = 16;
constexpr int kGraphsPage = 5;

int AskModel()
{
    // The answer is written through the pointer, so the model stays 0 when nothing fills it in.
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    return model;
}

CString UiTextOf(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(CEditorToolBox, CBCGPToolBoxEx)
    ON_WM_CREATE()
    ON_COMMAND(CEditorToolBox::kControlId, SendToolCommand)
END_MESSAGE_MAP()

UINT CEditorToolBox::CommandOf(int nPage, int nTool, int model)
{
    const ToolBoxPage* page = ToolBoxPageOf(nPage, model);
    // 0 stands for no command, which SendToolCommand does not send.
    if (page == nullptr || nTool < 0 || nTool >= static_cast<int>(page->tools.size()))
        return 0;
    return page->tools[nTool].command;
}

int CEditorToolBox::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CBCGPToolBoxEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    AddPages();
    return 1;
}

void CEditorToolBox::AddPage(int index, const ToolBoxPage& page)
{
    CString title = UiTextOf(page.title);
    CString labels;
    for (size_t tool = 0; tool < page.tools.size(); ++tool)
    {
        // Newlines go only between labels, so three tools give A\nB\nC and a label's place matches
        // its tool index.
        if (tool > 0)
            labels += "\n";
        labels += UiTextOf(page.tools[tool].label);
    }
    AddToolsPage(title, page.bitmap, kImageWidth, labels);
    // Only the address is kept, so the page definition must outlive the tool box.
    m_addedPages[index] = &page;
}

void CEditorToolBox::AddPages()
{
    // A series none of whose pages differs by model never asks for one.
    const int model = ToolBoxPagesDependOnModel() ? AskModel() : 0;
    const int32_t deferredFrom = CoreSeries().frame.completedPagesFrom;
    // A limit of 0 or less, or one not below kPageCount, defers nothing; CompletePages tests the
    // same bounds and then returns at once. With a limit of 5 inside the range, pages 0 to 4 are
    // added here.
    const int end = deferredFrom > 0 && deferredFrom < kPageCount ? deferredFrom : kPageCount;
    for (int index = 0; index < end; ++index)
    {
        if (const ToolBoxPage* page = ToolBoxPageOf(index, model))
            AddPage(index, *page);
    }
}

void CEditorToolBox::CompletePages()
{
    const CoreFrameSeries& frame = CoreSeries().frame;
    // The flag makes a second call harmless; without it the deferred pages would be added twice.
    if (m_pagesCompleted || frame.completedPagesFrom <= 0 || frame.completedPagesFrom >= kPageCount)
        return;
    // An empty project-manager slot counts as landscape.
    int32_t orientation = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, reinterpret_cast<LPARAM>(&orientation));
    for (int index = frame.completedPagesFrom; index < kPageCount; ++index)
    {
        const ToolBoxPage* page = ToolBoxPageOf(index, 0);
        const bool portraitGraphs = index == kGraphsPage && orientation == 1 && frame.portraitGraphsPage != nullptr;
        if (portraitGraphs)
        {
            // This page is added without switching the loader, so its images come from the
            // resources already loaded. Restoring them after each other page in the loop keeps
            // that true.
            AddPage(index, *frame.portraitGraphsPage);
            continue;
        }
        if (page == nullptr)
            continue;
        // The images are the model-independent library's; the series' resources come back after.
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, MODEL_NONE, 0);
        AddPage(index, *page);
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, frame.seriesResourcesModel, 0);
    }
    m_pagesCompleted = true;
}

void CEditorToolBox::SendToolCommand()
{
    if (m_pTargetView == nullptr)
        return;
    int page = -1;
    int tool = -1;
    GetLastClickedTool(page, tool);
    // Besides catching the -1 of no clicked page, this bounds the index into m_addedPages.
    if (page < 0 || page >= kPageCount)
        return;
    // A page added in another form sends that form's commands; only a page that differs by model
    // asks for it.
    UINT command = 0;
    const ToolBoxPage* added = m_addedPages[page];
    if (added != nullptr && !ToolBoxPageDependsOnModel(page))
        command = tool >= 0 && tool < static_cast<int>(added->tools.size()) ? added->tools[tool].command : 0;
    else
        command = CommandOf(page, tool, ToolBoxPageDependsOnModel(page) ? AskModel() : 0);
    if (command != 0)
        m_pTargetView->SendMessage(WM_COMMAND, command, 0);
}

BOOL CEditorToolBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDBLCLK && m_pTargetView != nullptr)
    {
        int page = -1;
        int tool = -1;
        GetLastClickedTool(page, tool);
        CBCGPToolBoxPage* pageWindow = GetPage(page);
        if (pageWindow != nullptr && pageWindow->GetSafeHwnd() != nullptr)
        {
            CRect pageRect;
            pageWindow->GetWindowRect(&pageRect);
            // The message's point and the window rectangle are both in screen coordinates, so no
            // mapping is needed.
            if (pageRect.PtInRect(pMsg->pt))
            {
                // The mode is set before the command goes out, so the view handles the command
                // already in repeated placement. A double click outside the page of the last
                // clicked tool returns the view to idle instead.
                m_pTargetView->SetMouseModeAndNotify(kModeRepeatedPlacement);
                SendToolCommand();
            }
            else
                m_pTargetView->SetMouseModeAndNotify(kModeIdle);
        }
    }
    // The double click is not swallowed; it goes on to the base handling in either case.
    return CBCGPTasksPane::PreTranslateMessage(pMsg);
}

void CEditorToolBox::ResetLastTool(int mode)
{
    // Only mode 0 releases the tool; in any other mode its button stays checked.
    if (mode != 0)
        return;
    try
    {
        int page = -1;
        int tool = -1;
        GetLastClickedTool(page, tool);
        // Page 0 is left out, so a tool last clicked there keeps its check state, as does the box
        // when no page was clicked (-1).
        CBCGPToolBoxPage* pageWindow = page >= 1 ? GetPage(page) : nullptr;
        CBCGPToolBoxButton* button = pageWindow != nullptr ? pageWindow->GetButton(tool) : nullptr;
        if (button == nullptr)
            return;
        button->SetCheck(0);
        // RDW_UPDATENOW paints before the call returns, so the button shows released at once.
        if (pageWindow->GetSafeHwnd() != nullptr)
            ::RedrawWindow(pageWindow->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    catch (CException* error)
    {
        // A framework failure while repainting leaves the tool as it is; nothing to report.
        error->Delete();
    }
}
