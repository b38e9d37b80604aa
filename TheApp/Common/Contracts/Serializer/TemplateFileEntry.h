// One template file that the template requests found: its title (the file name without extension),
// its path and the name stored in its header.
#pragma once

#include "CString.h"

struct TemplateFileEntry
{
    CString m_Title;
    CString m_Path;
    CString m_Name;
};
