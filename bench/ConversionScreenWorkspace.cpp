/*
 * Takes over SLOT_CORE for the object's lifetime: a RecordingWindow hands its messages to Answer,
 * which serves four screen requests through a CSevaWorkspace and forwards the rest to the window
 * that held the slot before. ConvertProjectFormat sets off the conversion whose requests arrive
 * there. Answer adds up the time those requests take, and NoteStored turns it into progress lines.
 */
#include "ConversionScreenWorkspace.h"

#include <cstdio>

#include "CSevaWorkspace.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SevaSeries.h"
#include "SlotTableProcess.h"
#include "bench/BenchClock.h"

namespace
{
// The workspace's classes are the Seva core's (the header says why).
const CoreSeriesScope g_coreSeries(SevaSeries());
} // namespace

ConversionScreenWorkspace::ConversionScreenWorkspace(SlotTableProcess& process)
    : m_process(process), m_core(GetSlotWindow(SLOT_CORE)), m_workspace(std::make_unique<CSevaWorkspace>())
{
    // The preview document is made before the slot is taken, because requests can arrive once the
    // window is registered.
    m_workspace->CreatePreviewDocument();
    m_window = std::make_unique<RecordingWindow>([this](UINT message, WPARAM wParam, LPARAM lParam)
                                                 { return Answer(message, wParam, lParam); });
    m_process.Table().RegisterSlot(SLOT_CORE, m_window->Handle());
}

ConversionScreenWorkspace::~ConversionScreenWorkspace()
{
    // The slot goes back first, so that no request sent to it reaches a workspace without its
    // preview document.
    m_process.Table().RegisterSlot(SLOT_CORE, m_core);
    // The preview document gives back the screens it still holds to the screen-object library.
    m_workspace->DeletePreviewDocument();
}

LRESULT ConversionScreenWorkspace::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CORE_LOAD_SCREEN_OBJECTS:
    case WM_CORE_RELEASE_SCREEN_OBJECTS:
    case WM_CORE_PREVIEW_SCREEN_REQUEST:
    case WM_CORE_PREVIEW_FRAME_REQUEST:
    {
        LRESULT result = 0;
        const LARGE_INTEGER start = Now();
        m_workspace->HandleComponentMessage(message, wParam, lParam, &result);
        m_seconds += ::Seconds(start, Now());
        // The time counts for all four requests, but a screen counts only when its store request
        // answers 1.
        if (message == WM_CORE_PREVIEW_SCREEN_REQUEST && result == 1)
            NoteStored();
        return result;
    }
    default:
        return m_core != nullptr ? ::SendMessageA(m_core, message, wParam, lParam) : 0;
    }
}

int ConversionScreenWorkspace::ConvertProjectFormat(ProjectOpenRecord& record, bool ordinaryStore)
{
    if (ordinaryStore)
        return static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT, 0,
                                           reinterpret_cast<LPARAM>(&record)));
    return m_workspace->ConvertProjectFormat(record);
}

void ConversionScreenWorkspace::NoteStored()
{
    ++m_stored;
    // Below ten screens a single store could pass several tenths, so nothing is printed.
    if (m_expected < 10 || m_stored > m_expected)
        return;
    // With 25 screens expected, the third store gives 30 / 25 = 1 after 20 / 25 = 0, so tenth 1
    // ends there.
    const int tenth = m_stored * 10 / m_expected;
    if (tenth == (m_stored - 1) * 10 / m_expected)
        return;
    printf("  screen step tenth %d: %.3f s\n", tenth, m_seconds - m_tenthStart);
    m_tenthStart = m_seconds;
}
