/*
 * Loads the core library for the object's lifetime and sends the components the messages that set
 * them up for a project. Each step passes the address of a local or of the caller's settings
 * through SendToSlot, and an answer of 1 lets the next step go ahead. ConfigureComponents runs
 * PrepareComponents first and applies the project settings only when that succeeded.
 */
#include "InstalledSevaCore.h"

#include "CString.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "SeriesTable.h"
#include "SevaSeries.h"
#include "SlotTable.h"

namespace
{
const char kCoreLibrary[] = "PLUGINS\\SevaCore.dll";
const char kCommonSettingsFile[] = "VQ.INI";

// The receiver works on the caller's own variable, so the value has to live until the send
// returns.
template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

bool HasOwnSettingsFile(int32_t model)
{
    const SeriesTable& series = SevaSeries();
    for (int32_t i = 0; i < series.ownSettingsModelCount; ++i)
        if (series.ownSettingsModels[i] == model)
            return true;
    return false;
}

// The settings file the font manager reads: the model's own where the series gives it one.
CString FontSettingsFile(const CString& configFolder)
{
    // The model stays 0 when the project database does not answer 1, and the file name is then not
    // asked for.
    int32_t model = 0;
    CString modelFile;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model)) == 1)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model), Ptr(modelFile));
    // The series' list of models makes the choice; a model not on it shares the common file in the
    // same configuration folder.
    return configFolder + (HasOwnSettingsFile(model) ? modelFile : CString(kCommonSettingsFile));
}
} // namespace

// A failed load throws nothing: the handle stays null, which IsLoaded reports and the destructor
// passes over.
InstalledSevaCore::InstalledSevaCore(const std::string& folder)
    : m_core(AfxLoadLibrary((folder + kCoreLibrary).c_str()))
{
}

InstalledSevaCore::~InstalledSevaCore()
{
    if (m_core != nullptr)
        AfxFreeLibrary(m_core);
}

LRESULT InstalledSevaCore::ConfigureComponents(WPARAM operation, ProjectSettings& settings) const
{
    LRESULT ok = PrepareComponents();
    if (ok == 1)
        ok = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, operation, Ptr(settings));
    return ok;
}

LRESULT InstalledSevaCore::PrepareComponents() const
{
    CString configFolder;
    LRESULT ok = SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Ptr(configFolder));
    if (ok == 1)
    {
        CString fontSettings = FontSettingsFile(configFolder);
        ok = SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LOAD_SETTINGS, 0, Ptr(fontSettings));
    }
    if (ok == 1)
    {
        CString designs;
        ok = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_FOLDER, 0, Ptr(designs));
        // The answer to this load is not taken into ok, which still holds that of the folder
        // request, so the user's folder is asked for either way.
        if (ok == 1)
            SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, Ptr(designs), 0);
        CString userDesigns;
        ok = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_USER_LIBRARY_FOLDER, 0, Ptr(userDesigns));
        if (ok == 1)
            ok = SendToSlot(SLOT_REPRESENTATION, WM_REP_SCAN_LIBRARY_FOLDER, Ptr(userDesigns), 0);
    }
    // Reached only when the font settings and the user's design folder were both accepted;
    // otherwise the earlier answer is returned unchanged.
    if (ok == 1)
        ok = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RESET_KIND_DESIGNS, 0, 0);
    return ok;
}
