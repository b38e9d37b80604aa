#include "ObjectPages/Graph/CScalePPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CColorButton.h"
#include "CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Graph/CMeterGeneralPPage.h"
#include "ObjectPages/Graph/IntegerDigitSource.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "WordConstantText.h"

IMPLEMENT_DYNCREATE(CScalePPage, CPartPropertyPage)

namespace
{
using Steps = GeneralPageSteps;
constexpr int kRealType = 6;
constexpr int kDeviceDataSource = 2;
constexpr int kNoScaleAppearance = 1;
constexpr uint8_t kSizedByCodes = 1;
constexpr uint8_t kFontKinds[3] = {1, 34, 66};
// the font-list entry whose name stands for the kind-1 font
constexpr int kKindOneNameEntry = 12;
constexpr uint32_t kGridLines = 1;
constexpr uint32_t kLimitLines = 2;
constexpr int kSizeCodes = 9;
constexpr int kLineStyles = 6;
constexpr char kDefaultDigits[] = "6";
constexpr char kDefaultDecimals[] = "3";

// a control and a number for it: an entry to select, a message to refuse its text with
struct ControlNumber
{
    int control;
    int number;
};
// the font choices a second scale or its labels switched off fall back to
constexpr ControlNumber kFontFallback[] = {
    {IDC_SCALE_FONT, 0}, {IDC_SCALE_FONT_OPTION, 0}, {IDC_SCALE_SIZE_CODE_1, 0}, {IDC_SCALE_SIZE_CODE_2, 1}};

const int kLineStyleTexts[kLineStyles] = {TXT_UI_SCALE_LINE_STYLE_0, TXT_UI_SCALE_LINE_STYLE_1,
                                          TXT_UI_SCALE_LINE_STYLE_2, TXT_UI_SCALE_LINE_STYLE_3,
                                          TXT_UI_SCALE_LINE_STYLE_4, TXT_UI_SCALE_LINE_STYLE_5};
const int kSizeTexts[kSizeCodes] = {
    TXT_UI_REGTEXT_MAGNIFY_HALF, TXT_UI_REGTEXT_MAGNIFY_1, TXT_UI_REGTEXT_MAGNIFY_2,
    TXT_UI_REGTEXT_MAGNIFY_3,    TXT_UI_REGTEXT_MAGNIFY_4, TXT_UI_REGTEXT_MAGNIFY_5,
    TXT_UI_REGTEXT_MAGNIFY_6,    TXT_UI_REGTEXT_MAGNIFY_7, TXT_UI_REGTEXT_MAGNIFY_8};

// The controls of one scale that both scales have, first scale first.
struct ScaleControls
{
    int visible, main, mainSpin, sub, subSpin, colour, labels, labelColour, line, lineMode, lineStyle,
        lineColour;
    int digits, digitsSpin, decimalsSet, decimals, decimalsSpin, digitsCaption, decimalsCaption;
};
constexpr ScaleControls kScales[2] = {
    {IDC_SCALE1_VISIBLE, IDC_SCALE1_MAIN, IDC_SCALE1_MAIN_SPIN, IDC_SCALE1_SUB, IDC_SCALE1_SUB_SPIN,
     IDC_SCALE1_COLOUR, IDC_SCALE1_LABELS, IDC_SCALE1_LABEL_COLOUR, IDC_SCALE1_LINE, IDC_SCALE1_LINE_MODE,
     IDC_SCALE1_LINE_STYLE, IDC_SCALE1_LINE_COLOUR, IDC_SCALE1_DIGITS, IDC_SCALE1_DIGITS_SPIN,
     IDC_SCALE1_DECIMALS_SET, IDC_SCALE1_DECIMALS, IDC_SCALE1_DECIMALS_SPIN, IDC_SCALE1_DIGITS_CAPTION,
     IDC_SCALE1_DECIMALS_CAPTION},
    {IDC_SCALE2_VISIBLE, IDC_SCALE2_MAIN, IDC_SCALE2_MAIN_SPIN, IDC_SCALE2_SUB, IDC_SCALE2_SUB_SPIN,
     IDC_SCALE2_COLOUR, IDC_SCALE2_LABELS, IDC_SCALE2_LABEL_COLOUR, IDC_SCALE2_LINE, IDC_SCALE2_LINE_MODE,
     IDC_SCALE2_LINE_STYLE, IDC_SCALE2_LINE_COLOUR, IDC_SCALE2_DIGITS, IDC_SCALE2_DIGITS_SPIN,
     IDC_SCALE2_DECIMALS_SET, IDC_SCALE2_DECIMALS, IDC_SCALE2_DECIMALS_SPIN, IDC_SCALE2_DIGITS_CAPTION,
     IDC_SCALE2_DECIMALS_CAPTION},
};

// the colour buttons in the order of CScalePPage::Colour
constexpr int kColourButtons[6] = {IDC_SCALE1_COLOUR,      IDC_SCALE1_LINE_COLOUR,  IDC_SCALE2_COLOUR,
                                   IDC_SCALE2_LINE_COLOUR, IDC_SCALE1_LABEL_COLOUR, IDC_SCALE2_LABEL_COLOUR};

// The groups of the template, each with its captions.
const std::initializer_list<int> kGroupA = {IDC_SCALE1_CAPTION,
                                            IDC_SCALE1_MAIN_CAPTION,
                                            IDC_SCALE1_SUB_CAPTION,
                                            IDC_SCALE1_COLOUR_CAPTION,
                                            IDC_SCALE1_LABEL_COLOUR_CAPTION,
                                            IDC_SCALE1_VISIBLE,
                                            IDC_SCALE1_MAIN,
                                            IDC_SCALE1_MAIN_SPIN,
                                            IDC_SCALE1_SUB,
                                            IDC_SCALE1_SUB_SPIN,
                                            IDC_SCALE1_COLOUR,
                                            IDC_SCALE1_LABELS,
                                            IDC_SCALE1_LABEL_COLOUR};
const std::initializer_list<int> kGroupB = {IDC_SCALE1_LINE_CAPTION,
                                            IDC_SCALE1_LINE_MODE_CAPTION,
                                            IDC_SCALE1_LINE_STYLE_CAPTION,
                                            IDC_SCALE1_LINE_COLOUR_CAPTION,
                                            IDC_SCALE1_LINE,
                                            IDC_SCALE1_LINE_MODE,
                                            IDC_SCALE1_LINE_STYLE,
                                            IDC_SCALE1_LINE_COLOUR};
const std::initializer_list<int> kFirstFormat = {
    IDC_SCALE1_DIGITS_CAPTION, IDC_SCALE1_DECIMALS_CAPTION, IDC_SCALE1_DIGITS,       IDC_SCALE1_DIGITS_SPIN,
    IDC_SCALE1_DECIMALS_SET,   IDC_SCALE1_DECIMALS,         IDC_SCALE1_DECIMALS_SPIN};
const std::initializer_list<int> kGroupCScale = {
    IDC_SCALE2_CAPTION,  IDC_SCALE2_MAIN_CAPTION, IDC_SCALE2_SUB_CAPTION, IDC_SCALE2_COLOUR_CAPTION,
    IDC_SCALE2_VISIBLE,  IDC_SCALE2_MAIN,         IDC_SCALE2_MAIN_SPIN,   IDC_SCALE2_SUB,
    IDC_SCALE2_SUB_SPIN, IDC_SCALE2_COLOUR,       IDC_SCALE2_LABELS};
const std::initializer_list<int> kSecondLabelColour = {
    IDC_SCALE2_LABELS_FRAME, IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_LABEL_COLOUR};
const std::initializer_list<int> kSecondFormat = {
    IDC_SCALE2_DIGITS_CAPTION, IDC_SCALE2_DECIMALS_CAPTION, IDC_SCALE2_DIGITS,       IDC_SCALE2_DIGITS_SPIN,
    IDC_SCALE2_DECIMALS_SET,   IDC_SCALE2_DECIMALS,         IDC_SCALE2_DECIMALS_SPIN};
const std::initializer_list<int> kFontControls = {IDC_SCALE_FONT,         IDC_SCALE_FONT_OPTION,
                                                  IDC_SCALE_SIZE_CODE_1,  IDC_SCALE_SIZE_CODE_2,
                                                  IDC_SCALE_POINT_SIZE,   IDC_SCALE_POINT_SIZE_SPIN,
                                                  IDC_SCALE_FONT_CAPTION, IDC_SCALE_SIZE_TIMES_CAPTION,
                                                  IDC_SCALE_SIZE_CAPTION, IDC_SCALE_FONT_OPTION_CAPTION};
const std::initializer_list<int> kGroupD = {IDC_SCALE2_LINE_CAPTION,
                                            IDC_SCALE2_LINE_MODE_CAPTION,
                                            IDC_SCALE2_LINE_STYLE_CAPTION,
                                            IDC_SCALE2_LINE_COLOUR_CAPTION,
                                            IDC_SCALE2_LINE,
                                            IDC_SCALE2_LINE_MODE,
                                            IDC_SCALE2_LINE_STYLE,
                                            IDC_SCALE2_LINE_COLOUR};

int LineModeIndex(uint32_t code)
{
    return code == kLimitLines ? 1 : 0;
}

uint32_t LineModeCode(int index)
{
    return index == 1 ? kLimitLines : kGridLines;
}

int LineStyleIndex(uint32_t code)
{
    return code >= 1 && code < kLineStyles ? static_cast<int>(code) : 0;
}

int SizeCodeIndex(uint32_t code)
{
    return code < kSizeCodes ? static_cast<int>(code) : 1;
}

uint32_t SizeCodeOf(int index)
{
    return index >= 0 && index < kSizeCodes ? static_cast<uint32_t>(index) : 1;
}

bool InRange(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}
} // namespace

