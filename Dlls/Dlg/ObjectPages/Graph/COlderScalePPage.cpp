/*
 * Edits the two scales of a graph part, with their divisions, colours, values and titles, on one
 * property page. Loading copies the record's two limit blocks into m_scales, m_titles and the
 * controls; the commands change those copies, and SaveToRecord writes them back when the page is
 * left, applied or committed. Which groups are visible depends on the part's kind and settings,
 * read again from the record in OnSetActive. The message mode lives on the sheet while there is
 * one and reaches the record on saving. Until m_initialised is set, OnCommand and SaveToRecord
 * leave the record alone, so notifications raised during loading cannot overwrite it.
 */
#include "ObjectPages/Graph/COlderScalePPage.h"

#include <commctrl.h>

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/OlderScalePageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CustomControls/CColorButton.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"
#include "TextInput/CTextInputReceiver.h"

IMPLEMENT_DYNCREATE(COlderScalePPage, CPartPropertyPage)

namespace
{
using Steps = GeneralPageSteps;
constexpr WPARAM kFontNamesRequest = 2;
constexpr int kDeviceDataSource = 2;
// Two digits let the user type up to 99. EM_LIMITTEXT restricts typing but not text set by code,
// and it knows no range, so CheckDivisions still tests the bounds.
constexpr int kDivisionDigits = 2;

// The controls of one scale's scale and values groups, first scale first.
struct ScaleControls
{
    int heading, caption, visible, option, mainCaption, main, mainSpin, subCaption, sub, subSpin, colourCaption,
        colour;
    int valuesCaption, values, positionCaption, position, formatCaption, format, valueColourCaption, valueColour;
};
// The initialisers follow the member order of ScaleControls. As the members are plain ints, two
// swapped ids would still compile and would quietly tie a rule to the wrong control.
constexpr ScaleControls kControls[COlderScalePPage::kScaleCount] = {
    {IDC_SCALE_FIRST_FRAME, IDC_SCALE1_CAPTION, IDC_SCALE1_VISIBLE, IDC_OSCALE1_OPTION, IDC_SCALE1_MAIN_CAPTION,
     IDC_SCALE1_MAIN, IDC_SCALE1_MAIN_SPIN, IDC_SCALE1_SUB_CAPTION, IDC_SCALE1_SUB, IDC_SCALE1_SUB_SPIN,
     IDC_SCALE1_COLOUR_CAPTION, IDC_SCALE1_COLOUR, IDC_OSCALE1_VALUES_CAPTION, IDC_OSCALE1_VALUES,
     IDC_OSCALE1_POSITION_CAPTION, IDC_OSCALE1_POSITION, IDC_OSCALE1_FORMAT_CAPTION, IDC_OSCALE1_FORMAT,
     IDC_OSCALE1_VALUE_COLOUR_CAPTION, IDC_OSCALE1_VALUE_COLOUR},
    {IDC_SCALE_SECOND_FRAME, IDC_SCALE2_CAPTION, IDC_SCALE2_VISIBLE, IDC_OSCALE2_OPTION, IDC_SCALE2_MAIN_CAPTION,
     IDC_SCALE2_MAIN, IDC_SCALE2_MAIN_SPIN, IDC_SCALE2_SUB_CAPTION, IDC_SCALE2_SUB, IDC_SCALE2_SUB_SPIN,
     IDC_SCALE2_COLOUR_CAPTION, IDC_SCALE2_COLOUR, IDC_OSCALE2_VALUES_CAPTION, IDC_OSCALE2_VALUES,
     IDC_OSCALE2_POSITION_CAPTION, IDC_OSCALE2_POSITION, IDC_OSCALE2_FORMAT_CAPTION, IDC_OSCALE2_FORMAT,
     IDC_OSCALE2_VALUE_COLOUR_CAPTION, IDC_OSCALE2_VALUE_COLOUR}};

// The words this page keeps at the places the newer page keeps its line mode and line style: where the
// values stand (beside the scale, or inside the graph where no scale is drawn) and how they are written.
constexpr int kPositionTexts[2] = {TXT_UI_SCALE_VALUE_POSITION_SCALE, TXT_UI_SCALE_VALUE_POSITION_INSIDE};
// The index in this table is the number stored in m_LineStyle, so reordering the texts would
// change the meaning of saved records.
constexpr int kFormatTexts[COlderScalePPage::kFormatCount] = {
    TXT_UI_SCALE_VALUE_FORMAT_0, TXT_UI_SCALE_VALUE_FORMAT_1, TXT_UI_SCALE_VALUE_FORMAT_2,
    TXT_UI_SCALE_VALUE_FORMAT_3, TXT_UI_SCALE_VALUE_FORMAT_4, TXT_UI_SCALE_VALUE_FORMAT_5};

// For the codes 2, 3 and 4 LayoutForKind hides the titles' input buttons.
bool OldWindows(int version)
{
    return version >= 2 && version <= 4;
}
} // namespace

