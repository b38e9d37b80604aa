// The Options page of the screen properties sheet (template 225): the background colour, the security
// group, the display mode; for a popup screen five option flags (the build's checks) and, where the
// build offers it, a style with a percentage; for a base screen up to five other base screens laid
// over it at a position, the choice among them and a four-way choice. Apply checks every row before
// anything reaches the record.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "CPropertyPage.h"
#include "CString.h"

class CColorButton;
class ScreenFileRequest;

class CScreenPropOptionsPPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CScreenPropOptionsPPage)
public:
    static constexpr DWORD kHelpContext = 0x300E1;
    static constexpr int kRows = 5;

    explicit CScreenPropOptionsPPage(ScreenFileRequest* record);
    ~CScreenPropOptionsPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    // The commit: the values of the controls into the record, then the core's view flag.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Row
    {
        int32_t number = 0;
        int32_t x = 0;
        int32_t y = 0;
    };

    bool IsPopup() const;
    void EnableRow(int row, bool enable);
    void ShowRows(bool show);
    void OnRowSwitch(int row);
    void FillOverlaySelection();
    void OnPopupStyle(int style);
    void OnFirstOptions(int id);
    void OnColour();
    void FillGroups();
    void ChooseGroup();
    CString NumberText(int row) const;
    BOOL Refuse(const CString& text, int editId);
    // The rows whose number names no other existing base screen, or repeats an earlier checked row's,
    // are unchecked; true when none was.
    bool CheckOverlayScreens();
    bool UncheckRepeatedRows();

    ScreenFileRequest* m_record;
    int m_displayMode = 0;
    std::array<uint32_t, 5> m_options = {};
    uint32_t m_style = 0;
    CString m_percent;
    std::array<Row, kRows> m_rows = {};
    int m_overlaySelection = 0;
    int32_t m_screenWidth = 0;
    int32_t m_screenHeight = 0;
    CColorButton* m_colourButton = nullptr;
    CDisabledItemComboBox m_groups;
};

extern "C" CPropertyPage* __cdecl CreateScreenPropOptionalPage(void* record);
