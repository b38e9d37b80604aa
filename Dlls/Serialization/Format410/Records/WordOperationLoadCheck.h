// A loaded word operation of a code without a layout has no known length, so every record after it
// would be read from the wrong place: the load fails. Both format-4.10 word records check it.
#pragma once
#include "CArchive.h"
#include "CArchiveException.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"

namespace ser410
{
inline void CheckLoadedWordOperation(const WordOperationForm& form, const CArchive& ar)
{
    if (!ar.IsStoring() && !form.IsLayout())
        throw new CArchiveException(CArchiveException::genericException);
}
} // namespace ser410
