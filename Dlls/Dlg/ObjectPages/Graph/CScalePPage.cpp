/*
 * Lets the user edit the two scales of a bar graph, trend chart or meter: whether they show, their
 * divisions, lines, colours and value labels. OnInitDialog copies the record into m_switches,
 * m_colours and the controls; notices then change those copies, and SaveToRecord carries them back
 * whenever the page is left, confirmed or committed. OnSetActive reads part of the record again
 * and lays the controls out by the part's kind, which PartKind decides. Titles() splits the page
 * into two forms, one with value labels and their font, one with titles in their place. Command
 * handling waits for m_initialised, so the order of steps in OnInitDialog matters.
 */
#include "ObjectPages/Graph/CScalePPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Graph/CMeterGeneralPPage.h"
#include "ObjectPages/Graph/IntegerDigitSource.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "ObjectPages/Button/WordConstantText.h"

IMPLEMENT_DYNCREATE(CScalePPage, CPartPropertyPage)

namespace
{
using Steps = GeneralPageSteps;
} // namespace

// IMPLEMENT_DYNCREATE needs a constructor without arguments. A page made this way has no record,
// so the entry points test Record() for null before they touch any data.
CScalePPage::CScalePPage() : CPartPropertyPage(IDD_SEVA_SCALE, nullptr) {}

CScalePPage::CScalePPage(DataPartsRecord* record) : CPartPropertyPage(IDD_SEVA_SCALE, record) {}

CScalePPage::~CScalePPage()
{
    // The page owns the colour buttons. OnInitDialog makes fewer of them when titles are in use,
    // and a slot without a button must hold null, which delete ignores.
    for (CColorButton* button : m_buttons)
        delete button;
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
}

// The result has one position for each of the three kinds, in the order of kFontKinds. A later
// entry of the same kind overwrites an earlier one, and a kind missing from the list leaves its
// name empty without moving the others.
std::array<std::string, 3> CScalePPage::FontNames(const std::vector<FontListEntry>& fonts)
{
    std::array<std::string, 3> names;
    for (const FontListEntry& entry : fonts)
        for (size_t n = 0; n < 3; ++n)
            if (entry.kind == kFontKinds[n])
                names[n] = entry.name;
    return names;
}

// --- the record ---

DataPartsRecord& CScalePPage::Data() const
{
    // The cast is unchecked and the pointer is dereferenced at once, so a caller must already know
    // that the page has a record.
    return *static_cast<DataPartsRecord*>(Record());
}

// Returns the record's own block, not a copy: a write through the reference changes the record at
// once. Scale 0 is the first block, and any other number gives the second.
DataLimitBlock& CScalePPage::Block(int scale) const
{
    return scale == 0 ? Data().m_LimitA : Data().m_LimitB;
}

CScalePPage::Kind CScalePPage::PartKind() const
{
    return ScalePartKindOf(Data().m_TypeCode);
}

// A meter's value type is the one its General page shows; the others keep it in the data level.
// The trend chart's screen file keeps no value format of its scales: the page offers none for it and
// leaves the record's as they came.
bool CScalePPage::KeepsValueFormats() const
{
    return PartKind() != Kind::kTrendChart;
}

// For a meter the General page is asked directly, so a type chosen there counts before it has
// reached the record. The record's own type is used when there is no sheet or page 0 is of another
// class.
int CScalePPage::ValueType() const
{
    if (PartKind() != Kind::kMeter)
        return static_cast<int>(Data().DataType());
    CPartsObjectPSheet* sheet = PartSheet();
    if (auto* general = sheet != nullptr ? dynamic_cast<CMeterGeneralPPage*>(sheet->GetPage(0)) : nullptr)
        return general->GetDataType();
    return static_cast<int>(static_cast<MeterRecord&>(Data()).m_DataType);
}

// While this holds, OnSetActive offers grid lines alone and SaveToRecord forces that mode on both
// scales.
bool CScalePPage::DataOverMode() const
{
    return Data().DataOverOption() == 1;
}

// The kind must be tested first: the cast to BarGraphRecord is valid for no other kind, and &&
// stops before it.
bool CScalePPage::AlternateBarGraph() const
{
    return PartKind() == Kind::kBarGraph && static_cast<BarGraphRecord&>(Data()).AlternateMode() == 1;
}

