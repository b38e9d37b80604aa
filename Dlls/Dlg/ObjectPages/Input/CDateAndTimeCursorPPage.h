// The trend chart's date and time cursor page: whether the cursor shows a date and time text, in which
// panel font, size, colour and forms; the cursor's colour; the data layout and kind; the cursor's
// address and two optional blocks of one word per pen, which must fit below the device's limit for the
// pens of the sheet's Pen (log) page.
#pragma once
#include <cstdint>
#include <vector>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Input/InputFontChoice.h"
#include "Records/Fonts/CFontEntryList.h"

class CColorButton;
class PenCountSource;
class TrendChartRecord;

class CDateAndTimeCursorPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CDateAndTimeCursorPPage)
public:
    static constexpr int kSmallestSize = 8;
    static constexpr int kLargestSize = 128;
    static constexpr uint8_t kStandardFont = 1;

    // construction: for run-time class creation only (no record)
    CDateAndTimeCursorPPage();
    explicit CDateAndTimeCursorPPage(TrendChartRecord* record);
    ~CDateAndTimeCursorPPage() override;

    // The data-kind values of list 2546 in their order: 1 and 2, with 3 and 5 under the first layout.
    static std::vector<int32_t> DataKindsFor(int layoutItem);
    // The item of a data kind in those values; -1 when the list does not hold it.
    static int DataKindItem(const std::vector<int32_t>& kinds, int32_t kind);
    // The last pen word of a block starting at the address must not lie beyond the device's limit.
    static int BlockWordsChecked(int pens) { return pens > 1 ? pens - 1 : 0; }

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    TrendChartRecord* Chart() const { return static_cast<TrendChartRecord*>(Record()); }
    int Item(int list) const;
    void Select(int list, int item);
    void Fill(int list, std::initializer_list<int> texts);
    bool Checked(int id) const;

    void FillFontList();
    int FontItemOfKind(uint8_t kind);
    uint8_t KindOfFontItem();
    void FontRule();
    void DisplayFlagRule();
    void DisplayTypeRule();
    void DateFormatRule();
    void FillLayouts();
    void FillKinds();
    // The kind of the list's selection, while it has one, is the one a write takes.
    void RememberKind();
    void BlockRule(int box, int edit, int browse, uint32_t& flag);
    void SizeChanged();
    void Browse(int edit, int kind, int flag);
    void ChooseColour(int button);

    bool CheckBlock(int edit);
    bool RefuseSize();

    CImeControlEdit m_addressEdits[3];
    PenCountSource* m_penPage = nullptr;
    int m_pens = 0;
    uint32_t m_display = 0;
    uint32_t m_block1 = 0;
    uint32_t m_block2 = 0;
    uint8_t m_fontKind = 0;
    int m_size = kSmallestSize;
    uint32_t m_textColour = 0;
    uint32_t m_cursorColour = 0;
    CColorButton* m_textButton = nullptr;
    CColorButton* m_cursorButton = nullptr;
    CFontEntryList m_fonts;
    std::vector<PanelFontListEntry> m_entries;
    std::vector<int32_t> m_kinds;
    int32_t m_lastKind = 1;
    bool m_loading = false;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateDateAndTimeCursor(void* record);
