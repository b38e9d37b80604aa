// One category of the script function catalogue: its functions by name, in file order.
#pragma once

#include "Records/Scripts/NamedRecordMap.h"
#include "Records/Scripts/ScriptFunctionEntry.h"

class ScriptCategory
{
public:
    // construction
    ScriptCategory() = default;
    ScriptCategory(const ScriptCategory& source) = default;
    ScriptCategory& operator=(const ScriptCategory& source) = default;
    virtual ~ScriptCategory();

    // attributes
    NamedRecordMap<ScriptFunctionEntry> m_Functions;
};
