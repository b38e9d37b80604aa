#include "Format260/Records/CCalendarFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Format270/Records/CalendarDisplayBlock270.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace ser260
{
namespace
{
constexpr size_t kPlateColourByte = 1; // byte 9 of the head, the second of its kept bytes
} // namespace

void CCalendarFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ExchangeTextArea(ar); // the format text, then the comment where the later formats keep the name
    m_ObjectComment = m_ObjectName;
    m_ObjectName.Empty();
    ExchangeDisplay(ar);
    ar.ReadExact(&m_ClockAddress, sizeof m_ClockAddress);
    ClearUnusedBytes(m_ClockAddress);
    ReadFieldDesign(ar, m_Design);
}

uint32_t CCalendarFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Head + TextAreaSize(m_ObjectComment, m_LeadText) +
           sizeof(CalendarDisplayBlock270) + sizeof m_ClockAddress + sizeof m_Design +
           4u * (m_Design.m_CountB + m_Design.m_CountA);
}

void CCalendarFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& calendar = static_cast<CalendarRecord&>(editorRecord);
    PartToEditor260(calendar, [this](CalendarRecord& converted) { ser270::CCalendarFileRecord::ToEditorObject(converted); });
    // the later formats never read a plate colour back; 2.60 keeps it in its head
    NumericEditorFields::PlateColour(calendar) =
        ColourValueOf(m_Head.m_Reserved[kPlateColourByte], NumericEditorFields::PlateColour(calendar));
}
} // namespace ser260
