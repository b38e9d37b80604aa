// Applying what a property page changed: a plain record apply, a group property edit of every
// selected part of one kind, and the key-group edit that lays a display's or a keypad's key buttons
// out again after their sheet was closed. The selection comes from the active screen's document.
#include <memory>

#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Window/GroupPartEdit.h"
#include "Window/KindDefaultField.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Window/PartFamilies.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
// The two edit codes that OnApplyDialogChanges looks for in wParam. Any other code falls through
// to the plain record apply.
constexpr int kGroupPropertyEdit = 95;
constexpr int kKeyGroupEdit = 169;
constexpr int kBoundingMode = 40;
constexpr int kSetFlag = 1;
constexpr int kMarkFlag = 1;
// TakeKeySettings copies design words 1 to 6 between keys, while EditDisplayKeyGroup reads the
// upper three of them, 4 to 6, as the display's words 1 to 3. A change of this count has to
// respect both uses.
constexpr int kDesignWordsOfKey = 6;
constexpr int kPartsWords = 5;

// Both handles stay null when there is no main window or no screen answers, and view can be set
// only when frame is. Callers test the handle they need before sending to it.
struct ActiveScreen
{
    HWND frame = nullptr;
    HWND view = nullptr;
};

// Each message hands over the address of a local handle for the receiver to fill. This works
// because SendMessage returns only after the receiving window procedure has run, so frame can be
// tested on the very next line.
ActiveScreen FindActiveScreen()
{
    ActiveScreen active;
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr)
        return active;
    ::SendMessage(main->GetSafeHwnd(), WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                  reinterpret_cast<LPARAM>(&active.frame));
    if (active.frame != nullptr)
        ::SendMessage(active.frame, WM_CORE_FRAME_GET_VIEW_HWND, 0, reinterpret_cast<LPARAM>(&active.view));
    return active;
}

// Without a frame the list in working is left untouched, so a freshly made record ends up with an
// empty selection and the walks over it do nothing.
void CopySelection(const ActiveScreen& active, ScreenObjectRecord& working)
{
    if (active.frame != nullptr)
        ::SendMessage(active.frame, WM_CORE_FRAME_GET_SELECTION, 0,
                      reinterpret_cast<LPARAM>(&working.m_Objects));
}

// Decides from the type of the first listed object whether a group property edit applies. Kinds
// outside the switch qualify only through the button family, so a new button type needs no case
// here, but a new display type does.
bool IsGroupEditKind(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_NUM_INPUT:
    case TYPE_CHR_INPUT:
    case TYPE_LAMP:
    case TYPE_MESSAGE_DISPLAY:
    case TYPE_MESSAGE_SWITCH:
    case TYPE_NUM_DISPLAY:
        return true;
    default:
        return PartFamilies::FamilyOf(typeCode) == PartFamilies::kButtons;
    }
}
} // namespace

