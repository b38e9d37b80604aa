// The service window's list-number requests: whether listed parts use list numbers, the list option of
// one object, the check that the numbers still name lists the security component defines, and the
// two size maxima of a selection.
#include <algorithm>
#include <set>

#include "CDWordArray.h"
#include "CScreenEntitiesWnd.h"
#include "CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "ObjectListWalker.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int kListOptionQuery = 164;
constexpr int kSizeQuery = 168;

bool IsObjectItem(int kind)
{
    return kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT;
}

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

bool UsesLists(CScreenEntity& object)
{
    int32_t option = 0;
    return HoldsLists(object.GetTypeCode()) && object.Query(kListOptionQuery, &option) == 1;
}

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
    LRESULT result = 0;
    ObjectListWalker walker(*list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr || !UsesLists(*object))
            return 0;
        result = 1;
    }
    return result;
}

LRESULT CScreenEntitiesWnd::OnGetListOption(WPARAM wParam, LPARAM)
{
    CScreenEntity* object = LookupObject(static_cast<uint32_t>(wParam));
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
    std::set<int> defined = DefinedListNumbers();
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
    if (maxima != nullptr)
    {
        maxima[0] = largest[0];
        maxima[1] = largest[1];
    }
    return 1;
}