// Both ends must hold 1; one alone gives false, and so does a kind other than bar graph or trend
// chart.
bool CScalePPage::BothBoundsFromDevices() const
{
    if (PartKind() == Kind::kBarGraph)
    {
        auto& graph = static_cast<BarGraphRecord&>(Data());
        return graph.m_MinimumSource == 1 && graph.m_MaximumSource == 1;
    }
    if (PartKind() == Kind::kTrendChart)
    {
        auto& chart = static_cast<TrendChartRecord&>(Data());
        return chart.m_RangeWords[2] == 1 && chart.m_RangeWords[4] == 1;
    }
    return false;
}

// Hands out a reference into the record, so SaveValueLabels can assign the colour through it.
uint32_t& CScalePPage::LabelColour(int scale) const
{
    return scale == 0 ? Data().m_Scale1LabelColor : Data().m_Scale2LabelColor;
}

// The Label page's message mode, which the label colours' chooser follows.
int CScalePPage::LabelOption() const
{
    CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr && sheet->m_MessageSource == 1 ? 1 : 0;
}

// --- initialisation and activation ---

BOOL CScalePPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // A page without a record stops here, before m_initialised is set, so OnCommand keeps passing
    // its notices to the base class.
    if (Record() == nullptr)
        return TRUE;
    if (!Titles())
        PrepareLabelFont();
    for (const ScaleControls& scale : kScales)
    {
        // The limit counts characters, not the value: 99 can be typed even where the spin's
        // highest is lower. That is why saving tests each number against its spin range again.
        for (int edit : {scale.main, scale.sub, scale.digits, scale.decimals})
            ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 2, 0);
        // Each row holds a spin, the edit it drives and the highest value; the lowest is 1 for all
        // of them.
        const int spins[4][3] = {{scale.mainSpin, scale.main, kDivisionsHighest},
                                 {scale.subSpin, scale.sub, kDivisionsHighest},
                                 {scale.digitsSpin, scale.digits, kDigitsHighest},
                                 {scale.decimalsSpin, scale.decimals, kDecimalsHighest}};
        for (const auto& spin : spins)
        {
            ::SendDlgItemMessageA(m_hWnd, spin[0], UDM_SETBUDDY,
                                  reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, spin[1])), 0);
            Steps::SetSpinRange(*this, spin[0], 1, spin[2]);
        }
        // The order of these texts matters, because the style is selected and read back by its
        // position in the list.
        for (int text : kLineStyleTexts)
            ::SendDlgItemMessageA(m_hWnd, scale.lineStyle, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    }
    // Must come after the style lists are filled, since it selects an entry in them, and before
    // the buttons are made, since each takes its starting colour from m_colours.
    LoadControls();
    // without value-label colours the template's 5035 and 5034 are the titles' controls
    const int buttons = Titles() ? kLabel1Colour : kColourCount;
    for (int colour = 0; colour < buttons; ++colour)
    {
        m_buttons[static_cast<size_t>(colour)] = new CColorButton(m_colours[static_cast<size_t>(colour)], 0);
        m_buttons[static_cast<size_t>(colour)]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[colour]));
    }
    if (Titles())
        PrepareTitles();
    else
    {
        // When the type is not real, ShowFirstFormat writes the default texts and LoadLabelFormats
        // then puts the record's numbers over them. OnSetActive calls the two the other way round,
        // so there the defaults stay.
        ShowFirstFormat();
        LoadLabelFormats();
    }
    for (int n = 0; n < 2; ++n)
        Steps::Check(*this, kScales[n].visible, m_switches[n == 0 ? kScale1 : kScale2] != 0);
    Steps::Check(*this, IDC_SCALE1_LABELS, m_switches[kLabels1] != 0);
    Steps::Check(*this, IDC_SCALE1_LINE, m_switches[kLine1] != 0);
    Steps::Check(*this, IDC_SCALE2_LABELS, m_switches[kLabels2] != 0);
    Steps::Check(*this, IDC_SCALE2_LINE, m_switches[kLine2] != 0);
    // Filling an edit sends EN_CHANGE. Until this is set, OnCommand hands such notices to the base
    // class, so values loaded from the record are not taken for typing.
    m_initialised = true;
    // Setting a check from code sends no BN_CLICKED, so each switch's step is run here once, after
    // all six checks are in place.
    for (int control : {IDC_SCALE1_VISIBLE, IDC_SCALE1_LABELS, IDC_SCALE1_LINE, IDC_SCALE2_VISIBLE,
                        IDC_SCALE2_LABELS, IDC_SCALE2_LINE})
        RunSwitch(control);
    if (Titles())
        LayoutTitles();
    return TRUE;
}

