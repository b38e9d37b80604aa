/*
 * Reads the stored blocks behind a 2.00 button or bit command, gives their size in bytes and turns
 * the stored action into the editor's bit action.
 */
#include "Format200/Records/ActionTail200.h"

#include "Records/ButtonsAndCommands/BitOperationForm.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace ser200
{
void ActionTail200::Read(CArchive& ar, CString& comment)
{
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    comment.Empty();
    ::CPartFileRecord::ReadPaddedString(ar, comment);
    ar.ReadExact(&m_Action, sizeof m_Action);
    ar.ReadExact(&m_Address, sizeof m_Address);
    ar.ReadExact(m_Option.data(), m_Option.size());
}

uint32_t ActionTail200::Size(const CString& comment)
{
    return kFixedSize + ::CPartFileRecord::PaddedSize(comment);
}

int32_t ActionTail200::BitAction(int32_t current, bool pressedMode) const
{
    // The stored block as a plain bit operation: 2.00 has neither the word operation nor operation 4.
    BitOperationForm operation;
    // StoredOperation takes no arguments, so the flag byte and the code are first laid into a
    // fresh form; the code is carried over as its unsigned bit pattern.
    operation.m_Operation.m_Flags = m_Action.m_Flags;
    operation.m_Operation.m_Enable = static_cast<uint32_t>(m_Action.m_Code);
    const int32_t code = operation.StoredOperation();
    if (code == BitOperationForm::kUnchanged)
        return current;
    return code == 2 && pressedMode ? 3 : code;
}
} // namespace ser200
