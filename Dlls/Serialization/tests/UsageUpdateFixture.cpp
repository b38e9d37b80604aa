/*
 * Prepares the service doubles and a temporary project folder, loads an older-format library and
 * the current serializer, and sends the update through the serializer's slot. The project answers
 * are set before either library loads, and Update relies on both the answers and the loaded
 * libraries.
 */
#include "UsageUpdateFixture.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectFileAnswers.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

UsageUpdateFixture::UsageUpdateFixture(const UsageUpdateRow& row)
{
    m_services.m_formatVersion = row.formatVersion;
    AnswerProjectFiles(m_services, m_folder.Path().c_str(), "Line",
                       {{WM_PDB_GET_TRANSFER_FILE_EXTENSION, "prj"},
                        {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, "rcs"},
                        {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pkg"},
                        {WM_PDB_GET_LANGUAGE_TEXT, "Set0.msg"}});
    m_library = AfxLoadLibrary(InstalledFile(row.library).c_str());
    m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
}

UsageUpdateFixture::~UsageUpdateFixture()
{
    // Unloads in reverse order of loading, skipping a library that did not load. The doubles are
    // members, so they are still alive while this body runs.
    if (m_current != nullptr)
        AfxFreeLibrary(m_current);
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
}

LRESULT UsageUpdateFixture::Update()
{
    ProjectSettings record;
    record.m_ProjectFolder = m_folder.Path().c_str();
    record.m_ProjectName = "Line";
    CString folder = m_folder.Path().c_str();
    // Both arguments are addresses of locals, valid only until this call returns.
    return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record),
                      reinterpret_cast<LPARAM>(&folder));
}

bool UsageUpdateFixture::Exists(const char* name) const
{
    // A directory of that name counts as existing too.
    return ::GetFileAttributesA(m_folder.File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}
