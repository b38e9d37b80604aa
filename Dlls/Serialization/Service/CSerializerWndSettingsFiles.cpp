// The window's answers to the settings-file requests: each builds the file's worker for one
// operation and answers what it answers.
#include "Service/CSerializerWnd.h"

#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CCommSettingsFile.h"

LRESULT CSerializerWnd::OnReadBinarySettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings);
    return file.Read(settings);
}

LRESULT CSerializerWnd::OnWriteBinarySettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings);
    return file.Write(settings);
}
