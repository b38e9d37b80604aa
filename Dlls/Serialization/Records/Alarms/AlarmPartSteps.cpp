/*
 * Turns the parts' editor settings into stored codes and blocks and back, covering text scales,
 * list bottoms, font codes, a design's CSV row, its layer block and the reporting of used
 * addresses. Most steps ask another module through a slot message that fills or rewrites the
 * caller's own variable, so starting values double as fallbacks. The CSV writer and reader must
 * keep the same cell order, and the two layer functions mirror each other around an inclusive
 * size. No state is held here; results go to the caller's part, record, block or registry.
 */
#include "Records/Alarms/AlarmPartSteps.h"

#include <algorithm>
#include <cstdlib>

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "FetchedProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kLargestScale = 8;
constexpr uint32_t kModelConversion = 3;
constexpr int32_t kCellHeight = 16;
constexpr int32_t kLowestLine = 8;
constexpr int32_t kHighestLine = 160;
constexpr int32_t kLineGap = 3;
constexpr int32_t kUpperWordForm = 2;

uint32_t KeptScale(uint32_t scale)
{
    return scale <= static_cast<uint32_t>(kLargestScale) ? scale : 1;
}

void ScaleForConversion(float pair[2])
{
    // The message result is not looked at: the receiver works on the caller's two floats through
    // the pointer, and values it leaves alone stand as sent.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
}

bool ModelConversionRuns()
{
    return FetchedProjectSettings()->m_ConversionScaleMode == kModelConversion;
}

int32_t LinesAtScale(float lines, uint8_t scale)
{
    return scale == 0 ? static_cast<int32_t>(lines * 0.5f * kCellHeight)
                      : static_cast<int32_t>(lines) * scale * kCellHeight;
}

// Whole lines of the old magnification kept at the new one; a line that grows past the panel's
// highest is given up one line at a time.
int16_t LineHeightByLines(int16_t lineHeight, float sentHeight, uint8_t newHeight)
{
    // Half size never takes this shortcut, since it is sent as 0.5 but stored as 0. It goes
    // through the line count instead: 40 / 8 gives 5 lines, and 5 * 8 gives 40 again.
    if (static_cast<float>(newHeight) == sentHeight)
        return lineHeight;
    float lines = lineHeight / (sentHeight * kCellHeight);
    int32_t result = 0;
    do
    {
        result = LinesAtScale(lines, newHeight);
        // Less than one old line truncates to nothing at a whole scale, so one line of the new
        // scale is used: height 16 at old scale 2 is 0.5 lines and becomes 16 at scale 1.
        if (result < kLowestLine)
            result = newHeight * kCellHeight;
        lines -= 1.0f;
    } while (result > kHighestLine);
    return static_cast<int16_t>(result);
}
} // namespace

namespace AlarmPartSteps
{
uint8_t TextKindToFile(uint32_t editorKind)
{
    return editorKind == 2 ? 1 : editorKind == 3 ? 2 : 0;
}

uint32_t TextKindToEditor(uint8_t stored)
{
    // Inverse of TextKindToFile for kinds 1 to 3; any other stored value reads as kind 1, just as
    // any other editor kind is stored as 0.
    return stored == 1 ? 2 : stored == 2 ? 3 : 1;
}

TextScales TextScalesFromEditor(uint32_t widthScale, uint32_t heightScale, int16_t lineHeight,
                                uint32_t lineHeightMode)
{
    const uint32_t width = KeptScale(widthScale);
    const uint32_t height = KeptScale(heightScale);
    const float sentHeight = height == 0 ? 0.5f : static_cast<float>(height);
    float pair[2] = {width == 0 ? 0.5f : static_cast<float>(width), sentHeight};
    ScaleForConversion(pair);
    TextScales scales;
    scales.width = static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[0]), kLargestScale));
    scales.height = static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[1]), kLargestScale));
    scales.lineHeight = lineHeight;
    // Outside the model conversion mode the line height is returned as it came, even if the scales
    // have changed.
    if (!ModelConversionRuns())
        return scales;
    if (lineHeightMode == 0)
    {
        scales.lineHeight = LineHeightByLines(lineHeight, sentHeight, scales.height);
        return scales;
    }
    // The first float is the already converted height scale, before its cut to 8, and only the
    // second is read back. The clamp then holds the line height between 8 and 160.
    float line[2] = {pair[1], static_cast<float>(lineHeight)};
    ScaleForConversion(line);
    scales.lineHeight =
        static_cast<int16_t>(std::clamp(static_cast<int32_t>(line[1]), kLowestLine, kHighestLine));
    return scales;
}

int16_t ListBottomOfDisplay(int32_t top, int32_t bottom, int32_t lineHeight)
{
    // A line height of -3 or less would make the step zero or negative; the given bottom is
    // returned before the division can meet it.
    const int32_t step = lineHeight + kLineGap;
    if (step <= 0)
        return static_cast<int16_t>(bottom);
    const int32_t lines = (bottom - top - 1) / step;
    // The max keeps room for one line when the area holds none, because the line count is then 0
    // and the product negative.
    return static_cast<int16_t>(std::max(0, (lines - 1) * step) + lineHeight + top + 1);
}

int16_t ListBottomOfLog(int32_t top, int32_t bottom, int32_t lineHeight, uint32_t heightScale)
{
    const int32_t step = lineHeight + kLineGap;
    if (step <= 0)
        return static_cast<int16_t>(bottom);
    const float scale = heightScale == 0 ? 0.5f : static_cast<float>(heightScale);
    const int32_t title = static_cast<int32_t>(scale * kCellHeight);
    // The title row is taken off before whole steps are counted and added again afterwards. With
    // top 0, bottom 100, line height 20 and scale 0, the title is 8, 91 / 23 gives 3 steps, and
    // the bottom is 69 + 8 + 0 + 1 = 78.
    return static_cast<int16_t>((bottom - top - title - 1) / step * step + title + top + 1);
}

