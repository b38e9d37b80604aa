// The Scale page's switches, colours and label font: what each control enables, shows and resets.
#include "ObjectPages/Graph/CScalePPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "ObjectPages/Button/WordConstantText.h"

namespace
{
using Steps = GeneralPageSteps;
} // namespace

// --- the switches ---

void CScalePPage::RunSwitch(int control)
{
    // Each handler reads its check box afresh, so it can be run after a box was set by code as
    // well as after a click. A control that is not a switch is ignored.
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

// Switching the first scale off also takes its value labels back to their defaults, and what
// remains of the line block depends on the part's kind and mode.
void CScalePPage::OnScale1()
{
    const Kind kind = PartKind();
    const bool on = Steps::IsChecked(*this, IDC_SCALE1_VISIBLE);
    m_switches[kScale1] = on ? 1 : 0;
    // A reference into the record itself, not a copy: FillLineModes receives it and can change the
    // record's line mode at once, before the page is left.
    uint32_t& mode = Block(0).m_LineMode;
    const std::initializer_list<int> controls = {
        IDC_SCALE1_MAIN_CAPTION, IDC_SCALE1_MAIN,     IDC_SCALE1_MAIN_SPIN,      IDC_SCALE1_SUB_CAPTION,
        IDC_SCALE1_SUB,          IDC_SCALE1_SUB_SPIN, IDC_SCALE1_COLOUR_CAPTION, IDC_SCALE1_COLOUR};
    if (on)
    {
        Steps::Enable(*this, controls, true);
        Steps::Enable(*this, {IDC_SCALE1_LABELS, IDC_SCALE1_LINE}, true);
        // Limit lines are offered for a bar graph or a meter, but not while DataOverMode or
        // AlternateBarGraph holds, and never here for the trend chart.
        FillLineModes(IDC_SCALE1_LINE_MODE, kind != Kind::kTrendChart && !DataOverMode() && !AlternateBarGraph(),
                      mode);
        return;
    }
    if (kind == Kind::kTrendChart)
    {
        // The box must be cleared before OnLine runs, because OnLine takes both the switch and the
        // enabling of the line controls from it.
        Steps::Check(*this, IDC_SCALE1_LINE, false);
        Steps::Enable(*this, {IDC_SCALE1_LINE}, false);
        OnLine(0);
    }
    Steps::Enable(*this, controls, false);
    Steps::Check(*this, IDC_SCALE1_LABELS, false);
    Steps::Enable(*this, {IDC_SCALE1_LABELS}, false);
    // OnLabels1 is not run on this path, so the switch is cleared here to stay in step with the
    // box.
    m_switches[kLabels1] = 0;
    // The same end state that OnLabels1 gives when its box is cleared. A build with titles has no
    // formats or label colours to reset.
    if ((kind == Kind::kBarGraph || kind == Kind::kMeter) && !Titles())
    {
        Steps::Enable(*this, kFirstFormat, false);
        Steps::Check(*this, IDC_SCALE1_DECIMALS_SET, true);
        ResetFormat(0);
        Steps::Enable(*this, {IDC_SCALE1_LABEL_COLOUR_CAPTION, IDC_SCALE1_LABEL_COLOUR}, false);
        ResetColour(kLabel1Colour);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE1_LINE_MODE, CB_RESETCONTENT, 0, 0);
    // The list was emptied just before because AddLimitLinesAlone only appends; without that,
    // entries would pile up at each switching. In this mode the line block is shut altogether, box
    // included.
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
    // With the scale off, an alternate bar graph keeps its list without limit lines, while the
    // other parts are left with limit lines as the single entry.
    if (AlternateBarGraph())
        FillLineModes(IDC_SCALE1_LINE_MODE, false, mode);
    else
        AddLimitLinesAlone(IDC_SCALE1_LINE_MODE);
    // The line box stays usable without the scale. The trend chart is left out because its box was
    // cleared and disabled above.
    if (kind != Kind::kTrendChart)
        Steps::Enable(*this, {IDC_SCALE1_LINE}, true);
}

void CScalePPage::OnLabels1()
{
    const bool on = Steps::IsChecked(*this, IDC_SCALE1_LABELS);
    m_switches[kLabels1] = on ? 1 : 0;
    // The switch is all there is to keep in a build with titles; the controls below belong to
    // value labels.
    if (Titles())
        return;
    Steps::Enable(*this, {IDC_SCALE1_FORMAT_FRAME}, false);
    const Kind kind = PartKind();
    // For the trend chart the box sets the switch alone, as its value label format belongs to the
    // second scale.
    if (kind != Kind::kBarGraph && kind != Kind::kMeter)
        return;
    // The decimals edit, spin and caption are missing from this list on purpose: when the labels
    // are on, they depend on a further check box and are left to OnDecimalsSet.
    Steps::Enable(*this,
                  {IDC_SCALE1_DIGITS_CAPTION, IDC_SCALE1_DIGITS, IDC_SCALE1_DIGITS_SPIN,
                   IDC_SCALE1_DECIMALS_SET, IDC_SCALE1_LABEL_COLOUR_CAPTION, IDC_SCALE1_LABEL_COLOUR},
                  on);
    if (on)
    {
        // Must follow the enabling above, since OnDecimalsSet counts the tick only while its check
        // box is enabled.
        OnDecimalsSet(0);
        return;
    }
    Steps::Enable(*this, {IDC_SCALE1_DECIMALS_CAPTION, IDC_SCALE1_DECIMALS, IDC_SCALE1_DECIMALS_SPIN}, false);
    // Ticked although the box is now disabled, so that switching the labels on again starts with
    // decimals given.
    Steps::Check(*this, IDC_SCALE1_DECIMALS_SET, true);
    ResetFormat(0);
    ResetColour(kLabel1Colour);
}

void CScalePPage::OnLine(int scale)
{
    // Changes the switch and the enabling only; the entries of the line mode list are the business
    // of OnScale1 and OnScale2.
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

// Differs from OnScale1 in two ways: switching on also runs the labels' handler, and the trend
// chart gets no special treatment, so its line box stays usable while the scale is off.
void CScalePPage::OnScale2()
{
    const bool on = Steps::IsChecked(*this, IDC_SCALE2_VISIBLE);
    m_switches[kScale2] = on ? 1 : 0;
    uint32_t& mode = Block(1).m_LineMode;
    const std::initializer_list<int> controls = {
        IDC_SCALE2_MAIN_CAPTION, IDC_SCALE2_MAIN,     IDC_SCALE2_MAIN_SPIN,      IDC_SCALE2_SUB_CAPTION,
        IDC_SCALE2_SUB,          IDC_SCALE2_SUB_SPIN, IDC_SCALE2_COLOUR_CAPTION, IDC_SCALE2_COLOUR,
        IDC_SCALE2_LABELS,       IDC_SCALE2_LINE};
    if (on)
    {
        Steps::Enable(*this, controls, true);
        // Switching off clears the labels box and disables what hangs on it. Running the handler
        // here brings those controls into line with the box again: still disabled after such a
        // switch-off, enabled if the box is ticked.
        OnLabels2();
        FillLineModes(IDC_SCALE2_LINE_MODE, !DataOverMode() && !AlternateBarGraph(), mode);
        return;
    }
    Steps::Enable(*this, controls, false);
    Steps::Check(*this, IDC_SCALE2_LABELS, false);
    // Cleared by hand, as OnLabels2 does not run when the scale goes off.
    m_switches[kLabels2] = 0;
    if (!Titles())
        ClearSecondValueLabels();
    // As for the first scale, this mode leaves no line without its scale: the box is cleared, the
    // switch set to 0 and the whole block disabled.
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
    if (AlternateBarGraph())
        FillLineModes(IDC_SCALE2_LINE_MODE, false, mode);
    else
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE2_LINE_MODE, CB_RESETCONTENT, 0, 0);
        AddLimitLinesAlone(IDC_SCALE2_LINE_MODE);
    }
    // The line box was disabled with the rest of the list above; it is given back because a line
    // can be set while the scale is off.
    Steps::Enable(*this, {IDC_SCALE2_LINE}, true);
}