// IMPLEMENT_DYNCREATE needs a constructor without arguments. A page made this way has no record,
// so OnInitDialog stops early and m_initialised is not set.
COlderScalePPage::COlderScalePPage() : CPartPropertyPage(IDD_SEVA_SCALE, nullptr) {}

COlderScalePPage::COlderScalePPage(DataPartsRecord* record) : CPartPropertyPage(IDD_SEVA_SCALE, record) {}

COlderScalePPage::~COlderScalePPage()
{
    for (Scale& scale : m_scales)
    {
        // MakeColourButtons created these objects with new and the page keeps the pointers, so it
        // has to delete them itself.
        delete scale.colourButton;
        delete scale.valueButton;
    }
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
}

// --- the record ---

DataPartsRecord& COlderScalePPage::Data() const
{
    // Needs a record: the message handlers and SaveToRecord test Record() for null before anything
    // reaches this dereference.
    return *static_cast<DataPartsRecord*>(Record());
}

DataLimitBlock& COlderScalePPage::Block(int scale) const
{
    // Scale 0 is limit block A, and every other number gives block B.
    return scale == 0 ? Data().m_LimitA : Data().m_LimitB;
}

COlderScalePPage::Kind COlderScalePPage::PartKind() const
{
    return ScalePartKindOf(Data().m_TypeCode);
}

bool COlderScalePPage::MessageMode() const
{
    // The sheet's choice goes before the record's because it can be newer: OnMessageMode changes
    // the sheet at once, while the record's flag waits for SaveToRecord. Without a sheet the
    // stored flag decides.
    CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_MessageSource == 1 : Data().MessageTextFlag() == 1;
}

// The data-over mode draws the values at the first position only.
bool COlderScalePPage::PositionFixed() const
{
    return Data().DataOverOption() == 1;
}

// A bar graph in its alternate mode has neither the extra options nor the second position.
bool COlderScalePPage::BarScaleFixed() const
{
    // The kind is tested first because the cast to BarGraphRecord is valid for a bar graph alone;
    // the short circuit keeps other records away from it.
    return PartKind() == Kind::kBarGraph && static_cast<BarGraphRecord&>(Data()).AlternateMode() == 1;
}

// A trend chart draws the first scale's values only for its pens from a device address.
bool COlderScalePPage::ValuesOnDevice() const
{
    // Kinds other than the trend chart answer true before the cast is reached, so their values
    // group does not depend on a data source.
    return PartKind() != Kind::kTrendChart ||
           static_cast<TrendChartRecord&>(Data()).DataSource() == static_cast<uint32_t>(kDeviceDataSource);
}

