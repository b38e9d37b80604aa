// The requests that read and write address comment files: they gather what the worker needs from
// the neighbours (the definition file of the project database, the device-name sections named after
// the project's controller, the project manager's station-prefix flag) and run it once.
#pragma once
#include <windows.h>

#include "CPtrArray.h"
#include "CString.h"
#include "SideFiles/CAddressCommentFile.h"

class AddressCommentRequest
{
public:
    // 1 when the file was read to its end; 0 without a definition file (where the form maps names) or
    // for a refused line.
    static LRESULT Import(const CString& path, CPtrArray& entries,
                          const CAddressCommentFile::Form& form = CAddressCommentFile::kCurrentForm);
    // 1 when written; without a definition file the names are not replaced.
    static LRESULT Export(const CString& path, CPtrArray& entries,
                          const CAddressCommentFile::Form& form = CAddressCommentFile::kCurrentForm);
};
