// The title, path and description of one template file, as the template requests list them.
#pragma once

#include "CString.h"

class TemplateFileInfo
{
public:
    // construction
    TemplateFileInfo() = default;
    TemplateFileInfo(const TemplateFileInfo& source) = default;
    TemplateFileInfo& operator=(const TemplateFileInfo& source) = default;
    virtual ~TemplateFileInfo();

    // attributes
    CString m_Title;
    CString m_Path;
    CString m_Description;
};
