/*
 * Runs the character input through the 3.30 record while shielding the few fields that 2.70 does
 * not know. Each conversion notes them before the inherited call and puts them back afterwards, in
 * the record when taking from the editor and in the editor when loading.
 */
#include "Format270/Records/CChrInputFileRecord.h"

#include <algorithm>

#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ser270
{
namespace
{
constexpr uint8_t kLaterOptionBits = 0x30; // options 4 and 5 of the later formats
} // namespace

// The zeros go into the held record, so storing changes it too. The fill is capped at the list's
// length in case the count is larger.
void CChrInputFileRecord::Serialize(CArchive& ar)
{
    // the second list is held in the record's list A, stored after list B
    if (ar.IsStoring())
        std::fill_n(m_DesignListA.begin(), std::min<size_t>(m_Field.m_CountA, m_DesignListA.size()), 0u);
    ser330::CChrInputFileRecord::Serialize(ar);
}

void CChrInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const ChrInputAddressBlock held = m_Addresses;
    ser330::CChrInputFileRecord::FromEditorObject(editorRecord);
    m_Addresses.m_OrderNumber = held.m_OrderNumber;
    // Bits 4 and 5 come from the held byte and the rest from the new one: held 0x30 and new 0x05
    // give 0x35.
    m_Addresses.m_OptionBits = static_cast<uint8_t>((m_Addresses.m_OptionBits & ~kLaterOptionBits) |
                                                    (held.m_OptionBits & kLaterOptionBits));
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& input = static_cast<ChrInputRecord&>(editorRecord);
    const int32_t order = ChrInputFields::InputOrder(input);
    const int32_t option4 = ChrInputFields::Option4(input);
    const uint32_t option5 = ChrInputFields::Option5(input);
    ser330::CChrInputFileRecord::ToEditorObject(editorRecord);
    ChrInputFields::InputOrder(input) = order;
    ChrInputFields::Option4(input) = option4;
    ChrInputFields::Option5(input) = option5;
}
} // namespace ser270
