#include "Frame/CKitResourceScope.h"

#include "CIniFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "SlotTable.h"
#include "UiResources.h"

namespace
{
// The folder of the model-independent model's libraries below the program folder.
constexpr char kModelIndependentFolder[] = "PLUGINS\\";
} // namespace

CKitResourceScope::CKitResourceScope() : m_previous(AfxGetResourceHandle())
{
    CString path = LibraryPath();
    if (path.IsEmpty())
        return;
    m_library = AfxLoadLibrary(path);
    if (m_library == nullptr)
        return;
    BCGCBProSetResourceHandle(m_library);
    AfxSetResourceHandle(m_library);
}

CKitResourceScope::~CKitResourceScope()
{
    AfxSetResourceHandle(m_previous);
}

BOOL CKitResourceScope::IsPlainLibraryName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf("\\/:") < 0 && name.Find("..") < 0;
}

CString CKitResourceScope::LibraryPath()
{
    CString configFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&configFolder));
    CString settingsFile;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(MODEL_NONE),
                   reinterpret_cast<LPARAM>(&settingsFile)) != 1)
        return CString();
    CIniFile settings(configFolder + settingsFile, 0);
    CString name = settings.GetString("BCG_RES_DLL", "", "RESOURCE");
    const CString programFolder = MainProgramFolder();
    if (!IsPlainLibraryName(name) || programFolder.IsEmpty())
        return CString();
    return programFolder + kModelIndependentFolder + name;
}
