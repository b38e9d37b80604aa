#include "Format410/Records/CCalendarFileRecord.h"

#include "Format410/Records/TextPartSteps.h"
#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace ser410
{
namespace
{
// the font type drawn with magnifications, which format 4.10 always writes
constexpr uint8_t kWrittenFontFlag = 1;
constexpr uint8_t kNoPlateColour = 248; // the plate of a calendar of pictures or of no design
constexpr uint32_t kCalendarModeOne = 1;
constexpr uint8_t kDateByteOfModeOne = 2;
constexpr int32_t kNoDesign = 2, kLibraryDesign = 0;
constexpr int kBitUse = 0;

CalendarRecord& AsCalendar(const ScreenObjectRecord& editorRecord)
{
    return const_cast<CalendarRecord&>(static_cast<const CalendarRecord&>(editorRecord));
}

// The editor word that format 4.70 keeps its parts option in and format 4.10 leaves alone.
uint32_t& PartsOption(CalendarRecord& calendar)
{
    return calendar.m_HorizontalAlignment;
}
} // namespace

CCalendarFileRecord::CCalendarFileRecord()
{
    m_Display.m_VerticalScale = 1;
    m_Display.m_HorizontalScale = 1;
    m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = 0;
}

void CCalendarFileRecord::TakeProfileDefaults()
{
    if (!TextPartSteps::KeepsSeriesTextSettings(*this))
        return;
    m_Display.m_VerticalScale = m_Display.m_HorizontalScale = 0;
    m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = TextPartSteps::kSeriesDesignKind;
}

void CCalendarFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CalendarRecord& calendar = AsCalendar(editorRecord);
    ::CCalendarFileRecord::FromEditorObject(editorRecord);
    m_Display.m_PartsOption = 0;
    m_Display.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(calendar));
    // the series' rules keep the editor's font type, which the shared step stored
    const bool seriesRules = TextPartSteps::KeepsSeriesTextSettings(*this);
    if (!seriesRules)
        m_Display.m_FontCode = kWrittenFontFlag;
    TextPartSteps::PartScalesFromEditor(calendar, seriesRules && m_Display.m_FontCode != kWrittenFontFlag,
                                        m_Display.m_VerticalScale, m_Display.m_HorizontalScale);
    TextPartSteps::DesignFromEditor(*this, calendar, m_Design);
    if (seriesRules)
        m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = TextPartSteps::kSeriesDesignKind;
}

void CCalendarFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CalendarRecord& calendar = AsCalendar(editorRecord);
    const uint32_t plateColour = NumericEditorFields::PlateColour(calendar);
    const uint32_t partsOption = PartsOption(calendar);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(calendar);
    const uint32_t displayKind = calendar.Content();
    ::CCalendarFileRecord::ToEditorObject(editorRecord);
    // a calendar of mode 1 stores no display kind
    if (m_Display.m_DisplayMode == kDateByteOfModeOne)
        calendar.Content() = displayKind;
    // The stored plate colour is the part's own: left out, every load would give the calendar the new
    // record's plate and the next save would store that in place of the colour the file held. A calendar
    // of pictures or of no design stores none.
    NumericEditorFields::PlateColour(calendar) =
        m_Display.m_PlateColour != kNoPlateColour ? ColourValueOf(m_Display.m_PlateColour, plateColour) : plateColour;
    PartsOption(calendar) = partsOption;
    // with the series' rules the editor keeps the stored font type (the shared step's), and a size
    // font its size
    if (!TextPartSteps::KeepsSeriesTextSettings(*this) || m_Display.m_FontCode == kWrittenFontFlag)
    {
        NumericEditorFields::OutlineFontSize(calendar) = dotSize;
        TextPartSteps::PartScalesToEditor(calendar, false, m_Display.m_VerticalScale, m_Display.m_HorizontalScale);
    }
    NumericEditorFields::DesignType(calendar) = calendar.AddressMode() == kCalendarModeOne ? kNoDesign : kLibraryDesign;
}

void CCalendarFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ClockAddress, usedTags, kBitUse, 1);
    if (FromAddresses())
        for (const CalendarComponentRow& row : kCalendarComponents)
        {
            if ((m_Display.m_UseBits & row.useBit) == 0)
                continue;
            AddUsedTagRef(FixedBlockExchange::AsAddress(m_Display.m_First[row.slot]), usedTags, kBitUse, 1);
            if (UsesSecondSet())
                AddUsedTagRef(FixedBlockExchange::AsAddress(m_Display.m_Second[row.slot]), usedTags, kBitUse, 1);
        }
    CollectDisplayConditionTags(usedTags);
}
} // namespace ser410
