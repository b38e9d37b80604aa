/*
 * Holds the steps that part records with text share: exchanging the extended head, and turning
 * input orders, text sizes and design settings from one side's values into the other's. The
 * functions keep no state between calls and answer through return values, references or the
 * archive. DesignFromEditor also sends a message to the representation slot for its attributes.
 */
#include "Format410/Records/TextPartSteps.h"

#include "CArchive.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/PartFamilyHeader.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace ser410
{
namespace TextPartSteps
{
namespace
{
constexpr uint8_t kReservedDeviceNumber = 122;
constexpr int32_t kExpressionKind = 6;
constexpr uint8_t kStoredNoInputOrder = 255;
constexpr int32_t kNoInputOrder = -1;
constexpr uint8_t kRegisteredTextScale = 255;
} // namespace

int32_t InputOrderOf(uint8_t stored)
{
    // 255 becomes -1; any other byte is kept, so 7 stays 7.
    return stored == kStoredNoInputOrder ? kNoInputOrder : stored;
}

void ExchangeExtendedHead(CArchive& ar, PartFamilyHeader& header)
{
    // Only the first byte is given; the language sets the rest to 0.
    uint8_t tail[kExtendedHeadTail] = {kReservedDeviceNumber};
    if (ar.IsStoring())
    {
        ar.Write(&header, sizeof header);
        ar.Write(tail, sizeof tail);
        return;
    }
    // Read into a local, so a read that throws leaves the caller's header unchanged. The tail is
    // read to move past it and its values are not kept.
    PartFamilyHeader read;
    ar.ReadExact(&read, sizeof read);
    ar.ReadExact(tail, sizeof tail);
    header = read;
}

bool IsInputTriggerKind(int32_t editorKind)
{
    return (editorKind >= 0 && editorKind <= 2) || editorKind == kExpressionKind;
}

uint8_t SizeCodeOf(int32_t code)
{
    // Any code not listed becomes 1, so 5 and -1 both give 1.
    switch (code)
    {
    case 0:
    case 2:
    case 3:
    case 4:
    case 8:
        return static_cast<uint8_t>(code);
    default:
        return 1;
    }
}

bool KeepsSeriesTextSettings(const CFileRecord& record)
{
    return record.Profile().recordFields.seriesTextSettings && record.Series().sizeFonts;
}

GroupScales GroupScalesFromEditor(const EditorTextScales& editor, bool sizeFont, bool registeredText)
{
    // The font size is tested first and wins when both flags are set; it does not pass through
    // SizeCodeOf.
    if (sizeFont)
        return {0, editor.fontSize};
    if (registeredText)
        return {kRegisteredTextScale, kRegisteredTextScale};
    return {SizeCodeOf(editor.second), SizeCodeOf(editor.first)};
}

void PartScalesFromEditor(PartsRecord& part, bool sizeFont, uint8_t& second, uint8_t& first)
{
    const GroupScales scales = GroupScalesFromEditor(
        {NumericEditorFields::MagnifyY(part), NumericEditorFields::MagnifyX(part),
         NumericEditorFields::OutlineFontSize(part)},
        sizeFont, false);
    second = scales.second;
    first = scales.first;
}

void PartScalesToEditor(PartsRecord& part, bool sizeFont, uint8_t second, uint8_t first)
{
    // With a font size only the first byte counts, and the editor's magnifications stay as they
    // are.
    if (sizeFont)
    {
        NumericEditorFields::OutlineFontSize(part) = first;
        return;
    }
    // Stored bytes are limited again here, so a stored 7 reaches the editor as 1.
    NumericEditorFields::MagnifyY(part) = SizeCodeOf(second);
    NumericEditorFields::MagnifyX(part) = SizeCodeOf(first);
}

void DesignFromEditor(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& design)
{
    CByteTripleArrays attributes;
    // The receiver gets the address of a local that is read straight afterwards, so the message
    // must be handled before the call returns.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&attributes));
    design.m_DesignWord = attributes.m_FirstValue;
    design.m_Reserved = 0;
    design.m_DesignKind1 = design.m_DesignKind2 = 0;
    record.DesignListsFromAttributes(attributes, design.m_CountB, design.m_CountA);
}
} // namespace TextPartSteps
} // namespace ser410
