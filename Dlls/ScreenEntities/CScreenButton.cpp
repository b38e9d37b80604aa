/*
 * Keeps the screen editor in step with a button that opens another screen, besides checking,
 * describing and drawing the button. For popup kinds the editor holds a link under the button's
 * own reference: message 6069 sets it and 6070 takes it back. SetRecord compares the old and new
 * records to decide what to send, while registering and releasing references set up and remove the
 * link as a whole. A child object, m_child, follows the same path for the kind that shows one.
 */
#include "CScreenButton.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Records/Screens/ScreenLinkRecord.h"

using namespace ScreenButtonFields;

// Adds all four addresses whether or not the record uses them; the flags are looked at in
// CheckKindAddresses.
PartAddressSet CScreenButton::AddressSet(ScreenButtonRecord& record)
{
    PartAddressSet set;
    set.Add(NumberAddress(record));
    set.Add(record.m_AddressB1);
    set.Add(record.m_AddressB2);
    set.Add(CommonAddress(record));
    return set;
}

void CScreenButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    // Each address is tested only if its setting puts it to use, and each bad one counts on its
    // own: a bad number address and two bad extra addresses make three problems.
    const bool unusable[] = {
        CommonAddressMode(m_record) == 2 && IsUnusableAddress(CommonAddress(m_record)),
        NumberFromAddress(m_record) == 1 && IsUnusableAddress(NumberAddress(m_record)),
        ExtraAddressesUsed(m_record) == 1 && IsUnusableAddress(m_record.m_AddressB1),
        ExtraAddressesUsed(m_record) == 1 && IsUnusableAddress(m_record.m_AddressB2),
    };
    for (bool bad : unusable)
        if (bad)
            CountProblem(check.AddressProblemCount(), check, problem);
}

ScreenLinkRecord CScreenButton::LinkOf(ScreenButtonRecord& record)
{
    // UpdateScreenLinks compares these same five values one by one, so a value added here has to
    // be added there too, or its changes will not reach the editor.
    ScreenLinkRecord link;
    link.m_LinkKind = static_cast<int32_t>(ScreenKind(record));
    link.m_ScreenNumber = ScreenNumber(record);
    link.m_Left = Left(record);
    link.m_Top = Top(record);
    link.m_LastWord = static_cast<int32_t>(NumberFromAddress(record));
    return link;
}

// The button's own reference is the first item of its record's list.
uint32_t CScreenButton::OwnReference() const
{
    return m_record.m_Objects.GetItemCount() > 0 ? m_record.m_Objects.GetObjectReference(0) : 0;
}

HWND CScreenButton::ScreenEditor(uint32_t screenKey)
{
    HWND editor = nullptr;
    // An answer other than 1 gives null, and the callers then leave link and child object as they
    // are.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, screenKey, reinterpret_cast<LPARAM>(&editor)) != 1)
        return nullptr;
    return editor;
}

int CScreenButton::SetRecord(DataRecord* record)
{
    // The copy must be taken before the base replaces m_record, since the link update needs both
    // states. If the base answers 0, no link is touched.
    ScreenButtonRecord old(m_record);
    if (CRecordPart::SetRecord(record) == 0)
        return 0;
    UpdateScreenLinks(old, m_record);
    return 1;
}

int CScreenButton::RegisterReferences()
{
    const int answer = CRecordPart::RegisterReferences();
    HWND editor = IsPopupKind(ScreenKind(m_record)) ? ScreenEditor(m_record.m_OwnerKey) : nullptr;
    if (editor != nullptr)
    {
        ScreenLinkRecord link = LinkOf(m_record);
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6069, OwnReference(), reinterpret_cast<LPARAM>(&link));
        // Reached for popup kinds with an editor only. A child that already exists is updated, so
        // registering again does not build it anew.
        if (ShowsChildObject(ScreenKind(m_record)))
        {
            if (m_child.Exists())
                m_child.Update(PopupPlaceOf(m_record), m_record, OwnReference());
            else
                m_child.Rebuild(editor, PopupPlaceOf(m_record), m_record, OwnReference());
        }
    }
    return answer;
}

int CScreenButton::ReleaseReferences()
{
    const int answer = CRecordPart::ReleaseReferences();
    HWND editor = IsPopupKind(ScreenKind(m_record)) ? ScreenEditor(m_record.m_OwnerKey) : nullptr;
    if (editor != nullptr)
    {
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6070, OwnReference(), 0);
        // Called without asking Exists first, here and in UpdateChildObject, so Delete has to cope
        // with a child that was never made.
        m_child.Delete(editor);
    }
    return answer;
}

