/*
 * Reads a format-2.00 character input block by block, then converts it into the editor's record
 * and reports its addresses. The blocks have no markers between them here, so the read order is
 * the layout, and GetRecordSize has to count the same blocks. Conversion starts with the shared
 * input step, then sets the fields of this kind. UsesSecondAddress decides alike for conversion
 * and references.
 */
#include "Format200/Records/CChrInputFileRecord.h"

#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ser200
{
namespace
{
constexpr uint8_t kHighestTextPosition = 2;
} // namespace

using namespace NumericEditorFields;

void CChrInputFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadInputLead(ar);
    ar.ReadExact(&m_InputAddress200, sizeof m_InputAddress200);
    ar.ReadExact(&m_Colours200, sizeof m_Colours200);
    ReadSizeAndDesigns(ar);
    ar.ReadExact(&m_Switches, sizeof m_Switches);
    // Read even when the switch leaves it unused, because the record size counts it in every case.
    ar.ReadExact(&m_SecondAddress200, sizeof m_SecondAddress200);
}

uint32_t CChrInputFileRecord::GetRecordSize() const
{
    return InputLeadSize() + sizeof m_InputAddress200 + sizeof m_Colours200 + SizeAndDesignsSize() +
           sizeof m_Switches + sizeof m_SecondAddress200;
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& input = static_cast<ChrInputRecord&>(editorRecord);
    InputToEditor(input, kKindCode);
    InputBlockToEditor(input);
    ChrInputFields::InputAddressHandle(input) = RegisterTagRef(m_InputAddress200);
    ChrInputFields::Option1(input) = m_Colours200.m_Option != 0 ? 1 : 0;
    // the first list's items only, with both counts
    DesignToEditor(input, m_Size.m_DesignNumber, m_Size.m_FirstCount, m_Size.m_SecondCount, false);
    SwitchesToEditor(input);
}

void CChrInputFileRecord::InputBlockToEditor(ChrInputRecord& input) const
{
    const ChrInputBlock200& block = m_Input;
    ChrInputFields::DataCharacters(input) = block.m_FirstCount;
    ChrInputFields::DisplayCharacters(input) = block.m_SecondCount;
    ChrInputFields::TextColour(input) = ColourValueOf(block.m_FirstColour, ChrInputFields::TextColour(input));
    PlateColour(input) = ColourValueOf(block.m_PartColour, PlateColour(input));
    ChrInputFields::SecondColour(input) = ColourValueOf(m_Colours200.m_ThirdColour, ChrInputFields::SecondColour(input));
    // Positions 0 to 2 are converted; a stored 3 leaves the alignment already in the editor
    // record.
    if (block.m_TextPosition <= kHighestTextPosition)
        ValueAlign(input) = static_cast<uint32_t>(TextPositionCode(block.m_TextPosition));
    // Likewise only 0 and 1 replace the mode; a stored 2 keeps the present one.
    if (block.m_InputSwitch <= 1)
        ChrInputFields::Mode(input) = block.m_InputSwitch;
    ChrInputFields::ValueWord1(input) = block.m_FirstSetting;
    ChrInputFields::PointX(input) = m_Settings.m_SecondSetting;
    ChrInputFields::PointY(input) = m_Settings.m_ThirdSetting;
}

void CChrInputFileRecord::SwitchesToEditor(ChrInputRecord& input) const
{
    // The two switches are tested differently: a stored 2 gives 0 in FlagA, which needs exactly 1,
    // but 1 in FlagB, which takes any nonzero value.
    ChrInputFields::FlagA(input) = m_Switches.m_FirstSwitch == 1 ? 1 : 0;
    ChrInputFields::FlagB(input) = m_Switches.m_SecondSwitch != 0 ? 1 : 0;
    ChrInputFields::UseSecondAddress(input) = UsesSecondAddress() ? 1 : 0;
    // An unused address is not registered, and the handle in the editor record stays as it was.
    if (UsesSecondAddress())
        ChrInputFields::SecondAddressHandle(input) = RegisterTagRef(m_SecondAddress200);
}

BOOL CChrInputFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_InputAddress200);
    if (UsesSecondAddress())
        AddAddressUse(registry, m_SecondAddress200);
    return TRUE;
}
} // namespace ser200
