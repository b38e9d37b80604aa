// The register monitor's address import (code 55): the user picks an address or tag file, the device
// manager reads the addresses it names, the dialog lists them as "address,comment" and appends copies
// of the chosen ones to the caller's list. The entries read belong to the dialog until it closes.
#pragma once
#include <memory>

#include "Frame/CBaseDlg.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/OwnedPtrArray.h"

class MonitorListRecord;

class CAddressImportDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196759;

    explicit CAddressImportDlg(MonitorListRecord* record, CWnd* pParentWnd = nullptr);

    // Whether the extension (without the dot) is one the import takes: "csv", "tag", "dev", and with
    // the extended file kinds "txt" too; capitals count as small letters.
    static bool AcceptsExtension(const CString& extension, bool extendedFiles);
    // The list line of an entry: its address text, a comma and its comment.
    static CString LineOf(const BrowserAddressEntry& entry);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnBrowse();
    void OnSelChangeList();
    // Reads the file through the device manager (tag files with its tag request) and lists what it
    // read; false when the file could not be read, with the list left empty.
    bool ReadFile(const CString& path, bool tagFile);
    void ShowError(int message);

    MonitorListRecord* m_record;
    std::unique_ptr<OwnedPtrArray<BrowserAddressEntry>> m_read;
    CString m_path;
};
