/*
 * Runs the ribbon main frame's window messages, its walks over the MDI child frames and the
 * reading of the quick-access command file. OnCreate makes only the bars; their contents come from
 * InitializeRibbon, which calls the virtual building steps. Other modules are reached through
 * slots: where an answer is needed, a local variable's address goes out in lParam and is read
 * after the call. The child walks share one cursor member, so a walk left halfway changes where
 * the next one begins.
 */
#include "Frame/CVQMainFrame.h"

#include <cstdio>

#include "CBCGPPropertySheet.h"
#include "CBCGPVisualManager2007.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "CXml.h"
#include "CXmlNode.h"
#include "CXmlNodes.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Frame/CVQRibbonCustomizePage.h"
#include "ParameterFile.h"
#include "ProgramFolder.h"
#include "MaximisedFrameLimits.h"
#include "SlotTable.h"
#include "UiText.h"

IMPLEMENT_DYNAMIC(CVQMainFrame, CBCGPMDIFrameWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CVQMainFrame, CBCGPMDIFrameWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_ACTIVATE, OnActivate)
    ON_REGISTERED_MESSAGE(BCGM_ON_RIBBON_CUSTOMIZE, OnRibbonCustomize)
    ON_MESSAGE(WM_ENDSESSION, OnEndSession)
    ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr UINT kEndSessionQuestionText = 223;
constexpr UINT kFirstCustomCategoryText = 40348;
constexpr UINT kSecondCustomCategoryText = 40350;
constexpr UINT kCustomizeCaptionText = 40351;
constexpr int kCustomizeNavigationWidth = 124;
constexpr char kMinimizedFile[] = "WM_VQ_MINIMIZED_OR_MAXIMIZED.LParam.xml";

// The answer starts at 0, so a slot that writes nothing counts as no model core.
BOOL IsModelCoreLoaded()
{
    int32_t modelCore = 0;
    SendToSlot(SLOT_CORE, WM_CORE_IS_MODEL_CORE, 0, reinterpret_cast<LPARAM>(&modelCore));
    return modelCore != 0;
}

// The caller appends a file name directly, so the folder is taken to end in its own separator.
CString ConfigFolder()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}
} // namespace

// Entry n belongs to the nth id read from group 2, so reordering either side alone puts texts on
// the wrong commands. The third id, at position 2, gets text 40336; an item skipped for want of a
// readable id takes no position.
const UINT CVQMainFrame::HiddenCommandTextIds[kHiddenCommandTexts] = {
    40334, 40346, 40336, 40337, 124,   40352, 40353, 40354, 40357, 40355, 40356, 40358, 40359, 40360, 40361,
    40362, 40363, 40364, 40365, 40366, 40367, 40368, 40369, 40370, 40371, 40372, 40373, 40374, 40375, 40376,
    40377, 40384, 40386, 40388, 40389, 5376,  40332, 40300, 40301, 40302, 40303, 40313, 40314, 40315};

CVQMainFrame::CVQMainFrame() : m_wndRibbonBar(TRUE) {}

LRESULT CVQMainFrame::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    // The default processing goes first; run afterwards, it could overwrite the limits fitted
    // here.
    const LRESULT result = Default();
    FitMaximisedToWorkArea(m_hWnd, reinterpret_cast<MINMAXINFO*>(lParam));
    return result;
}

CVQMainFrame::~CVQMainFrame() = default;

int CVQMainFrame::OnCreate(LPCREATESTRUCTA createStruct)
{
    if (CBCGPMDIFrameWnd::OnCreate(createStruct) == -1)
        return -1;
    const BOOL ribbon = m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE, kRibbonBarId);
    const BOOL status = m_wndStatusBar.CreateEx(this, SBT_TOOLTIPS, WS_CHILD | WS_VISIBLE, kStatusBarId);
    // A bar that cannot be made does not fail the frame: only the tooltips are left off, and 0
    // still lets the window come up.
    if (ribbon && status)
        m_wndRibbonBar.EnableToolTips(TRUE, TRUE);
    return 0;
}

LRESULT CVQMainFrame::OnActivate(WPARAM, LPARAM)
{
    UpdateWindow();
    CBCGPVisualManager2007::SetStyle(1, nullptr);
    // The handler takes the raw message, so Default() passes on its own parameters; painting is
    // flushed before and after it.
    LRESULT result = Default();
    UpdateWindow();
    return result;
}

