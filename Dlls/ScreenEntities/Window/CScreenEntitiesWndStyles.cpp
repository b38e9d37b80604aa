// The service window's drawing-style commands: one style property set on every listed figure that
// takes it (and kept as the default for new figures), the common value of a property over the
// selection, and whether a style command applies to the selection. Only figures of the figure section
// take styles; the parts section answers only the vertex-editing test.
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// Compared with what FindSection returns for an item's index; set and read skip items of this
// section.
constexpr uint32_t kPartsSection = 1;
constexpr int kTextLayoutQuery = 17;
constexpr int32_t kTextLayoutWithFrame = 3;
constexpr int kPointEditProperty = 41;
constexpr WPARAM kOutlineShapesOnly = 2;

// These numbers are also the codes handed to UpdateFromRecord and Query, so renumbering one
// changes what the figure is asked for, as well as the case it selects here.
enum StyleProperty
{
    STYLE_LINE_COLOUR = 9,
    STYLE_SECOND_COLOUR = 10,
    STYLE_FILL_PATTERN = 11,
    STYLE_LINE_STYLE = 12,
    STYLE_LINE_WIDTH = 13,
    STYLE_TEXT_14 = 14,
    STYLE_TEXT_15 = 15,
    STYLE_TEXT_FRAME = 16,
    STYLE_TEXT_17 = 17,
    STYLE_CORNERS = 72,
    STYLE_ROUNDING = 73,
};

// A range test, so it holds only while the figure type codes stay contiguous between TYPE_LINE and
// TYPE_PICTURE.
bool IsFigure(int32_t type)
{
    return type >= TYPE_LINE && type <= TYPE_PICTURE;
}

bool IsPlainFigure(int32_t type)
{
    return IsFigure(type) && type != TYPE_TEXT && type != TYPE_PICTURE;
}

// The layout is queried from the object itself; a query that returns 0 counts as no frame, so the
// text is then passed over.
bool TextTakesFrame(CScreenEntity& object)
{
    int32_t layout = 0;
    return object.Query(kTextLayoutQuery, &layout) != 0 && layout == kTextLayoutWithFrame;
}

// Which figures a set or a read of the property reaches.
bool TakesProperty(CScreenEntity& object, int property)
{
    int32_t type = object.GetTypeCode();
    // A property without a case here, such as 72 or 73, reaches no figure: a set changes nothing
    // and a read returns 0.
    switch (property)
    {
    case STYLE_LINE_COLOUR: return IsPlainFigure(type);
    case STYLE_SECOND_COLOUR:
    case STYLE_FILL_PATTERN: return IsPlainFigure(type) && type != TYPE_LINE;
    case STYLE_LINE_STYLE:
    case STYLE_LINE_WIDTH: return IsPlainFigure(type) && type != TYPE_PAINT_FILL;
    case STYLE_TEXT_14:
    case STYLE_TEXT_15:
    case STYLE_TEXT_17: return type == TYPE_TEXT;
    case STYLE_TEXT_FRAME: return type == TYPE_TEXT && TextTakesFrame(object);
    default: return false;
    }
}

// Whether the ribbon's command for the property applies to the object.
bool CommandApplies(CScreenEntity& object, int property)
{
    // Narrower than TakesProperty for the second colour and fill pattern: a polyline or an arc
    // still takes them in a set, but does not make the command apply. Properties without a case of
    // their own fall back to TakesProperty.
    int32_t type = object.GetTypeCode();
    switch (property)
    {
    case STYLE_SECOND_COLOUR:
    case STYLE_FILL_PATTERN:
        return IsPlainFigure(type) && type != TYPE_LINE && type != TYPE_POLYLINE && type != TYPE_ARC;
    case STYLE_LINE_WIDTH: return false;
    case kPointEditProperty: return object.CanBeginPointEdit() != 0;
    case STYLE_CORNERS: return IsPlainFigure(type);
    case STYLE_ROUNDING: return IsPlainFigure(type) && type != TYPE_RECTANGLE && type != TYPE_ELLIPSE;
    default: return TakesProperty(object, property);
    }
}

int32_t FailedReadValue(int property)
{
    switch (property)
    {
    case STYLE_FILL_PATTERN:
    case STYLE_LINE_STYLE:
    case STYLE_LINE_WIDTH:
    case STYLE_TEXT_17: return 0;
    default: return -1;
    }
}

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}
} // namespace

// wParam carries a pointer to the new value, not the value itself, and lParam the record with the
// list. The result is 1 once the whole list has been walked, even if no figure took the property.
LRESULT CScreenEntitiesWnd::SetStyleOnList(WPARAM wParam, LPARAM lParam, int property)
{
    auto* value = reinterpret_cast<int32_t*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (value == nullptr || record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT || list.FindSection(item.index) == kPartsSection)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        // An object that can't be found ends the command here: figures already passed keep the new
        // value, and the default stays as it was.
        if (object == nullptr)
            return 0;
        if (TakesProperty(*object, property))
            object->UpdateFromRecord(property, value);
    }
    // Stored after the walk whatever the figures took, so an empty list still changes the default
    // for new figures.
    StoreStyleDefault(property, *value);
    return 1;
}