// The second scale switched off takes its value labels' font, colour and format back to their
// defaults.
void CScalePPage::ClearSecondValueLabels()
{
    Steps::Enable(*this, kFontControls, false);
    // Hidden directly, because selecting a font with CB_SETCURSEL sends no CBN_SELCHANGE and so
    // would not bring OnFontChanged to do it.
    Steps::Show(*this, {IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_POINT_SIZE, IDC_SCALE_SIZE_CAPTION}, false);
    Steps::Enable(*this, {IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_LABEL_COLOUR}, false);
    ResetColour(kLabel2Colour);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_SETCURSEL, kFallbackFont, 0);
    Steps::Enable(*this, kSecondFormat, false);
    Steps::Check(*this, IDC_SCALE2_DECIMALS_SET, true);
    ResetFormat(1);
}

// The trend chart has a font, colour and format to follow the box, the bar graph a colour and
// format but no font, and other kinds only the switch.
void CScalePPage::OnLabels2()
{
    const bool on = Steps::IsChecked(*this, IDC_SCALE2_LABELS);
    m_switches[kLabels2] = on ? 1 : 0;
    if (Titles())
        return;
    Steps::Enable(*this, {IDC_SCALE2_LABELS_FRAME}, false);
    const Kind kind = PartKind();
    if (kind == Kind::kTrendChart)
    {
        Steps::Enable(*this, kFontControls, on);
        Steps::Enable(*this, {IDC_SCALE2_LABEL_COLOUR_CAPTION, IDC_SCALE2_LABEL_COLOUR}, on);
        if (on)
        {
            // The size controls are shown only if the selected font is sized in points, so the
            // font decides here and not the labels box.
            OnFontChanged();
            ShowSecondFormat();
            return;
        }
        // The size edit must be hidden before "8" is put into it: setting the text raises a change
        // notification, and OnPointSizeText ignores it only while the edit is hidden. Otherwise
        // the reset would write 8 into the record as if typed.
        Steps::Show(*this, {IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_POINT_SIZE, IDC_SCALE_SIZE_CAPTION}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_SCALE_POINT_SIZE, "8");
        ::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_SETCURSEL, kFallbackFont, 0);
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
        // As with the first scale, this comes after the decimals box is enabled, because
        // OnDecimalsSet looks at that.
        OnDecimalsSet(1);
        return;
    }
    Steps::Enable(*this, {IDC_SCALE2_DECIMALS_CAPTION, IDC_SCALE2_DECIMALS, IDC_SCALE2_DECIMALS_SPIN}, false);
    ResetColour(kLabel2Colour);
    Steps::Check(*this, IDC_SCALE2_DECIMALS_SET, true);
    ResetFormat(1);
}

