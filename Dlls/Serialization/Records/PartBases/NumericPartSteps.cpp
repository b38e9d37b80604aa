/*
 * Converts the numeric parts' editor fields to stored bytes and back. Plain codes are mapped here,
 * while fonts, pictures, designs, addresses and expressions go as messages to the managers, which
 * answer through a request passed by pointer. Results land in the references the caller passes in,
 * and nothing is kept between calls. The limit functions depend on the data type the caller
 * supplies, since it decides how a constant's bytes are written and read.
 */
#include "Records/PartBases/NumericPartSteps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/FontValuesRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/StoredValueRule.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace NumericEditorFields;

namespace
{
// The position in this table is the editor's code, so reordering it would change the meaning of
// stored parts. It has no terminating zero, which makes its sizeof the number of codes.
constexpr char kDecimalPoints[] = {'.', ':', ';', ',', '/'};
constexpr int kFloatType = 6;
constexpr int32_t kLargestCode = 8;
constexpr int32_t kSmallestDots = 8;
constexpr int32_t kLargestDots = 128;
constexpr int32_t kDesignFromPictures = 1;
constexpr int32_t kPlainDesign = 2;
constexpr uint8_t kPictureKind = 3;
constexpr uint8_t kNoDesignKind = 0;
constexpr int kExpressionAddressUsage = 6;

// Code 0 is kept apart because it means half size in MagnificationFromEditor. Everything else
// outside 2 to 8 becomes 1, so 9 and -3 both give 1.
int32_t MappedCode(int32_t code)
{
    return code == 0 || (code >= 2 && code <= kLargestCode) ? code : 1;
}

// A pair of floats through the project manager's scale of a running model conversion.
void ScaleReal(WPARAM kind, float pair[2])
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, kind, reinterpret_cast<LPARAM>(pair));
}

// The script manager checks a statement, so the expression is wrapped in one: A + 1 is sent as
// RETURN = A + 1;. A result of 0 also covers a text that is not a single expression, for which no
// message is sent. The request has to outlive the call, because RegisterReferences reads the names
// from it.
LRESULT CheckExpression(const CString& text, int dataType, DataBlockRecord& request)
{
    if (!PartExpression::IsSingleExpression(text))
        return 0;
    request.m_SourceText = "RETURN = " + text + ";";
    request.m_AddressKindFlag = static_cast<uint32_t>(dataType);
    return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_CHECK_TEXT, 0, reinterpret_cast<LPARAM>(&request));
}

// Handles are appended to what the array already holds. A name that the device manager answers
// with 0 is skipped, so there can be fewer handles than names and their positions need not match.
void RegisterReferences(const DataBlockRecord& checked, CDWordArray& handles)
{
    for (int i = 0; i < checked.m_FirstArray.GetSize(); ++i)
    {
        AddressTextRequest request;
        request.m_Usage = kExpressionAddressUsage;
        request.m_AddressText = checked.m_FirstArray[i].m_Name;
        uint32_t handle = 0;
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle)) != 0)
            handles.Add(handle);
    }
}

// The text of an expression whose addresses were renamed or removed, rebuilt from its code by the
// trigger-condition component: the details prepared from the part's display condition with the stored
// text and data type, rebuilt from the code, then settled as an expression.
bool RebuildExpressionText(const PartExpression& expression, TriggerConditionSetting& setting, CString& text)
{
    FigureTextRecord details;
    details.m_FirstConditionText = expression.m_Text;
    details.m_FirstDataType = static_cast<uint32_t>(expression.DataType());
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_FROM_SETTING, reinterpret_cast<WPARAM>(&setting),
               reinterpret_cast<LPARAM>(&details));
    CByteArray code;
    // The expression is const but the message passes a writable pointer, so the component gets a
    // copy of the code.
    code.Copy(expression.m_Code);
    // This message carries the code alone, without setting or details, so it has to follow the
    // prepare message that hands those over. On any result but 1 the caller's text is left
    // untouched.
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_REBUILD_EXPRESSION, reinterpret_cast<WPARAM>(&code), 0) !=
        1)
        return false;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_EXPRESSION,
               reinterpret_cast<LPARAM>(&details));
    text = details.m_FirstConditionText;
    return true;
}
} // namespace

