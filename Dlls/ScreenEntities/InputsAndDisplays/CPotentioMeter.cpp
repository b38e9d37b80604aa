#include "InputsAndDisplays/CPotentioMeter.h"

#include "CBrush.h"
#include "CPen.h"

using namespace PotentioMeterFields;

namespace
{
constexpr int kKnobThickness = 7;
} // namespace

PartAddressSet CPotentioMeter::AddressSet(PotentioMeterRecord& record)
{
    PartAddressSet set;
    set.Add(ValueAddress(record));
    set.Add(CommonAddress(record));
    return set;
}

// The value is read and written, in as many words as its data type takes.
void CPotentioMeter::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.PotentioMeterCount() += 1;
    uint32_t& address = ValueAddress(m_record);
    if (!CheckUsedAddress(address, check, problem))
        return;
    const int words = GetDataTypeWordCount(DataType(m_record));
    CollectAddress(&address, 1, check, words);
    CollectAddress(&address, 2, check, words);
}

// A named copy lies the way its design does, when the representation manager can say.
void CPotentioMeter::PrepareNewRecord(PotentioMeterRecord& record, int mode)
{
    if (mode != CREATION_NAMED)
        return;
    int32_t direction = 0;
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_POTENTIOMETER_ORIENTATION,
                   reinterpret_cast<WPARAM>(&record), reinterpret_cast<LPARAM>(&direction)) == 1)
        Direction(record) = direction;
}

void CPotentioMeter::TakeNamedKindDefaults(PotentioMeterRecord& record)
{
    PotentioMeterRecord defaults(record);
    if (RequestKindDefaults(defaults) == 1)
        KnobColour(record) = KnobColour(defaults);
}

int CPotentioMeter::SelectStartPage(int item)
{
    int32_t page = 0;
    switch (item)
    {
    case 1:
        page = 1;
        break;
    case 8:
        page = 2;
        break;
    case 9:
        page = ExtendedSettings(m_record) == 1 ? 3 : 0;
        break;
    case 10:
        page = 4;
        break;
    default:
        break;
    }
    StartPage(m_record) = page;
    return 1;
}

int CPotentioMeter::Query(int code, void* data)
{
    if (code != kQueryObjectInfo)
        return CAreaEditedPart::Query(code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    FillPartTexts(info, &ValueAddress(m_record));
    info.m_DataFormat = static_cast<uint32_t>(DataType(m_record));
    if (m_PlacementState == 2)
        info.m_ShadeFlag = m_Problem == 1 ? 1 : 0;
    return 1;
}

int CPotentioMeter::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const EditorViewOptions view(*options);
    const int answer = DrawPartDesign(dc, view, m_record);
    DrawKnob(dc, view);
    DrawButtonLabels(dc, view, ValueAddress(m_record));
    return answer;
}

RECT CPotentioMeter::KnobRect(const RECT& area, int32_t direction)
{
    switch (direction)
    {
    case 0:
        return {area.left + 1, area.top + 1, area.left + 1 + kKnobThickness, area.bottom - 1};
    case 1:
        return {area.left + 1, area.top + 1, area.right - 1, area.top + 1 + kKnobThickness};
    default:
        return {0, 0, 0, 0};
    }
}

int CPotentioMeter::DrawKnob(CDC* dc, const EditorViewOptions& view)
{
    PartsRecord request(m_record);
    int32_t items[8] = {};
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_ITEMS, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(items)) == 0)
        return 0;
    const int32_t left = m_record.m_StartPoint.x;
    const int32_t top = m_record.m_StartPoint.y;
    const RECT area = {ToView(left + items[0], view.m_Zoom), ToView(top + items[1], view.m_Zoom),
                       ToView(left + items[2], view.m_Zoom), ToView(top + items[3], view.m_Zoom)};
    const RECT knob = KnobRect(area, Direction(m_record));
    const int saved = dc->SaveDC();
    CBrush fill;
    fill.CreateSolidBrush(KnobColour(m_record));
    CPen outline;
    outline.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    dc->SelectObject(&fill);
    dc->SelectObject(&outline);
    dc->Rectangle(knob.left, knob.top, knob.right, knob.bottom);
    CPen light;
    light.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    CPen dark;
    dark.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    const RECT inner = {knob.left + 1, knob.top + 1, knob.right - 1, knob.bottom - 1};
    dc->SelectObject(&light);
    dc->MoveTo(inner.left, inner.bottom - 1);
    dc->LineTo(inner.left, inner.top);
    dc->LineTo(inner.right - 1, inner.top);
    dc->SelectObject(&dark);
    dc->LineTo(inner.right - 1, inner.bottom - 1);
    dc->LineTo(inner.left, inner.bottom - 1);
    dc->RestoreDC(saved);
    return 1;
}