// The second labels' format and the trend chart's label font, filled from the record.
void CScalePPage::PrepareLabelFont()
{
    DataPartsRecord& data = Data();
    ShowSecondFormat();
    FillFontList();
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_SETCURSEL,
                          static_cast<WPARAM>(FontIndexOfKind(data.m_ScaleFontKind)), 0);
    Steps::SetSpinRange(*this, IDC_SCALE_POINT_SIZE_SPIN, kPointSizeLowest, kPointSizeHighest);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_POINT_SIZE_SPIN, UDM_SETBUDDY,
                          reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, IDC_SCALE_POINT_SIZE)), 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_POINT_SIZE, EM_LIMITTEXT, 3, 0);
    m_pointSize = data.m_ScaleFontPointSize;
    Steps::SetNumber(*this, IDC_SCALE_POINT_SIZE, m_pointSize);
    ::SetDlgItemTextA(m_hWnd, IDC_SCALE_SIZE_CAPTION, UiText(TXT_UI_INPUT_SIZE_POINTS));
}

// The switches, colours, division counts and line choices of the record.
void CScalePPage::LoadControls()
{
    for (int n = 0; n < 2; ++n)
    {
        DataLimitBlock& block = Block(n);
        const ScaleControls& scale = kScales[static_cast<size_t>(n)];
        // Only 1 counts as on. Any other value in the record loads as 0, and the next save writes
        // that 0 back.
        m_switches[n == 0 ? kScale1 : kScale2] = block.m_ScaleShown == 1 ? 1 : 0;
        m_switches[n == 0 ? kLabels1 : kLabels2] = block.m_NumbersShown == 1 ? 1 : 0;
        m_switches[n == 0 ? kLine1 : kLine2] = block.m_LinesShown == 1 ? 1 : 0;
        m_colours[n == 0 ? kScale1Colour : kScale2Colour] = block.m_ScaleColour;
        m_colours[n == 0 ? kLine1Colour : kLine2Colour] = block.m_LineColour;
        // The cast shows counts above 32767 as negative: 65535 appears as -1. That lies below the
        // spin's lowest value of 1, so a save without an edit leaves the record's count alone.
        Steps::SetNumber(*this, scale.main, static_cast<int16_t>(block.m_MajorDivisionCount));
        Steps::SetNumber(*this, scale.sub, static_cast<int16_t>(block.m_MinorDivisionCount));
        ::SendDlgItemMessageA(m_hWnd, scale.lineStyle, CB_SETCURSEL,
                              static_cast<WPARAM>(LineStyleIndex(block.m_LineStyle)), 0);
    }
    // The label colours belong to the data record itself, not to the two scale blocks, so they are
    // read outside the loop.
    m_colours[kLabel1Colour] = Data().m_Scale1LabelColor;
    m_colours[kLabel2Colour] = Data().m_Scale2LabelColor;
}

// The label digits, decimals and decimals-given checks of both scales from the record; a scale whose
// typed format was refused when the page was left keeps it, for the page's check to report.
void CScalePPage::LoadLabelFormats()
{
    for (int n = 0; n < 2; ++n)
    {
        if (m_formatPending[static_cast<size_t>(n)])
            continue;
        const DataLimitBlock& block = Block(n);
        const ScaleControls& scale = kScales[static_cast<size_t>(n)];
        Steps::SetNumber(*this, scale.digits, block.m_TotalDigits);
        Steps::SetNumber(*this, scale.decimals, block.m_DecimalDigits);
        Steps::Check(*this, scale.decimalsSet, block.m_FixedDecimalsFlag == 1);
    }
}

