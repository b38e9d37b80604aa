// The sounds of a part (dialog code 108: its first and second number) or of a screen (code 109: its
// one number, -1 while several screens differ), chosen from the project's numbered lists or through
// the list manager's own choice. A selection change writes its number into the caller's copy at once.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CDisabledItemComboBox.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "CommonPages/SecurityGroupLists.h"

class CSoundSelectDlg : public CBaseDlg
{
public:
    explicit CSoundSelectDlg(PartsRecord* part, CWnd* pParentWnd = nullptr);
    explicit CSoundSelectDlg(ScreenFileRequest* screen, CWnd* pParentWnd = nullptr);

    // The part kinds that have one sound only: the lamps and displays 509 to 520, 534 and 543.
    static bool HasOneSound(int32_t typeCode);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool ScreenMode() const { return m_screen != nullptr; }
    bool SecondShown() const;
    uint32_t& FirstNumber();
    uint32_t& SecondNumber();
    SecurityGroupLists Lists() const;
    void FillLists();
    void Selected(CDisabledItemComboBox& list, uint32_t& number);
    void Choose(CDisabledItemComboBox& list, uint32_t& number);

    PartsRecord* m_part = nullptr;
    ScreenFileRequest* m_screen = nullptr;
    uint32_t m_ownerScreen = 0;
    bool m_libraryScreen = false;
    CDisabledItemComboBox m_first;
    CDisabledItemComboBox m_second;
};
