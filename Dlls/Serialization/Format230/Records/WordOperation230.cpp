/*
 * Reads through the shared 2.60 reader, then rewrites the copy fields of the form; the other
 * operations keep what that reader gave them.
 */
#include "Format230/Records/WordOperation230.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

namespace ser230
{
namespace
{
constexpr uint8_t kExtraAddressBits = 0x03;
} // namespace

void ReadWordOperation(CArchive& ar, WordOperationForm& form, CString& comment, bool copyExtras)
{
    // Set before the read, since the reader gets the form but no copyExtras argument.
    form.m_StoresCopyExtras = copyExtras;
    ser260::ReadWordOperation(ar, form, comment);
    if (form.m_Head.m_Code != WordOperationForm::kCopyTag)
        return;
    // 2.30 copies no ranges: the block's byte 1 is the transfer mode, 1 or 2 words.
    if (copyExtras)
        form.m_Copy.m_Flags |= kExtraAddressBits;
    else
        form.m_Copy.m_Flags &= static_cast<uint8_t>(~kExtraAddressBits);
    // With no range, the total is one item's words.
    form.m_Copy.m_TotalWords = form.m_Copy.m_WordsPerItem;
    form.m_CopyRangeFlag = 0;
}
} // namespace ser230