uint8_t FontCodeFromEditor(int32_t fontNumber, bool byTextNumbers, uint8_t current)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    uint8_t code = current;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
        code = PanelFontRequest::ReadFontType(request);
    if (!byTextNumbers)
        return code;
    int32_t textKind = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&textKind)) == 1)
        return textKind != 0 ? 1 : 2;
    return current;
}

int32_t FontNumberOfCode(uint8_t fontCode, int32_t current)
{
    int32_t font = current;
    // The slot writes the number into font; if it writes nothing, the caller's current number is
    // returned.
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, fontCode, reinterpret_cast<LPARAM>(&font));
    return font;
}

void ScalePoint(CPoint& point)
{
    std::array<int32_t, 2> pair = {point.x, point.y};
    CPartFileRecord::ScaleWhileConverting(pair);
    point.x = pair[0];
    point.y = pair[1];
}

BOOL WriteDesignRow(CPartFileRecord& record, PartsRecord& part, uint32_t secondColour, CCsvFile& csv, int row)
{
    // The chain stops at the first cell that fails, so a FALSE result can leave a partly written
    // row. ReadDesignRow expects this same order of cells.
    return record.WriteCsvRowNumber(csv, row) && record.WriteCsvBlock1(part, csv) &&
           record.WriteCsvPosition(part, csv) && record.WriteCsvBlock3(part, csv) &&
           record.WriteCsvBlock5(csv, part.PartColour()) &&
           record.WriteCsvColour20099(csv, ColourNumberOf(secondColour)) && record.EndCsvRow(csv);
}

BOOL ReadDesignRow(CPartFileRecord& record, PartsRecord& part, uint32_t& secondColour, CCsvFile& csv, int row)
{
    int column = 0;
    int colour = 0;
    uint32_t partColour = part.PartColour();
    // Each || finishes its left side first, so the increments number the blocks 1 to 5 in the
    // order written, and the end check gets 6. A cell added to the writer needs its counterpart at
    // the same place here.
    if (!record.CheckCsvRowNumber(csv, row) || !record.ReadCsvBlock1(part, ++column, csv) ||
        !record.ReadCsvPosition(part, ++column, csv) || !record.ReadCsvBlock3(part, ++column, csv) ||
        !record.ReadCsvBlock5(csv, partColour, ++column) ||
        !record.ReadCsvColour20099(csv, colour, ++column) || !record.EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Both colours are taken over only once the whole row has passed, so a failed row leaves them
    // unchanged; the other blocks are handed the part itself and have no such delay.
    part.PartColour() = partColour;
    secondColour = ColourValueOf(colour, secondColour);
    return TRUE;
}

void ForwardAddressUse(CCrossRefRegistry& registry, const UsedTagEntry& address, const CString& partName,
                       const SerializerSeries& series)
{
    const int32_t form = DeviceAddressKind::Of(series, address.m_DeviceNumber, 0);
    TagUseRef use;
    use.m_DeviceNumber = address.m_DeviceNumber;
    use.m_StationNumber = address.m_StationNumber;
    use.m_BitNumber = address.m_BitNumber;
    // In this form the number wanted sits above the low 16 bits: 0x00120034 is forwarded as 0x12.
    // Other forms pass the number whole.
    use.m_AddressNumber = form == kUpperWordForm ? address.m_AddressNumber >> 16 : address.m_AddressNumber;
    use.m_PartName = partName;
    registry.ForwardTagReference(use);
}

void LayerDesignFromEditor(CPartFileRecord& record, const PartsRecord& part, AlarmDesignBlock& design)
{
    // Both end points belong to the part, hence the + 1: x from 10 to 109 is a width of 100. The
    // absolute value lets the points lie in either order.
    design.m_Width = static_cast<uint16_t>(std::abs(part.m_EndPoint.x - part.m_StartPoint.x) + 1);
    design.m_Height = static_cast<uint16_t>(std::abs(part.m_EndPoint.y - part.m_StartPoint.y) + 1);
    CByteTripleArrays attributes;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_LAYER_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&attributes));
    // Both counts pass through StoredTableCount with the list capacity before the lists are built
    // from the attributes, so this order has to stay.
    record.StoredTableCount(attributes.m_FirstCount, CPartFileRecord::kDesignListEntries);
    record.StoredTableCount(attributes.m_SecondCount, CPartFileRecord::kDesignListEntries);
    design.m_DesignValue = attributes.m_FirstValue;
    record.DesignListsFromAttributes(attributes, design.m_Count1, design.m_Count2);
}

void LayerDesignToEditor(const CPartFileRecord& record, const AlarmDesignBlock& design, PartsRecord& part)
{
    // Undoes the inclusive size, measured from the record's anchor: anchor 10 and width 100 end at
    // 109. The start point is not set here.
    part.m_EndPoint.x = record.m_Anchor[0] + design.m_Width - 1;
    part.m_EndPoint.y = record.m_Anchor[1] + design.m_Height - 1;
    CByteTripleArrays attributes =
        record.DesignAttributesFromLists(design.m_Count1, design.m_Count2, design.m_DesignValue);
    // The part goes out with its new end point already set. The attributes travel in WPARAM and
    // the part in LPARAM, the reverse of the request in LayerDesignFromEditor.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_LAYER_DESIGN, reinterpret_cast<WPARAM>(&attributes),
               reinterpret_cast<LPARAM>(&part));
}
} // namespace AlarmPartSteps