BOOL CScalePPage::OnSetActive()
{
    CPartPropertyPage::OnSetActive();
    if (Record() == nullptr || !m_initialised)
        return TRUE;
    if (!Titles())
    {
        // The formats are read again on each activation, so the controls follow the record as it
        // stands now. Of the colours, only the first label's is read again; the others stay as
        // m_colours has them.
        LoadLabelFormats();
        m_colours[kLabel1Colour] = Data().m_Scale1LabelColor;
        if (CColorButton* button = m_buttons[kLabel1Colour])
            button->Refresh(m_colours[kLabel1Colour], TRUE);
        // Runs after LoadLabelFormats so that, for a type that is not real, the default texts
        // replace the numbers just loaded for the first scale.
        ShowFirstFormat();
    }
    // Must precede the switches: for a meter without a scale it clears the first scale's check and
    // switch, and RunSwitch should meet them already cleared.
    LayoutForKind();
    for (int control : {IDC_SCALE1_LINE, IDC_SCALE2_LINE, IDC_SCALE1_VISIBLE, IDC_SCALE2_VISIBLE,
                        IDC_SCALE1_LABELS, IDC_SCALE2_LABELS})
        RunSwitch(control);
    if (DataOverMode() || AlternateBarGraph())
    {
        // The record's line mode goes in by reference. Offering grid lines alone therefore writes
        // kGridLines to the record here, before any save.
        for (int n = 0; n < 2; ++n)
            FillLineModes(kScales[static_cast<size_t>(n)].lineMode, false, Block(n).m_LineMode);
    }
    if (Titles())
    {
        LayoutTitles();
        return TRUE;
    }
    // Cleared first, so it stays 0 when page 0 offers no digit count or the bar graph is in
    // alternate mode, and no count from an earlier activation survives.
    m_requiredDigits = 0;
    CPartsObjectPSheet* sheet = PartSheet();
    auto* source = sheet != nullptr ? dynamic_cast<IntegerDigitSource*>(sheet->GetPage(0)) : nullptr;
    if (source != nullptr && !AlternateBarGraph())
        m_requiredDigits = source->GetRequiredIntegerDigits();
    return TRUE;
}

void CScalePPage::FillFontList()
{
    // The list is a local object filled through its address, so the call has to finish its work
    // before it returns. The names and kinds are copied into m_fonts because the list ends with
    // this method.
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    m_fonts.clear();
    for (int i = 0; i < fonts.GetSize(); ++i)
        m_fonts.push_back({std::string(fonts.GetAt(i)->m_FirstText), fonts.GetAt(i)->m_FontNumber});
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_RESETCONTENT, 0, 0);
    // An empty name is added too. It keeps its place, so the list positions go on matching the
    // order of kFontKinds.
    for (const std::string& name : FontNames(m_fonts))
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(name.c_str()));
}

// The list position of the font of the kind: the name of the list's first entry of that kind (for
// kind 1 the thirteenth entry's); 0 when the list has none, is too short or the name is empty.
int CScalePPage::FontIndexOfKind(uint8_t kind) const
{
    std::string name;
    for (const FontListEntry& entry : m_fonts)
        if (entry.kind == kind)
        {
            name = entry.name;
            break;
        }
    if (kind == kSizedByCodes && !name.empty())
        name = m_fonts.size() > static_cast<size_t>(kKindOneNameEntry) ? m_fonts[kKindOneNameEntry].name
                                                                       : std::string();
    if (name.empty())
        return 0;
    // Starting at -1 searches the whole list, and the match ignores case. A name that is not found
    // gives 0, which a caller cannot tell from a font that really stands first.
    const LRESULT found =
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(name.c_str()));
    return found == CB_ERR ? 0 : static_cast<int>(found);
}

// The way back from a list position to a kind: it reads the entry's text and takes the kind of the
// first font with that name. No selection, an overlong text or an unknown name gives 0.
uint8_t CScalePPage::KindOfFontIndex(int index) const
{
    if (index < 0)
        return 0;
    char text[128] = {};
    // The length leaves out the closing null, so 127 characters still fit the buffer and 128 are
    // refused before the copy.
    if (::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) >=
        static_cast<LRESULT>(sizeof text))
        return 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_GETLBTEXT, static_cast<WPARAM>(index),
                          reinterpret_cast<LPARAM>(text));
    for (const FontListEntry& entry : m_fonts)
        if (entry.name == text)
            return entry.kind;
    return 0;
}