bool COlderScalePPage::Shows(int scale) const
{
    switch (PartKind())
    {
    case Kind::kBarGraph:
    {
        const uint32_t direction = static_cast<BarGraphRecord&>(Data()).Direction();
        // A bar graph shows exactly one of the two scales. Direction 3 makes the left side true,
        // so scale 1 is shown and scale 0 is not; direction 0 makes it false, which matches scale
        // 0 instead.
        return (direction == 1 || direction == 3) == (scale == 1);
    }
    case Kind::kTrendChart:
        return true;
    default:
        return scale == 0;
    }
}

bool COlderScalePPage::ShowsTitle(int scale) const
{
    return PartKind() != Kind::kMeter && Shows(scale);
}

// --- loading ---

BOOL COlderScalePPage::OnInitDialog()
{
    // The controls are filled here, but the groups are not yet laid out for the kind; that happens
    // in OnSetActive, which runs after this.
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    // LayoutForKind uses this version to decide on the titles' input buttons, so it is requested
    // before the page first becomes active.
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&m_osVersion));
    for (GraphTitleBlock& title : m_titles)
        title.Prepare();
    FillLists();
    // The sheet's flag is seeded from the record before the next line, since MessageMode reads the
    // sheet first and would otherwise return whatever the sheet held before.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = Data().MessageTextFlag() == 1 ? 1 : 0;
    Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
    for (int n = 0; n < kScaleCount; ++n)
        LoadScale(n);
    // The buttons are constructed with the colours that LoadScale has just taken from the record,
    // so they come after loading.
    MakeColourButtons();
    // Set once the controls hold the record's values. Earlier, a change notification from filling
    // an edit would have been handled as if the user had typed it.
    m_initialised = true;
    for (int n = 0; n < kScaleCount; ++n)
    {
        // These handlers read the check boxes back and enable or refill the dependent controls, so
        // loading and clicking go through the same rules.
        OnScaleShown(n);
        OnValuesShown(n);
        OnTitleShown(n);
    }
    UpdateMessageControls();
    for (GraphTitleBlock& title : m_titles)
        title.PreviewFont(MessageMode());
    return TRUE;
}

void COlderScalePPage::FillLists()
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kFontNamesRequest, reinterpret_cast<LPARAM>(&names));
    for (GraphTitleBlock& title : m_titles)
    {
        title.FillFonts(names, 1, 0);
        Steps::SetSpinRange(*this, title.Ids().spin, MessagePreview::kFirstNumber, MessagePreview::kLastNumber);
    }
    for (const ScaleControls& c : kControls)
    {
        // The edit is attached to its spin control before the range is set, so the arrows work on
        // that edit. The pair holds the spin control first and its edit second.
        for (const auto& spin : {std::pair<int, int>{c.mainSpin, c.main}, std::pair<int, int>{c.subSpin, c.sub}})
        {
            ::SendDlgItemMessageA(m_hWnd, spin.second, EM_LIMITTEXT, kDivisionDigits, 0);
            ::SendDlgItemMessageA(m_hWnd, spin.first, UDM_SETBUDDY,
                                  reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, spin.second)), 0);
            Steps::SetSpinRange(*this, spin.first, kDivisionsLowest, kDivisionsHighest);
        }
        for (int text : kFormatTexts)
            ::SendDlgItemMessageA(m_hWnd, c.format, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    }
}

