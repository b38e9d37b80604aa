// One reading of the project manager's settings (1035) for a stretch of work that reads them again and
// again and changes none of them, such as a screen load, which asks for every part. While one lives on
// a thread, the FetchedProjectSettings of that module and thread read the copy taken at the first fetch
// instead of asking each time. Scopes nest; the copy is dropped when the outermost one ends, so the
// next scope asks again and sees what changed in between. Scopes opened on a second thread while one
// is open elsewhere are inert: that thread asks as before.
#pragma once

#include <windows.h>

class ProjectSettings;

class ProjectSettingsSnapshot
{
public:
    ProjectSettingsSnapshot();
    ~ProjectSettingsSnapshot();
    ProjectSettingsSnapshot(const ProjectSettingsSnapshot&) = delete;
    ProjectSettingsSnapshot& operator=(const ProjectSettingsSnapshot&) = delete;

    // The copy of the scope open on this thread, asked for on the first call, with the manager's
    // answer; null outside a scope and while the copy's own request is answered (a fetch made inside
    // that answer asks for itself).
    static const ProjectSettings* Current(LRESULT& answer);

private:
    bool m_active = false;
};
