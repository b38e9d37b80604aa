#include "BenchHub.h"

#include "CString.h"
#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

BenchHub::BenchHub(SlotTableProcess& process, const std::string& programFolder)
    : m_process(process), m_configFolder(programFolder + "CONFIGURATIONDATA\\")
{
    m_window.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return Answer(message, wParam, lParam); });
    m_process.Table().RegisterSlot(SLOT_HUB, m_window.Handle());
}

BenchHub::~BenchHub()
{
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
}

LRESULT BenchHub::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HUB_GET_CONFIG_FOLDER)
    {
        if (lParam == 0)
            return 0;
        *reinterpret_cast<CString*>(lParam) = m_configFolder.c_str();
        return 1;
    }
    return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
}
