// A process with a slot table and a stand-in hub that names a configuration and a temporary folder of
// the test's own, for tests that drive the workspace or a loaded core through its slots.
#pragma once
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/Hub/HubMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

inline CString& TextAt(WPARAM value)
{
    return *reinterpret_cast<CString*>(value);
}

inline bool PathExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The hub's configuration folder and temporary folder are folders of the test.
class WorkspaceHost
{
public:
    WorkspaceHost()
    {
        m_configFolder = m_folder.Path() + "CONFIGURATIONDATA\\";
        m_tempFolder = m_folder.Path() + "TEMP\\";
        CreateDirectoryA(m_configFolder.c_str(), nullptr);
        CreateDirectoryA(m_tempFolder.c_str(), nullptr);
        m_hub.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    }

    bool IsReady() const { return m_process.IsReady(); }
    SlotTableProcess& Process() { return m_process; }
    RecordingWindow& Hub() { return m_hub; }
    const std::string& Folder() const { return m_folder.Path(); }
    const std::string& ConfigFolder() const { return m_configFolder; }
    const std::string& TempFolderPath() const { return m_tempFolder; }
    std::string SettingsFile() const { return m_configFolder + "VQ.INI"; }
    std::string AddressFile() const { return m_configFolder + "IP_ADDRESS.INI"; }
    void Register(int slot, RecordingWindow& window)
    {
        m_process.Table().RegisterSlot(slot, window.Handle());
    }
    // Empties the slots holding the window, so that a real library loaded next can take them.
    void Unregister(RecordingWindow& window) { m_process.Table().UnregisterSlot(window.Handle()); }
    void SetTempFolderAvailable(bool available) { m_tempAvailable = available; }
    // Further hub answers of a test; 0 from it falls through to the folder answers.
    void SetHubExtra(RecordingWindow::Script extra) { m_hubExtra = std::move(extra); }

private:
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (m_hubExtra)
            if (LRESULT answer = m_hubExtra(message, wParam, lParam))
                return answer;
        switch (message)
        {
        case WM_HUB_GET_CONFIG_FOLDER:
            TextAt(lParam) = m_configFolder.c_str();
            return 1;
        case WM_HUB_GET_TEMP_FOLDER:
            TextAt(lParam) = m_tempAvailable ? m_tempFolder.c_str() : "NoTemp";
            return m_tempAvailable ? 1 : 0;
        }
        return 0;
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_hub;
    RecordingWindow::Script m_hubExtra;
    std::string m_configFolder;
    std::string m_tempFolder;
    bool m_tempAvailable = true;
};
