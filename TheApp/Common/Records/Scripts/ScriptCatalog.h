// The script function catalogue: its categories by name, in file order.
#pragma once

#include "Records/Scripts/NamedRecordMap.h"
#include "Records/Scripts/ScriptCategory.h"

class ScriptCatalog
{
public:
    // construction
    ScriptCatalog() = default;
    ScriptCatalog(const ScriptCatalog& source) = default;
    ScriptCatalog& operator=(const ScriptCatalog& source) = default;
    virtual ~ScriptCatalog();

    // attributes
    NamedRecordMap<ScriptCategory> m_Categories;
};
