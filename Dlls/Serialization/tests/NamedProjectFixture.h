// The project files fixture with a project manager that answers the open project: "Line" in the
// temporary folder, as the side-file workers ask it when they build their file names.
#pragma once
#include "CString.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ProjectFilesFixture.h"

class NamedProjectFixture : public ProjectFilesFixture
{
protected:
    explicit NamedProjectFixture(const char* versionLibrary = kVersion470Library)
        : ProjectFilesFixture(versionLibrary)
    {
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                else if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "Line";
                else
                    return 0;
                return 1;
            });
    }
};
