// The older series' Scale page of the bar graph, the trend chart and the meter (their template 7993):
// per scale its divisions, colour and extra option, its values (a position, a format, a colour) and
// its title, typed in a panel font or a registered message, the titles' source one check shared with
// the sheet. Which scales show follows the part's kind, the bar graph's direction and the trend
// chart's data source; the data-over mode and the bar graph's alternate mode keep the values at the
// first position.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "ObjectPages/Graph/GraphTitleBlock.h"
#include "ObjectPages/Graph/IScalePage.h"
#include "ObjectPages/Graph/ScalePartKind.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Messages/TextFontRecord.h"

class CColorButton;
class DataPartsRecord;
struct DataLimitBlock;

class COlderScalePPage : public CPartPropertyPage, public IScalePage
{
    DECLARE_DYNCREATE(COlderScalePPage)
public:
    static constexpr int kScaleCount = 2;
    static constexpr int kDivisionsLowest = 1;
    static constexpr int kDivisionsHighest = 20;
    static constexpr int kFormatCount = 6;
    // the value positions' codes
    static constexpr uint32_t kFirstPosition = 1;
    static constexpr uint32_t kSecondPosition = 2;

    // construction: for run-time class creation only (no record)
    COlderScalePPage();
    explicit COlderScalePPage(DataPartsRecord* record);
    ~COlderScalePPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    void SaveShownScales() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204598;
    using Kind = ScalePartKind;
    // The page's copy of one scale's switches, colours and value position.
    struct Scale
    {
        bool shown = false;
        bool option = false;
        bool values = false;
        uint32_t colour = 0;
        uint32_t valueColour = 0;
        uint32_t position = kFirstPosition;
        CColorButton* colourButton = nullptr;
        CColorButton* valueButton = nullptr;
    };

    DataPartsRecord& Data() const;
    DataLimitBlock& Block(int scale) const;
    Kind PartKind() const;
    bool MessageMode() const;
    bool PositionFixed() const;
    bool BarScaleFixed() const;
    bool ValuesOnDevice() const;
    // The scale the kind and the bar graph's direction show (both for a trend chart).
    bool Shows(int scale) const;
    bool ShowsTitle(int scale) const;

    void FillLists();
    void LoadScale(int scale);
    void MakeColourButtons();
    void LayoutForKind();
    void UpdateMessageControls();
    void FillPositions(int scale, bool first, bool second);
    void FixPositions();
    void OnScaleShown(int scale);
    void OnValuesShown(int scale);
    void OnTitleShown(int scale);
    void OnMessageMode();
    void ChooseColour(CColorButton* button, uint32_t& colour, int control);
    // Leaving the page (final false) keeps the record's division counts where the typed ones are out
    // of range, so that another page's Apply never sends a count this page's Apply refuses.
    void SaveToRecord(bool final = true);
    static uint16_t DivisionCount(const CString& text, uint16_t stored, bool final);
    bool CheckDivisions();

    std::array<Scale, kScaleCount> m_scales;
    std::array<GraphTitleBlock, kScaleCount> m_titles{GraphTitleBlock(*this, 0), GraphTitleBlock(*this, 1)};
    TextFontRecord m_message;
    int m_osVersion = 0;
    int m_askingTitle = -1;
    bool m_initialised = false;
};

extern "C" CPropertyPage* __cdecl CreateOlderScalePage(void* record);