LRESULT CVQMainFrame::OnRibbonCustomize(WPARAM, LPARAM)
{
    ShowRibbonCustomizeDialog();
    // A nonzero result tells the ribbon library that the request was handled, so it does not open
    // its own dialog.
    return 1;
}

// Ending the session with a project open asks first; only a frame that really closed lets the
// session end, so declining to save or to close keeps the work.
LRESULT CVQMainFrame::OnQueryEndSession(WPARAM, LPARAM)
{
    if (!IsModelCoreLoaded())
        return TRUE;
    CString question;
    FetchMessageText(kEndSessionQuestionText, question);
    if (MessageBox(question, nullptr, MB_YESNO) != IDYES)
        return FALSE;
    CWnd* main = AfxGetMainWnd();
    // The raw handle is kept because closing may delete the CWnd, while IsWindow can still be
    // asked about a handle.
    HWND mainWindow = main != nullptr ? main->GetSafeHwnd() : nullptr;
    if (mainWindow == nullptr)
        return TRUE;
    ::SendMessageA(mainWindow, WM_CLOSE, 0, 0);
    return ::IsWindow(mainWindow) ? FALSE : TRUE;
}

LRESULT CVQMainFrame::OnEndSession(WPARAM wParam, LPARAM)
{
    // A zero wParam means that the session is not ending after all, so nothing is closed.
    if (wParam != 0 && IsModelCoreLoaded())
        if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
            ::SendMessageA(main->GetSafeHwnd(), WM_CLOSE, 0, 0);
    return 0;
}

void CVQMainFrame::OnSize(UINT type, int cx, int cy)
{
    // The file is written before the message goes out, as the message carries no state itself.
    // Maximised and restored sizes both write "False".
    WriteParameterFile(kMinimizedFile, "Minimize", type == SIZE_MINIMIZED ? "True" : "False");
    SendToSlot(SLOT_TAG_EDITOR, WM_VQ_MINIMIZED_OR_MAXIMIZED, 0, 0);
    CBCGPMDIFrameWnd::OnSize(type, cx, cy);
}

BOOL CVQMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A menu command has 0 in the high word and an accelerator 1, both with lParam 0; for command
    // 25315 the accelerator's wParam is 0x000162E3. A control's notice carries its window in
    // lParam and goes straight to the base class.
    const bool fromMenuOrKey = lParam == 0 && HIWORD(wParam) <= 1;
    MSG later = {GetSafeHwnd(), WM_COMMAND, wParam, lParam, 0, {0, 0}};
    // An answer of 1 means the command was taken over, so it must not run now as well. The MSG is
    // a local, valid only during this call.
    if (fromMenuOrKey && SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_POST_AFTER_DIALOGS, 0,
                                    reinterpret_cast<LPARAM>(&later)) == 1)
        return TRUE;
    return CBCGPMDIFrameWnd::OnCommand(wParam, lParam);
}

BOOL CVQMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // Returning TRUE drops the wheel message before it is dispatched, as when another window of
    // this thread is active.
    if (pMsg->message == WM_MOUSEWHEEL && ::GetActiveWindow() != m_hWnd)
        return TRUE;
    return CBCGPMDIFrameWnd::PreTranslateMessage(pMsg);
}