// The first object listed in the incoming record is the one that was edited: its type picks the
// path, and the rest of the selection is read afresh from the active screen. When the record is
// null, its list is empty or the reference is unknown, nothing is applied and the answer is 0, but
// the view is still repainted.
LRESULT CScreenEntitiesWnd::OnApplyDialogChanges(WPARAM wParam, LPARAM lParam)
{
    const ActiveScreen active = FindActiveScreen();
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    CObjectGroupItem first;
    CScreenEntity* object =
        record != nullptr && record->m_Objects.GetAt(0, first) ? LookupObject(first.GetReference()) : nullptr;
    // A group property edit never sets this, so it answers 0 even when parts were changed. Callers
    // can tell success from failure only for the other two paths.
    LRESULT answer = 0;
    bool redraw = true;
    if (object != nullptr)
    {
        const auto code = static_cast<int>(wParam);
        const int32_t typeCode = object->GetTypeCode();
        FigureRecord working;
        if (code == kGroupPropertyEdit)
        {
            CopySelection(active, working);
            if (IsGroupEditKind(typeCode))
                ApplyGroupEdit(*record, working);
        }
        else if (code == kKeyGroupEdit)
        {
            // The selection is copied before any edit, because the key-group edits take objects
            // off the screen and still need the list of what was there.
            CopySelection(active, working);
            if (IsKeyedDisplay(typeCode))
                answer = EditDisplayKeyGroup(typeCode, *record, *object, working);
            else if (typeCode == TYPE_KEY_BUTTON)
                answer = EditKeyButtonGroup(*record, *object, working);
            // A key-group edit that stopped leaves the view as it is.
            redraw = answer != 0 || (!IsKeyedDisplay(typeCode) && typeCode != TYPE_KEY_BUTTON);
            // Set only after a key-group edit that went through; a plain apply or a group property
            // edit leaves the member as it was.
            if (answer != 0)
                m_dialogChanges = 1;
        }
        else
            answer = ApplyPlainRecord(*object, *record);
    }
    // RDW_UPDATENOW makes the view paint before this handler returns, so the sender already sees
    // the new state on the screen when it gets its answer.
    if (active.view != nullptr && redraw)
    {
        ::SendMessage(active.view, WM_CORE_VIEW_SET_REDRAW, 1, 0);
        ::RedrawWindow(active.view, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    return answer;
}

// True means that an active screen was found, not that anything is selected on it: the copied list
// may be empty.
bool CScreenEntitiesWnd::CopyActiveSelection(ScreenObjectRecord& working) const
{
    const ActiveScreen active = FindActiveScreen();
    CopySelection(active, working);
    return active.frame != nullptr;
}

// A confirmed alarm list display is selected on the screen named by screenKey, which the project
// manager is asked to activate first. In the other cases screenKey is ignored and the active
// screen takes the selection.
void CScreenEntitiesWnd::SelectGroupOnScreen(int32_t kind, bool confirmed, uint32_t screenKey,
                                             const CObjectGroupList& list) const
{
    HWND frame = nullptr;
    if (confirmed && kind == TYPE_ALARM_LIST_DISPLAY)
    {
        // An answer other than 1 drops whatever was written to the handle, so the test below ends
        // the call without sending a selection.
        if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, screenKey,
                       reinterpret_cast<LPARAM>(&frame)) != 1)
            frame = nullptr;
    }
    else
        frame = FindActiveScreen().frame;
    if (frame == nullptr)
        return;
    // The message carries a mutable pointer while list is const, so the frame is given a copy and
    // cannot change the caller's list through it.
    CObjectGroupList handed(list);
    ::SendMessage(frame, WM_CORE_FRAME_SET_SELECTION, 0, reinterpret_cast<LPARAM>(&handed));
}

// The object takes the record first, then the representation slot gets the same record and its
// answer becomes the result. Because the record is passed by address, the receiver may alter what
// the caller holds.
LRESULT CScreenEntitiesWnd::ApplyPlainRecord(CScreenEntity& object, ScreenObjectRecord& record)
{
    object.SetRecord(&record);
    return SendToSlot(SLOT_REPRESENTATION, WM_REP_SCALE_LAYOUT, 0, reinterpret_cast<LPARAM>(&record));
}

// Hands the edited parts record to each listed object that can be looked up, members of groups
// included. An edit that is not a PartsRecord changes nothing.
void CScreenEntitiesWnd::ApplyGroupEdit(const ScreenObjectRecord& edit, const ScreenObjectRecord& working)
{
    const auto* editParts = dynamic_cast<const PartsRecord*>(&edit);
    if (editParts == nullptr)
        return;
    ObjectListWalker walker(working.m_Objects);
    ListedItem listed;
    while (walker.Next(listed))
    {
        CScreenEntity* part = LookupObject(listed.reference);
        // The walker also reports the markers that open and close a group; they stand for no part
        // and are passed over.
        if (listed.kind != ITEM_GROUP_BEGIN && listed.kind != ITEM_GROUP_END && part != nullptr)
            ApplyToGroupView(*part, *editParts, false);
    }
}

