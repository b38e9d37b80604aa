// The General page of the screen properties sheet (template 102): a screen's kind, number, name and, for
// a popup screen, its size and its title (a panel font, or the text and font of a message), beside the
// list of the project's screens of the kind. What the page may change follows the sheet's mode
// (ScreenPropertiesMode). Apply checks every value before anything reaches the record.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class ScreenFileRequest;

class CScreenPropGeneralPPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CScreenPropGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 0x30066;
    static constexpr int kNameLength = 40;
    static constexpr int32_t kPresetLargestNumber = 3000;
    static constexpr int32_t kLastMessageNumber = 32000;

    explicit CScreenPropGeneralPPage(ScreenFileRequest* record);
    ~CScreenPropGeneralPPage() override;

    // The title a message gives: its first 40 characters, each CR LF shown as a backslash and an n.
    static CString TitleOfMessage(const CString& text);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool IsPopupShown() const;
    uint32_t Mode() const;
    void LoadLimits(int32_t kind);
    void SetSize(int32_t width, int32_t height);
    void OnKindChange();
    void ShowTitleControls();
    void OnTitleFromMessage();
    void ApplyFontOfBox();
    void ApplyMessage(int32_t number);
    void ChooseMessage();
    void StartConverter();
    void UseTitleFont(const LOGFONTA& font);
    LOGFONTA PanelFont(int32_t fontNumber) const;
    int32_t ProposedNumber(int32_t kind) const;
    bool NumberTaken(int32_t kind, int32_t number) const;
    bool IsOpenWithChanges() const;
    // A refusal: the message box, then the focus into the box with its text selected.
    BOOL Refuse(const CString& text, UINT icon, int editId);

    ScreenFileRequest* m_record;
    CListGridCtrl m_list;
    int32_t m_width = 0;
    int32_t m_number = 0;
    int32_t m_height = 0;
    CString m_name;
    int32_t m_kind = 0;
    int32_t m_largestNumber = 0;
    int32_t m_minimumWidth = 0;
    int32_t m_minimumHeight = 0;
    int32_t m_maximumWidth = 0;
    int32_t m_maximumHeight = 0;
    HFONT m_titleFont = nullptr;
    int32_t m_osVersion = 0;
};

extern "C" CPropertyPage* __cdecl CreateScreenPropGeneralPage(void* record);
