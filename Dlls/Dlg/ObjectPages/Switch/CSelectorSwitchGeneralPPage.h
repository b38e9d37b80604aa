// The General page of the selector switch (template 200): the name, the notch type with its design
// filter, the position setting, the message mode shared with the sheet, and the notch list with its
// address, label and colour per notch, edited through the notch dialog (code 80) or by column. The
// page keeps three notches at all times and shows two or three of them; saving keeps every shown
// notch in its place.
#pragma once
#include <array>

#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "Controls/CListGridCtrl.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"

class SelectorSwitchRecord;

class CSelectorSwitchGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CSelectorSwitchGeneralPPage)
public:
    static constexpr int kNotches = 3;
    static constexpr uint32_t kNoColour = 0xFF000000;

    // One notch as the page keeps it.
    struct Notch
    {
        uint32_t handle = 0;
        CString label;
        uint32_t colour = 0;
        uint32_t messageNumber = 1;
        CString addressText;
    };

    explicit CSelectorSwitchGeneralPPage(SelectorSwitchRecord* record);
    ~CSelectorSwitchGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    // The notch count of a stored type: two for 0 to 2, three for every other.
    static int NotchCountOf(uint32_t type) { return type <= 2 ? 2 : 3; }

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 196808;
    SelectorSwitchRecord& Switch() const;
    bool MessageMode() const;
    void SetMessageMode(int mode);
    bool HasAddress(const Notch& notch) const;
    void FillTypeLists();
    void ApplyTypeChange();
    void SendDesignFilter(int flag);
    void SetUpGrid();
    void RenewLabelFont();
    void FillList();
    static CString ColourText(uint32_t colour);
    int SelectedRow() const;
    void SelectRow(int row);
    void ApplyRowRule();
    void OnListNotice(UINT code, const NMHDR* header);
    void OnDoubleClick();
    bool EditNotch(Notch& target);
    void EditSelected();
    void InsertNotch();
    void DeleteNotch();
    void OnMessageModeBox();
    void BrowseNotchAddress(Notch& notch);
    void EditLabel(Notch& notch);
    void ChooseColour(Notch& notch);
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);
    bool ResolveAddresses();
    void ResetDetailSettings();
    void SaveWidths();

    std::array<Notch, kNotches> m_notches;
    CListGridCtrl m_grid;
    int m_notchCount = 2;
    bool m_tagNames = false;
    LOGFONTA m_labelFont = {};
    HFONT m_gridFont = nullptr;
    CString m_noAddress;
    CString m_notchCaption;
};

extern "C" CPropertyPage* __cdecl CreateSelectorSwitchGeneralPage(void* record);