CScalePPage::CScalePPage() : CPartPropertyPage(IDD_SEVA_SCALE, nullptr) {}

CScalePPage::CScalePPage(DataPartsRecord* record) : CPartPropertyPage(IDD_SEVA_SCALE, record) {}

CScalePPage::~CScalePPage()
{
    for (CColorButton* button : m_buttons)
        delete button;
}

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
    return *static_cast<DataPartsRecord*>(Record());
}

DataLimitBlock& CScalePPage::Block(int scale) const
{
    return scale == 0 ? Data().m_LimitA : Data().m_LimitB;
}

CScalePPage::Kind CScalePPage::PartKind() const
{
    switch (Data().m_TypeCode)
    {
    case TYPE_BAR_GRAPH:
        return Kind::kBarGraph;
    case TYPE_TREND_CHART:
        return Kind::kTrendChart;
    case TYPE_METER:
        return Kind::kMeter;
    default:
        return Kind::kOther;
    }
}

// A meter's value type is the one its General page shows; the others keep it in the data level.
int CScalePPage::ValueType() const
{
    if (PartKind() != Kind::kMeter)
        return static_cast<int>(Data().DataType());
    CPartsObjectPSheet* sheet = PartSheet();
    if (auto* general = sheet != nullptr ? dynamic_cast<CMeterGeneralPPage*>(sheet->GetPage(0)) : nullptr)
        return general->GetDataType();
    return static_cast<int>(static_cast<MeterRecord&>(Data()).m_DataType);
}