// Works with two records of the display: oldRecord as it was before the edit and newRecord read
// back after it. RebuildKeyGroup needs both, so the old state, including the group's rectangle,
// has to be collected before display.SetRecord. A null fixedPositions is passed on as it is.
LRESULT CScreenEntitiesWnd::EditDisplayKeyGroup(int32_t kind, ScreenObjectRecord& edited,
                                                CScreenEntity& display, ScreenObjectRecord& working,
                                                const std::vector<RECT>* fixedPositions)
{
    // Every check comes before the first write, so that a refused edit leaves every object as it was.
    CScreenEntity* firstKey = FirstMemberOfType(working.m_Objects, TYPE_KEY_BUTTON);
    KeyButtonRecord key;
    if (firstKey == nullptr || firstKey->GetRecord(&key) == 0)
        return 0;
    CScreenEntity* member = FirstMemberOfType(working.m_Objects, kind);
    std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(kind);
    auto* oldRecord = dynamic_cast<PartsRecord*>(made.get());
    if (member == nullptr || oldRecord == nullptr || member->GetRecord(oldRecord) == 0)
        return 0;
    // Moves the key's design words 4, 5 and 6 into the old record's words 1, 2 and 3: number 1
    // reads word 4 and writes word 1. A word the key does not have leaves the record's own value.
    // Only the local copy changes here, not the display.
    for (int number = 1; number <= 3; ++number)
    {
        int64_t value = 0;
        if (ReadKindField(key, DesignWord(number + 3), value))
            WriteKindField(*oldRecord, DesignWord(number), value);
    }
    // Measured while the display still has its old settings; this rectangle is the starting size
    // for the resize further down.
    RECT oldRect = {0, 0, 0, 0};
    BoundsUnion(m_objects, working.m_Objects, kBoundingMode, oldRect);
    // The alarm list's record keeps the area its whole group took before the edit.
    if (kind == TYPE_ALARM_LIST_DISPLAY)
    {
        oldRecord->m_StartPoint = CPoint(oldRect.left, oldRect.top);
        oldRecord->m_EndPoint = CPoint(oldRect.right, oldRect.bottom);
    }

    display.SetRecord(&edited);
    // The record is read back from the object instead of using edited, so the comparison and the
    // rebuild work with what the display really holds after SetRecord.
    std::unique_ptr<ScreenObjectRecord> again = KindRecordFactory::Create(kind);
    auto* newRecord = dynamic_cast<PartsRecord*>(again.get());
    if (newRecord == nullptr || display.GetRecord(newRecord) == 0)
        return 0;
    int64_t oldDesign = 0;
    int64_t newDesign = 0;
    ReadKindField(*oldRecord, KindDefaultField::DesignB, oldDesign);
    ReadKindField(*newRecord, KindDefaultField::DesignB, newDesign);
    // With the same design number on both sides the members keep their sizes. Otherwise they are
    // scaled from the old group rectangle to the display's new one before the rebuild uses them.
    if (oldDesign != newDesign)
        ResizeGroupInTwoSteps(working, oldRect, RectOfRecord(*newRecord));
    HWND screen = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, newRecord->m_OwnerKey,
                   reinterpret_cast<LPARAM>(&screen)) == 1)
    {
        // A copy goes out with the message, so that working still names the old members for
        // RebuildKeyGroup and ReleaseLeftMembers below.
        CObjectGroupList removed(working.m_Objects);
        ::SendMessage(screen, WM_CORE_FRAME_REMOVE_OBJECTS, 0, reinterpret_cast<LPARAM>(&removed));
    }
    KeyListNumbers numbers;
    numbers.first = PartFields::ListNumber1(*newRecord);
    numbers.second = PartFields::ListNumber2(*newRecord);
    numbers.fixedPositions = fixedPositions;
    const LRESULT answer = RebuildKeyGroup(kind, oldRecord, newRecord, working, numbers);
    if (answer == 0)
        return 0;
    // The old members give up their references only once the rebuild has answered non-zero; until
    // then they keep them.
    ReleaseLeftMembers(working);
    return answer;
}

