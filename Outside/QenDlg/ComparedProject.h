// The project the comparison is made with: a project file chosen by its folder and name (with or
// without the model's extension) is unpacked into the compare folder that the hub keeps, where the
// comparison reads it beside the open project.
#pragma once
#include "CString.h"

namespace ComparedProject
{
// The chosen project file: folder + name when that is a file, else folder + name + "." + one of the
// current model's project extensions; empty when there is none.
CString FindFile(const CString& folder, const CString& name);
// The file's name without its folder and its last extension.
CString ProjectName(const CString& file);
// Unpacks the file into the hub's compare folder; that folder with its last backslash, or empty when
// there is no compare folder or the file cannot be unpacked.
CString UnpackForComparison(const CString& file);
} // namespace ComparedProject
