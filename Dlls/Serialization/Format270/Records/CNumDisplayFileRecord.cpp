/*
 * Gives bit 4 of the flags byte its 2.70 meaning, the part option, after the inherited conversions
 * have treated it in their own way.
 */
#include "Format270/Records/CNumDisplayFileRecord.h"

#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

namespace ser270
{
namespace
{
constexpr uint8_t kPartOptionBit = 0x10;
} // namespace

// The later formats tie bit 4 to the display mode, which 2.70 does not store.
void CNumDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& display = const_cast<NumDisplayRecord&>(static_cast<const NumDisplayRecord&>(editorRecord));
    const uint8_t held = m_Body.m_FormatFlags & kPartOptionBit;
    ser330::CNumDisplayFileRecord::FromEditorObject(editorRecord);
    // The inherited result for bit 4 is dropped before the editor's option is applied: new flags
    // of 0x13 with a held bit of 0 become 0x03.
    m_Body.m_FormatFlags = static_cast<uint8_t>((m_Body.m_FormatFlags & ~kPartOptionBit) | held);
    NumericPartSteps::SetFlagBit(m_Body.m_FormatFlags, kPartOptionBit, NumericEditorFields::PartOption(display));
}

void CNumDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ser330::CNumDisplayFileRecord::ToEditorObject(editorRecord);
    // Has to follow the inherited call, so that the option read from bit 4 is the value that
    // remains.
    NumericEditorFields::PartOption(static_cast<NumDisplayRecord&>(editorRecord)) =
        NumericPartSteps::BitFlag(m_Body.m_FormatFlags, kPartOptionBit);
}
} // namespace ser270
