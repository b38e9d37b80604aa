// The steps the format-4.10 parts that show a text share where format 4.70 stores other things: the
// width and height codes of their font, and the design as the representation manager gives it,
// whatever the design's kind, with zeros where format 4.70 keeps its design kinds.
#pragma once
#include <cstdint>

#include "Format410/Records/CPartFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CArchive;
class CFileRecord;
class PartsRecord;
struct PartFamilyHeader;

namespace ser410
{
namespace TextPartSteps
{
// The bytes the extended head stores after the part header: the reserved device address and four bytes.
constexpr uint32_t kExtendedHeadTail = 12;
// The part header, then the reserved device address (device 122) and four zero bytes; loading keeps
// the reserved values whatever a file holds.
void ExchangeExtendedHead(CArchive& ar, PartFamilyHeader& header);
// The trigger kinds of the input parts: none, the two tag conditions and the expression.
bool IsInputTriggerKind(int32_t editorKind);
// The input order as the editor gave it: the stored low byte, 255 being the editor's -1 (no order).
int32_t InputOrderOf(uint8_t stored);
// Editor codes 0, 2, 3, 4 and 8 are stored and read as they are, any other as 1.
uint8_t SizeCodeOf(int32_t code);
// Whether the record's text setting group follows its series' rules of its format (the record
// profile's switch, on a series with size fonts); else it keeps the 4.10 magnification codes.
bool KeepsSeriesTextSettings(const CFileRecord& record);
// The design kinds the series' rules keep in the calendar and the message parts, which no conversion
// reads.
constexpr uint8_t kSeriesDesignKind = 1;
// The group's two magnification bytes from the editor as the series' rules store them: a size font
// stores 0 and its font size, a registered text 255 and 255, any other text its two codes as
// SizeCodeOf stores them.
struct EditorTextScales
{
    int32_t second; // scales the character height
    int32_t first;  // scales the character width
    uint8_t fontSize;
};
struct GroupScales
{
    uint8_t second;
    uint8_t first;
};
GroupScales GroupScalesFromEditor(const EditorTextScales& editor, bool sizeFont, bool registeredText);
// The same for a part's own magnification codes and font size (no registered text), into the group's
// second and first magnification bytes.
void PartScalesFromEditor(PartsRecord& part, bool sizeFont, uint8_t& second, uint8_t& first);
// Back to the part: a size font's size from the first byte, its codes left; else both codes as
// SizeCodeOf reads them.
void PartScalesToEditor(PartsRecord& part, bool sizeFont, uint8_t second, uint8_t first);
// The design number and both design lists that the representation manager answers (1054).
void DesignFromEditor(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& design);
} // namespace TextPartSteps
} // namespace ser410
