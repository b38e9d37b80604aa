/*
 * Converts the character input between editor and file form: the 2.70 class converts the whole
 * record first, then the input order and option 4 are set over its result.
 */
#include "Format280/Records/CChrInputFileRecord.h"

#include "Format280/Records/StoredInputOrder.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ser280
{
namespace
{
constexpr uint8_t kOption4Bit = 0x10;
} // namespace

void CChrInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    // Must come first, as the lines below replace values in the option block that the base
    // conversion has dealt with.
    ser270::CChrInputFileRecord::FromEditorObject(editorRecord);
    // The field accessors take a non-const record; the cast serves reading only, and the editor's
    // record is not changed here.
    auto& input = const_cast<ChrInputRecord&>(static_cast<const ChrInputRecord&>(editorRecord));
    // Orders 0 to 254 come back unchanged; -1 is stored as 255 and read back as -1.
    m_Addresses.m_OrderNumber = StoredInputOrder(ChrInputFields::InputOrder(input));
    NumericPartSteps::SetFlagBit(m_Addresses.m_OptionBits, kOption4Bit,
                                 static_cast<uint32_t>(ChrInputFields::Option4(input)));
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ser270::CChrInputFileRecord::ToEditorObject(editorRecord);
    auto& input = static_cast<ChrInputRecord&>(editorRecord);
    ChrInputFields::InputOrder(input) = InputOrderOf(m_Addresses.m_OrderNumber);
    ChrInputFields::Option4(input) = static_cast<int32_t>(NumericPartSteps::BitFlag(m_Addresses.m_OptionBits, kOption4Bit));
}
} // namespace ser280