void COlderScalePPage::LoadScale(int n)
{
    Scale& scale = m_scales[static_cast<size_t>(n)];
    const DataLimitBlock& block = Block(n);
    const ScaleControls& c = kControls[n];
    // The block's field names differ from this page's terms: m_NumbersShown holds the option,
    // m_LinesShown the values check box, m_LineColour the values' colour, m_LineMode their
    // position and m_LineStyle their format. SaveToRecord must use the same pairing.
    scale.shown = block.m_ScaleShown != 0;
    scale.option = block.m_NumbersShown != 0;
    scale.values = block.m_LinesShown != 0;
    scale.colour = block.m_ScaleColour;
    scale.valueColour = block.m_LineColour;
    // A stored mode other than kSecondPosition is taken as the first position. The list itself is
    // filled later, by OnScaleShown through FillPositions.
    scale.position = block.m_LineMode == kSecondPosition ? kSecondPosition : kFirstPosition;
    Steps::Check(*this, c.visible, scale.shown);
    Steps::Check(*this, c.option, scale.option);
    Steps::Check(*this, c.values, scale.values);
    // The count is shown as a signed 16-bit number, so a stored 65535 appears as -1; DivisionCount
    // turns -1 back into 65535 when it converts the text.
    Steps::SetNumber(*this, c.main, static_cast<int16_t>(block.m_MajorDivisionCount));
    Steps::SetNumber(*this, c.sub, static_cast<int16_t>(block.m_MinorDivisionCount));
    // A format number outside the list falls back to entry 0, because CB_SETCURSEL with an index
    // past the end would clear the selection.
    const uint32_t format = block.m_LineStyle < kFormatCount ? block.m_LineStyle : 0;
    ::SendDlgItemMessageA(m_hWnd, c.format, CB_SETCURSEL, format, 0);
    m_titles[static_cast<size_t>(n)].Load(block, MessageMode(), m_message);
}

void COlderScalePPage::MakeColourButtons()
{
    for (int n = 0; n < kScaleCount; ++n)
    {
        Scale& scale = m_scales[static_cast<size_t>(n)];
        scale.colourButton = new CColorButton(scale.colour, 0);
        // Subclassing attaches the button object to the dialog's existing control, so that control
        // must already have been created.
        scale.colourButton->SubclassWindow(::GetDlgItem(m_hWnd, kControls[n].colour));
        scale.valueButton = new CColorButton(scale.valueColour, 0);
        scale.valueButton->SubclassWindow(::GetDlgItem(m_hWnd, kControls[n].valueColour));
        m_titles[static_cast<size_t>(n)].MakeColourButton();
    }
}

// --- the groups and their rules ---

// The scales the kind shows, each with its scale, values and title groups; a trend chart's first
// values only for device pens and without its extra option; a meter its first scale group alone.
void COlderScalePPage::LayoutForKind()
{
    const Kind kind = PartKind();
    const bool meter = kind == Kind::kMeter;
    for (int n = 0; n < kScaleCount; ++n)
    {
        const ScaleControls& c = kControls[n];
        const GraphTitleBlock::Controls& t = m_titles[static_cast<size_t>(n)].Ids();
        const bool shown = Shows(n);
        Steps::Show(*this, {c.heading}, shown && !meter);
        Steps::Show(*this, {c.caption, c.visible, c.option, c.mainCaption, c.main, c.mainSpin, c.subCaption, c.sub,
                          c.subSpin, c.colourCaption, c.colour},
                  shown);
        // The second scale's values need no device source; that condition applies to the first
        // scale of a trend chart only.
        const bool values = shown && !meter && (n == 1 || ValuesOnDevice());
        Steps::Show(*this, {c.valuesCaption, c.values, c.positionCaption, c.position, c.formatCaption, c.format,
                          c.valueColourCaption, c.valueColour},
                  values);
        Steps::Show(*this, {t.used, t.text, t.font, t.colour, t.input, t.frame, t.fontCaption, t.fontNote, t.colourCaption},
                  ShowsTitle(n));
        // Has to follow the call above, which has just made the input button visible along with
        // the rest of the title group.
        if (OldWindows(m_osVersion))
            Steps::Show(*this, {t.input}, false);
    }
    // Follows the loop for the same reason: the loop shows the option together with its scale
    // group.
    if (kind == Kind::kTrendChart)
        Steps::Show(*this, {IDC_OSCALE1_OPTION}, false);
    Steps::Show(*this, {IDC_GLABEL_NUMBER_MODE}, !meter);
}

