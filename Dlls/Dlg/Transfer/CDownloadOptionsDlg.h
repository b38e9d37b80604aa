// The download options (code 31) on a copy of the download record: recipe data, and which optional
// data and components go with the download, with the panel memory they use and leave; it can also read
// what the connected panel tells through the device communication library. On OK the component mask
// holds exactly the chosen items (bits 0 to 13) and the items every download carries (14 to 17).
#pragma once
#include <array>
#include <cstdint>

#include "Frame/CBaseDlg.h"

class CommunicationSettings;

class CDownloadOptionsDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 204581;
    static constexpr int kItems = 18;
    static constexpr uint32_t kBoxBits = (1u << 14) - 1;
    static constexpr uint32_t kAlwaysDownloaded = 0xFu << 14;
    static constexpr int64_t kMemoryUnit = 65536;
    static constexpr int64_t kStartTotal = 256;

    explicit CDownloadOptionsDlg(CommunicationSettings* record, CWnd* pParentWnd = nullptr);

    // The item check boxes with the first and last item each stands for.
    struct ItemBox
    {
        int control;
        int first;
        int last;
    };
    static const std::array<ItemBox, 9> kItemBoxes;

    // The memory the download uses: 0 for a total of 0, else the total and the items every download
    // carries, rounded up to whole units of 65536 bytes.
    static int64_t UsedMemory(int64_t total, const std::array<uint32_t, kItems>& sizes);
    // "%d" with a comma before each group of three digits from the right; a minus sign stays in front.
    static CString GroupedNumber(int64_t value);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void OnOptionalComponents();
    void OnItemBox(const ItemBox& box);
    void ShowMemory();
    void ReadPanelInformation();
    bool IsChecked(int control) const;
    void Enable(int control, bool enable);
    int RunDialog(int code, void* record);

    CommunicationSettings* m_record;
    std::array<uint32_t, kItems> m_sizes = {};
    int64_t m_total = kStartTotal;
    int64_t m_capacity = 0;
    int64_t m_used = 0;
    int64_t m_free = 0;
};
