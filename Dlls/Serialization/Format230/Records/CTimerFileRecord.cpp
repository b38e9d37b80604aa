/*
 * Lets the shared command reader load the timer, then moves the bytes that 2.60 takes for time
 * source, option and address into m_KeptBytes and blanks those fields. ToEditorObject guards the
 * same three values on the editor's side.
 */
#include "Format230/Records/CTimerFileRecord.h"

#include <cstring>

#include "Records/ScreenObjects/TimerRecord.h"

namespace ser230
{
void CTimerFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    CCommand230FileRecord<ser260::CTimerFileRecord>::Serialize(ar);
    // The copy must come before the zeroing below. The 12 bytes fill up as 1 + 1 + 2 + 8.
    m_KeptBytes[0] = m_Settings.m_TimeSource;
    m_KeptBytes[1] = m_Settings.m_Option;
    std::memcpy(&m_KeptBytes[2], &m_Settings.m_Reserved, sizeof m_Settings.m_Reserved);
    static_assert(sizeof m_TimeAddress == 8, "the second eight bytes");
    std::memcpy(&m_KeptBytes[4], &m_TimeAddress, sizeof m_TimeAddress);
    m_Settings.m_TimeSource = 0;
    m_Settings.m_Option = 0;
    m_Settings.m_Reserved = 0;
    m_TimeAddress = UsedTagEntry();
}

void CTimerFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& timer = static_cast<TimerRecord&>(editorRecord);
    // Saved before the conversion, which would otherwise replace them with the blanked fields.
    const auto source = timer.TimeSource();
    const auto option = timer.TimerOption();
    const auto address = timer.TimeAddressHandle();
    CCommand230FileRecord<ser260::CTimerFileRecord>::ToEditorObject(editorRecord);
    timer.TimeSource() = source;
    timer.TimerOption() = option;
    timer.TimeAddressHandle() = address;
}
} // namespace ser230