namespace NumericPartSteps
{
void SetFlagBit(uint8_t& bits, uint8_t bit, uint32_t flag)
{
    if (flag == 0)
        bits = static_cast<uint8_t>(bits & ~bit);
    else if (flag == 1)
        bits = static_cast<uint8_t>(bits | bit);
}

uint32_t BitFlag(uint8_t bits, uint8_t bit)
{
    // The result is 1 and not the bit's own value, because callers compare it with 1: bits 0x06
    // with bit 0x04 give 1, not 4.
    return (bits & bit) != 0 ? 1 : 0;
}

uint8_t AlignmentToFile(uint32_t code)
{
    return static_cast<uint8_t>(16 + (code <= 2 ? code : 2));
}

uint32_t AlignmentToEditor(uint8_t alignmentByte)
{
    // The upper four bits are ignored: 0x11 reads as 1, 0x12 as 2, and 0x15 also as 2.
    const uint32_t bits = alignmentByte & 0x0F;
    return bits <= 1 ? bits : 2;
}

char DecimalPointToFile(uint32_t code, char unchanged)
{
    return code < sizeof kDecimalPoints ? kDecimalPoints[code] : unchanged;
}

uint32_t DecimalPointToEditor(char stored, uint32_t unchanged)
{
    // The distance from the start is the code, so a comma, found at index 3, gives 3.
    const char* found = std::find(std::begin(kDecimalPoints), std::end(kDecimalPoints), stored);
    return found == std::end(kDecimalPoints) ? unchanged : static_cast<uint32_t>(found - kDecimalPoints);
}

// An unknown style does not survive the round trip: 7 is stored as 0, which StyleToEditor reads as
// 1.
uint8_t StyleToFile(int32_t editorStyle)
{
    return editorStyle == 2 ? 1 : editorStyle == 3 ? 2 : 0;
}

int32_t StyleToEditor(uint8_t stored)
{
    return stored == 1 ? 2 : stored == 2 ? 3 : 1;
}

void FontNumberFromEditor(PartsRecord& part, uint8_t& fontNumber)
{
    FontValuesRequest request;
    request.m_Font1 = Font1(part);
    request.m_Font2 = Font2(part);
    const LRESULT number =
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_NUMBER_OF_VALUES, 0, reinterpret_cast<LPARAM>(&request));
    if (number != 0)
        fontNumber = static_cast<uint8_t>(number);
}

void FontValuesToEditor(uint8_t fontCode, uint8_t fontNumber, PartsRecord& part)
{
    FontValuesRequest request;
    request.m_FontNumber = fontNumber;
    request.m_FontCode = fontCode;
    // Checked before either assignment, so the part does not end up with one new font value beside
    // an old one.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_VALUES_OF_NUMBER, 0, reinterpret_cast<LPARAM>(&request)) == 0)
        return;
    Font1(part) = request.m_Font1;
    Font2(part) = request.m_Font2;
}

void MagnificationFromEditor(bool byCodes, int32_t magnifyX, int32_t magnifyY, uint8_t outlineSize,
                             uint8_t& vertical, uint8_t& horizontal)
{
    if (!byCodes)
    {
        // The size takes the first place of the pair and the second is a filler. Clamping comes
        // after scaling and truncation, so a scaled size of 5.7 is cut to 5 and then raised to 8.
        float pair[2] = {static_cast<float>(outlineSize), 0.0f};
        ScaleReal(1, pair);
        // A vertical byte of 0 goes with a size in dots, which is held in the horizontal byte.
        vertical = 0;
        horizontal = static_cast<uint8_t>(std::clamp(static_cast<int32_t>(pair[0]), kSmallestDots, kLargestDots));
        return;
    }
    const int32_t x = MappedCode(magnifyX);
    const int32_t y = MappedCode(magnifyY);
    // Code 0 enters the scale as 0.5. Unscaled, it truncates back to 0 and keeps its code;
    // doubled, it becomes 1. A code of 8 doubled gives 16 and is capped at 8 below.
    float pair[2] = {x == 0 ? 0.5f : static_cast<float>(x), y == 0 ? 0.5f : static_cast<float>(y)};
    ScaleReal(0, pair);
    horizontal = static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[0]), kLargestCode));
    vertical = static_cast<uint8_t>(std::min(static_cast<int32_t>(pair[1]), kLargestCode));
}

int32_t MagnificationToEditor(uint8_t stored)
{
    return stored <= kLargestCode ? stored : 1;
}

int32_t MagnificationToFile(int32_t code)
{
    return MappedCode(code);
}

