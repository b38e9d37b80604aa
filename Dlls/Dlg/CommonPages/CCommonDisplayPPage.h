// The display page of the selector switch, the message display and the message switch: the text's
// panel font (magnifications and weight, or a point size for fonts sized in points), the text colour,
// the vertical and horizontal alignment with the placement option, and, for the two message parts in
// the detail view, a message option with its value of 1 to 10. The selector switch uses only the font
// controls and has no text colour.
#pragma once
#include <cstdint>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Fonts/CFontEntryList.h"

class CColorButton;
class PartsRecord;
class DataPartsRecord;
class MessageDisplayRecord;

class CCommonDisplayPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonDisplayPPage)
public:
    // construction: for run-time class creation only (no record)
    CCommonDisplayPPage();
    explicit CCommonDisplayPPage(PartsRecord* record);
    ~CCommonDisplayPPage() override;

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
    afx_msg void OnPlacement();
    afx_msg void OnMessageOption();
    afx_msg void OnExtraButton();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x300DC;
    PartsRecord* Parts() const { return reinterpret_cast<PartsRecord*>(Record()); }
    // The message parts' record; null for the selector switch.
    DataPartsRecord* Data() const;
    MessageDisplayRecord* MessageDisplay() const;
    uint32_t* PlacementOption() const;
    bool IsSelectorSwitch() const;
    bool IsMessageDisplay() const;
    bool IsMessagePart() const;
    bool ExtraButtonOn() const;
    bool MessageSource() const;

    void FillFontList();
    uint8_t SelectedFontCode();
    bool SizedInPoints();
    void FontKindChanged();
    void FillAlignments();
    void VerticalChanged();
    void HorizontalChanged();
    void LoadMessageOption();
    void Save();

    uint32_t m_textColour = 0;
    int m_pointSize = 8;
    int m_messageOption = 0;
    CColorButton* m_colourButton = nullptr;
    CFontEntryList m_fontTable;
    CAcceleratorTable m_keys;
    bool m_loading = false;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonDisplayPage(void* record);