// The line-mode list: grid lines, limit lines or both; with one entry the mode becomes its code.
void CScalePPage::FillLineModes(int combo, bool withLimitLines, uint32_t& mode)
{
    ::SendDlgItemMessageA(m_hWnd, combo, CB_RESETCONTENT, 0, 0);
    ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_SCALE_LINE_MODE_GRID))));
    if (withLimitLines)
        ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_SCALE_LINE_MODE_LIMITS))));
    else
        mode = kGridLines;
    ::SendDlgItemMessageA(m_hWnd, combo, CB_SETCURSEL, withLimitLines ? LineModeIndex(mode) : 0, 0);
}

// --- what is shown ---

void CScalePPage::ResetFormat(int scale)
{
    // Only the texts change here. The record gets them when SaveValueLabels next reads the edits.
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    ::SetDlgItemTextA(m_hWnd, controls.digits, kDefaultDigits);
    ::SetDlgItemTextA(m_hWnd, controls.decimals, kDefaultDecimals);
}

// Shows the first label colour whatever the kind; on activation LayoutForKind runs later and hides
// it where the kind has none. The format is shown for the real type alone, otherwise its texts go
// back to the defaults.
void CScalePPage::ShowFirstFormat()
{
    Steps::Show(*this, {IDC_SCALE1_LABEL_COLOUR_CAPTION, IDC_SCALE1_LABEL_COLOUR}, true);
    const bool real = ValueType() == kRealType;
    Steps::Show(*this, kFirstFormat, real);
    if (!real)
        ResetFormat(0);
}

void CScalePPage::ShowSecondFormat()
{
    // Asks the data level and not ValueType, so the type shown on a meter's General page plays no
    // part in the second format.
    const bool real = Data().DataType() == kRealType && KeepsValueFormats();
    Steps::Show(*this, kSecondFormat, real);
    if (!real)
    {
        ResetFormat(1);
        return;
    }
    Steps::Enable(
        *this,
        {IDC_SCALE2_DIGITS_CAPTION, IDC_SCALE2_DIGITS, IDC_SCALE2_DIGITS_SPIN, IDC_SCALE2_DECIMALS_SET},
        true);
    OnDecimalsSet(1);
}

void CScalePPage::LayoutForKind()
{
    const Kind kind = PartKind();
    if (kind == Kind::kBarGraph)
    {
        const uint32_t direction = static_cast<BarGraphRecord&>(Data()).Direction();
        // A direction outside 0 to 3 leaves the controls shown as they were.
        if (direction > 3)
            return;
        // A bar graph shows one scale at a time: directions 0 and 2 give the first, 1 and 3 the
        // second.
        const bool first = direction % 2 == 0;
        Steps::Show(*this, {IDC_SCALE_FIRST_FRAME}, first);
        Steps::Show(*this, {IDC_SCALE_SECOND_FRAME}, !first);
        Steps::Show(*this, kGroupA, first);
        Steps::Show(*this, kGroupB, first);
        Steps::Show(*this, kGroupCScale, !first);
        Steps::Show(*this, kGroupD, !first);
        if (!Titles())
            LayoutValueLabels(kind, first);
        return;
    }
    if (kind == Kind::kTrendChart)
    {
        // SaveToRecord tests the same condition and clears the first block's lines when it fails,
        // so the two places must change together.
        const bool lines = static_cast<TrendChartRecord&>(Data()).m_ChartKind == kDeviceDataSource;
        Steps::Show(*this, {IDC_SCALE_FIRST_FRAME, IDC_SCALE_SECOND_FRAME}, true);
        Steps::Show(*this, kGroupCScale, true);
        Steps::Show(*this, kGroupD, true);
        Steps::Show(*this, kGroupB, lines);
        Steps::Show(*this, {IDC_SCALE1_LABELS}, false);
        if (!Titles())
            LayoutValueLabels(kind, true);
        return;
    }
    if (kind == Kind::kMeter)
    {
        Steps::Show(*this, {IDC_SCALE_FIRST_FRAME, IDC_SCALE_SECOND_FRAME}, false);
        Steps::Show(*this, kGroupA, true);
        Steps::Show(*this, kGroupB, false);
        Steps::Show(*this, kGroupCScale, false);
        Steps::Show(*this, kGroupD, false);
        if (!Titles())
            LayoutValueLabels(kind, true);
        // a dial without a scale has nothing to show one on
        const bool noScale = Data().m_AppearanceMode == kNoScaleAppearance;
        if (noScale)
        {
            // The check and the switch are cleared together because saving reads m_switches, not
            // the check box. With the check alone cleared, the scale would still be saved as
            // shown.
            Steps::Check(*this, IDC_SCALE1_VISIBLE, false);
            m_switches[kScale1] = 0;
        }
        Steps::Enable(*this, {IDC_SCALE1_VISIBLE}, !noScale);
    }
}

