/*
 * Converts the numeric input between editor and file form, adding the input order and option D to
 * what the 2.70 class converts. Saving and loading must stay mirror images, using the same byte
 * and the same bit.
 */
#include "Format280/Records/CNumInputFileRecord.h"

#include "Format280/Records/StoredInputOrder.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace ser280
{
namespace
{
constexpr uint8_t kOptionDBit = 0x10;
} // namespace

void CNumInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser270::CNumInputFileRecord::FromEditorObject(editorRecord);
    // The cast is there because the accessors take a non-const record; the values are only read.
    auto& input = const_cast<NumInputRecord&>(static_cast<const NumInputRecord&>(editorRecord));
    m_Options.m_InputOrder = StoredInputOrder(NumInputFields::InputOrder(input));
    NumericPartSteps::SetFlagBit(m_Options.m_OptionBits, kOptionDBit,
                                 static_cast<uint32_t>(NumInputFields::OptionD(input)));
}

void CNumInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The base load runs first, so that the order and option D set below are the values the editor
    // ends up with.
    ser270::CNumInputFileRecord::ToEditorObject(editorRecord);
    auto& input = static_cast<NumInputRecord&>(editorRecord);
    // A stored 7 gives order 7, while a stored 255 gives -1, no place in the sequence.
    NumInputFields::InputOrder(input) = InputOrderOf(m_Options.m_InputOrder);
    NumInputFields::OptionD(input) = static_cast<int32_t>(NumericPartSteps::BitFlag(m_Options.m_OptionBits, kOptionDBit));
}
} // namespace ser280
