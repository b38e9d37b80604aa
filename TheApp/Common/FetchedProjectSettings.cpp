#include "FetchedProjectSettings.h"

#include <atomic>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

namespace
{
std::atomic<bool> s_keptInUse{false};

ProjectSettings& KeptSettings()
{
    static ProjectSettings kept;
    return kept;
}
} // namespace

FetchedProjectSettings::FetchedProjectSettings()
{
    m_holdsKept = !s_keptInUse.exchange(true);
    if (m_holdsKept)
    {
        m_settings = &KeptSettings();
    }
    else
    {
        m_own = std::make_unique<ProjectSettings>();
        m_settings = m_own.get();
    }
    m_answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(m_settings));
    // The kept record still holds the last answer; unanswered, a caller must see what a fresh record holds.
    if (m_answer == 0 && m_holdsKept)
        m_settings->CopyFrom(ProjectSettings());
}

FetchedProjectSettings::~FetchedProjectSettings()
{
    if (m_holdsKept)
        s_keptInUse = false;
}