// The value labels' colours, formats and the trend chart's label font, by the kind (for a bar graph
// the first scale or the second).
void CScalePPage::LayoutValueLabels(Kind kind, bool first)
{
    // The two formats take their type from different places: the first from ValueType, which
    // follows a meter's General page, the second from the data level.
    const bool real = ValueType() == kRealType;
    const bool secondReal = Data().DataType() == kRealType;
    Steps::Show(*this, kUnkeptFontControls, false);
    switch (kind)
    {
    case Kind::kBarGraph:
        Steps::Show(*this, kFirstLabelColour, first);
        Steps::Show(*this, {IDC_SCALE1_FORMAT_FRAME}, first);
        Steps::Show(*this, kFirstFormat, first && real);
        Steps::Show(*this, kSecondLabelColour, !first);
        Steps::Show(*this, kSecondFormat, !first && secondReal);
        Steps::Show(*this, kFontControls, false);
        break;
    case Kind::kTrendChart:
        Steps::Show(*this, kSecondLabelColour, true);
        // KeepsValueFormats is false for a trend chart, so the second format stays hidden here
        // even for the real type.
        Steps::Show(*this, kSecondFormat, secondReal && KeepsValueFormats());
        Steps::Show(*this, kFontControls, true);
        Steps::Show(*this, {IDC_SCALE1_FORMAT_FRAME}, false);
        Steps::Show(*this, kFirstFormat, false);
        Steps::Show(*this, kFirstLabelColour, false);
        break;
    default:
        Steps::Show(*this, kFirstLabelColour, true);
        Steps::Show(*this, {IDC_SCALE1_FORMAT_FRAME}, true);
        Steps::Show(*this, kFirstFormat, real);
        Steps::Show(*this, kSecondLabelColour, false);
        Steps::Show(*this, kSecondFormat, false);
        Steps::Show(*this, kFontControls, false);
        break;
    }
}

// --- saving ---

