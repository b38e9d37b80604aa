// The conversions the numeric records share between their stored bytes and the editor's fields: the
// decimal-point character, the style and magnification codes, the font number, the limits, the design
// with its lists and the expressions back to the editor.
#pragma once
#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/InputsAndDisplays/PartExpression.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CPartFileRecord;
class PartsRecord;
class TriggerConditionSetting;
struct SerializerSeries;

namespace NumericPartSteps
{
// A flag 0 or 1 into its bit; any other value leaves the bit as it was.
void SetFlagBit(uint8_t& bits, uint8_t bit, uint32_t flag);
uint32_t BitFlag(uint8_t bits, uint8_t bit);
// The input parts' alignment byte: 16 + 0, 1 or 2 (any other code as 2), and back (other bits as 2).
uint8_t AlignmentToFile(uint32_t code);
uint32_t AlignmentToEditor(uint8_t alignmentByte);
// "." ":" ";" "," "/" for the editor codes 0 to 4; any other code or character leaves the other side.
char DecimalPointToFile(uint32_t code, char unchanged);
uint32_t DecimalPointToEditor(char stored, uint32_t unchanged);
// Editor styles 1 to 3 are stored as 0 to 2; anything else as 0, and reads as 1.
uint8_t StyleToFile(int32_t editorStyle);
int32_t StyleToEditor(uint8_t stored);

// The stored font number of the editor's two font values, and back; unanswered leaves them.
void FontNumberFromEditor(PartsRecord& part, uint8_t& fontNumber);
void FontValuesToEditor(uint8_t fontCode, uint8_t fontNumber, PartsRecord& part);
// The vertical and horizontal bytes of a font scaled by codes (each 0, 2 to 8 kept, else 1, scaled while
// a model conversion runs and capped at 8) or of a font sized in dots (0 and the dot size, scaled and
// clamped to 8..128).
void MagnificationFromEditor(bool byCodes, int32_t magnifyX, int32_t magnifyY, uint8_t outlineSize,
                             uint8_t& vertical, uint8_t& horizontal);
// A stored code 0 to 8 as it is, any other as 1; an editor code 0 or 2 to 8 as it is, any other as 1.
int32_t MagnificationToEditor(uint8_t stored);
int32_t MagnificationToFile(int32_t code);

// A limit: eight zero bytes when unused; a constant (a float for data type 6, else the value truncated
// to 32 bits) or the stored form of its address.
void LimitFromEditor(bool used, bool fromAddress, double value, uint32_t handle, int dataType,
                     std::array<uint8_t, 8>& limit, const SerializerSeries& series);
// A constant reads by the stored value rule of its data type (StoredValueRule); an address registers.
void LimitToEditor(const std::array<uint8_t, 8>& limit, bool fromAddress, int dataType, double& value,
                   uint32_t& handle, const SerializerSeries& series);

// The editor's limit fields of one numeric kind, and the limit bits 0 (lower), 1 (upper) and 2 (from
// addresses) with the two stored limits: an unused limit is stored as zeros with its bit cleared.
struct EditorLimits
{
    uint32_t& useLower;
    uint32_t& useUpper;
    uint32_t& fromAddresses;
    uint32_t& lowerHandle;
    uint32_t& upperHandle;
    double lower;
    double upper;
    int dataType;
};
void LimitsFromEditor(const EditorLimits& editor, uint8_t& bits, std::array<uint8_t, 8>& lower,
                      std::array<uint8_t, 8>& upper, const SerializerSeries& series);
// The flags, handles and values back; a value is read only when its bit is set.
void LimitsToEditor(EditorLimits& editor, uint8_t bits, const std::array<uint8_t, 8>& lower,
                    const std::array<uint8_t, 8>& upper, const SerializerSeries& series);

// The design from the representation manager or the pictures into the field block and the record's
// lists; list A is taken only when takeListA is set. A picture design stores the file number of the
// first picture, or of the second with storeSecondPicture.
void DesignFromEditor(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& field, bool takeListA,
                      bool storeSecondPicture = false);
void DesignToEditor(const CPartFileRecord& record, const PartFieldBlock& field, PartsRecord& part);

// The stored expression's text and the handles of the addresses it names. A text the script manager no
// longer accepts is rebuilt from the stored code through the trigger-condition component, which takes
// the part's display condition setting for it.
void ExpressionToEditor(const PartExpression& expression, TriggerConditionSetting& setting, CString& text,
                        CDWordArray& handles);
} // namespace NumericPartSteps