bool CScalePPage::DataOverMode() const
{
    return Data().DataOverOption() == 1;
}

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
    if (Record() == nullptr)
        return TRUE;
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
    for (int text : {TXT_UI_SCALE_FONT_OPTION_1, TXT_UI_SCALE_FONT_OPTION_2})
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT_OPTION, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT_OPTION, CB_SETCURSEL, data.ScaleFontOption() == 2 ? 1 : 0,
                          0);
    for (int combo : {IDC_SCALE_SIZE_CODE_1, IDC_SCALE_SIZE_CODE_2})
        for (int text : kSizeTexts)
            ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_SIZE_CODE_2, CB_SETCURSEL,
                          SizeCodeIndex(data.ScaleFontSizeCode2()), 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_SIZE_CODE_1, CB_SETCURSEL,
                          SizeCodeIndex(data.ScaleFontSizeCode1()), 0);
    for (const ScaleControls& scale : kScales)
    {
        for (int edit : {scale.main, scale.sub, scale.digits, scale.decimals})
            ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 2, 0);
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
        for (int text : kLineStyleTexts)
            ::SendDlgItemMessageA(m_hWnd, scale.lineStyle, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    }
    LoadControls();
    for (int colour = 0; colour < kColourCount; ++colour)
    {
        m_buttons[static_cast<size_t>(colour)] = new CColorButton(m_colours[static_cast<size_t>(colour)], 0);
        m_buttons[static_cast<size_t>(colour)]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[colour]));
    }
    ShowFirstFormat();
    LoadLabelFormats();
    for (int n = 0; n < 2; ++n)
        Steps::Check(*this, kScales[n].visible, m_switches[n == 0 ? kScale1 : kScale2] != 0);
    Steps::Check(*this, IDC_SCALE1_LABELS, m_switches[kLabels1] != 0);
    Steps::Check(*this, IDC_SCALE1_LINE, m_switches[kLine1] != 0);
    Steps::Check(*this, IDC_SCALE2_LABELS, m_switches[kLabels2] != 0);
    Steps::Check(*this, IDC_SCALE2_LINE, m_switches[kLine2] != 0);
    m_initialised = true;
    for (int control : {IDC_SCALE1_VISIBLE, IDC_SCALE1_LABELS, IDC_SCALE1_LINE, IDC_SCALE2_VISIBLE,
                        IDC_SCALE2_LABELS, IDC_SCALE2_LINE})
        RunSwitch(control);
    return TRUE;
}

// The switches, colours, division counts and line choices of the record.
void CScalePPage::LoadControls()
{
    for (int n = 0; n < 2; ++n)
    {
        DataLimitBlock& block = Block(n);
        const ScaleControls& scale = kScales[static_cast<size_t>(n)];
        m_switches[n == 0 ? kScale1 : kScale2] = block.m_ScaleShown == 1 ? 1 : 0;
        m_switches[n == 0 ? kLabels1 : kLabels2] = block.m_NumbersShown == 1 ? 1 : 0;
        m_switches[n == 0 ? kLine1 : kLine2] = block.m_LinesShown == 1 ? 1 : 0;
        m_colours[n == 0 ? kScale1Colour : kScale2Colour] = block.m_ScaleColour;
        m_colours[n == 0 ? kLine1Colour : kLine2Colour] = block.m_LineColour;
        Steps::SetNumber(*this, scale.main, static_cast<int16_t>(block.m_MajorDivisionCount));
        Steps::SetNumber(*this, scale.sub, static_cast<int16_t>(block.m_MinorDivisionCount));
        ::SendDlgItemMessageA(m_hWnd, scale.lineStyle, CB_SETCURSEL,
                              static_cast<WPARAM>(LineStyleIndex(block.m_LineStyle)), 0);
    }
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
    LoadLabelFormats();
    m_colours[kLabel1Colour] = Data().m_Scale1LabelColor;
    if (CColorButton* button = m_buttons[kLabel1Colour])
        button->Refresh(m_colours[kLabel1Colour], TRUE);
    ShowFirstFormat();
    LayoutForKind();
    for (int control : {IDC_SCALE1_LINE, IDC_SCALE2_LINE, IDC_SCALE1_VISIBLE, IDC_SCALE2_VISIBLE,
                        IDC_SCALE1_LABELS, IDC_SCALE2_LABELS})
        RunSwitch(control);
    if (DataOverMode())
    {
        for (int n = 0; n < 2; ++n)
            FillLineModes(kScales[static_cast<size_t>(n)].lineMode, false, Block(n).m_LineMode);
    }
    m_requiredDigits = 0;
    CPartsObjectPSheet* sheet = PartSheet();
    if (auto* source = sheet != nullptr ? dynamic_cast<IntegerDigitSource*>(sheet->GetPage(0)) : nullptr)
        m_requiredDigits = source->GetRequiredIntegerDigits();
    return TRUE;
}