// A selection of fewer than two objects is a single key and takes the record directly. A larger
// one either is rebuilt as a keypad or shares the edited key's settings, and both ways end in the
// same marking and layout.
LRESULT CScreenEntitiesWnd::EditKeyButtonGroup(ScreenObjectRecord& edited, CScreenEntity& key,
                                               ScreenObjectRecord& working)
{
    auto* editedKey = dynamic_cast<KeyButtonRecord*>(&edited);
    if (editedKey == nullptr)
        return 0;
    if (working.m_Objects.GetObjectCount() < 2)
        return ApplyPlainRecord(key, edited);
    // A keypad made from a design is made again; the listed keys, now off the screen, are still
    // marked and laid out to the edited key area, as the shared keys are.
    if (KeyButtonFields::KeypadFlag(*editedKey) != 0)
    {
        if (RebuildKeypadGroup(*editedKey, working) == 0)
            return 0;
    }
    else
        ShareKeySettings(*editedKey, working.m_Objects, false);
    MarkObjects(working, kSetFlag, kMarkFlag);
    RECT groupRect = {0, 0, 0, 0};
    // The rectangle is taken after the keys were shared or rebuilt, since the layout scales from
    // it to the edited key area.
    BoundsUnion(m_objects, working.m_Objects, kBoundingMode, groupRect);
    return LayOutToKeyArea(working, groupRect, *editedKey);
}

// A key area that was never set would collapse the group: it keeps its place instead.
LRESULT CScreenEntitiesWnd::LayOutToKeyArea(const ScreenObjectRecord& working, const RECT& groupRect,
                                            KeyButtonRecord& edited)
{
    RECT area = {0, 0, 0, 0};
    // The answer 1 counts as success: OnApplyDialogChanges then repaints the view and notes the
    // change, although no key was moved.
    if (!KeyButtonFields::KeyAreaRect(edited, area))
        return 1;
    return ResizeGroupInTwoSteps(working, groupRect, area);
}

LRESULT CScreenEntitiesWnd::RebuildKeypadGroup(KeyButtonRecord& edited, ScreenObjectRecord& working)
{
    // Without the screen's window the new keys could not take the old ones' place: the old keys
    // would stay on the screen without their references. Nothing is changed then.
    HWND screen = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, edited.m_OwnerKey,
                   reinterpret_cast<LPARAM>(&screen)) != 1)
        return 0;
    // Every key is made new: the old ones give up their references and leave the screen.
    ReleaseLeftMembers(working);
    // The frame gets its own copy of the list, because working is still used for the rebuild here
    // and for marking and layout in EditKeyButtonGroup.
    CObjectGroupList removed(working.m_Objects);
    ::SendMessage(screen, WM_CORE_FRAME_REMOVE_OBJECTS, 0, reinterpret_cast<LPARAM>(&removed));
    KeyListNumbers numbers;
    numbers.keypadMarks = true;
    // The edited key serves as both the old and the new record, so unlike in EditDisplayKeyGroup
    // there is no earlier state to compare with.
    return RebuildKeyGroup(TYPE_KEYPAD_DESIGN, &edited, &edited, working, numbers);
}

