// The Format page of the alarm log display (template 203): font, style and magnification, five
// colours and, in the detail view, the row height as a number of text lines or in dots and eight
// colour option boxes. The fifth colour and its two boxes are offered while detail flag 8 is set on
// the General page.
#pragma once
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Fonts/CFontEntryList.h"

#include <array>
#include <cstdint>

class AlarmLogRecord;
class CColorButton;

class CAlarmLogDisplayFormatPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmLogDisplayFormatPPage)
public:
    static constexpr DWORD kHelpContext = 0x300CB;
    static constexpr WPARAM kSingleObjectUpdate = 169;
    static constexpr int kLowestHeight = 8;
    static constexpr int kHighestHeight = 160;
    static constexpr int kLowestLines = 1;
    static constexpr int kHighestLines = 10;
    static constexpr int kLineDots = 16;

    explicit CAlarmLogDisplayFormatPPage(AlarmLogRecord* record);
    ~CAlarmLogDisplayFormatPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The height of lines text lines at the magnification of a height entry (truncated).
    static int LinesToHeight(int lines, int heightEntry);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    AlarmLogRecord& Log() const;
    bool Detail() const;
    uint32_t& Colour(int index) const; // 0 to 4
    void FillCombos();
    void ShowDetailControls(bool detail);
    void OnLineMode();
    void OnDotMode();
    void UpdateRowHeight();
    void OnPickColor(int index);
    void OnDetailToggle();
    void ShowSelectedColour();
    void SelectFont();
    void KeepFontNumber();

    std::array<CColorButton*, 5> m_colours = {};
    CFontEntryList m_fontTable; // the font manager's fonts, whose names the font list shows
    HACCEL m_keys = nullptr;
    int m_rowHeight = 16;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogDisplayFormatPage(void* record);