// A scale switched off lists limit lines alone.
void CScalePPage::AddLimitLinesAlone(int combo)
{
    ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_SCALE_LINE_MODE_LIMITS))));
    ::SendDlgItemMessageA(m_hWnd, combo, CB_SETCURSEL, 0, 0);
}

// The decimals follow their check box: given or not.
void CScalePPage::OnDecimalsSet(int scale)
{
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    // The tick alone is not enough: labels that are switched off leave this box ticked but
    // disabled, and the decimals must then stay disabled too.
    const bool given =
        Steps::IsChecked(*this, controls.decimalsSet) && Steps::IsEnabled(*this, controls.decimalsSet);
    Steps::Enable(*this, {controls.decimals, controls.decimalsSpin, controls.decimalsCaption}, given);
}

// --- colours and the font ---

void CScalePPage::ChooseColour(int colour)
{
    CColorButton* button = m_buttons[static_cast<size_t>(colour)];
    HWND control = ::GetDlgItem(m_hWnd, kColourButtons[colour]);
    // Covers a colour without a button and one whose control is disabled or hidden; the stored
    // colour is then left as it is.
    if (button == nullptr || !::IsWindowEnabled(control) || !::IsWindowVisible(control))
        return;
    // Only the two value label colours pass LabelOption to the chooser; scale and line colours
    // pass 0.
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
        // Without a button the stored colour is still reset, so the value in m_colours does not
        // depend on the control being there.
        m_colours[static_cast<size_t>(colour)] = 0;
        return;
    }
    button->Refresh(0, TRUE);
    // Read back from the button rather than assumed, so that the stored colour and the one shown
    // agree.
    m_colours[static_cast<size_t>(colour)] = button->GetColor();
}

// A font of kind 1 is magnified, which the chart's file leaves to the frame font: the page offers a size
// for a font sized in points alone.
void CScalePPage::OnFontChanged()
{
    // With nothing selected CB_GETCURSEL gives CB_ERR, which is -1, and KindOfFontIndex receives
    // that as its index.
    const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCALE_FONT, CB_GETCURSEL, 0, 0));
    const bool inPoints = KindOfFontIndex(index) != kSizedByCodes;
    // Only the member falls back to 8 here; the edit's text and the record's size are not touched.
    if (!inPoints)
        m_pointSize = kPointSizeLowest;
    Steps::Show(*this, {IDC_SCALE_POINT_SIZE_SPIN, IDC_SCALE_POINT_SIZE, IDC_SCALE_SIZE_CAPTION}, inPoints);
    Steps::Enable(*this, {IDC_SCALE_SIZE_CAPTION}, true);
}

// A point size above 128 or not a number is refused as it is typed; one below 8 waits for Apply.
void CScalePPage::OnPointSizeText()
{
    // the page's own resets write the hidden edit; only a shown one takes what the user types
    if (!::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_SCALE_POINT_SIZE)))
        return;
    const CString text = Steps::TextOf(*this, IDC_SCALE_POINT_SIZE);
    // Taken over before any check, so m_pointSize can hold a value out of range for a while; the
    // record cannot, as it is written only further down.
    m_pointSize = Steps::NumberOf(*this, IDC_SCALE_POINT_SIZE);
    // An emptied edit passes without a message, so that the user can clear it and type a new size.
    if (text.IsEmpty())
        return;
    if (!CheckPointSize())
        return;
    // The record is written with each accepted keystroke, not when the page is left. Typing 12
    // gives first 1, which is below 8 and not written, then 12, which is. Typing 200 writes 20 on
    // the way, and the refused 200 leaves that 20 in the record. The range also keeps the value
    // within a uint8_t.
    if (InRange(m_pointSize, kPointSizeLowest, kPointSizeHighest))
        Data().m_ScaleFontPointSize = static_cast<uint8_t>(m_pointSize);
}

bool CScalePPage::CheckPointSize()
{
    const CString text = Steps::TextOf(*this, IDC_SCALE_POINT_SIZE);
    // Only the upper bound is tested, although the message names both: refusing anything below 8
    // would stop the user at the 1 of 12.
    if (WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) && std::atoi(text) <= kPointSizeHighest)
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kPointSizeLowest, kPointSizeHighest);
    Refuse(IDC_SCALE_POINT_SIZE, message);
    return false;
}
