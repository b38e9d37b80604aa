// The service window's list-number requests: whether listed parts use list numbers, the list option of
// one object, the editing of the numbers of one part or of a selection, the check that the numbers still name lists the security component defines, and the
// two size maxima of a selection.
#include <algorithm>
#include <set>

#include <iterator>
#include <vector>

#include "CDWordArray.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "Window/ObjectListWalker.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Answers list-number requests for the objects named in a group list: testing, reading, checking,
// editing and measuring. Most handlers walk the list with ObjectListWalker, resolve references
// through LookupObject and ask the objects by numbered queries, with the type predicates here
// deciding which kinds take part. Editing tries the narrowest case first: a single object, then a
// display's key group, then a group led by a suitable kind, and at last one merged record for the
// whole selection. The check needs the security component's list numbers before it can judge any
// part.
constexpr int kListOptionQuery = 164;
// The key groups in the order they are tried, with the kind of the member that holds their lists.
constexpr int32_t kListKeyGroups[] = {TYPE_VIDEO_DISPLAY, TYPE_ALARM_LOG, TYPE_ALARM_LIST_DISPLAY};
constexpr int kSizeQuery = 168;

bool IsObjectItem(int kind)
{
    return kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT;
}

// The range tests rest on the numeric order of the type constants, so a type placed between the
// two ends is taken in as well. The same holds for the two predicates below.
bool HoldsLists(int32_t type)
{
    return (type >= TYPE_BIT_BUTTON && type <= TYPE_CALENDAR) || type == TYPE_PRINT_BUTTON ||
           type == TYPE_MULTI_LAMP || type == TYPE_MULTI_BUTTON || type == TYPE_VIDEO_DISPLAY;
}

// The kinds whose second list number counts too.
bool HoldsTwoNumbers(int32_t type)
{
    return (type >= TYPE_BIT_BUTTON && type <= TYPE_CHR_INPUT) || type == TYPE_PRINT_BUTTON ||
           type == TYPE_MULTI_BUTTON;
}

bool HoldsOneNumber(int32_t type)
{
    return (type >= TYPE_LAMP && type <= TYPE_CALENDAR) || type == TYPE_MULTI_LAMP || type == TYPE_VIDEO_DISPLAY;
}

// The type is tested first, so objects of other kinds are not queried. Just the answer 1 counts as
// using lists.
bool UsesLists(CScreenEntity& object)
{
    int32_t option = 0;
    return HoldsLists(object.GetTypeCode()) && object.Query(kListOptionQuery, &option) == 1;
}

// Gathers the numbers in a set for quick lookup. An empty answer gives an empty set, and then any
// number other than 0 counts as undefined.
std::set<int> DefinedListNumbers()
{
    CDWordArray numbers;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_LIST_NUMBERS, 0, reinterpret_cast<LPARAM>(&numbers));
    std::set<int> defined;
    for (int index = 0; index < numbers.GetSize(); ++index)
        defined.insert(static_cast<int>(numbers.GetAt(index)));
    return defined;
}

void ShowUndefinedListNumber()
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_LIST_NUMBER_UNDEFINED,
               reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(text, MB_OK);
}
} // namespace

LRESULT CScreenEntitiesWnd::OnTestListOption(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    // A display's key group uses lists when its display does.
    if (list->GetItemCount() >= 2)
        for (int32_t display : kListKeyGroups)
            if (IsDisplayKeyGroup(*list, display) != 0)
            {
                // For a display's key group the first member of the display's type decides alone;
                // its keys are not asked.
                CScreenEntity* member = FirstMemberOfType(*list, display);
                return member != nullptr && UsesLists(*member) ? 1 : 0;
            }
    LRESULT result = 0;
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        // One object that is missing or uses no lists settles the answer at 0 for the whole
        // selection. A list without objects also gives 0, because the result becomes 1 only after
        // an object has passed.
        if (object == nullptr || !UsesLists(*object))
            return 0;
        result = 1;
    }
    return result;
}

LRESULT CScreenEntitiesWnd::OnGetListOption(WPARAM wParam, LPARAM)
{
    CScreenEntity* object = LookupObject(static_cast<uint32_t>(wParam));
    // Answers -1 for an unknown reference, and otherwise what the object's query returns; the
    // option value itself stays local.
    if (object == nullptr)
        return -1;
    int32_t option = 0;
    return object->Query(kListOptionQuery, &option);
}

LRESULT CScreenEntitiesWnd::OnCheckListNumbers(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    // Fetched once before the walk, so each part is judged against the same set.
    std::set<int> defined = DefinedListNumbers();
    // Zero means no list and passes. With lists 1 and 2 defined, a part holding 0 and 7 keeps the
    // 0 and has the 7 set to 0.
    auto names = [&defined](int number) { return number == 0 || defined.count(number) != 0; };
    bool shown = false;
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        if (object == nullptr)
            continue;
        int32_t type = object->GetTypeCode();
        if (!HoldsTwoNumbers(type) && !HoldsOneNumber(type))
            continue;
        bool firstFails = !names(object->GetListNumber1());
        // The second number is read just for kinds that hold two, so a lamp is judged by its first
        // alone.
        bool secondFails = HoldsTwoNumbers(type) && !names(object->GetListNumber2());
        if (!firstFails && !secondFails)
            continue;
        // Every failing part is mended alike, and only in the number that names no list; the user
        // hears of it once per pass.
        if (!shown)
            ShowUndefinedListNumber();
        shown = true;
        if (secondFails)
            object->SetListNumber2(0);
        if (firstFails)
            object->SetListNumber1(0);
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnQuery168(WPARAM wParam, LPARAM lParam)
{
    auto* maxima = reinterpret_cast<int32_t*>(wParam);
    auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    // The maxima start at 0, so a selection without sizes answers 0 and 0. The two values are
    // compared apart: 40 and 12 with 25 and 30 give 40 and 30, which may come from different
    // objects.
    int32_t largest[2] = {0, 0};
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = IsObjectItem(item.kind) ? LookupObject(item.reference) : nullptr;
        int32_t values[2] = {0, 0};
        if (object == nullptr || object->Query(kSizeQuery, values) == 0)
            continue;
        largest[0] = std::max(largest[0], values[0]);
        largest[1] = std::max(largest[1], values[1]);
    }
    // The answer buffer is optional; without it the call still returns 1.
    if (maxima != nullptr)
    {
        maxima[0] = largest[0];
        maxima[1] = largest[1];
    }
    return 1;
}

