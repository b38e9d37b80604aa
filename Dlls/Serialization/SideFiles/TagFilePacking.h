// Request 1045: the project's tag files written and packed, with the tag-file archive, into one file by
// the archive library, which is loaded from the program folder for the packing and freed again.
#pragma once
#include <windows.h>

#include "CString.h"
#include "SideFiles/DeviceTagFiles.h"

class DeviceFileRecord;

namespace TagFilePacking
{
// The tag writer's answer when it is not 1, then the project manager's when the folder or name is
// not known; then 1 when the archive library packed the files, 0 otherwise.
LRESULT WriteAndPack(const DeviceFilesFormat& format, const CString* folder, DeviceFileRecord* list);
} // namespace TagFilePacking