// A value outside its range is not written: the record keeps its last valid one until this page's
// check passes, so another page's Apply never ships it.
void CScalePPage::SaveToRecord()
{
    // A property page gets its window when it is first shown. A page never opened has no controls
    // to read, and its record must stay as it is.
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    DataPartsRecord& data = Data();
    const std::array<Switch, 2> visible = {kScale1, kScale2};
    for (int n = 0; n < 2; ++n)
    {
        DataLimitBlock& block = Block(n);
        const ScaleControls& scale = kScales[static_cast<size_t>(n)];
        block.m_ScaleShown = static_cast<uint32_t>(m_switches[visible[static_cast<size_t>(n)]]);
        block.m_NumbersShown = static_cast<uint32_t>(m_switches[n == 0 ? kLabels1 : kLabels2]);
        block.m_LinesShown = static_cast<uint32_t>(m_switches[n == 0 ? kLine1 : kLine2]);
        block.m_ScaleColour = m_colours[n == 0 ? kScale1Colour : kScale2Colour];
        block.m_LineColour = m_colours[n == 0 ? kLine1Colour : kLine2Colour];
        int value = 0;
        if (Steps::InSpinRange(*this, scale.main, scale.mainSpin, value))
            block.m_MajorDivisionCount = static_cast<uint16_t>(value);
        if (Steps::InSpinRange(*this, scale.sub, scale.subSpin, value))
            block.m_MinorDivisionCount = static_cast<uint16_t>(value);
        if (!Titles())
            SaveValueLabels(n);
        // The entry count is needed because position 0 means grid lines in one list and limit
        // lines in another. A shown scale with two entries takes the code of the selected one, a
        // shown scale with a single entry takes grid lines, and a hidden scale takes limit lines.
        const int mode = static_cast<int>(::SendDlgItemMessageA(m_hWnd, scale.lineMode, CB_GETCURSEL, 0, 0));
        const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, scale.lineMode, CB_GETCOUNT, 0, 0));
        // a list of limit lines alone (a scale switched off) holds code 2 at its one entry
        block.m_LineMode = block.m_ScaleShown == 1 && count > 1 ? LineModeCode(mode)
                           : block.m_ScaleShown == 1            ? kGridLines
                                                                : kLimitLines;
        const int style =
            static_cast<int>(::SendDlgItemMessageA(m_hWnd, scale.lineStyle, CB_GETCURSEL, 0, 0));
        // No selection comes back as -1, which as an unsigned number would be 4294967295, so it is
        // turned into 0 first. LineStyleIndex works in both directions: LoadControls uses it to
        // get from the record's style to the list position.
        block.m_LineStyle =
            static_cast<uint32_t>(LineStyleIndex(static_cast<uint32_t>(style < 0 ? 0 : style)));
    }
    // Has to follow the loop, which has just written a mode for each scale, limit lines for a
    // hidden one. This overrules both.
    if (DataOverMode())
        data.m_LimitA.m_LineMode = data.m_LimitB.m_LineMode = kGridLines;
    // Also has to follow the loop. The matching controls are hidden for such a chart, and a switch
    // left on behind them would otherwise be saved.
    if (PartKind() == Kind::kTrendChart &&
        static_cast<TrendChartRecord&>(data).m_ChartKind != kDeviceDataSource)
        data.m_LimitA.m_LinesShown = 0;
    if (Titles())
        SaveTitles();
    else
        SaveLabelFont();
}

// One scale's value-label format and colour; a refused format is kept back for the page's check.
void CScalePPage::SaveValueLabels(int n)
{
    DataLimitBlock& block = Block(n);
    const ScaleControls& scale = kScales[static_cast<size_t>(n)];
    // A trend chart saves its label colour alone; its digits, decimals and pending mark stay
    // untouched.
    if (!KeepsValueFormats())
    {
        LabelColour(n) = m_colours[n == 0 ? kLabel1Colour : kLabel2Colour];
        return;
    }
    int digits = 0;
    int value = 0;
    const bool digitsPass = Steps::InSpinRange(*this, scale.digits, scale.digitsSpin, digits);
    if (digitsPass)
        block.m_TotalDigits = static_cast<uint8_t>(digits);
    bool decimalsPass = true;
    if (Steps::IsChecked(*this, scale.decimalsSet))
    {
        // The decimals must lie in their spin range and not exceed the digits. If both are in
        // range, 5 digits with 3 decimals pass. With 4 digits and 5 decimals, the 4 is written,
        // the record keeps its old decimals and flag, and the format is marked pending.
        decimalsPass = Steps::InSpinRange(*this, scale.decimals, scale.decimalsSpin, value) && value <= digits;
        if (decimalsPass)
        {
            block.m_DecimalDigits = static_cast<uint8_t>(value);
            block.m_FixedDecimalsFlag = 1;
        }
    }
    else
    {
        // Without the check the typed decimals are not read at all: the record gets 3 with the
        // flag off, and this part cannot be refused.
        block.m_DecimalDigits = 3;
        block.m_FixedDecimalsFlag = 0;
    }
    // Worked out anew at each save, so the mark goes away once the numbers pass. While it is set,
    // LoadLabelFormats skips this scale and the refused text is still there when the user returns.
    m_formatPending[static_cast<size_t>(n)] = !digitsPass || !decimalsPass;
    LabelColour(n) = m_colours[n == 0 ? kLabel1Colour : kLabel2Colour];
}

