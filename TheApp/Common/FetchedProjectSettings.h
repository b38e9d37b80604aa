// The project manager's settings (1035) read for a caller that only looks at them. Each module keeps
// one record for the purpose, so that a request made per part or per address costs a copy into storage
// already there rather than a whole record built and freed. A fetch made while the kept record is in
// use (nested in an answer, or on another thread) reads into a record of its own. Without an answer
// the settings read as a fresh record's. Inside a ProjectSettingsSnapshot on the same thread a fetch
// reads the scope's one copy and asks nothing.
#pragma once

#include <memory>

#include <windows.h>

#include "Records/Project/ProjectSettings.h"

class FetchedProjectSettings
{
public:
    FetchedProjectSettings();
    ~FetchedProjectSettings();
    FetchedProjectSettings(const FetchedProjectSettings&) = delete;
    FetchedProjectSettings& operator=(const FetchedProjectSettings&) = delete;

    bool Answered() const { return m_answer != 0; }
    const ProjectSettings& operator*() const { return *m_settings; }
    const ProjectSettings* operator->() const { return m_settings; }

private:
    std::unique_ptr<ProjectSettings> m_own;
    const ProjectSettings* m_settings = nullptr;
    bool m_holdsKept = false;
    LRESULT m_answer = 0;
};
