// The service window's record exchange: an object's record read out and applied, its queries, its
// display state and value, and the saved copy of the listed objects' records before an edit. An
// object is addressed by reference or as the one top-level item of a record's list.
#include "Window/CScreenEntitiesWnd.h"
#include "Figures/HeldScreenSizes.h"
#include "Entities/CScreenEntity.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr int kInformationQuery = 5;
constexpr int kQuery18 = 18;
constexpr int kTypeQuery = 27;

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}

// The kinds that CompositeMainPart accepts as the centre of a group; key buttons are tested
// separately there.
bool IsCompositeMain(int32_t typeCode)
{
    return typeCode == TYPE_ALARM_LIST_DISPLAY || typeCode == TYPE_VIDEO_DISPLAY ||
           typeCode == TYPE_ALARM_LOG;
}
} // namespace

// Null has three causes: the item count is not one, the item is a group marker, or the table does
// not know the reference. In the first case kind is not written, so a caller that reads it must
// set it beforehand.
CScreenEntity* CScreenEntitiesWnd::SoleObjectOf(const ScreenObjectRecord& record, int* kind) const
{
    const CObjectGroupList& list = record.m_Objects;
    if (list.GetItemCount() != 1)
        return nullptr;
    CObjectGroupItem item;
    int itemKind = ITEM_OBJECT;
    list.GetItemKind(0, item, itemKind);
    if (kind != nullptr)
        *kind = itemKind;
    return itemKind == ITEM_OBJECT ? LookupObject(item.GetReference()) : nullptr;
}

// A non-zero wParam is the reference and wins; the list is then not read, and lParam may be any
// record the object exchanges. With wParam 0 the list inside lParam names the object, so lParam
// must point to a ScreenObjectRecord. A null lParam is refused either way, because it is also the
// exchange buffer.
CScreenEntity* CScreenEntitiesWnd::AddressedObject(WPARAM wParam, LPARAM lParam) const
{
    if (lParam == 0)
        return nullptr;
    if (wParam != 0)
        return LookupObject(static_cast<uint32_t>(wParam));
    return SoleObjectOf(*ListRecord(lParam), nullptr);
}

// Takes a reference only: unlike the record exchange below, a wParam of 0 does not fall back to a
// list.
LRESULT CScreenEntitiesWnd::OnQueryObject(WPARAM wParam, LPARAM lParam)
{
    CScreenEntity* object = lParam != 0 ? LookupObject(static_cast<uint32_t>(wParam)) : nullptr;
    return object != nullptr ? object->Query(kInformationQuery, reinterpret_cast<void*>(lParam)) : 0;
}

// Nothing addressed answers 0: the callers address by reference and take 1 for a done exchange.
LRESULT CScreenEntitiesWnd::OnGetRecord(WPARAM wParam, LPARAM lParam)
{
    // When the list names the object, the record it stands in is the same one GetRecord receives,
    // so the lookup has to come first.
    CScreenEntity* object = AddressedObject(wParam, lParam);
    return object != nullptr ? object->GetRecord(reinterpret_cast<DataRecord*>(lParam)) : 0;
}

LRESULT CScreenEntitiesWnd::OnSetRecord(WPARAM wParam, LPARAM lParam)
{
    CScreenEntity* object = AddressedObject(wParam, lParam);
    return object != nullptr ? object->SetRecord(reinterpret_cast<DataRecord*>(lParam)) : 0;
}

LRESULT CScreenEntitiesWnd::OnHoldScreenSizes(WPARAM wParam, LPARAM)
{
    if (wParam != 0)
        HeldScreenSizes::Hold();
    else
        HeldScreenSizes::Release();
    return 1;
}

// Only wParam 27 reaches the object. With any other value this is a presence test that answers 1
// when the table knows the list's first reference.
LRESULT CScreenEntitiesWnd::OnQueryObjectAt(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    CScreenEntity* object = LookupObject(record->m_Objects.GetObjectReference(0));
    if (object == nullptr)
        return 0;
    return static_cast<int>(wParam) == kTypeQuery ? object->Query(kTypeQuery, record) : 1;
}

