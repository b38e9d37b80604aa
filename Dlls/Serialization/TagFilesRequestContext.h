// What one tag-files request holds while it runs: the registry of its cross-reference pass (owned;
// whoever frees it earlier clears the pointer), the request's text and a text of the project settings.
#pragma once
#include <memory>

#include "CCrossRefRegistry.h"
#include "CString.h"

struct TagFilesRequestContext
{
    std::unique_ptr<CCrossRefRegistry> m_Registry;
    CString m_RequestText;
    CString m_ProjectText;
};
