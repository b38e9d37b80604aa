// The steps the alarm list display and the alarm log share between their stored bytes and the
// editor's record: the text kind, the text magnifications with the line height that follows them
// through a model conversion, the list area cut to whole lines, and the font code of the texts.
#pragma once
#include <cstdint>

#include "Records/Alarms/AlarmRecordBlocks.h"

#include "CPoint.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

class CCrossRefRegistry;
class CCsvFile;
class CPartFileRecord;
class PartsRecord;
struct SerializerSeries;

namespace AlarmPartSteps
{
// Editor text kinds 2 and 3 are stored as 1 and 2, anything else as 0; back, anything else reads 1.
uint8_t TextKindToFile(uint32_t editorKind);
uint32_t TextKindToEditor(uint8_t stored);

// The stored magnifications of the editor's text scales (0 to 8, else 1), through the scale of a
// running model conversion and cut to 8, with the line height adjusted to them while the project is
// converted to another panel model: by whole lines of the old magnification (mode 0, at most 160)
// or scaled itself (mode 1, 8 to 160).
struct TextScales
{
    uint8_t height = 1;
    uint8_t width = 1;
    int16_t lineHeight = 0;
};
TextScales TextScalesFromEditor(uint32_t widthScale, uint32_t heightScale, int16_t lineHeight,
                                uint32_t lineHeightMode);

// The bottom of a list area of whole lines of lineHeight dots and 3 dots between them: the alarm
// list display keeps at least one line, the alarm log counts its title row of heightScale x 16 dots
// (0 counts as half a row). A line height that leaves no step between lines keeps the bottom.
int16_t ListBottomOfDisplay(int32_t top, int32_t bottom, int32_t lineHeight);
int16_t ListBottomOfLog(int32_t top, int32_t bottom, int32_t lineHeight, uint32_t heightScale);

// The font code of the texts: the font manager's code of the part's font, or, for texts given by
// number, 1 or 2 by the project database's text kind; unanswered requests leave the code.
uint8_t FontCodeFromEditor(int32_t fontNumber, bool byTextNumbers, uint8_t current);
// The font number of a stored font code; unanswered leaves the number.
int32_t FontNumberOfCode(uint8_t fontCode, int32_t current);

// A point of the part through the scale of a running model conversion.
void ScalePoint(CPoint& point);

// The design row both alarm parts write: name and kind, place and size, the design, the part colour
// and a second colour; the reader takes the colours only when the whole row is good.
BOOL WriteDesignRow(CPartFileRecord& record, PartsRecord& part, uint32_t secondColour, CCsvFile& csv,
                    int row);
BOOL ReadDesignRow(CPartFileRecord& record, PartsRecord& part, uint32_t& secondColour, CCsvFile& csv,
                   int row);

// A use of a stored address by the named part, its number back from the upper 16 bits for a device
// whose addresses keep it there.
void ForwardAddressUse(CCrossRefRegistry& registry, const UsedTagEntry& address, const CString& partName,
                       const SerializerSeries& series);

// The part's size and the design of its list layer as the representation manager gives it; more
// attributes than a list holds refuse the part.
void LayerDesignFromEditor(CPartFileRecord& record, const PartsRecord& part, AlarmDesignBlock& design);
// The part's rectangle from its anchor and stored size, and the stored layer design handed back.
void LayerDesignToEditor(const CPartFileRecord& record, const AlarmDesignBlock& design, PartsRecord& part);
} // namespace AlarmPartSteps
