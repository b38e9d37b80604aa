// The Scale page of the bar graph, the trend chart and the meter (template 7993): two scales, each
// shown or not with its main and sub-divisions, colour, line block and value labels (for float32
// values their digits and decimals), and the trend chart's second-scale label font. Which controls
// are shown follows the part's kind, the bar graph's direction, the trend chart's data source and the
// value type, at every activation. The page writes into the record whenever it is left; a value
// outside its range is not written then and waits for the page's own check. A build with scale
// titles has no value-label colours, formats or font: each scale has a title instead, typed in a
// panel font or a registered message, by the page's check of registered messages.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ObjectPages/Graph/GraphTitleBlock.h"
#include "ObjectPages/Graph/IScalePage.h"
#include "ObjectPages/Graph/ScalePartKind.h"
#include "ObjectPages/Graph/ScalePageControls.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Messages/TextFontRecord.h"

class CColorButton;
class DataPartsRecord;
struct DataLimitBlock;

class CScalePPage : public CPartPropertyPage, public IScalePage, private ScalePageControls
{
    DECLARE_DYNCREATE(CScalePPage)
public:
    static constexpr int kDivisionsLowest = 1;
    static constexpr int kDivisionsHighest = 20;
    static constexpr int kDigitsHighest = 10;
    static constexpr int kDecimalsHighest = 8;
    static constexpr int kPointSizeLowest = 8;
    static constexpr int kPointSizeHighest = 128;

    // The three names of the font list: the last entry's of kind 1, of kind 34 and of kind 66 (an
    // empty name for a kind the list lacks).
    struct FontListEntry
    {
        std::string name;
        uint8_t kind;
    };
    static std::array<std::string, 3> FontNames(const std::vector<FontListEntry>& fonts);

    // construction: for run-time class creation only (no record)
    CScalePPage();
    explicit CScalePPage(DataPartsRecord* record);
    ~CScalePPage() override;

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
    // the page's switches and colours, in the order of their controls' tables
    enum Switch
    {
        kScale1,
        kLabels1,
        kLine1,
        kScale2,
        kLabels2,
        kLine2,
        kSwitchCount
    };
    enum Colour
    {
        kScale1Colour,
        kLine1Colour,
        kScale2Colour,
        kLine2Colour,
        kLabel1Colour,
        kLabel2Colour,
        kColourCount
    };

    DataPartsRecord& Data() const;
    DataLimitBlock& Block(int scale) const;
    Kind PartKind() const;
    bool KeepsValueFormats() const;
    int ValueType() const;
    bool DataOverMode() const;
    // A bar graph in its alternate mode, whose scales draw grid lines alone.
    bool AlternateBarGraph() const;
    bool BothBoundsFromDevices() const;
    uint32_t& LabelColour(int scale) const;
    int LabelOption() const;

    void LoadControls();
    void LoadLabelFormats();
    void PrepareLabelFont();
    void FillFontList();
    int FontIndexOfKind(uint8_t kind) const;
    uint8_t KindOfFontIndex(int index) const;
    void FillLineModes(int combo, bool withLimitLines, uint32_t& mode);
    void AddLimitLinesAlone(int combo);
    void ShowFirstFormat();
    void ShowSecondFormat();
    void ResetFormat(int scale);
    void LayoutForKind();
    void LayoutValueLabels(Kind kind, bool first);
    void ClearSecondValueLabels();
    void RunSwitch(int control);
    void OnScale1();
    void OnLabels1();
    void OnLine(int scale);
    void OnScale2();
    void OnLabels2();
    void OnDecimalsSet(int scale);
    void ChooseColour(int colour);
    void ResetColour(int colour);
    void OnFontChanged();
    void OnPointSizeText();
    void SaveToRecord();
    void SaveValueLabels(int scale);
    void SaveLabelFont();

    // the scales' titles of a build that has them
    bool Titles() const;
    bool MessageMode() const;
    bool ShowsTitle(int scale) const;
    void PrepareTitles();
    void LayoutTitles();
    void OnMessageMode();
    bool OnTitleCommand(int id, int code);
    bool CheckTitles();
    void SaveTitles();

    bool CheckDivisions();
    bool CheckPointSize();
    bool CheckLabelDigits(int scale);
    bool CheckLabelDecimals(int scale);
    void Refuse(int edit, const CString& message);

    std::array<int, kSwitchCount> m_switches = {};
    std::array<uint32_t, kColourCount> m_colours = {};
    std::array<CColorButton*, kColourCount> m_buttons = {};
    std::vector<FontListEntry> m_fonts;
    int m_pointSize = kPointSizeLowest;
    int m_requiredDigits = 0;
    // per scale: a typed label format that was not written when the page was left
    std::array<bool, 2> m_formatPending = {false, false};
    std::array<GraphTitleBlock, 2> m_titles{GraphTitleBlock(*this, 0), GraphTitleBlock(*this, 1)};
    TextFontRecord m_message;
    bool m_initialised = false;
};

extern "C" CPropertyPage* __cdecl CreateScalePage(void* record);
