/*
 * Hands the group's first member to the 4.10 button's multi-button conversion; the unchecked cast
 * requires a 4.10 button record.
 */
#include "Format410/Records/CMultiButtonFileRecord.h"

#include "Records/ScreenObjects/ButtonPartsRecord.h"

namespace ser410
{
void CMultiButtonFileRecord::FirstMemberToButton(::CPartFileRecord& member, const GroupMemberRow&,
                                                 ButtonPartsRecord& button)
{
    static_cast<ser410::CButtonFileRecord&>(member).ToEditorObjectAsMultiButton(button);
}
} // namespace ser410
