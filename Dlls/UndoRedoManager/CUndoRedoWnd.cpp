/*
 * Routes undo and redo requests, sent as window messages, to the stack of one screen. The screen
 * key comes in wParam, except that creating and deleting carry it in lParam and a push takes it
 * from the record, because wParam holds the operation code there. A stack must be created before
 * other requests for its key have an effect. The window owns the stacks until they are deleted by
 * request or by its destructor. Answers go back as the return value or through a pointer in
 * lParam.
 */
#include "CUndoRedoWnd.h"

#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CUndoRedoWnd, CComponentWnd)
    ON_MESSAGE(WM_UNDO_CREATE_STACK, OnCreateStack)
    ON_MESSAGE(WM_UNDO_DELETE_STACK, OnDeleteStack)
    ON_MESSAGE(WM_UNDO_UNDO, OnUndo)
    ON_MESSAGE(WM_UNDO_REDO, OnRedo)
    ON_MESSAGE(WM_UNDO_PUSH, OnPush)
    ON_MESSAGE(WM_UNDO_DROP_NEWEST, OnDropNewest)
    ON_MESSAGE(WM_UNDO_GET_UNDO_CAPTION, OnGetUndoCaption)
    ON_MESSAGE(WM_UNDO_GET_REDO_CAPTION, OnGetRedoCaption)
    ON_MESSAGE(WM_UNDO_GET_UNDO_COUNT, OnGetUndoCount)
    ON_MESSAGE(WM_UNDO_GET_REDO_COUNT, OnGetRedoCount)
    ON_MESSAGE(WM_UNDO_CLOSE_PENDING, OnClosePending)
    ON_MESSAGE(WM_UNDO_REFRESH_CAPTIONS, OnRefreshCaptions)
END_MESSAGE_MAP()
// clang-format on

CUndoRedoWnd::~CUndoRedoWnd()
{
    // Stacks the core did not delete go with the library; deleting them sends nothing.
    POSITION position = m_stacks.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        CUndoStack* stack = nullptr;
        m_stacks.GetNextAssoc(position, key, stack);
        // The map holds plain pointers, so RemoveAll below would drop the keys without freeing the
        // stacks.
        delete stack;
    }
    m_stacks.RemoveAll();
}

int CUndoRedoWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_UNDO_REDO);
}

CUndoStack* CUndoRedoWnd::StackOf(uint32_t key) const
{
    CUndoStack* stack = nullptr;
    return m_stacks.Lookup(key, stack) ? stack : nullptr;
}

LRESULT CUndoRedoWnd::OnCreateStack(WPARAM, LPARAM lParam)
{
    auto key = static_cast<uint32_t>(lParam);
    // A second request for a live key keeps the existing stack and its history; SetAt would
    // overwrite the pointer and leak the old one.
    if (StackOf(key) != nullptr)
        return 0;
    // The depth is read from the series table once, here, and stays fixed for the stack's life.
    m_stacks.SetAt(key, new CUndoStack(key, m_series.depth));
    return 1;
}

LRESULT CUndoRedoWnd::OnDeleteStack(WPARAM, LPARAM lParam)
{
    auto key = static_cast<uint32_t>(lParam);
    CUndoStack* stack = StackOf(key);
    if (stack == nullptr)
        return 0;
    // The key must go in the same step, or StackOf would hand out a deleted stack.
    delete stack;
    m_stacks.RemoveKey(key);
    if (m_stacks.IsEmpty())
        m_stacks.RemoveAll();
    return 1;
}

LRESULT CUndoRedoWnd::OnUndo(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    return stack != nullptr ? stack->Undo(ParamAs<CObjectGroupList>(lParam)) : 0;
}

LRESULT CUndoRedoWnd::OnRedo(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    return stack != nullptr ? stack->Redo(ParamAs<CObjectGroupList>(lParam)) : 0;
}

LRESULT CUndoRedoWnd::OnPush(WPARAM wParam, LPARAM lParam)
{
    auto* record = ParamAs<const ScreenObjectRecord>(lParam);
    // The owner key is read from the record, so a null record has to be turned away before the
    // lookup.
    if (record == nullptr)
        return 0;
    CUndoStack* stack = StackOf(record->m_OwnerKey);
    return stack != nullptr ? stack->Push(static_cast<uint32_t>(wParam), *record) : 0;
}

LRESULT CUndoRedoWnd::OnDropNewest(WPARAM wParam, LPARAM)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    return stack != nullptr ? stack->DropNewest() : 0;
}

LRESULT CUndoRedoWnd::OnGetUndoCaption(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    // The answer is 0 either way; a caller sees success only in its string, which stays untouched
    // for an unknown key.
    if (stack != nullptr && lParam != 0)
        stack->GetCaption(true, *ParamAs<CString>(lParam));
    return 0;
}

LRESULT CUndoRedoWnd::OnGetRedoCaption(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    if (stack != nullptr && lParam != 0)
        stack->GetCaption(false, *ParamAs<CString>(lParam));
    return 0;
}

LRESULT CUndoRedoWnd::OnGetUndoCount(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    // An empty stack answers 1 and writes 0, while an unknown key answers 0 and leaves the
    // caller's number alone.
    if (stack == nullptr || lParam == 0)
        return 0;
    *ParamAs<int32_t>(lParam) = stack->GetUndoCount();
    return 1;
}

LRESULT CUndoRedoWnd::OnGetRedoCount(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    if (stack == nullptr || lParam == 0)
        return 0;
    *ParamAs<int32_t>(lParam) = stack->GetRedoCount();
    return 1;
}

LRESULT CUndoRedoWnd::OnClosePending(WPARAM wParam, LPARAM lParam)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    // A null record is passed on, since the stack takes it as a request to end the wait.
    return stack != nullptr ? stack->ClosePending(ParamAs<ScreenObjectRecord>(lParam)) : 0;
}

LRESULT CUndoRedoWnd::OnRefreshCaptions(WPARAM wParam, LPARAM)
{
    CUndoStack* stack = StackOf(static_cast<uint32_t>(wParam));
    if (stack == nullptr)
        return 0;
    stack->RefreshCaptions();
    return 1;
}
