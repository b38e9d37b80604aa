/*
 * Tells the editor of the owner's screen about a part's popup link by message 6069 and takes it
 * back with 6070, then brings the child outline into line. Callers pass in the part's state; only
 * the outline is kept here. Announce and Withdraw act on one state, while Follow compares two and
 * sends the link only if it differs. Without an editor window nothing is sent and the outline
 * stays as it is.
 */
#include "Composites/CPopupScreenLink.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

// These five fields are also what Follow compares, so a field added here needs a place in that
// comparison too.
ObjectStateRecord PopupLinkState::Link() const
{
    ObjectStateRecord link;
    link.m_LinkKind = static_cast<int32_t>(screenKind);
    link.m_ScreenNumber = place.screenNumber;
    link.m_Left = place.left;
    link.m_Top = place.top;
    link.m_LastWord = numberFromAddress;
    return link;
}

HWND CPopupScreenLink::ScreenEditor(uint32_t screenKey)
{
    HWND editor = nullptr;
    // Any answer but 1 counts as no editor.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, screenKey,
                   reinterpret_cast<LPARAM>(&editor)) != 1)
        return nullptr;
    return editor;
}

void CPopupScreenLink::Announce(const PopupLinkState& state)
{
    // Links() is tested before the owner is dereferenced, so a state that does not link may have a
    // null owner here.
    HWND editor = state.Links() ? ScreenEditor(state.owner->m_OwnerKey) : nullptr;
    if (editor == nullptr)
        return;
    // The link lives on the stack, so its address is good only until SendMessage returns.
    ObjectStateRecord link = state.Link();
    ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6069, state.ownerReference,
                  reinterpret_cast<LPARAM>(&link));
    // Kind 4 ends here: it has a link but no child object.
    if (!state.ShowsChild())
        return;
    if (m_child.Exists())
        m_child.Update(state.place, *state.owner, state.ownerReference);
    else
        m_child.Rebuild(editor, state.place, *state.owner, state.ownerReference);
}

void CPopupScreenLink::Withdraw(const PopupLinkState& state)
{
    HWND editor = state.Links() ? ScreenEditor(state.owner->m_OwnerKey) : nullptr;
    if (editor == nullptr)
        return;
    ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6070, state.ownerReference, 0);
    m_child.Delete(editor);
}

void CPopupScreenLink::Follow(const PopupLinkState& before, const PopupLinkState& after)
{
    if (!before.Links() && !after.Links())
        return;
    // after.owner must be set even when the new state no longer links, because the withdrawal goes
    // to that screen's editor.
    HWND editor = ScreenEditor(after.owner->m_OwnerKey);
    if (editor == nullptr)
        return;
    ObjectStateRecord was = before.Link();
    ObjectStateRecord is = after.Link();
    // A change from kind 2 to 4 at the same place counts as changed: the link is sent again and
    // FollowChild deletes the outline.
    const bool changed = was.m_LinkKind != is.m_LinkKind || was.m_ScreenNumber != is.m_ScreenNumber ||
                         was.m_Left != is.m_Left || was.m_Top != is.m_Top || was.m_LastWord != is.m_LastWord;
    if (before.Links() && !after.Links())
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6070, after.ownerReference, 0);
    else if (changed)
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6069, after.ownerReference,
                      reinterpret_cast<LPARAM>(&is));
    // Called even for an unchanged link, since the owner's name alone can alter the child.
    FollowChild(before, after, editor);
}

// Kind 2 on both sides moves the child object when its place or name changed; a kind that becomes
// 2 makes one; any other change deletes it.
void CPopupScreenLink::FollowChild(const PopupLinkState& before, const PopupLinkState& after, HWND editor)
{
    if (!after.ShowsChild())
    {
        m_child.Delete(editor);
        return;
    }
    // If an earlier Rebuild produced no object, control falls through and tries again.
    if (before.ShowsChild() && m_child.Exists())
    {
        const bool moved = before.place.screenNumber != after.place.screenNumber ||
                           before.place.left != after.place.left || before.place.top != after.place.top ||
                           before.owner->m_KindName != after.owner->m_KindName;
        if (moved)
            m_child.Update(after.place, *after.owner, after.ownerReference);
        return;
    }
    m_child.Rebuild(editor, after.place, *after.owner, after.ownerReference);
}

int CPopupScreenLink::DrawChildTrackers(CDC* dc, const PopupLinkState& state, int showPopups)
{
    // With nothing to draw the answer is 1.
    if (!state.ShowsChild() || showPopups != 1 || !m_child.Exists())
        return 1;
    return m_child.DrawTrackers(dc);
}
