// An installed older-format library in slot 19 beside the installed current serializer in slot 5, for
// the usage update and project rebuild (1043) tests. The project database answers the row's extensions,
// by default the project file "<project>.prj", the recipe file "<project>.rcs", the packed picture copy
// "<project>.pkg" and the text set "Set0.msg"; the project manager names the project "Line". Both
// libraries load in SetUp(), once a subclass's constructor has put its own doubles in place.
#pragma once
#include <gtest/gtest.h>

#include <map>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "ProjectFileAnswers.h"
#include "Records/Project/ProjectSettings.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

struct UsageUpdateRow
{
    float formatVersion;
    const char* library; // below the installation folder
    std::map<UINT, CString> extensions = {{WM_PDB_GET_TRANSFER_FILE_EXTENSION, "prj"},
                                          {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, "rcs"},
                                          {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pkg"},
                                          {WM_PDB_GET_LANGUAGE_TEXT, "Set0.msg"}};
};

class UsageUpdateFixture : public ::testing::Test
{
protected:
    explicit UsageUpdateFixture(const UsageUpdateRow& row) : m_libraryName(row.library)
    {
        m_services.m_formatVersion = row.formatVersion;
        AnswerProjectFiles(m_services, m_folder.Path().c_str(), "Line", row.extensions);
    }
    void SetUp() override
    {
        m_library = AfxLoadLibrary(InstalledFile(m_libraryName).c_str());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    }
    ~UsageUpdateFixture() override
    {
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    // The update of project "Line" in the test's folder, as the conversion sends it.
    LRESULT Update()
    {
        ProjectSettings record;
        record.m_ProjectFolder = m_folder.Path().c_str();
        record.m_ProjectName = "Line";
        CString folder = m_folder.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record),
                          reinterpret_cast<LPARAM>(&folder));
    }
    bool Exists(const char* name) const
    {
        return ::GetFileAttributesA(m_folder.File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    const char* m_libraryName;
    HINSTANCE m_library = nullptr;
    HINSTANCE m_current = nullptr;
};