void CScreenEntitiesWnd::StoreStyleDefault(int property, int32_t value)
{
    switch (property)
    {
    case STYLE_LINE_COLOUR: m_figureStyle.m_LineColour = static_cast<uint32_t>(value); break;
    case STYLE_SECOND_COLOUR: m_figureStyle.m_SecondColour = static_cast<uint32_t>(value); break;
    case STYLE_FILL_PATTERN: m_figureStyle.m_FillPattern = value; break;
    case STYLE_LINE_STYLE: m_figureStyle.m_LineStyle = value; break;
    case STYLE_LINE_WIDTH: m_figureStyle.m_LineWidth = value; break;
    default: break; // the text figure keeps its own defaults
    }
}

// The literals in these handlers must match the StyleProperty values, since TakesProperty and
// StoreStyleDefault switch on them.
LRESULT CScreenEntitiesWnd::OnSetStyle9(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 9); }
LRESULT CScreenEntitiesWnd::OnSetStyle10(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 10); }
LRESULT CScreenEntitiesWnd::OnSetStyle11(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 11); }
LRESULT CScreenEntitiesWnd::OnSetStyle12(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 12); }
LRESULT CScreenEntitiesWnd::OnSetStyle13(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 13); }
LRESULT CScreenEntitiesWnd::OnSetStyle14(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 14); }
LRESULT CScreenEntitiesWnd::OnSetStyle15(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 15); }
LRESULT CScreenEntitiesWnd::OnSetStyle16(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 16); }
LRESULT CScreenEntitiesWnd::OnSetStyle17(WPARAM wParam, LPARAM lParam) { return SetStyleOnList(wParam, lParam, 17); }

// Returns the shared value, or -1 at the first difference: line widths 2, 2, 3 give -1 at the
// third figure. A result of 0 may also mean a null record or no figure that takes the property.
LRESULT CScreenEntitiesWnd::OnGetStyle(WPARAM wParam, LPARAM lParam)
{
    auto property = static_cast<int>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    bool any = false;
    int32_t common = 0;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT || list.FindSection(item.index) == kPartsSection)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr || !TakesProperty(*object, property))
            continue;
        int32_t value = 0;
        if (object->Query(property, &value) == 0)
            value = FailedReadValue(property);
        // The flag keeps the first figure from being compared with the initial 0, which would
        // report a single figure of width 2 as mixed.
        if (any && value != common)
            return -1;
        common = value;
        any = true;
    }
    return common;
}

// With wParam other than 2, the first object that is not a paint fill, text or picture gives 1.
// With 2, a type from rectangle to pie gives 0 at once, and 1 needs some other type and none of
// those.
LRESULT CScreenEntitiesWnd::OnGetStyleOfType(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    bool otherMet = false;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind != ITEM_OBJECT || list.FindSection(item.index) == kPartsSection)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr)
            continue;
        int32_t type = object->GetTypeCode();
        if (type == TYPE_PAINT_FILL || type == TYPE_TEXT || type == TYPE_PICTURE)
            continue;
        if (wParam != kOutlineShapesOnly)
            return 1;
        // Order in the list doesn't matter: a line followed by a rectangle gives 0, as does the
        // reverse, while a line alone gives 1 after the loop.
        if (type >= TYPE_RECTANGLE && type <= TYPE_PIE)
            return 0;
        otherMet = true;
    }
    return otherMet ? 1 : 0;
}

// Three answers: 1 applies, 0 does not, -1 the item has no say because its object is not found or
// its kind is neither a single nor a grouped object. Unlike the set and the read, members of
// groups count here.
int CScreenEntitiesWnd::StyleAppliesTo(const CObjectGroupList& list, const ListedItem& item, int property)
{
    CScreenEntity* object = LookupObject(item.reference);
    if (object == nullptr || (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT))
        return -1;
    // This test must come before CommandApplies, which would otherwise judge a part by the figure
    // rules.
    if (list.FindSection(item.index) == kPartsSection)
        return property == kPointEditProperty && object->CanBeginPointEdit() != 0 ? 1 : 0;
    return CommandApplies(*object, property) ? 1 : 0;
}

// Stops at the first item that answers 1; both 0 and -1 let the walk go on, and an empty list
// gives 0.
LRESULT CScreenEntitiesWnd::OnTestStyleAppliesToAny(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    bool oneGroup = list.GetGroupShape() > 0;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        CObjectGroupItem entry;
        // Tested before the item itself, so in a list with a positive group shape an entry with a
        // nonzero value ends the walk with 0, even if its object would take the command.
        if (oneGroup && list.GetAt(item.index, entry) && entry.GetValue() != 0)
            return 0;
        if (StyleAppliesTo(list, item, static_cast<int>(wParam)) == 1)
            return 1;
    }
    return 0;
}

// The last item with an answer decides: 1, 0 gives 0, and 1, -1 gives 1 because -1 leaves the
// earlier answer standing.
LRESULT CScreenEntitiesWnd::OnTestStyleAppliesToLast(WPARAM wParam, LPARAM lParam)
{
    ScreenObjectRecord* record = ListRecord(lParam);
    if (record == nullptr)
        return 0;
    int answer = 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        int applies = StyleAppliesTo(record->m_Objects, item, static_cast<int>(wParam));
        if (applies >= 0)
            answer = applies;
    }
    return answer;
}