void LimitFromEditor(bool used, bool fromAddress, double value, uint32_t handle, int dataType,
                     std::array<uint8_t, 8>& limit, const SerializerSeries& series)
{
    // Clearing first gives an unused limit its zeros and also settles the last four bytes of a
    // constant, which fills just the first four.
    limit.fill(0);
    if (!used)
        return;
    if (fromAddress)
    {
        const UsedTagEntry address = CPartFileRecord::TagRefFromAddress(handle, series);
        memcpy(limit.data(), &address, sizeof address);
    }
    else if (dataType == kFloatType)
    {
        const float constant = static_cast<float>(value);
        memcpy(limit.data(), &constant, sizeof constant);
    }
    else
    {
        // Truncated toward zero; an unsigned value above the signed range keeps its bit pattern.
        const int64_t whole = static_cast<int64_t>(std::trunc(value));
        // The step through 64 bits keeps both ends defined, since converting a negative double
        // straight to an unsigned type is not: -1.5 becomes -1 and then 0xFFFFFFFF, while
        // 4000000000 becomes 0xEE6B2800.
        const uint32_t bits = static_cast<uint32_t>(whole);
        memcpy(limit.data(), &bits, sizeof bits);
    }
}

// Sets either the handle or the value and leaves the other as it was. The address case registers
// the address, so it should run just for a limit that is in use, as LimitsToEditor ensures.
void LimitToEditor(const std::array<uint8_t, 8>& limit, bool fromAddress, int dataType, double& value,
                   uint32_t& handle, const SerializerSeries& series)
{
    if (fromAddress)
    {
        UsedTagEntry address;
        memcpy(&address, limit.data(), sizeof address);
        handle = CPartFileRecord::RegisterTagRef(address, series);
        return;
    }
    value = StoredValueRule::ToEditor(limit, dataType);
}

void LimitsFromEditor(const EditorLimits& editor, uint8_t& bits, std::array<uint8_t, 8>& lower,
                      std::array<uint8_t, 8>& upper, const SerializerSeries& series)
{
    constexpr uint8_t kLowerBit = 0x01, kUpperBit = 0x02, kFromAddressesBit = 0x04;
    SetFlagBit(bits, kFromAddressesBit, editor.fromAddresses);
    const bool fromAddresses = editor.fromAddresses == 1;
    // Each row pairs an editor limit with its bit and a reference to the caller's array, so one
    // loop writes both limits.
    const struct
    {
        uint32_t use;
        uint8_t bit;
        double value;
        uint32_t handle;
        std::array<uint8_t, 8>& stored;
    } limits[] = {{editor.useUpper, kUpperBit, editor.upper, editor.upperHandle, upper},
                  {editor.useLower, kLowerBit, editor.lower, editor.lowerHandle, lower}};
    for (const auto& limit : limits)
    {
        LimitFromEditor(limit.use == 1, fromAddresses, limit.value, limit.handle, editor.dataType,
                        limit.stored, series);
        // Unlike SetFlagBit, any use value other than 1 clears the bit, which keeps it in step
        // with the zeros LimitFromEditor has just stored.
        bits = static_cast<uint8_t>(limit.use == 1 ? bits | limit.bit : bits & ~limit.bit);
    }
}

void LimitsToEditor(EditorLimits& editor, uint8_t bits, const std::array<uint8_t, 8>& lower,
                    const std::array<uint8_t, 8>& upper, const SerializerSeries& series)
{
    editor.useLower = BitFlag(bits, 0x01);
    editor.useUpper = BitFlag(bits, 0x02);
    editor.fromAddresses = BitFlag(bits, 0x04);
    const bool fromAddresses = editor.fromAddresses == 1;
    // The flag was set from the stored bit just above. A limit not in use is skipped, as its zeros
    // would otherwise be registered as an address or overwrite the editor's value.
    if (editor.useLower == 1)
        LimitToEditor(lower, fromAddresses, editor.dataType, editor.lower, editor.lowerHandle, series);
    if (editor.useUpper == 1)
        LimitToEditor(upper, fromAddresses, editor.dataType, editor.upper, editor.upperHandle, series);
}

