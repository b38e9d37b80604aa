// Renaming in place in the project tree: a screen's label is its number, a space and its title; the
// project node's label is the project's file name. A rejected label shows why and changes nothing.
#include "Panes/CProjectTreeView.h"

#include <cstdlib>
#include <cstring>

#include "CEdit.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWorkspace.h"
#include "MessageParam.h"
#include "MessageBox.h"
#include "Module.h"
#include "Panes/NamedEvent.h"
#include "Panes/PaneItemRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
int Tell(HWND, const CString& text, UINT style)
{
    return AfxMessageBox(text, style);
}

CString MessageText(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return text;
}

bool IsDecimalInteger(const CString& text)
{
    CString copy = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&copy), Ptr(valid));
    return valid == 1;
}

int32_t NumberLimit(int32_t screenKind)
{
    int32_t limit = CProjectTreeView::kDefaultNumberLimit;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(screenKind), Ptr(limit));
    return limit;
}

bool IsNumberUsed(int32_t screenKind, int32_t number)
{
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_NUMBER_EXISTS, static_cast<WPARAM>(screenKind), Ptr(number)) == 1;
}

// The project file's extension for the open model, without its dot.
CString ProjectExtension()
{
    int32_t model = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model));
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, static_cast<WPARAM>(model), Ptr(extension));
    return extension;
}

// Whether the text ends with a dot and the extension, whatever the extension's length, case ignored.
bool EndsWithExtension(const CString& text, const CString& extension)
{
    const int suffix = extension.GetLength() + 1;
    if (extension.IsEmpty() || text.GetLength() < suffix)
        return false;
    return text.Right(suffix).CompareNoCase("." + extension) == 0;
}
} // namespace

BOOL CProjectTreeView::CheckLabel(HTREEITEM hNode, CString& text)
{
    if (KindOf(*m_pTreeCtrl, hNode) == NodeProject)
        return CheckProjectLabel(hNode, text);
    return CheckScreenLabel(hNode, text);
}

void CProjectTreeView::OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTVDISPINFOA*>(pHeader);
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(info->item.hItem));
    ScreenFileRequest screen;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, record != nullptr ? record->m_ScreenKey : 0, Ptr(screen));
    if (screen.m_TitleFromText != 0)
    {
        *pResult = 1;
        return;
    }
    const bool root = info->item.hItem == m_hRoot;
    if (HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, TVM_GETEDITCONTROL, 0, 0)))
        ::SendMessageA(edit, EM_LIMITTEXT, root ? kProjectLabelLimit : kScreenLabelLimit, 0);
    m_pTreeCtrl->BeginLabelEditFont(info->item.hItem);
    m_hEditedNode = info->item.hItem;
    *pResult = 0;
}

void CProjectTreeView::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTVDISPINFOA*>(pHeader);
    *pResult = 0;
    // The tree may report the end of one edit twice (the second as its edit field goes): the first counts.
    if (m_hEditedNode == nullptr)
        return;
    m_hEditedNode = nullptr;
    m_pTreeCtrl->EndLabelEditFont(info);
    if (info->item.pszText == nullptr)
        return;
    CString text = info->item.pszText;
    if (CheckLabel(info->item.hItem, text))
    {
        // The project's label shows the bare name the check left.
        if (info->item.hItem == m_hRoot && text.GetLength() < static_cast<int>(std::strlen(info->item.pszText) + 1))
            std::strcpy(info->item.pszText, text);
        RememberLabel(info->item.hItem, info->item.pszText);
        SignalNamedEvent("UpdateDataEvent");
        *pResult = 1;
        return;
    }
    HTREEITEM node = info->item.hItem;
    ::PostMessageA(m_hWnd, kRestartLabelEditMessage, 0, reinterpret_cast<LPARAM>(node));
}

LRESULT CProjectTreeView::OnRestartLabelEdit(WPARAM, LPARAM lParam)
{
    auto node = reinterpret_cast<HTREEITEM>(lParam);
    if (m_pTreeCtrl != nullptr && m_hRoot != nullptr)
        m_pTreeCtrl->EditLabel(node);
    return 0;
}