void CScalePPage::FillFontList()
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    m_fonts.clear();
    for (int i = 0; i < fonts.GetSize(); ++i)
        m_fonts.push_back({std::string(fonts.GetAt(i)->m_FirstText), fonts.GetAt(i)->m_FontNumber});
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_RESETCONTENT, 0, 0);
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
    const LRESULT found =
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(name.c_str()));
    return found == CB_ERR ? 0 : static_cast<int>(found);
}

uint8_t CScalePPage::KindOfFontIndex(int index) const
{
    if (index < 0)
        return 0;
    char text[128] = {};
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
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    ::SetDlgItemTextA(m_hWnd, controls.digits, kDefaultDigits);
    ::SetDlgItemTextA(m_hWnd, controls.decimals, kDefaultDecimals);
}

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
    const bool real = Data().DataType() == kRealType;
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
    const bool real = ValueType() == kRealType;
    const bool secondReal = Data().DataType() == kRealType;
    if (kind == Kind::kBarGraph)
    {
        const uint32_t direction = static_cast<BarGraphRecord&>(Data()).Direction();
        if (direction > 3)
            return;
        const bool first = direction % 2 == 0;
        Steps::Show(*this, {IDC_SCALE_FIRST_FRAME}, first);
        Steps::Show(*this, {IDC_SCALE_SECOND_FRAME}, !first);
        Steps::Show(*this, kGroupA, first);
        Steps::Show(*this, kGroupB, first);
        Steps::Show(*this, {IDC_SCALE1_FORMAT_FRAME}, first);
        Steps::Show(*this, kFirstFormat, first && real);
        Steps::Show(*this, kGroupCScale, !first);
        Steps::Show(*this, kSecondLabelColour, !first);
        Steps::Show(*this, kSecondFormat, !first && secondReal);
        Steps::Show(*this, kFontControls, false);
        Steps::Show(*this, kGroupD, !first);
        return;
    }
    if (kind == Kind::kTrendChart)
    {
        const bool lines = static_cast<TrendChartRecord&>(Data()).m_ChartKind == kDeviceDataSource;
        Steps::Show(*this, {IDC_SCALE_FIRST_FRAME, IDC_SCALE_SECOND_FRAME}, true);
        Steps::Show(*this, kGroupCScale, true);
        Steps::Show(*this, kSecondLabelColour, true);
        Steps::Show(*this, kSecondFormat, secondReal);
        Steps::Show(*this, kFontControls, true);
        Steps::Show(*this, kGroupD, true);
        Steps::Show(*this, kGroupB, lines);
        Steps::Show(*this, {IDC_SCALE1_FORMAT_FRAME}, false);
        Steps::Show(*this, kFirstFormat, false);
        Steps::Show(*this, {IDC_SCALE1_LABELS, IDC_SCALE1_LABEL_COLOUR_CAPTION, IDC_SCALE1_LABEL_COLOUR},
                    false);
        return;
    }
    if (kind == Kind::kMeter)
    {
        Steps::Show(*this, {IDC_SCALE_FIRST_FRAME, IDC_SCALE_SECOND_FRAME}, false);
        Steps::Show(*this, kGroupA, true);
        Steps::Show(*this, {IDC_SCALE1_FORMAT_FRAME}, true);
        Steps::Show(*this, kFirstFormat, real);
        Steps::Show(*this, kGroupB, false);
        Steps::Show(*this, kGroupCScale, false);
        Steps::Show(*this, kSecondLabelColour, false);
        Steps::Show(*this, kSecondFormat, false);
        Steps::Show(*this, kFontControls, false);
        Steps::Show(*this, kGroupD, false);
        // a dial without a scale has nothing to show one on
        const bool noScale = Data().m_AppearanceMode == kNoScaleAppearance;
        if (noScale)
        {
            Steps::Check(*this, IDC_SCALE1_VISIBLE, false);
            m_switches[kScale1] = 0;
        }
        Steps::Enable(*this, {IDC_SCALE1_VISIBLE}, !noScale);
    }
}

// --- the switches ---

void CScalePPage::RunSwitch(int control)
{
    switch (control)
    {
    case IDC_SCALE1_VISIBLE:
        OnScale1();
        break;
    case IDC_SCALE1_LABELS:
        OnLabels1();
        break;
    case IDC_SCALE1_LINE:
        OnLine(0);
        break;
    case IDC_SCALE2_VISIBLE:
        OnScale2();
        break;
    case IDC_SCALE2_LABELS:
        OnLabels2();
        break;
    case IDC_SCALE2_LINE:
        OnLine(1);
        break;
    default:
        break;
    }
}