// The common frame of OnQuery18 and OnSetValue. The call is a plain function pointer, so the
// lambdas passed in cannot capture, and wParam travels beside them as an argument. A sole group
// marker answers its item kind instead of a call result.
LRESULT CScreenEntitiesWnd::OnSoleObjectCall(LPARAM lParam, int (*call)(CScreenEntity&, WPARAM),
                                             WPARAM wParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr || record->m_Objects.GetItemCount() != 1)
        return 0;
    int kind = ITEM_OBJECT;
    // The count was checked above, so kind is surely written here. It tells a null caused by a
    // group marker from a null caused by an unknown reference.
    CScreenEntity* object = SoleObjectOf(*record, &kind);
    if (kind != ITEM_OBJECT)
        return kind;
    return object != nullptr ? call(*object, wParam) : 0;
}

LRESULT CScreenEntitiesWnd::OnQuery18(WPARAM wParam, LPARAM lParam)
{
    return OnSoleObjectCall(
        lParam,
        [](CScreenEntity& object, WPARAM value)
        { return object.Query(kQuery18, reinterpret_cast<void*>(value)); },
        wParam);
}

LRESULT CScreenEntitiesWnd::OnSetValue(WPARAM wParam, LPARAM lParam)
{
    return OnSoleObjectCall(
        lParam,
        [](CScreenEntity& object, WPARAM value) { return object.SetValue(static_cast<int>(value), nullptr); },
        wParam);
}

// Returns the first member of the main kind, or null when the list is no such group. Key button,
// alarm list, key button gives the alarm list; adding a video display makes two main kinds and
// gives null.
CScreenEntity* CScreenEntitiesWnd::CompositeMainPart(const CObjectGroupList& list) const
{
    // A composite group: key buttons around one kind of main part, at least one of it.
    int32_t mainKind = -1;
    // Index 0 is left out; in a list that opens with a group it is the group marker. References
    // the table does not know are skipped and do not spoil the group.
    for (int index = 1; index < list.GetItemCount(); ++index)
    {
        CScreenEntity* member = LookupObject(list.GetObjectReference(index));
        if (member == nullptr)
            continue;
        int32_t typeCode = member->GetTypeCode();
        if (typeCode == TYPE_KEY_BUTTON)
            continue;
        // mainKind is -1 until the first main part sets it; from then on a member of another kind
        // ends the search.
        if (!IsCompositeMain(typeCode) || (mainKind != -1 && typeCode != mainKind))
            return nullptr;
        mainKind = typeCode;
    }
    // A second pass is needed because a misfit may stand after the first main part. With key
    // buttons alone mainKind is still -1, nothing matches and the result is null.
    for (int index = 1; index < list.GetItemCount(); ++index)
    {
        CScreenEntity* member = LookupObject(list.GetObjectReference(index));
        if (member != nullptr && member->GetTypeCode() == mainKind)
            return member;
    }
    return nullptr;
}

// A sole object takes the state itself; for a composite group only its first main part does, and
// the key buttons are left alone. A list that is neither answers 0.
LRESULT CScreenEntitiesWnd::OnSetState(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    if (CScreenEntity* sole = SoleObjectOf(*record, nullptr))
        return sole->SetState(static_cast<int>(wParam));
    CObjectGroupItem first;
    int firstKind = ITEM_OBJECT;
    bool groupFirst = list.GetItemKind(0, first, firstKind) && firstKind == ITEM_GROUP_BEGIN;
    // Without a leading group marker, more than one object is required before the list is tried as
    // a composite.
    if (!groupFirst && list.GetObjectCount() <= 1)
        return 0;
    CScreenEntity* mainPart = CompositeMainPart(list);
    return mainPart != nullptr ? mainPart->SetState(static_cast<int>(wParam)) : 0;
}

LRESULT CScreenEntitiesWnd::OnSaveState(WPARAM, LPARAM lParam)
{
    // These resets come before the record check, so a call with a null record still performs them
    // and answers 1.
    m_numInputOrder = -1;
    m_chrInputOrder = -1;
    m_pickCount = 0;
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        // The first unknown reference or failed save ends the walk with 0. Objects earlier in the
        // list have saved their state by then.
        if (object == nullptr || object->SaveState() == 0)
            return 0;
    }
    return 1;
}