// The editor keeps one link per button: a kind that stops being a popup kind takes its link back, a
// changed link replaces the kept one.
void CScreenButton::UpdateScreenLinks(ScreenButtonRecord& oldRecord, ScreenButtonRecord& newRecord)
{
    const bool wasPopup = IsPopupKind(ScreenKind(oldRecord));
    const bool isPopup = IsPopupKind(ScreenKind(newRecord));
    if (!wasPopup && !isPopup)
        return;
    HWND editor = ScreenEditor(newRecord.m_OwnerKey);
    if (editor == nullptr)
        return;
    ScreenLinkRecord before = LinkOf(oldRecord);
    ScreenLinkRecord after = LinkOf(newRecord);
    // A kind that has just become a popup kind differs in m_LinkKind, so it counts as changed and
    // its first link is sent without a case of its own.
    const bool changed = before.m_LinkKind != after.m_LinkKind || before.m_ScreenNumber != after.m_ScreenNumber ||
                         before.m_Left != after.m_Left || before.m_Top != after.m_Top ||
                         before.m_LastWord != after.m_LastWord;
    if (wasPopup && !isPopup)
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6070, OwnReference(), 0);
    else if (changed)
        ::SendMessage(editor, WM_CORE_FRAME_OBJECT_REQUEST_6069, OwnReference(), reinterpret_cast<LPARAM>(&after));
    // Runs even when the link is unchanged: the child also depends on the button's name, which is
    // not part of the link.
    UpdateChildObject(oldRecord, newRecord, editor);
}

PopupPlace CScreenButton::PopupPlaceOf(ScreenButtonRecord& record)
{
    PopupPlace place;
    place.screenNumber = ScreenNumber(record);
    place.left = Left(record);
    place.top = Top(record);
    return place;
}

// Kind 2 on both sides moves the child object when its place or name changed; a kind that becomes
// 2 makes one; any other change deletes it.
void CScreenButton::UpdateChildObject(ScreenButtonRecord& oldRecord, ScreenButtonRecord& newRecord, HWND editor)
{
    const bool had = ShowsChildObject(ScreenKind(oldRecord));
    const bool has = ShowsChildObject(ScreenKind(newRecord));
    if (!has)
    {
        m_child.Delete(editor);
        return;
    }
    // If the left position goes from 100 to 120, the child is updated in place. If the old kind
    // called for a child but none exists, for instance because no editor was found earlier,
    // control falls through to Rebuild.
    if (had && m_child.Exists())
    {
        const bool moved = ScreenNumber(oldRecord) != ScreenNumber(newRecord) || Left(oldRecord) != Left(newRecord) ||
                           Top(oldRecord) != Top(newRecord) ||
                           PartFields::Name(oldRecord) != PartFields::Name(newRecord);
        if (moved)
            m_child.Update(PopupPlaceOf(newRecord), newRecord, OwnReference());
        return;
    }
    m_child.Rebuild(editor, PopupPlaceOf(newRecord), newRecord, OwnReference());
}

int CScreenButton::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CRecordPart::DrawTracker(dc, options, handleCount);
    // The child's trackers come on top of the button's own, and their answer then replaces the
    // base's. Options are read only after the base has answered nonzero.
    if (answer == 0 || !ShowsChildObject(ScreenKind(m_record)) || options->m_ShowMarkers != 1 || !m_child.Exists() ||
        !PassesListFilter(*options, m_record))
        return answer;
    return m_child.DrawTrackers(dc);
}

// The address text is the number's address, or the number itself for the kinds that name a screen.
int CScreenButton::Query(int code, void* data)
{
    if (code == kQueryTextFromMessages)
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    if (code != kQueryObjectInfo)
        return QueryPartInfo(m_record, code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    FillPartTexts(info, nullptr);
    // An address takes precedence over a fixed number. Kind 2 with screen number 12 and no address
    // gives the text "12"; kinds outside 1 to 3 add no text here.
    if (NumberFromAddress(m_record) == 1)
        GetAddressText(&info.m_AddressText, NumberAddress(m_record));
    else if (ScreenKind(m_record) >= 1 && ScreenKind(m_record) <= 3)
        info.m_AddressText.Format("%d", static_cast<int>(ScreenNumber(m_record)));
    return 1;
}

int CScreenButton::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    const bool on = EditorState(m_record) != 0;
    if (NumberFromAddress(m_record) == 1)
        return DrawButton(dc, options, on, NumberAddress(m_record));
    // Makes the same choice as Query, so the label drawn agrees with the text reported. The extra
    // TRUE goes with a plain screen number, as against the device address passed above.
    if (ScreenKind(m_record) >= 1 && ScreenKind(m_record) <= 3)
        return DrawButton(dc, options, on, ScreenNumber(m_record), TRUE);
    // With neither address nor number to show, addresses are switched off in a copy and the
    // caller's options stay untouched.
    EditorViewOptions view(*options);
    view.m_ShowAddresses = 0;
    return DrawButton(dc, &view, on, 0);
}
