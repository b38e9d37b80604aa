// The script function catalogue (1063, 1031) and the part designs' side file (1034, 1050): each request
// makes its worker, which lives until the request returns.
#include "Service/CSerializerWnd.h"

#include "Records/Scripts/ScriptCatalog.h"
#include "SideFiles/CScriptCatalogFile.h"
#include "SideFiles/RepresentationSideFile.h"

LRESULT CSerializerWnd::OnLoadScriptCategoryCatalog(WPARAM, LPARAM lParam)
{
    auto* catalog = reinterpret_cast<ScriptCatalog*>(lParam);
    if (catalog == nullptr)
        return 0;
    return CScriptCatalogFile().LoadCategories(*catalog);
}

LRESULT CSerializerWnd::OnLoadScriptFunctionCatalog(WPARAM, LPARAM lParam)
{
    auto* function = reinterpret_cast<ScriptFunctionEntry*>(lParam);
    if (function == nullptr)
        return 0;
    return CScriptCatalogFile().LoadFunctionCodes(*function);
}

LRESULT CSerializerWnd::OnSaveRepresentationData(WPARAM, LPARAM)
{
    return RepresentationSideFile().Save();
}

LRESULT CSerializerWnd::OnLoadRepresentationData(WPARAM, LPARAM)
{
    return RepresentationSideFile().Load();
}