void CScalePPage::OnScale1()
{
    const Kind kind = PartKind();
    const bool on = Steps::IsChecked(*this, IDC_SCALE1_VISIBLE);
    m_switches[kScale1] = on ? 1 : 0;
    uint32_t& mode = Block(0).m_LineMode;
    const std::initializer_list<int> controls = {
        IDC_SCALE1_MAIN_CAPTION, IDC_SCALE1_MAIN,     IDC_SCALE1_MAIN_SPIN,      IDC_SCALE1_SUB_CAPTION,
        IDC_SCALE1_SUB,          IDC_SCALE1_SUB_SPIN, IDC_SCALE1_COLOUR_CAPTION, IDC_SCALE1_COLOUR};
    if (on)
    {
        Steps::Enable(*this, controls, true);
        Steps::Enable(*this, {IDC_SCALE1_LABELS, IDC_SCALE1_LINE}, true);
        FillLineModes(IDC_SCALE1_LINE_MODE, kind != Kind::kTrendChart && !DataOverMode(), mode);
        return;
    }
    if (kind == Kind::kTrendChart)
    {
        Steps::Check(*this, IDC_SCALE1_LINE, false);
        Steps::Enable(*this, {IDC_SCALE1_LINE}, false);
        OnLine(0);
    }
    Steps::Enable(*this, controls, false);
    Steps::Check(*this, IDC_SCALE1_LABELS, false);
    Steps::Enable(*this, {IDC_SCALE1_LABELS}, false);
    m_switches[kLabels1] = 0;
    if (kind == Kind::kBarGraph || kind == Kind::kMeter)
    {
        Steps::Enable(*this, kFirstFormat, false);
        Steps::Check(*this, IDC_SCALE1_DECIMALS_SET, true);
        ResetFormat(0);
        Steps::Enable(*this, {IDC_SCALE1_LABEL_COLOUR_CAPTION, IDC_SCALE1_LABEL_COLOUR}, false);
        ResetColour(kLabel1Colour);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE1_LINE_MODE, CB_RESETCONTENT, 0, 0);
    if (DataOverMode())
    {
        FillLineModes(IDC_SCALE1_LINE_MODE, false, mode);
        Steps::Check(*this, IDC_SCALE1_LINE, false);
        m_switches[kLine1] = 0;
        Steps::Enable(*this,
                      {IDC_SCALE1_LINE, IDC_SCALE1_LINE_MODE_CAPTION, IDC_SCALE1_LINE_MODE,
                       IDC_SCALE1_LINE_COLOUR_CAPTION, IDC_SCALE1_LINE_COLOUR, IDC_SCALE1_LINE_STYLE_CAPTION,
                       IDC_SCALE1_LINE_STYLE},
                      false);
        return;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE1_LINE_MODE, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_SCALE_LINE_MODE_LIMITS))));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE1_LINE_MODE, CB_SETCURSEL, 0, 0);
    if (kind != Kind::kTrendChart)
        Steps::Enable(*this, {IDC_SCALE1_LINE}, true);
}

void CScalePPage::OnLabels1()
{
    const bool on = Steps::IsChecked(*this, IDC_SCALE1_LABELS);
    m_switches[kLabels1] = on ? 1 : 0;
    Steps::Enable(*this, {IDC_SCALE1_FORMAT_FRAME}, false);
    const Kind kind = PartKind();
    if (kind != Kind::kBarGraph && kind != Kind::kMeter)
        return;
    Steps::Enable(*this,
                  {IDC_SCALE1_DIGITS_CAPTION, IDC_SCALE1_DIGITS, IDC_SCALE1_DIGITS_SPIN,
                   IDC_SCALE1_DECIMALS_SET, IDC_SCALE1_LABEL_COLOUR_CAPTION, IDC_SCALE1_LABEL_COLOUR},
                  on);
    if (on)
    {
        OnDecimalsSet(0);
        return;
    }
    Steps::Enable(*this, {IDC_SCALE1_DECIMALS_CAPTION, IDC_SCALE1_DECIMALS, IDC_SCALE1_DECIMALS_SPIN}, false);
    Steps::Check(*this, IDC_SCALE1_DECIMALS_SET, true);
    ResetFormat(0);
    ResetColour(kLabel1Colour);
}

void CScalePPage::OnLine(int scale)
{
    const bool on = Steps::IsChecked(*this, kScales[static_cast<size_t>(scale)].line);
    m_switches[scale == 0 ? kLine1 : kLine2] = on ? 1 : 0;
    if (scale == 0)
        Steps::Enable(*this,
                      {IDC_SCALE1_LINE_MODE_CAPTION, IDC_SCALE1_LINE_STYLE_CAPTION,
                       IDC_SCALE1_LINE_COLOUR_CAPTION, IDC_SCALE1_LINE_MODE, IDC_SCALE1_LINE_STYLE,
                       IDC_SCALE1_LINE_COLOUR},
                      on);
    else
        Steps::Enable(*this,
                      {IDC_SCALE2_LINE_MODE_CAPTION, IDC_SCALE2_LINE_STYLE_CAPTION,
                       IDC_SCALE2_LINE_COLOUR_CAPTION, IDC_SCALE2_LINE_MODE, IDC_SCALE2_LINE_STYLE,
                       IDC_SCALE2_LINE_COLOUR},
                      on);
}

