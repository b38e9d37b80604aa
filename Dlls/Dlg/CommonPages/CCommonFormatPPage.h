// The format page of the numeric display and the calendar: the value's panel font (its magnifications
// and weight for the standard font, a point size for the others), the panel-font choice, the alignment
// and the text colour, and, for a numeric display in the detail view, a message shown instead of the
// value with its preview. The calendar's General page chooses which fonts the list offers.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Input/InputFontChoice.h"
#include "Records/Fonts/CFontEntryList.h"

class CColorButton;
class DataPartsRecord;

class CCommonFormatPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonFormatPPage)
public:
    static constexpr int kMinimumPointSize = 8;
    static constexpr int kMaximumPointSize = 128;
    static constexpr int kMaximumMessageNumber = 32000;

    // construction: for run-time class creation only (no record)
    CCommonFormatPPage();
    explicit CCommonFormatPPage(DataPartsRecord* record);
    ~CCommonFormatPPage() override;

    // The calendar's General page: the fonts the list offers follow its two list positions.
    void SetFontListMode(int32_t mode, int32_t second);
    // Two fonts (codes 1 and 34) for mode 1 or 3, or mode 2 with the second number 1; else three.
    static bool OffersTwoFonts(int32_t mode, int32_t second);
    // The message's longest line, limited to 1 to 4.
    static uint8_t LineLengthOf(const CString& text);

    // overridables
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnColour();
    afx_msg void OnChooseMessage();
    afx_msg void OnMessageOn();
    afx_msg void OnExtraButton();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x3007F;
    DataPartsRecord* Data() const { return reinterpret_cast<DataPartsRecord*>(Record()); }
    bool IsNumericDisplay() const;
    bool ShowsMessageControls() const;

    std::vector<PanelFontListEntry> FontEntries();
    void FillFontList();
    uint8_t SelectedFontCode();
    void FontChanged();
    void FillLists();
    void PointSizeChanged();
    // Message 48 with the point sizes' range, the focus in the point size.
    void RefusePointSize();
    void PointSizeSpin(int delta);
    void MessageSpin(int delta);
    void MessageNumberChanged();
    void ShowPreview(int32_t number);
    void Save();

    int m_pointSize = kMinimumPointSize;
    uint32_t m_textColour = 0;
    CColorButton* m_colourButton = nullptr;
    HFONT m_previewFont = nullptr;
    CFontEntryList m_fontTable;
    int32_t m_fontListMode = 0;
    int32_t m_fontListSecond = 0;
    CAcceleratorTable m_keys;
    bool m_loading = false;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonFormatPage(void* record);