namespace
{
constexpr int kMergeListNumbers = 167;
constexpr LRESULT kDialogAnsweredOk = 1;
// The kinds whose group edits its first object's list numbers.
constexpr int32_t kGroupEditedKinds[] = {TYPE_BIT_BUTTON,   TYPE_WORD_BUTTON,     TYPE_SCREEN_BUTTON,
                                         TYPE_KEY_BUTTON,   TYPE_NUM_INPUT,       TYPE_CHR_INPUT,
                                         TYPE_LAMP,         TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_SWITCH,
                                         TYPE_NUM_DISPLAY,  TYPE_PRINT_BUTTON,    TYPE_MULTI_BUTTON};

// Groups whose first object is of another kind fall through to the merged edit instead.
bool IsGroupEdited(int32_t typeCode)
{
    return std::find(std::begin(kGroupEditedKinds), std::end(kGroupEditedKinds), typeCode) !=
           std::end(kGroupEditedKinds);
}
} // namespace

LRESULT CScreenEntitiesWnd::OnEditListNumbers(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (list == nullptr)
        return 0;
    return WithGridReset([this, list]() { return EditListNumbersOf(*list); });
}

LRESULT CScreenEntitiesWnd::EditListNumbersOf(const CObjectGroupList& list)
{
    ObjectListWalker walker(list);
    ListedItem first;
    // An empty list has nothing to edit and answers 1, unlike a missing list, which answers 0.
    if (!walker.Next(first))
        return 1;
    if (first.kind == ITEM_OBJECT && list.GetObjectCount() == 1)
    {
        CScreenEntity* object = LookupObject(first.reference);
        return object != nullptr ? object->EditListNumbers() : 1;
    }
    if (first.kind == ITEM_GROUP_BEGIN)
    {
        // The display kinds are tried before the general group rule, so a display's group edits
        // its display whatever member comes first.
        for (int32_t display : kListKeyGroups)
            if (IsDisplayKeyGroup(list, display) != 0)
            {
                CScreenEntity* member = FirstMemberOfType(list, display);
                return member != nullptr ? member->EditListNumbers() : 0;
            }
        ListedItem member;
        // Steps over entries that are not objects, such as nested group marks, to the first
        // object. The kind is tested again afterwards because the walk can end without finding
        // one.
        while (walker.Next(member) && !IsObjectItem(member.kind))
            ;
        CScreenEntity* object = IsObjectItem(member.kind) ? LookupObject(member.reference) : nullptr;
        if (object != nullptr && IsGroupEdited(object->GetTypeCode()))
            return object->EditListNumbers();
    }
    return EditMergedListNumbers(list);
}

// Edits one pair of numbers for several parts in three stages: the parts are merged into one
// record, the dialog shows a copy of it, and the accepted record goes back to each part.
LRESULT CScreenEntitiesWnd::EditMergedListNumbers(const CObjectGroupList& list)
{
    std::vector<CScreenEntity*> parts;
    ObjectListWalker walker(list);
    ListedItem listed;
    while (walker.Next(listed))
        if (IsObjectItem(listed.kind))
            if (CScreenEntity* object = LookupObject(listed.reference))
                parts.push_back(object);
    if (parts.empty())
        return 0;
    BitButtonRecord merged;
    FigureRecord position;
    // The owner key comes from the first part's position; if that cannot be read, the merged
    // record keeps its initial owner.
    if (PositionOf(*parts.front(), position) != 0)
        merged.m_OwnerKey = position.m_OwnerKey;
    // The first part's numbers seed the record before the queries, which include the first part
    // too.
    PartFields::ListNumber1(merged) = parts.front()->GetListNumber1();
    PartFields::ListNumber2(merged) = parts.front()->GetListNumber2();
    // A single part that holds no lists or refuses the merge ends the edit before the dialog
    // opens, with no part updated.
    for (CScreenEntity* part : parts)
        if (!HoldsLists(part->GetTypeCode()) || part->Query(kMergeListNumbers, &merged) == 0)
            return 0;
    // The dialog works on a copy, and just the two numbers are taken back from it, so other
    // changes to the copy do not reach the parts.
    BitButtonRecord shown(merged);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SOUND_SELECT,
                   reinterpret_cast<LPARAM>(&shown)) != kDialogAnsweredOk)
        return 0;
    PartFields::ListNumber1(merged) = PartFields::ListNumber1(shown);
    PartFields::ListNumber2(merged) = PartFields::ListNumber2(shown);
    // The parts receive the same merged record, under the same number that the merging query used.
    for (CScreenEntity* part : parts)
        part->UpdateFromRecord(kMergeListNumbers, &merged);
    return 1;
}