void COlderScalePPage::UpdateMessageControls()
{
    for (int n = 0; n < kScaleCount; ++n)
    {
        // A title that is not shown still needs a call, so that its number controls are hidden as
        // well; LayoutForKind does not handle those.
        if (ShowsTitle(n))
            m_titles[static_cast<size_t>(n)].ApplyRules(MessageMode());
        else
            m_titles[static_cast<size_t>(n)].HideNumberControls();
    }
}

// Refills the position list with the positions it may offer and selects the scale's.
void COlderScalePPage::FillPositions(int n, bool first, bool second)
{
    Scale& scale = m_scales[static_cast<size_t>(n)];
    const int combo = kControls[n].position;
    ::SendDlgItemMessageA(m_hWnd, combo, CB_RESETCONTENT, 0, 0);
    if (first)
        ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(kPositionTexts[0]))));
    if (second)
        ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(kPositionTexts[1]))));
    // When the second position is not offered, the remembered choice is dropped too, so a list
    // that later offers both starts at the first.
    if (!second)
        scale.position = kFirstPosition;
    // The entry number equals the position only when both texts are listed. With both and
    // kSecondPosition remembered the index is 1; a list of one entry has index 0 whichever text it
    // holds.
    const int index = first && second && scale.position == kSecondPosition ? 1 : 0;
    ::SendDlgItemMessageA(m_hWnd, combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void COlderScalePPage::FixPositions()
{
    // Does nothing unless the bar graph's alternate mode or the data-over option rules out the
    // second position; then both lists are cut to the first.
    if (!BarScaleFixed() && !PositionFixed())
        return;
    for (int n = 0; n < kScaleCount; ++n)
        FillPositions(n, true, false);
}

void COlderScalePPage::OnScaleShown(int n)
{
    Scale& scale = m_scales[static_cast<size_t>(n)];
    const ScaleControls& c = kControls[n];
    // The first scale of a trend chart is special: shown, it offers no inside position, and
    // hidden, it takes its values check mark away with it.
    const bool trendFirst = PartKind() == Kind::kTrendChart && n == 0;
    scale.shown = Steps::IsChecked(*this, c.visible);
    const std::initializer_list<int> divisions = {c.mainCaption, c.main,          c.mainSpin, c.subCaption,
                                                  c.sub,         c.subSpin,       c.colourCaption, c.colour};
    if (scale.shown)
    {
        Steps::Enable(*this, divisions, true);
        Steps::Enable(*this, {c.option, c.values}, true);
        if (PositionFixed())
            FillPositions(n, true, false);
        else
            FillPositions(n, true, !trendFirst);
    }
    else
    {
        // Without a scale the option is cleared and not just disabled, so showing the scale again
        // leaves it off until the user ticks it.
        scale.option = false;
        Steps::Check(*this, c.option, false);
        Steps::Enable(*this, {c.option}, false);
        Steps::Enable(*this, divisions, false);
        if (trendFirst)
        {
            // The box is cleared by code, which sends no BN_CLICKED, so OnValuesShown is called by
            // hand to update scale.values and the dependent controls.
            Steps::Check(*this, c.values, false);
            OnValuesShown(n);
        }
        // With the data-over option the values can stand only beside the scale, so hiding the
        // scale also switches them off and locks their check box. Otherwise they may still be
        // drawn inside the graph, and that becomes the list's single entry. This second case
        // leaves scale.position untouched, so the earlier choice returns when the scale is shown
        // again.
        if (PositionFixed())
        {
            FillPositions(n, true, false);
            Steps::Check(*this, c.values, false);
            OnValuesShown(n);
            Steps::Enable(*this, {c.values}, false);
        }
        else
        {
            ::SendDlgItemMessageA(m_hWnd, c.position, CB_RESETCONTENT, 0, 0);
            ::SendDlgItemMessageA(m_hWnd, c.position, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(LPCSTR(UiText(kPositionTexts[1]))));
            ::SendDlgItemMessageA(m_hWnd, c.position, CB_SETCURSEL, 0, 0);
            Steps::Enable(*this, {c.values}, true);
        }
    }
    // Runs after both cases above, because they may have enabled the option or offered the inside
    // position, which a bar graph in this mode must not have.
    if (BarScaleFixed())
    {
        scale.option = false;
        Steps::Check(*this, c.option, false);
        Steps::Enable(*this, {c.option}, false);
        FillPositions(n, true, false);
    }
}

void COlderScalePPage::OnValuesShown(int n)
{
    const ScaleControls& c = kControls[n];
    m_scales[static_cast<size_t>(n)].values = Steps::IsChecked(*this, c.values);
    Steps::Enable(*this,
                  {c.positionCaption, c.position, c.formatCaption, c.format, c.valueColourCaption, c.valueColour},
                  m_scales[static_cast<size_t>(n)].values);
}

void COlderScalePPage::OnTitleShown(int n)
{
    GraphTitleBlock& title = m_titles[static_cast<size_t>(n)];
    if (title.TakeUsed())
        title.PreviewFont(MessageMode());
    UpdateMessageControls();
    // Both positions lie past the end of an ordinary title, so nothing is selected and the caret
    // stands after the last character.
    if (n == 0)
        ::SendDlgItemMessageA(m_hWnd, title.Ids().text, EM_SETSEL, 0x7FFF, 0x7FFF);
}

void COlderScalePPage::OnMessageMode()
{
    const bool messages = Steps::IsChecked(*this, IDC_GLABEL_NUMBER_MODE);
    // Written before UpdateMessageControls, which asks MessageMode and so reads the new value back
    // from the sheet.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = messages ? 1 : 0;
    UpdateMessageControls();
    for (GraphTitleBlock& title : m_titles)
        title.OnMessageMode(messages, m_message);
}

void COlderScalePPage::ChooseColour(CColorButton* button, uint32_t& colour, int control)
{
    HWND window = ::GetDlgItem(m_hWnd, control);
    if (button == nullptr || !::IsWindowEnabled(window) || !::IsWindowVisible(window))
        return;
    button->ChooseColor(0, 0, 0, 0);
    // The chosen colour is copied into the page's own variable because SaveToRecord stores that
    // one and does not ask the button.
    colour = button->GetColor();
    button->Refresh(colour, TRUE);
}

BOOL COlderScalePPage::OnSetActive()
{
    // The message mode, the kind's settings and the data-over option may have changed while
    // another page was active, so the check mark, the layout and the position lists are all worked
    // out again on each visit.
    if (Record() != nullptr && m_initialised)
    {
        Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
        UpdateMessageControls();
        LayoutForKind();
        for (int n = 0; n < kScaleCount; ++n)
            OnValuesShown(n);
        for (int n = 0; n < kScaleCount; ++n)
            OnScaleShown(n);
        FixPositions();
    }
    return CPartPropertyPage::OnSetActive();
}

// --- the controls' commands ---

BOOL COlderScalePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Commands that arrive before loading is finished go straight to the base class and change
    // nothing here.
    if (Record() == nullptr || !m_initialised)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
    {
        SaveToRecord();
        return TRUE;
    }
    if (id == IDC_GLABEL_NUMBER_MODE && code == BN_CLICKED)
    {
        OnMessageMode();
        return TRUE;
    }
    // The scales are tried in turn. A branch that takes the command leads to the return below;
    // only when the title's own OnCommand declines it does the loop go on to the next scale, and
    // after the last one to the base class.
    for (int n = 0; n < kScaleCount; ++n)
    {
        Scale& scale = m_scales[static_cast<size_t>(n)];
        const ScaleControls& c = kControls[n];
        GraphTitleBlock& title = m_titles[static_cast<size_t>(n)];
        if (code == BN_CLICKED && id == c.visible)
            OnScaleShown(n);
        else if (code == BN_CLICKED && id == c.values)
            OnValuesShown(n);
        else if (code == BN_CLICKED && id == c.option)
            scale.option = Steps::IsChecked(*this, c.option);
        else if (code == BN_CLICKED && id == c.colour)
            ChooseColour(scale.colourButton, scale.colour, c.colour);
        else if (code == BN_CLICKED && id == c.valueColour)
            ChooseColour(scale.valueButton, scale.valueColour, c.valueColour);
        else if (code == CBN_SELCHANGE && id == c.position)
        {
            const LRESULT index = ::SendDlgItemMessageA(m_hWnd, c.position, CB_GETCURSEL, 0, 0);
            const LRESULT count = ::SendDlgItemMessageA(m_hWnd, c.position, CB_GETCOUNT, 0, 0);
            // Index 1 means the second position only in a list of two entries, the same reading
            // that SaveToRecord uses.
            scale.position = count == 2 && index == 1 ? kSecondPosition : kFirstPosition;
        }
        else if (code == BN_CLICKED && id == title.Ids().used)
            OnTitleShown(n);
        else if (code == BN_CLICKED && id == title.Ids().input)
        {
            // The asking title is remembered only if the input really started, since the answer
            // comes later as WM_COPYDATA and does not go through this handler.
            if (title.StartInput())
                m_askingTitle = n;
        }
        else if (!title.OnCommand(id, code, MessageMode(), m_message))
            continue;
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL COlderScalePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
        for (GraphTitleBlock& title : m_titles)
            if (static_cast<int>(header->idFrom) == title.Ids().spin)
            {
                // A title's number is stepped by its own block. The result 0 lets the spin control
                // go on with its change; the division spin controls are not caught here.
                title.OnSpin(*reinterpret_cast<const NMUPDOWN*>(header), MessageMode(), m_message);
                if (pResult != nullptr)
                    *pResult = 0;
                return TRUE;
            }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Only the answer of this page's own conversion is taken; it goes to the title that asked.
LRESULT COlderScalePPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && Record() != nullptr)
    {
        CString text;
        // The index is tested first, so a text that arrives before a title has asked for input is
        // not taken. With a record, the message ends here with 1 whether or not the text was used.
        if (m_askingTitle >= 0 &&
            CTextInputReceiver::Take(m_hWnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam), text))
            m_titles[static_cast<size_t>(m_askingTitle)].TakeText(text);
        return 1;
    }
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