// Gives each key button in the list the edited key's settings; other kinds and unknown references
// are skipped. With keepMarks a key retains its own keypad marks and takes the caption colours as
// well.
void CScreenEntitiesWnd::ShareKeySettings(KeyButtonRecord& edited, const CObjectGroupList& list,
                                          bool keepMarks)
{
    ObjectListWalker walker(list);
    ListedItem listed;
    while (walker.Next(listed))
    {
        CScreenEntity* member = LookupObject(listed.reference);
        KeyButtonRecord own;
        if (listed.kind == ITEM_GROUP_BEGIN || listed.kind == ITEM_GROUP_END || member == nullptr ||
            member->GetTypeCode() != TYPE_KEY_BUTTON || member->GetRecord(&own) == 0)
            continue;
        // Saved first because TakeKeySettings sets both keypad marks in own to zero; without this
        // copy keepMarks would have nothing to restore.
        KeyButtonRecord marks = own;
        TakeKeySettings(edited, own);
        if (keepMarks)
        {
            KeyButtonFields::KeypadDesignNumber(own) = KeyButtonFields::KeypadDesignNumber(marks);
            KeyButtonFields::FirstKeyWord(own) = KeyButtonFields::FirstKeyWord(marks);
            TakeCaptionColours(edited, own);
        }
        member->SetRecord(&own);
    }
}

// The two states' caption colours the keypad's label dialog edits, which its kind default keeps too.
void CScreenEntitiesWnd::TakeCaptionColours(const KeyButtonRecord& edited, KeyButtonRecord& key)
{
    CopyKindField(edited, key, KindDefaultField::OffColour);
    CopyKindField(edited, key, KindDefaultField::OnColour);
}

// Copies from edited into key and then clears the keypad marks of key. It works on records only,
// so the caller has to write key back to its object.
void CScreenEntitiesWnd::TakeKeySettings(KeyButtonRecord& edited, KeyButtonRecord& key)
{
    for (int number = 1; number <= kDesignWordsOfKey; ++number)
        CopyKindField(edited, key, DesignWord(number));
    for (int number = 1; number <= kPartsWords; ++number)
        CopyKindField(edited, key, PartsWord(number));
    CopyKindField(edited, key, KindDefaultField::PartsStyleByte);
    int64_t design = 0;
    ReadKindField(edited, KindDefaultField::DesignB, design);
    // The design itself is copied only when edited has no first-key word and its design differs
    // from its keypad design number. With design 12 and keypad number 0 the key takes design 12;
    // with 12 and 12 it keeps its own.
    if (KeyButtonFields::FirstKeyWord(edited) == 0 && design != KeyButtonFields::KeypadDesignNumber(edited))
    {
        CopyKindField(edited, key, KindDefaultField::DesignSource);
        CopyKindField(edited, key, KindDefaultField::DesignA);
        CopyKindField(edited, key, KindDefaultField::DesignB);
    }
    KeyButtonFields::FirstKeyWord(key) = 0;
    KeyButtonFields::KeypadDesignNumber(key) = 0;
}

// Searches in list order, inside groups too, and returns the first match or null. References that
// cannot be looked up are passed over instead of ending the search.
CScreenEntity* CScreenEntitiesWnd::FirstMemberOfType(const CObjectGroupList& list, int32_t typeCode) const
{
    ObjectListWalker walker(list);
    ListedItem listed;
    while (walker.Next(listed))
    {
        if (listed.kind == ITEM_GROUP_BEGIN || listed.kind == ITEM_GROUP_END)
            continue;
        CScreenEntity* member = LookupObject(listed.reference);
        if (member != nullptr && member->GetTypeCode() == typeCode)
            return member;
    }
    return nullptr;
}

// Does nothing unless the list opens with a group marker, so the members of a loose selection keep
// their references.
void CScreenEntitiesWnd::ReleaseLeftMembers(const ScreenObjectRecord& working)
{
    CObjectGroupItem first;
    int kind = ITEM_OBJECT;
    if (!working.m_Objects.GetItemKind(0, first, kind) || kind != ITEM_GROUP_BEGIN)
        return;
    ObjectListWalker walker(working.m_Objects);
    ListedItem listed;
    while (walker.Next(listed))
        if (listed.kind != ITEM_GROUP_BEGIN && listed.kind != ITEM_GROUP_END)
            if (CScreenEntity* member = LookupObject(listed.reference))
                member->ReleaseReferences();
}
