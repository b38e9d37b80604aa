// An installed format-2.40 library in slot 19 with the side-file doubles, the project database naming
// the binary project file's extension "prj", and project "Line" in the test's folder.
#pragma once
#include "SideFiles410Fixture.h"

#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Records/Project/ProjectSettings.h"

class Installed240Fixture : public SideFiles410Fixture
{
protected:
    explicit Installed240Fixture(const char* library = "Lobi\\LobiSerialization_240.dll")
        : SideFiles410Fixture(library)
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    return base(message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = "prj";
                return 1;
            });
        m_settings.m_ProjectFolder = Folder();
        m_settings.m_ProjectName = "Line";
    }

    static constexpr const char* kProjectFile = "Line.prj";
    ProjectSettings m_settings;
};