// --- checking and saving ---

bool COlderScalePPage::CheckDivisions()
{
    for (const ScaleControls& c : kControls)
        for (const auto& edit : {std::pair<int, int>{c.main, TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
                                 std::pair<int, int>{c.sub, TXT_MSG_SCALE_SUB_DIVISIONS_RANGE}})
        {
            // An edit that is not visible is passed over: the user could not correct it, and the
            // focus could not be put on it.
            if (!::IsWindowVisible(::GetDlgItem(m_hWnd, edit.first)))
                continue;
            // A text without a leading number, such as an empty one, counts as 0 here.
            const int value = std::atoi(Steps::TextOf(*this, edit.first));
            if (value >= kDivisionsLowest && value <= kDivisionsHighest)
                continue;
            AfxShowMessageBox(m_hWnd, MessageText(edit.second), nullptr, MB_OK, 0);
            Steps::FocusAndSelect(*this, edit.first);
            return false;
        }
    return true;
}

BOOL COlderScalePPage::OnApply()
{
    if (Record() == nullptr || !m_initialised)
        return TRUE;
    // The checks come before OnOK, so a refused value leaves the record as it was. The first
    // failure ends the check, and FALSE keeps the sheet from going on.
    if (!CheckDivisions())
        return FALSE;
    for (int n = 0; n < kScaleCount; ++n)
        if (ShowsTitle(n) && !m_titles[static_cast<size_t>(n)].CheckNumber(MessageMode()))
            return FALSE;
    OnOK();
    return TRUE;
}

uint16_t COlderScalePPage::DivisionCount(const CString& text, uint16_t stored, bool final)
{
    const int value = std::atoi(text);
    // With final false, a count outside the range keeps the stored one, so leaving the page with a
    // half-typed number does no harm. With final true the number is taken as it stands, cut to 16
    // bits: -1 becomes 65535.
    if (!final && (value < kDivisionsLowest || value > kDivisionsHighest))
        return stored;
    return static_cast<uint16_t>(value);
}

void COlderScalePPage::SaveToRecord(bool final)
{
    if (Record() == nullptr || !m_initialised)
        return;
    const bool messages = MessageMode();
    Data().MessageTextFlag() = messages ? 1 : 0;
    // Both blocks are written, including a scale the kind does not show. LoadScale filled its
    // controls too, so its settings are carried over.
    for (int n = 0; n < kScaleCount; ++n)
    {
        const Scale& scale = m_scales[static_cast<size_t>(n)];
        const ScaleControls& c = kControls[n];
        DataLimitBlock& block = Block(n);
        block.m_ScaleShown = scale.shown ? 1 : 0;
        block.m_NumbersShown = scale.option ? 1 : 0;
        block.m_LinesShown = scale.values ? 1 : 0;
        block.m_ScaleColour = scale.colour;
        block.m_LineColour = scale.valueColour;
        block.m_MajorDivisionCount = DivisionCount(Steps::TextOf(*this, c.main), block.m_MajorDivisionCount, final);
        block.m_MinorDivisionCount = DivisionCount(Steps::TextOf(*this, c.sub), block.m_MinorDivisionCount, final);
        const LRESULT position = ::SendDlgItemMessageA(m_hWnd, c.position, CB_GETCURSEL, 0, 0);
        const LRESULT positions = ::SendDlgItemMessageA(m_hWnd, c.position, CB_GETCOUNT, 0, 0);
        // The values of a hidden scale can only stand inside the graph. The list then has one
        // entry at index 0, which the other branch would read as the first position, so this case
        // is decided without the list.
        if (!scale.shown)
            block.m_LineMode = kSecondPosition;
        else
            block.m_LineMode = positions == 2 && position == 1 ? kSecondPosition : kFirstPosition;
        const LRESULT format = ::SendDlgItemMessageA(m_hWnd, c.format, CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL returns -1 when nothing is selected; that and numbers beyond the list are
        // stored as format 0.
        block.m_LineStyle = format >= 1 && format < kFormatCount ? static_cast<uint32_t>(format) : 0;
        m_titles[static_cast<size_t>(n)].Save(block, messages);
        // Overrides the choice above: with the data-over option even a hidden scale, just given
        // the second position, is stored with the first.
        if (PositionFixed())
            block.m_LineMode = kFirstPosition;
    }
    // Runs after the loop, which has stored the state of the check box. That box is hidden for
    // these pens but may still be ticked, so the stored flag is cleared here.
    if (!ValuesOnDevice())
        Data().m_LimitA.m_LinesShown = 0;
}

void COlderScalePPage::CommitToRecord()
{
    SaveToRecord();
}

void COlderScalePPage::SaveShownScales()
{
    SaveToRecord();
}

void COlderScalePPage::OnOK()
{
    // Saves before the base class ends the page, while the edits and lists can still be read.
    SaveToRecord();
    CPartPropertyPage::OnOK();
}

BOOL COlderScalePPage::OnKillActive()
{
    // Leaving the page is not refused for a wrong number: the division counts keep their stored
    // values if out of range, and CheckDivisions reports them on applying.
    SaveToRecord(false);
    return TRUE;
}

CPropertyPage* __cdecl CreateOlderScalePage(void* record)
{
    // The pointer must have been passed as a DataPartsRecord pointer, because a cast from void*
    // makes no adjustment for a derived class.
    return new COlderScalePPage(static_cast<DataPartsRecord*>(record));
}