// Each call steps from the cursor to the next child in Z order. With children A and B, successive
// calls give A, B, null, then A again.
CWnd* CVQMainFrame::GetNextMDIChild()
{
    HWND next = nullptr;
    if (m_pMDIChildCursor == nullptr)
        next = m_hWndMDIClient != nullptr ? ::GetWindow(m_hWndMDIClient, GW_CHILD) : nullptr;
    else
        next = ::GetWindow(m_pMDIChildCursor->GetSafeHwnd(), GW_HWNDNEXT);
    for (; next != nullptr; next = ::GetWindow(next, GW_HWNDNEXT))
    {
        // FromHandlePermanent makes no temporary object, so windows without a lasting CWnd are
        // passed over, as are owned windows such as the titles of iconic children.
        CWnd* child = CWnd::FromHandlePermanent(next);
        if (::GetWindow(next, GW_OWNER) == nullptr && child != nullptr &&
            child->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
        {
            m_pMDIChildCursor = child;
            return child;
        }
    }
    m_pMDIChildCursor = nullptr;
    return nullptr;
}

// The count starts at the cursor, so it is complete only when no other walk is under way.
int CVQMainFrame::GetMDIChildCount()
{
    int count = 0;
    while (GetNextMDIChild() != nullptr)
        ++count;
    return count;
}

void CVQMainFrame::SendToMDIChildren(UINT message, WPARAM wParam, LPARAM lParam)
{
    while (CWnd* child = GetNextMDIChild())
        child->SendMessage(message, wParam, lParam);
}

void CVQMainFrame::SendToMDIChildViews(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast below holds because the walk returns only CMDIChildWnd objects; a child without an
    // active view is skipped.
    while (CWnd* child = GetNextMDIChild())
        if (CView* view = static_cast<CMDIChildWnd*>(child)->GetActiveView())
            view->SendMessage(message, wParam, lParam);
}

void CVQMainFrame::InvalidateMDIChildren()
{
    while (CWnd* child = GetNextMDIChild())
        child->Invalidate(TRUE);
}

// Only the order of elements counts: groups are the document element's element children, items
// a group's element children from the second on, the command id an item's second element child.
void CVQMainFrame::ReadQuickAccessCommandFile(int group, CList<UINT, UINT>& ids)
{
    CString settings = ConfigFolder() + "VQ.INI";
    char name[MAX_PATH] = "";
    ::GetPrivateProfileStringA("CUSTOMIZE_QAT_FILE_PATH", "QATXMLFILE", "", name, sizeof(name), settings);
    CString programFolder = MainProgramFolder();
    // Any early return leaves the list as the caller passed it, which may already hold ids.
    if (programFolder.IsEmpty() || name[0] == '\0')
        return;
    CXml xml;
    if (!xml.Open(programFolder + name))
        return;
    CXmlNodePtr root = xml.GetRoot();
    CXmlNodesPtr groups = root->SelectNodes("*");
    CXmlNodePtr chosen = groups->GetItem(group);
    if (!chosen->IsEmpty())
    {
        CXmlNodesPtr items = chosen->SelectNodes("*");
        for (long index = 1; index < items->GetCount(); ++index)
        {
            CXmlNodePtr item = items->GetItem(static_cast<int>(index));
            CXmlNodesPtr parts = item->SelectNodes("*");
            CXmlNodePtr command = parts->GetItem(1);
            if (command->IsEmpty())
                continue;
            unsigned int id = 0;
            char rest = 0;
            // Exactly one conversion means digits with nothing behind them: "25001" gives 1 and is
            // taken, "25001x" gives 2 and "abc" gives 0, so both are dropped.
            if (sscanf(command->GetValue(""), "%u%c", &id, &rest) == 1)
                ids.AddTail(id);
        }
    }
    xml.Close();
}

BOOL CVQMainFrame::InitializeRibbon()
{
    // A ribbon step that returns FALSE keeps the status bar step from running.
    return AddRibbonElements() && AddStatusBarElements();
}

BOOL CVQMainFrame::AddRibbonElements()
{
    // The application menu has to come first: it loads the image strip from which the hidden
    // commands category extracts icons.
    AddApplicationMenu();
    AddBaseCategory();
    AddHiddenCommandsCategory();
    return TRUE;
}

void CVQMainFrame::ShowRibbonCustomizeDialog()
{
    CString firstName;
    FetchUiText(kFirstCustomCategoryText, firstName);
    CList<UINT, UINT> firstIds;
    ReadQuickAccessCommandFile(0, firstIds);
    CString secondName;
    FetchUiText(kSecondCustomCategoryText, secondName);
    CList<UINT, UINT> secondIds;
    // The ribbon's commands go in before the file is read, because reading appends: group 1 lands
    // behind them.
    m_wndRibbonBar.GetItemIDsList(secondIds, FALSE);
    ReadQuickAccessCommandFile(1, secondIds);
    RunCustomizeSheet(firstName, firstIds, secondName, secondIds);
}

void CVQMainFrame::RunCustomizeSheet(const CString& firstName, const CList<UINT, UINT>& firstIds,
                                     const CString& secondName, const CList<UINT, UINT>& secondIds)
{
    // The sheet keeps a pointer to the page, so the page is declared first and outlives it. Both
    // categories must be added before DoModal, when the page fills its box.
    CVQRibbonCustomizePage page(&m_wndRibbonBar);
    page.AddCustomCategory(firstName, firstIds);
    page.AddCustomCategory(secondName, secondIds);
    CString caption;
    FetchUiText(kCustomizeCaptionText, caption);
    CBCGPPropertySheet sheet(caption, this);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.SetLook(CBCGPPropertySheet::PropSheetLook_Tabs, kCustomizeNavigationWidth);
    sheet.AddPage(&page);
    sheet.DoModal(); // the page applies its changes itself on OK
}
