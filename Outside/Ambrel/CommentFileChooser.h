// The file dialog in which the user chooses an address comment file for the device browser's comment
// import: comma-separated files, starting in the open project's folder.
#pragma once

#include "CString.h"

class CommentFileChooser
{
public:
    // The chosen file's full path; false when the user cancelled (path unchanged).
    static bool Choose(CString& path);
};