void CScalePPage::OnScale2()
{
    const Kind kind = PartKind();
    const bool on = Steps::IsChecked(*this, IDC_SCALE2_VISIBLE);
    m_switches[kScale2] = on ? 1 : 0;
    uint32_t& mode = Block(1).m_LineMode;
    const std::initializer_list<int> controls = {
        IDC_SCALE2_MAIN_CAPTION, IDC_SCALE2_MAIN,     IDC_SCALE2_MAIN_SPIN,      IDC_SCALE2_SUB_CAPTION,
        IDC_SCALE2_SUB,          IDC_SCALE2_SUB_SPIN, IDC_SCALE2_COLOUR_CAPTION, IDC_SCALE2_COLOUR,
        IDC_SCALE2_LABELS,       IDC_SCALE2_LINE};
    // the size codes belong to the trend chart's font alone
    if (kind != Kind::kTrendChart)
        Steps::Show(*this, {IDC_SCALE_SIZE_CODE_1, IDC_SCALE_SIZE_CODE_2}, false);
    if (on)
    {
        Steps::Enable(*this, controls, true);
        OnLabels2();
        FillLineModes(IDC_SCALE2_LINE_MODE, !DataOverMode(), mode);
        return;
    }
    Steps::Enable(*this, controls, false);
    Steps::Check(*this, IDC_SCALE2_LABELS, false);
    m_switches[kLabels2] = 0;
    Steps::Enable(*this, kFontControls, false);
    Steps::Show(*this, {IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_POINT_SIZE}, false);
    Steps::Enable(*this, {IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_LABEL_COLOUR}, false);
    ResetColour(kLabel2Colour);
    for (const ControlNumber& choice : kFontFallback)
        ::SendDlgItemMessageA(m_hWnd, choice.control, CB_SETCURSEL, static_cast<WPARAM>(choice.number), 0);
    ::SetDlgItemTextA(m_hWnd, IDC_SCALE_SIZE_CAPTION, UiText(TXT_UI_INPUT_SIZE_MAGNIFIED));
    Steps::Enable(*this, kSecondFormat, false);
    Steps::Check(*this, IDC_SCALE2_DECIMALS_SET, true);
    ResetFormat(1);
    if (DataOverMode())
    {
        FillLineModes(IDC_SCALE2_LINE_MODE, false, mode);
        Steps::Check(*this, IDC_SCALE2_LINE, false);
        m_switches[kLine2] = 0;
        Steps::Enable(*this,
                      {IDC_SCALE2_LINE, IDC_SCALE2_LINE_MODE_CAPTION, IDC_SCALE2_LINE_MODE,
                       IDC_SCALE2_LINE_COLOUR_CAPTION, IDC_SCALE2_LINE_COLOUR, IDC_SCALE2_LINE_STYLE_CAPTION,
                       IDC_SCALE2_LINE_STYLE},
                      false);
        return;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE2_LINE_MODE, CB_RESETCONTENT, 0, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE2_LINE_MODE, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_SCALE_LINE_MODE_LIMITS))));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE2_LINE_MODE, CB_SETCURSEL, 0, 0);
    Steps::Enable(*this, {IDC_SCALE2_LINE}, true);
}

void CScalePPage::OnLabels2()
{
    const bool on = Steps::IsChecked(*this, IDC_SCALE2_LABELS);
    m_switches[kLabels2] = on ? 1 : 0;
    Steps::Enable(*this, {IDC_SCALE2_LABELS_FRAME}, false);
    const Kind kind = PartKind();
    if (kind == Kind::kTrendChart)
    {
        Steps::Enable(*this, kFontControls, on);
        Steps::Enable(*this, {IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_LABEL_COLOUR}, on);
        if (on)
        {
            OnFontChanged();
            ShowSecondFormat();
            return;
        }
        Steps::Show(*this, {IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_POINT_SIZE}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_SCALE_POINT_SIZE, "8");
        Steps::Show(*this, {IDC_SCALE_SIZE_CODE_1, IDC_SCALE_SIZE_CODE_2}, true);
        for (const ControlNumber& choice : kFontFallback)
            ::SendDlgItemMessageA(m_hWnd, choice.control, CB_SETCURSEL, static_cast<WPARAM>(choice.number),
                                  0);
        ::SetDlgItemTextA(m_hWnd, IDC_SCALE_SIZE_CAPTION, UiText(TXT_UI_INPUT_SIZE_MAGNIFIED));
        ResetColour(kLabel2Colour);
        Steps::Enable(*this, kSecondFormat, false);
        Steps::Check(*this, IDC_SCALE2_DECIMALS_SET, true);
        ResetFormat(1);
        return;
    }
    if (kind != Kind::kBarGraph)
        return;
    Steps::Enable(*this,
                  {IDC_SCALE2_LABEL_COLOUR, IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_DIGITS_CAPTION,
                   IDC_SCALE2_DIGITS, IDC_SCALE2_DIGITS_SPIN, IDC_SCALE2_DECIMALS_SET},
                  on);
    if (on)
    {
        OnDecimalsSet(1);
        return;
    }
    Steps::Enable(*this, {IDC_SCALE2_DECIMALS_CAPTION, IDC_SCALE2_DECIMALS, IDC_SCALE2_DECIMALS_SPIN}, false);
    ResetColour(kLabel2Colour);
    Steps::Check(*this, IDC_SCALE2_DECIMALS_SET, true);
    ResetFormat(1);
}

// The decimals follow their check box: given or not.
void CScalePPage::OnDecimalsSet(int scale)
{
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    const bool given =
        Steps::IsChecked(*this, controls.decimalsSet) && Steps::IsEnabled(*this, controls.decimalsSet);
    Steps::Enable(*this, {controls.decimals, controls.decimalsSpin, controls.decimalsCaption}, given);
}

// --- colours and the font ---

