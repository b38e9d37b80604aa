/*
 * Wraps the 3.30 numeric input so that fields unknown to 2.70 pass through unchanged: they are
 * copied before the inherited call and restored after it, on the record's side or the editor's.
 */
#include "Format270/Records/CNumInputFileRecord.h"

#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace ser270
{
namespace
{
constexpr uint8_t kLaterOptionBits = 0x30; // options D and E of the later formats
} // namespace

void CNumInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& input = const_cast<NumInputRecord&>(static_cast<const NumInputRecord&>(editorRecord));
    const NumInputOptionBlock held = m_Options;
    const uint8_t heldDigits = m_Body.m_DecimalPlaces;
    ser330::CNumInputFileRecord::FromEditorObject(editorRecord);
    m_Options.m_InputOrder = held.m_InputOrder;
    // Only bits 4 and 5 are taken from the held byte: held 0x20 and new 0x13 give 0x23.
    m_Options.m_OptionBits = static_cast<uint8_t>((m_Options.m_OptionBits & ~kLaterOptionBits) |
                                                  (held.m_OptionBits & kLaterOptionBits));
    // For a switch above 1 the digit byte set by the inherited conversion is replaced by the one
    // held before.
    if (NumInputFields::UseDecimalPoint(input) > 1)
        m_Body.m_DecimalPlaces = heldDigits;
}

void CNumInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& input = static_cast<NumInputRecord&>(editorRecord);
    const int32_t order = NumInputFields::InputOrder(input);
    const int32_t optionD = NumInputFields::OptionD(input);
    const uint32_t optionE = NumInputFields::OptionE(input);
    ser330::CNumInputFileRecord::ToEditorObject(editorRecord);
    NumInputFields::InputOrder(input) = order;
    NumInputFields::OptionD(input) = optionD;
    NumInputFields::OptionE(input) = optionE;
}
} // namespace ser270