void CScalePPage::SaveLabelFont()
{
    DataPartsRecord& data = Data();
    const int font = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_GETCURSEL, 0, 0));
    const uint8_t kind = KindOfFontIndex(font);
    // Any kind but kSizedByCodes counts as sized in points, including the 0 that KindOfFontIndex
    // returns when nothing matches.
    const bool inPoints = kind != kSizedByCodes;
    int points = 0;
    // The size is read only for a font sized in points. For the other kind, or a size out of
    // range, the record keeps the size it had.
    if (inPoints && Steps::InSpinRange(*this, IDC_SCALE_POINT_SIZE, IDC_SCALE_POINT_SIZE_SPIN, points))
        data.m_ScaleFontPointSize = static_cast<uint8_t>(points);
    data.m_ScaleFontIndex = static_cast<uint32_t>(font < 0 ? 0 : font);
    data.m_ScaleFontKind = kind;
    // the chart's screen file keeps the point size while the font is sized in points
    if (PartKind() == Kind::kTrendChart)
        static_cast<TrendChartRecord&>(data).m_ScaleFontSizedInPoints = inPoints ? 1 : 0;
}

void CScalePPage::CommitToRecord()
{
    SaveToRecord();
}

BOOL CScalePPage::OnKillActive()
{
    SaveToRecord();
    // Leaving the page is not refused here, even with a bad number in an edit; SaveToRecord has
    // kept such a value out of the record.
    return TRUE;
}

void CScalePPage::OnOK()
{
    // Saved first, so the record is current by the time the base class handles OK.
    SaveToRecord();
    CPartPropertyPage::OnOK();
}

// --- notices ---

BOOL CScalePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Record() == nullptr || !m_initialised)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        SaveToRecord();
        return TRUE;
    }
    // The titles get the command before the colour buttons below, because in that form of the page
    // the two label colour ids belong to title controls. A command they do not take goes on to the
    // tests that follow.
    if (Titles() && OnTitleCommand(id, code))
        return TRUE;
    if (code == BN_CLICKED)
    {
        for (int control : {IDC_SCALE1_VISIBLE, IDC_SCALE1_LABELS, IDC_SCALE1_LINE, IDC_SCALE2_VISIBLE,
                            IDC_SCALE2_LABELS, IDC_SCALE2_LINE})
            if (id == control)
            {
                RunSwitch(control);
                return TRUE;
            }
        for (int n = 0; n < 2; ++n)
            if (id == kScales[static_cast<size_t>(n)].decimalsSet)
            {
                // A click in either direction also puts the default decimals back, so a number
                // typed earlier does not survive switching the check off and on.
                OnDecimalsSet(n);
                ::SetDlgItemTextA(m_hWnd, kScales[static_cast<size_t>(n)].decimals, kDefaultDecimals);
                return TRUE;
            }
        for (int colour = 0; colour < kColourCount; ++colour)
            if (id == kColourButtons[colour])
            {
                ChooseColour(colour);
                return TRUE;
            }
    }
    if (id == IDC_SCALE_FONT && code == CBN_SELCHANGE)
    {
        OnFontChanged();
        return TRUE;
    }
    if (id == IDC_SCALE_POINT_SIZE && code == EN_CHANGE)
    {
        OnPointSizeText();
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CScalePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && notice != nullptr && notice->idFrom == IDC_SCALE_POINT_SIZE_SPIN &&
        notice->code == static_cast<UINT>(UDN_DELTAPOS))
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        // The notice arrives before the spin moves, so the new position is the sum: at 12 with a
        // step of 1 it is 13. A sum outside the allowed sizes is not written, and the notice still
        // goes on to the base class.
        const int position = change->iPos + change->iDelta;
        if (InRange(position, kPointSizeLowest, kPointSizeHighest))
            Data().m_ScaleFontPointSize = static_cast<uint8_t>(position);
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CScalePPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answered as handled without reading the data, so the message does not reach the base class.
    if (message == WM_COPYDATA)
        return TRUE;
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

void CScalePPage::SaveShownScales()
{
    SaveToRecord();
}

CPropertyPage* __cdecl CreateScalePage(void* record)
{
    // The pointer must have become void* from a DataPartsRecord*, because the cast back neither
    // checks nor adjusts it. The page is allocated here and handed to the caller.
    return new CScalePPage(static_cast<DataPartsRecord*>(record));
}