void CScalePPage::ChooseColour(int colour)
{
    CColorButton* button = m_buttons[static_cast<size_t>(colour)];
    HWND control = ::GetDlgItem(m_hWnd, kColourButtons[colour]);
    if (button == nullptr || !::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    const bool label = colour == kLabel1Colour || colour == kLabel2Colour;
    button->ChooseColor(0, 0, static_cast<uint8_t>(label ? LabelOption() : 0), 0);
    m_colours[static_cast<size_t>(colour)] = button->GetColor();
    ::InvalidateRect(control, nullptr, TRUE);
}

void CScalePPage::ResetColour(int colour)
{
    CColorButton* button = m_buttons[static_cast<size_t>(colour)];
    if (button == nullptr)
    {
        m_colours[static_cast<size_t>(colour)] = 0;
        return;
    }
    button->Refresh(0, TRUE);
    m_colours[static_cast<size_t>(colour)] = button->GetColor();
}

// A font of kind 1 is sized by two size codes, any other by its point size.
void CScalePPage::OnFontChanged()
{
    const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_GETCURSEL, 0, 0));
    const bool byCodes = KindOfFontIndex(index) == kSizedByCodes;
    if (byCodes)
    {
        Steps::Enable(*this, {IDC_SCALE_FONT_OPTION}, true);
        m_pointSize = kPointSizeLowest;
    }
    else
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT_OPTION, CB_SETCURSEL, 0, 0);
        Steps::Enable(*this, {IDC_SCALE_FONT_OPTION}, false);
    }
    Steps::Show(*this, {IDC_SCALE_SIZE_CODE_1, IDC_SCALE_SIZE_CODE_2, IDC_SCALE_SIZE_TIMES_CAPTION}, byCodes);
    Steps::Show(*this, {IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_POINT_SIZE}, !byCodes);
    Steps::Enable(*this, {IDC_SCALE_FONT_OPTION_CAPTION}, byCodes);
    Steps::Enable(*this, {IDC_SCALE_SIZE_CAPTION}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_SCALE_SIZE_CAPTION,
                      UiText(byCodes ? TXT_UI_INPUT_SIZE_MAGNIFIED : TXT_UI_INPUT_SIZE_POINTS));
}

// A point size above 128 or not a number is refused as it is typed; one below 8 waits for Apply.
void CScalePPage::OnPointSizeText()
{
    // the page's own resets write the hidden edit; only a shown one takes what the user types
    if (!::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_SCALE_POINT_SIZE)))
        return;
    const CString text = Steps::TextOf(*this, IDC_SCALE_POINT_SIZE);
    m_pointSize = Steps::NumberOf(*this, IDC_SCALE_POINT_SIZE);
    if (text.IsEmpty())
        return;
    if (!CheckPointSize())
        return;
    if (InRange(m_pointSize, kPointSizeLowest, kPointSizeHighest))
        Data().m_ScaleFontPointSize = static_cast<uint8_t>(m_pointSize);
}

bool CScalePPage::CheckPointSize()
{
    const CString text = Steps::TextOf(*this, IDC_SCALE_POINT_SIZE);
    if (WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) && std::atoi(text) <= kPointSizeHighest)
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kPointSizeLowest, kPointSizeHighest);
    Refuse(IDC_SCALE_POINT_SIZE, message);
    return false;
}

// --- saving ---

// A value outside its range is not written: the record keeps its last valid one until this page's
// check passes, so another page's Apply never ships it.
void CScalePPage::SaveToRecord()
{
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
        int digits = 0;
        const bool digitsPass = Steps::InSpinRange(*this, scale.digits, scale.digitsSpin, digits);
        if (digitsPass)
            block.m_TotalDigits = static_cast<uint8_t>(digits);
        bool decimalsPass = true;
        if (Steps::IsChecked(*this, scale.decimalsSet))
        {
            decimalsPass =
                Steps::InSpinRange(*this, scale.decimals, scale.decimalsSpin, value) && value <= digits;
            if (decimalsPass)
            {
                block.m_DecimalDigits = static_cast<uint8_t>(value);
                block.m_FixedDecimalsFlag = 1;
            }
        }
        else
        {
            block.m_DecimalDigits = 3;
            block.m_FixedDecimalsFlag = 0;
        }
        m_formatPending[static_cast<size_t>(n)] = !digitsPass || !decimalsPass;
        LabelColour(n) = m_colours[n == 0 ? kLabel1Colour : kLabel2Colour];
        const int mode = static_cast<int>(::SendDlgItemMessageA(m_hWnd, scale.lineMode, CB_GETCURSEL, 0, 0));
        const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, scale.lineMode, CB_GETCOUNT, 0, 0));
        // a list of limit lines alone (a scale switched off) holds code 2 at its one entry
        block.m_LineMode = block.m_ScaleShown == 1 && count > 1 ? LineModeCode(mode)
                           : block.m_ScaleShown == 1            ? kGridLines
                                                                : kLimitLines;
        const int style =
            static_cast<int>(::SendDlgItemMessageA(m_hWnd, scale.lineStyle, CB_GETCURSEL, 0, 0));
        block.m_LineStyle =
            static_cast<uint32_t>(LineStyleIndex(static_cast<uint32_t>(style < 0 ? 0 : style)));
    }
    if (DataOverMode())
        data.m_LimitA.m_LineMode = data.m_LimitB.m_LineMode = kGridLines;
    if (PartKind() == Kind::kTrendChart &&
        static_cast<TrendChartRecord&>(data).m_ChartKind != kDeviceDataSource)
        data.m_LimitA.m_LinesShown = 0;
    const int font = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_GETCURSEL, 0, 0));
    const uint8_t kind = KindOfFontIndex(font);
    const LRESULT option = ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT_OPTION, CB_GETCURSEL, 0, 0);
    data.ScaleFontOption() = option == 1 ? 2 : 1;
    if (kind == kSizedByCodes)
    {
        data.ScaleFontSizeCode1() = SizeCodeOf(
            static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCALE_SIZE_CODE_1, CB_GETCURSEL, 0, 0)));
        data.ScaleFontSizeCode2() = SizeCodeOf(
            static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCALE_SIZE_CODE_2, CB_GETCURSEL, 0, 0)));
    }
    else
    {
        int points = 0;
        if (Steps::InSpinRange(*this, IDC_SCALE_POINT_SIZE, IDC_SCALE_POINT_SIZE_SPIN, points))
            data.m_ScaleFontPointSize = static_cast<uint8_t>(points);
    }
    data.m_ScaleFontIndex = static_cast<uint32_t>(font < 0 ? 0 : font);
    data.m_ScaleFontKind = kind;
}

