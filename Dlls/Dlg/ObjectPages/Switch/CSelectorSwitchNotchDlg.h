// The selector switch's notch dialog (dialog code 80, template 8009): the address the notch writes and
// its label, a text with a colour or, in message mode, a message number. OK writes the request; an
// address that the device manager accepts but cannot register is refused like an invalid one, so the
// request never keeps a stale handle beside a new text.
#pragma once
#include <memory>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"

class CColorButton;
struct NotchRequestRecord;

class CSelectorSwitchNotchDlg : public CBaseDlg
{
public:
    explicit CSelectorSwitchNotchDlg(NotchRequestRecord* request, CWnd* pParentWnd = nullptr);
    ~CSelectorSwitchNotchDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 196686;
    static constexpr int kAddressKind = 4;
    bool MessageMode() const;
    void ShowPanelFontText();
    void ShowMessageLabel();
    void BrowseAddress();
    void StartTextInput();
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);
    bool CheckAddress();
    // The handle the address text names; false when the device manager does not register it.
    bool FindAddress(uint32_t& handle) const;
    void UseFont(HFONT& font, const LOGFONTA& logFont);

    NotchRequestRecord* m_request;
    std::unique_ptr<CColorButton> m_colour;
    CImeControlEdit m_addressEdit;
    HFONT m_panelFont = nullptr;
    HFONT m_messageFont = nullptr;
    int32_t m_tagKind = 1;
    bool m_initialised = false;
};
