#include "FetchedProjectSettings.h"

#include <atomic>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ProjectSettingsSnapshot.h"
#include "SlotTable.h"

namespace
{
std::atomic<bool> s_keptInUse{false};
// The kept record still holds an answer from before an unanswered fetch; the next fetch into it
// starts from a fresh record, as a record of its own would.
bool s_keptStale = false;

ProjectSettings& KeptSettings()
{
    static ProjectSettings kept;
    return kept;
}

// What a caller sees without an answer; made once, since a fresh record costs more than the request.
const ProjectSettings& FreshSettings()
{
    static const ProjectSettings fresh;
    return fresh;
}
} // namespace

FetchedProjectSettings::FetchedProjectSettings()
{
    if (const ProjectSettings* snapshot = ProjectSettingsSnapshot::Current(m_answer))
    {
        m_settings = m_answer != 0 ? snapshot : &FreshSettings();
        return;
    }
    m_holdsKept = !s_keptInUse.exchange(true);
    ProjectSettings* target = nullptr;
    if (m_holdsKept)
    {
        target = &KeptSettings();
        if (s_keptStale)
            target->CopyFrom(FreshSettings());
    }
    else
    {
        m_own = std::make_unique<ProjectSettings>();
        target = m_own.get();
    }
    m_answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(target));
    if (m_holdsKept)
        s_keptStale = m_answer == 0;
    m_settings = m_answer != 0 ? target : &FreshSettings();
}

FetchedProjectSettings::~FetchedProjectSettings()
{
    if (m_holdsKept)
        s_keptInUse = false;
}