void DesignFromEditor(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& field, bool takeListA,
                      bool storeSecondPicture)
{
    CByteTripleArrays design;
    const LRESULT described = SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES,
                                         reinterpret_cast<WPARAM>(&part), reinterpret_cast<LPARAM>(&design));
    const int32_t type = DesignType(part);
    if (type == kDesignFromPictures)
    {
        field.m_CountB = field.m_CountA = 0;
        const uint32_t stored = storeSecondPicture ? DesignPicture2(part) : DesignPicture1(part);
        const uint32_t other = storeSecondPicture ? DesignPicture1(part) : DesignPicture2(part);
        // Fallback for when the picture manager knows neither picture: the other picture's own
        // number is stored, cut to 16 bits.
        field.m_DesignWord = static_cast<uint16_t>(other);
        field.m_DesignKind1 = field.m_DesignKind2 = kPictureKind;
        // The other picture is asked first, so an unknown stored picture keeps the other's number.
        for (uint32_t picture : {other, stored})
        {
            // If the other picture has file number 3 and the stored one is unknown, 3 remains; if
            // the stored one answers 5, that replaces it.
            int16_t fileNumber = 0;
            if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_FILE_NUMBER, picture,
                           reinterpret_cast<LPARAM>(&fileNumber)) != 0)
                field.m_DesignWord = static_cast<uint16_t>(fileNumber);
        }
        return;
    }
    if (type == kPlainDesign)
    {
        field.m_CountB = field.m_CountA = 0;
        field.m_DesignWord = 0;
        field.m_DesignKind1 = field.m_DesignKind2 = kNoDesignKind;
        return;
    }
    // A design the installed libraries lack keeps its number, with no colour lists to go with it.
    field.m_DesignWord =
        described != 0 ? design.m_FirstValue : static_cast<uint16_t>(part.SecondDesignNumber());
    // Has to come before the conversion, so that the record's list A and its count are made from
    // an empty second list.
    if (!takeListA)
        design.m_SecondCount = 0;
    record.DesignListsFromAttributes(design, field.m_CountB, field.m_CountA);
}

void DesignToEditor(const CPartFileRecord& record, const PartFieldBlock& field, PartsRecord& part)
{
    CByteTripleArrays design =
        record.DesignAttributesFromLists(field.m_CountB, field.m_CountA, field.m_DesignWord);
    // Applied before the kind bytes are examined, so the design type set below stands whatever the
    // message left in the part.
    const LRESULT applied = SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN,
                                       reinterpret_cast<WPARAM>(&design), reinterpret_cast<LPARAM>(&part));
    if (field.m_DesignKind1 == kPictureKind && field.m_DesignKind2 == kPictureKind)
    {
        DesignType(part) = kDesignFromPictures;
        // One file number is stored for a picture design, so both of the part's pictures get the
        // same one. Without an answer they keep their values, though the type is already set to
        // pictures.
        int32_t picture = 0;
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, field.m_DesignWord,
                       reinterpret_cast<LPARAM>(&picture)) != 0)
            DesignPicture1(part) = DesignPicture2(part) = static_cast<uint32_t>(picture);
    }
    else if (field.m_DesignKind1 == kNoDesignKind && field.m_DesignKind2 == kNoDesignKind)
        DesignType(part) = kPlainDesign;
    else
    {
        // Reached for the style bytes 1 and 1, and also for mixed kinds such as 3 and 0, because
        // the picture and plain cases need both bytes to agree.
        DesignType(part) = 0;
        // A library design the installed libraries lack is not drawn, but the part keeps its number,
        // so that the project stores it again as it came.
        if (applied == 0)
            part.SecondDesignNumber() = part.FirstDesignNumber() = field.m_DesignWord;
    }
}

void ExpressionToEditor(const PartExpression& expression, TriggerConditionSetting& setting, CString& text,
                        CDWordArray& handles)
{
    const int dataType = expression.DataType();
    text = expression.m_Text;
    DataBlockRecord checked;
    // Any nonzero answer accepts the stored text, and its addresses are registered without a
    // rebuild.
    if (CheckExpression(text, dataType, checked) != 0)
    {
        RegisterReferences(checked, handles);
        return;
    }
    // When the rebuild fails, the editor still gets the stored text, but no handles are added.
    if (!RebuildExpressionText(expression, setting, text))
        return;
    // A second record keeps names left from the rejected check out of the registration. The
    // rebuilt text needs an answer of exactly 1 for its addresses to be registered; otherwise the
    // text stays without handles.
    DataBlockRecord rebuilt;
    if (CheckExpression(text, dataType, rebuilt) == 1)
        RegisterReferences(rebuilt, handles);
}
} // namespace NumericPartSteps
