// The format-4.10 cross-reference rebuild (1043): the later format's pass over the project folder,
// with this format's project file and its pictures read from the packed transfer files.
#pragma once
#include <windows.h>

#include "CString.h"

class CCrossRefRegistry;
class CSerializerWnd;

namespace ser410
{
LRESULT RebuildCrossReferences(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1043

// The pass's steps of this format, open to the tests.
// The binary project file read whole, its addresses collected, the file renamed to the project when
// it names another, the logging settings' uses (read in this format's layout), and "Project.dat" made
// again from its header.
LRESULT RebuildProjectFileStep(const CString& folder, const CString& projectName, CCrossRefRegistry& collector);
// The pictures of the packed transfer files with the uses collected, written to "Picture.dat".
LRESULT RebuildPictureStep(const CString& folder, const CString& projectName, CCrossRefRegistry& collector);
} // namespace ser410