void CScalePPage::CommitToRecord()
{
    SaveToRecord();
}

BOOL CScalePPage::OnKillActive()
{
    SaveToRecord();
    return TRUE;
}

void CScalePPage::OnOK()
{
    SaveToRecord();
    CPartPropertyPage::OnOK();
}

// --- the checks ---

void CScalePPage::Refuse(int edit, const CString& message)
{
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, edit);
}

bool CScalePPage::CheckDivisions()
{
    for (const ScaleControls& scale : kScales)
        for (const ControlNumber& edit : {ControlNumber{scale.main, TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
                                          ControlNumber{scale.sub, TXT_MSG_SCALE_SUB_DIVISIONS_RANGE}})
        {
            if (!::IsWindowVisible(::GetDlgItem(m_hWnd, edit.control)))
                continue;
            const CString text = Steps::TextOf(*this, edit.control);
            const int value = Steps::NumberOf(*this, edit.control);
            if (!text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) &&
                InRange(value, kDivisionsLowest, kDivisionsHighest))
                continue;
            Refuse(edit.control, MessageText(edit.number));
            return false;
        }
    return true;
}

bool CScalePPage::CheckLabelDigits(int scale)
{
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    HWND edit = ::GetDlgItem(m_hWnd, controls.digits);
    if (!::IsWindowVisible(edit) || !::IsWindowEnabled(edit))
        return true;
    int digits = 0;
    if (!Steps::InSpinRange(*this, controls.digits, controls.digitsSpin, digits))
    {
        Refuse(controls.digits, MessageText(TXT_MSG_DIGIT_COUNT_INVALID));
        return false;
    }
    if (BothBoundsFromDevices())
        return true;
    HWND decimalsEdit = ::GetDlgItem(m_hWnd, controls.decimals);
    bool due = false;
    if (::IsWindowVisible(decimalsEdit) && ::IsWindowEnabled(decimalsEdit))
    {
        const int decimals = Steps::NumberOf(*this, controls.decimals);
        due = digits >= decimals && digits - decimals < m_requiredDigits;
    }
    else
        due = digits < m_requiredDigits;
    if (!due)
        return true;
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DIGIT_COUNT_INVALID), nullptr,
                          MB_OKCANCEL | MB_ICONEXCLAMATION, 0) == IDOK)
        return true;
    Steps::FocusAndSelect(*this, controls.digits);
    return false;
}

bool CScalePPage::CheckLabelDecimals(int scale)
{
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    HWND edit = ::GetDlgItem(m_hWnd, controls.decimals);
    if (!::IsWindowVisible(edit) || !::IsWindowEnabled(edit))
        return true;
    int decimals = 0;
    if (Steps::InSpinRange(*this, controls.decimals, controls.decimalsSpin, decimals) &&
        decimals <= Steps::NumberOf(*this, controls.digits))
        return true;
    Refuse(controls.decimals, MessageText(TXT_MSG_DECIMAL_PLACES_INVALID));
    return false;
}

BOOL CScalePPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!CheckDivisions())
        return FALSE;
    if (::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_SCALE_POINT_SIZE)) &&
        !InRange(Steps::NumberOf(*this, IDC_SCALE_POINT_SIZE), kPointSizeLowest, kPointSizeHighest))
    {
        CString message;
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kPointSizeLowest, kPointSizeHighest);
        Refuse(IDC_SCALE_POINT_SIZE, message);
        return FALSE;
    }
    for (int scale : {1, 0})
        if (!CheckLabelDigits(scale) || !CheckLabelDecimals(scale))
            return FALSE;
    SaveToRecord();
    return TRUE;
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
        const int position = change->iPos + change->iDelta;
        if (InRange(position, kPointSizeLowest, kPointSizeHighest))
            Data().m_ScaleFontPointSize = static_cast<uint8_t>(position);
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CScalePPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return TRUE;
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

CPropertyPage* __cdecl CreateScalePage(void* record)
{
    return new CScalePPage(static_cast<DataPartsRecord*>(record));
}
