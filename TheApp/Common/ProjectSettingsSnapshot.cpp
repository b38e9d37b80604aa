#include "ProjectSettingsSnapshot.h"

#include <atomic>
#include <memory>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
enum class CopyState
{
    Empty,
    Asking,
    Taken
};

// The owner thread alone touches everything but the owner word.
std::atomic<DWORD> s_owner{0};
int s_depth = 0;
CopyState s_state = CopyState::Empty;
LRESULT s_answer = 0;
// The storage stays from one scope to the next: a fresh record costs more than the copy into it.
std::unique_ptr<ProjectSettings> s_copy;
// An unanswered request left the storage as it was: the next scope's copy starts from a fresh record,
// as a fetch of its own would.
bool s_copyStale = false;
} // namespace

ProjectSettingsSnapshot::ProjectSettingsSnapshot()
{
    const DWORD thread = GetCurrentThreadId();
    DWORD owner = 0;
    if (s_owner.compare_exchange_strong(owner, thread))
    {
        s_depth = 1;
        s_state = CopyState::Empty;
        m_active = true;
    }
    else if (owner == thread)
    {
        ++s_depth;
        m_active = true;
    }
}

ProjectSettingsSnapshot::~ProjectSettingsSnapshot()
{
    if (!m_active || --s_depth > 0)
        return;
    s_state = CopyState::Empty;
    s_owner = 0;
}

const ProjectSettings* ProjectSettingsSnapshot::Current(LRESULT& answer)
{
    if (s_owner.load() != GetCurrentThreadId() || s_state == CopyState::Asking)
        return nullptr;
    if (s_state == CopyState::Empty)
    {
        if (!s_copy)
            s_copy = std::make_unique<ProjectSettings>();
        else if (s_copyStale)
            s_copy->CopyFrom(ProjectSettings());
        s_state = CopyState::Asking;
        s_answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(s_copy.get()));
        s_copyStale = s_answer == 0;
        s_state = CopyState::Taken;
    }
    answer = s_answer;
    return s_copy.get();
}