BOOL CProjectTreeView::CheckScreenLabel(HTREEITEM hNode, const CString& text)
{
    const PaneItemRecord* node = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(hNode));
    if (node == nullptr || !IsScreenNodeKind(node->m_Kind))
        return FALSE;
    CString numberPart;
    CString title;
    const int space = text.Find(' ');
    if (space < 0)
    {
        if (!IsDecimalInteger(text))
        {
            Tell(m_hWnd, MessageText(TXT_MSG_TREE_LABEL_NOT_A_NUMBER), MB_OK);
            return FALSE;
        }
        numberPart = text;
    }
    else
    {
        numberPart = text.Left(space);
        title = text.Mid(space + 1);
    }
    if (title.GetLength() > kTitleByteLimit)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_TREE_TITLE_TOO_LONG), "40");
        Tell(m_hWnd, message, MB_OK);
        return FALSE;
    }
    const int32_t kind = node->m_Kind == NodeBaseScreen ? 0 : 1;
    const int32_t limit = NumberLimit(kind);
    const int32_t number = std::atoi(numberPart);
    if (number > limit)
    {
        CString message = MessageText(kind == 0 ? TXT_MSG_TREE_BASE_NUMBER_ABOVE : TXT_MSG_TREE_POPUP_NUMBER_ABOVE);
        message.AppendFormat("%d", static_cast<int>(limit));
        Tell(m_hWnd, message, MB_OK);
        return FALSE;
    }
    if (number < 1)
    {
        Tell(m_hWnd, MessageText(TXT_MSG_TREE_NUMBER_BELOW_ONE), MB_OK);
        return FALSE;
    }
    ScreenFileRequest request;
    request.m_OwnerKey = node->m_ScreenKey;
    request.m_Title = title;
    request.m_ScreenNumber = number;
    request.m_ScreenKind = kind;
    int32_t invalid = 0;
    SendToProjectManager(WM_PM_GET_SCREEN_BIT, node->m_ScreenKey, Ptr(invalid));
    if (invalid != 0 && IsNumberUsed(kind, number))
    {
        CString taken;
        FetchUiText(TXT_UI_TREE_NUMBER_TAKEN, taken);
        Tell(m_hWnd, taken, MB_OK);
        return FALSE;
    }
    return ApplyScreenChange(*node, request);
}

BOOL CProjectTreeView::ApplyScreenChange(const PaneItemRecord& node, ScreenFileRequest& request)
{
    BOOL changed = FALSE;
    if (request.m_ScreenNumber == static_cast<int16_t>(node.m_Number))
    {
        HWND window = nullptr;
        if (IsScreenOpen(node.m_ScreenKey, &window))
        {
            changed = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_NAME, node.m_ScreenKey, Ptr(request.m_Title)) != 0;
            ::SendMessageA(window, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
        }
        else
            changed = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(request)) != 0;
    }
    else
    {
        if (IsNumberUsed(request.m_ScreenKind, request.m_ScreenNumber))
        {
            CString taken;
            FetchUiText(TXT_UI_TREE_NUMBER_TAKEN, taken);
            Tell(m_hWnd, taken, MB_OK);
            return FALSE;
        }
        changed = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(request)) != 0;
        if (HWND main = CWorkspace::GetMainWindow())
            ::SendMessageA(main, WM_CORE_MAIN_BROADCAST_TO_VIEWS, 1, 0);
    }
    ScreenFileRequest refreshed;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, node.m_ScreenKey, Ptr(refreshed));
    SendToSlot(SLOT_CORE, WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, Ptr(refreshed));
    return changed;
}

BOOL CProjectTreeView::CheckProjectLabel(HTREEITEM hNode, CString& text)
{
    const CString extension = ProjectExtension();
    if (EndsWithExtension(text, extension))
        text = text.Left(text.ReverseFind('.'));
    CString current;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(current));
    if (text == current)
        return TRUE;
    if (text.IsEmpty())
    {
        Tell(m_hWnd, MessageText(TXT_MSG_TREE_PROJECT_NAME_EMPTY), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    CString name = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_PATH, reinterpret_cast<WPARAM>(&name), Ptr(valid));
    if (valid != 1)
    {
        Tell(m_hWnd, MessageText(TXT_MSG_TREE_PROJECT_NAME_INVALID), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    const CString fileName = EndsWithExtension(text, extension) ? text : text + "." + extension;
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, Ptr(folder));
    if (::GetFileAttributesA(folder + fileName) != INVALID_FILE_ATTRIBUTES)
    {
        CString question;
        question.Format(MessageText(TXT_MSG_TREE_PROJECT_FILE_EXISTS), static_cast<LPCSTR>(fileName));
        if (Tell(m_hWnd, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return FALSE;
    }
    m_pTreeCtrl->SetItemState(hNode, 0, TVIS_SELECTED);
    return SendToProjectManager(WM_PM_RENAME_PROJECT, reinterpret_cast<WPARAM>(&text), 0) == 1;
}
