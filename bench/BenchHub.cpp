#include "BenchHub.h"

#include "CString.h"
#include "Contracts/Hub/HubLinkMessages.h"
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

namespace
{
// The ending of the project's device tag file, as the program's hub names it until a launching program
// names another: a project written under another name has its tags and their uses lost at the open.
const char kTagFileEnding[] = ".host1.tag";
} // namespace

LRESULT BenchHub::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HUB_GET_TAG_FILE_NAME)
    {
        if (wParam == 0)
            return 0;
        *reinterpret_cast<CString*>(wParam) = kTagFileEnding;
        return 1;
    }
    if (message == WM_HUB_GET_CONFIG_FOLDER)
    {
        if (lParam == 0)
            return 0;
        *reinterpret_cast<CString*>(lParam) = m_configFolder.c_str();
        return 1;
    }
    return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
}
