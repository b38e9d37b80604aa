/*
 * Edits the look, font and place of one key button record, showing one of its two states at a
 * time. OnInitDialog fills the controls from the record, OnCommand sends clicks and edits to the
 * handlers, and StoreSettings checks and writes the rest on OK or preview. Colours, patterns,
 * designs and the font item go into the record at once, while chosen pictures, style,
 * magnification and geometry wait for StoreSettings. m_state selects which colours, pattern and
 * picture the handlers work on. Without a record the dialog falls back to the base behaviour.
 */
#include "ObjectPages/Key/CLabelDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "CDC.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Alarm/DesignLookSteps.h"
#include "Figures/PreviewSteps.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "SlotTable.h"
#include "CommonPages/ValueFontSteps.h"

IMPLEMENT_DYNAMIC(CLabelDlg, CBaseDlg)

// clang-format off
BEGIN_MESSAGE_MAP(CLabelDlg, CBaseDlg)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

using Steps = GeneralPageSteps;

namespace
{
constexpr WPARAM kSingleObjectUpdate = 169;
constexpr int32_t kPictureKind = 32;
// The position in this array is the colour slot that OnColour and StateColour work with.
constexpr int kColourButtons[3] = {IDC_LABEL_COLOUR_1, IDC_LABEL_COLOUR_2, IDC_LABEL_COLOUR_3};
// The record stores the item index plus one: regular is item 0 and stored as 1, bold is item 1 and
// stored as 2.
constexpr int kStyleTexts[] = {TXT_UI_STATE_STYLE_REGULAR, TXT_UI_STATE_STYLE_BOLD};
// The order x, y, width, height must match the place and ranges arrays that are read with the same
// index.
const DesignLookSteps::GeometryEdit kGeometry[4] = {
    {IDC_LABEL_X, IDC_LABEL_X_SPIN, TXT_UI_VIEW_X_POSITION},
    {IDC_LABEL_Y, IDC_LABEL_Y_SPIN, TXT_UI_VIEW_Y_POSITION},
    {IDC_LABEL_WIDTH, IDC_LABEL_WIDTH_SPIN, TXT_UI_VIEW_WIDTH},
    {IDC_LABEL_HEIGHT, IDC_LABEL_HEIGHT_SPIN, TXT_UI_VIEW_HEIGHT},
};

int Selection(HWND dialog, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(dialog, combo, CB_GETCURSEL, 0, 0));
}
} // namespace

CLabelDlg::CLabelDlg(KeyButtonRecord* record) : CBaseDlg(IDD_SEVA_LABEL_DIALOG, nullptr), m_record(record)
{
    m_viewOptions.m_Word3 = 1; // state 0 is shown first
    if (m_record == nullptr)
        return;
    m_pointSize = m_record->m_TextSize;
    // Taken before any edit and given the default design, this copy is what OnDesignKind falls
    // back on for a key that came with pictures.
    m_working = std::make_unique<KeyButtonRecord>(*m_record);
    // a type without designs keeps the copy as it is; the answer is not needed
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0,
               reinterpret_cast<LPARAM>(m_working.get()));
}

CLabelDlg::CLabelDlg() : CBaseDlg(IDD_SEVA_LABEL_DIALOG, nullptr) {}

// The preview is released while the copy it may show still exists; the owned objects go with their
// owners.
CLabelDlg::~CLabelDlg()
{
    SendToSlot(SLOT_REPRESENTATION, WM_REP_RELEASE_PREVIEW, 0, 0);
    if (m_record != nullptr)
        m_record->m_DrawingWord = 0;
    m_working.reset();
    for (std::unique_ptr<CColorButton>& swatch : m_swatches)
        swatch.reset();
}

// Drops entries 8, 10, 11 and 12, so combo items and list entries part ways from item 8 on: with
// 14 entries, item 8 is entry 9 and item 9 is entry 13. Code that goes from an item to a font must
// pass through m_offered.
std::vector<int> CLabelDlg::OfferedEntries(int entryCount)
{
    std::vector<int> offered;
    for (int i = 0; i < entryCount; ++i)
        if (i != 8 && i != 10 && i != 11 && i != 12)
            offered.push_back(i);
    return offered;
}

// Reads the record's live type code. StoreSettings overwrites it, so the answer turns false there
// until RestoreFrom brings the old type back.
bool CLabelDlg::IsKeypadKey() const
{
    return m_record->m_TypeCode == kKeypadKey;
}

// Slot 0 to 2 of the state's three colours: state 0 keeps the flange's, state 1 the OFF area's.
uint32_t& CLabelDlg::StateColour(int slot, int state) const
{
    // The caller gets a reference into the record itself, so assigning to it, as OnColour does,
    // changes the key at once.
    KeyButtonRecord& r = *m_record;
    if (state == 0)
        return slot == 0 ? r.m_Colour2 : slot == 1 ? r.m_OffColour2 : r.FlangeColor3();
    return slot == 0 ? r.m_Colour1 : slot == 1 ? r.m_OnColour2 : r.OffColor3();
}

uint32_t& CLabelDlg::StatePattern(int state) const
{
    return state == 0 ? m_record->m_OffFillPattern : m_record->m_OnFillPattern;
}

BOOL CLabelDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    KeyButtonRecord& key = *m_record;
    // A keypad key has one design number; both states' numbers are set from it, so later steps can
    // read either.
    if (IsKeypadKey())
        key.SecondDesignNumber() = key.FirstDesignNumber() = key.KeypadDesign();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW, reinterpret_cast<WPARAM>(&key), 0);
    ApplyTypeLayout();
    FillCombos();
    for (int i = 0; i < 3; ++i)
    {
        // The buttons wrap controls the template already made, and they must exist before
        // ShowStateLook, which skips empty ones.
        m_swatches[i] = std::make_unique<CColorButton>(StateColour(i, 0), 0);
        m_swatches[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i]));
    }
    ShowStateLook();
    ApplyDesignShapes();
    Steps::Check(*this, IDC_LABEL_STATE_0, true);
    bool design = true;
    if (!IsKeypadKey())
    {
        design = key.m_AppearanceMode == 0;
        Steps::Check(*this, IDC_LABEL_BY_PICTURES, !design);
        Steps::Check(*this, IDC_LABEL_BY_DESIGN, design);
    }
    if (key.m_AppearanceMode == 1)
    {
        // In picture mode the design numbers hold pictures: the second is the picture of state 0,
        // the first that of state 1. StoreSettings writes them back in the same order.
        m_pictures[0] = key.SecondDesignNumber();
        m_pictures[1] = key.FirstDesignNumber();
        m_pictureChosen[0] = m_pictureChosen[1] = true;
        m_openedWithPictures = true;
    }
    const int32_t place[4] = {key.KeyX(), key.KeyY(), key.KeyWidth(), key.KeyHeight()};
    for (int i = 0; i < 4; ++i)
    {
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].edit, EM_LIMITTEXT, 3, 0);
        Steps::SetNumber(*this, kGeometry[i].edit, place[i]);
    }
    Steps::SetSpinRange(*this, IDC_LABEL_POINT_SIZE_SPIN, ValueFontSteps::kMinimumPointSize,
                        ValueFontSteps::kMaximumPointSize);
    m_pointSize = key.m_TextSize;
    Steps::SetNumber(*this, IDC_LABEL_POINT_SIZE, m_pointSize);
    ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_POINT_SIZE, EM_LIMITTEXT, 3, 0);
    // Filling the point size edit above raises EN_CHANGE; OnCommand passes it on only once this
    // flag is set, so the record's size is not rewritten while the dialog is being filled.
    m_attached = true;
    SetPositionRanges();
    EnableDesignControls(design);
    return TRUE;
}

void CLabelDlg::ApplyTypeLayout()
{
    if (!IsKeypadKey())
        return;
    ::SetWindowTextA(m_hWnd, UiText(TXT_UI_SHEET_TITLE_PREFIX) + UiText(TXT_UI_PALETTE_KEYPAD_DESIGN));
    Steps::Show(*this,
                {IDC_LABEL_STATE_0, IDC_LABEL_STATE_1, IDC_LABEL_BY_DESIGN, IDC_LABEL_BY_PICTURES,
                 IDC_LABEL_KIND_FRAME},
                false);
}

void CLabelDlg::FillCombos()
{
    KeyButtonRecord& key = *m_record;
    m_fonts = CFontEntryList();
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&m_fonts));
    m_offered = OfferedEntries(m_fonts.GetSize());
    for (int entry : m_offered)
        ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_FONT, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(m_fonts.GetAt(entry)->m_FirstText)));
    for (int text : kStyleTexts)
        ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_STYLE, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    ValueFontSteps::FillMagnifications(*this, IDC_LABEL_WIDTH_CODE);
    ValueFontSteps::FillMagnifications(*this, IDC_LABEL_HEIGHT_CODE);
    // a size font is stored one above its item
    if (key.m_FontNumber == 9 || key.m_FontNumber == 10)
        key.m_FontNumber -= 1;
    ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_FONT, CB_SETCURSEL, key.m_FontNumber, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_STYLE, CB_SETCURSEL, static_cast<WPARAM>(key.m_StyleWord - 1), 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_WIDTH_CODE, CB_SETCURSEL,
                          CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(key.m_HorizontalMagnification)), 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_HEIGHT_CODE, CB_SETCURSEL,
                          CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(key.m_VerticalMagnification)), 0);
    // Setting a selection by message sends no CBN_SELCHANGE, so the font step is run by hand. It
    // needs the font selected already, since it shows the size or magnification controls for that
    // font.
    OnFontChange();
}

void CLabelDlg::ShowStateLook()
{
    for (int i = 0; i < 3; ++i)
        if (m_swatches[i] != nullptr)
            m_swatches[i]->Refresh(StateColour(i, m_state), TRUE);
    DesignLookSteps::ShowPattern(*this, IDC_LABEL_PATTERN, StatePattern(m_state));
}

// Both shapes act on the same controls, so with both present the second decides.
void CLabelDlg::ApplyDesignShapes()
{
    // The third colour is in neither list, so no shape decides about it here.
    const DesignLookSteps::ShapeControls controls[2] = {
        {"FLANGE_CMPLX",
         {{IDC_LABEL_COLOUR_1, IDC_LABEL_COLOUR_1_LABEL},
          {IDC_LABEL_COLOUR_2, IDC_LABEL_COLOUR_2_LABEL},
          {IDC_LABEL_PATTERN, IDC_LABEL_PATTERN_LABEL}}},
        {"OFF_CMPLX",
         {{IDC_LABEL_COLOUR_1, IDC_LABEL_COLOUR_1_LABEL},
          {IDC_LABEL_COLOUR_2, IDC_LABEL_COLOUR_2_LABEL},
          {IDC_LABEL_PATTERN, IDC_LABEL_PATTERN_LABEL}}},
    };
    DesignLookSteps::ApplyShapes(*this, *m_record, {controls[0], controls[1]});
}

// The choose button is not in the list because it serves designs and pictures alike. OnColour
// tests the enabled state set here before it opens a choice.
void CLabelDlg::EnableDesignControls(bool enable)
{
    Steps::Enable(*this,
                  {IDC_LABEL_LOOK_FRAME, IDC_LABEL_COLOUR_1_LABEL, IDC_LABEL_COLOUR_1,
                   IDC_LABEL_COLOUR_2_LABEL, IDC_LABEL_COLOUR_2, IDC_LABEL_PATTERN_LABEL, IDC_LABEL_PATTERN,
                   IDC_LABEL_COLOUR_3_LABEL, IDC_LABEL_COLOUR_3},
                  enable);
}

void CLabelDlg::SetPositionRanges()
{
    const SIZE screen = DesignLookSteps::ScreenSize();
    int32_t least[2] = {0, 0};
    if (m_record->m_AppearanceMode == 1)
        least[0] = least[1] = kPictureLeastSide;
    else
        SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_MIN_SIZE, reinterpret_cast<WPARAM>(m_record),
                   reinterpret_cast<LPARAM>(least));
    // On a screen of 320 by 240, x runs to 319 and y to 239, while width may reach 320 and height
    // 240.
    const int ranges[4][2] = {
        {0, screen.cx - 1}, {0, screen.cy - 1}, {least[0], screen.cx}, {least[1], screen.cy}};
    // One acceleration entry with a step of 1 keeps the spin from speeding up however long it is
    // held.
    UDACCEL step = {1, 1};
    for (int i = 0; i < 4; ++i)
    {
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETRANGE32, ranges[i][0], ranges[i][1]);
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
}

void CLabelDlg::InvalidatePreview()
{
    RECT area = {};
    HWND preview = ::GetDlgItem(m_hWnd, IDC_LABEL_PREVIEW);
    ::GetWindowRect(preview, &area);
    POINT corner = {area.left, area.top};
    ::ScreenToClient(m_hWnd, &corner);
    // The area runs from the client origin to the far corner of the preview, so what lies above
    // and left of the preview is redrawn as well: a preview at 200, 10 gives an area of 200 +
    // kPreviewSide by 10 + kPreviewSide.
    RECT region = {0, 0, corner.x + kPreviewSide, corner.y + kPreviewSide};
    ::InvalidateRect(m_hWnd, &region, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CLabelDlg::DrawPreview()
{
    if (m_record->m_AppearanceMode == 0)
    {
        DesignLookSteps::DrawPreview(*this, IDC_LABEL_PREVIEW, *m_record, m_viewOptions);
        return;
    }
    if (m_record->m_AppearanceMode != 1)
        return;
    HWND area = ::GetDlgItem(m_hWnd, IDC_LABEL_PREVIEW);
    CDC dc;
    if (area == nullptr || !dc.Attach(::GetDC(area)))
        return;
    EditorViewOptions options;
    options.m_Zoom = 1.0f;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&options));
    PictureFigureRecord figure;
    // A chosen picture reaches the record only in StoreSettings, so the number comes from
    // m_pictures.
    figure.m_PictureNumber = static_cast<int32_t>(m_pictures[m_state]);
    figure.m_StartPoint = CPoint(0, 0);
    figure.m_EndPoint = CPoint(kPreviewSide, kPreviewSide);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(&dc),
               reinterpret_cast<LPARAM>(&figure));
    ::ReleaseDC(area, dc.Detach());
}

void CLabelDlg::OnPaint()
{
    Default();
    if (m_record != nullptr)
        DrawPreview();
}

void CLabelDlg::OnState(int state)
{
    // The word is the reverse of the state: 1 for state 0, 0 for state 1.
    m_viewOptions.m_Word3 = state == 0 ? 1 : 0;
    m_state = state;
    ShowStateLook();
    InvalidatePreview();
}

// Back from pictures to a design: the type's default design, with the colours kept and the key's
// size as it was.
void CLabelDlg::OnDesignKind()
{
    KeyButtonRecord& key = *m_record;
    key.m_AppearanceMode = 0;
    // A key opened with pictures has picture numbers where designs belong, so it takes the design
    // of the copy made at construction. One that opened with a design still has its own numbers,
    // because OnPictureKind changes only the mode.
    if (m_openedWithPictures && m_working != nullptr)
    {
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW, reinterpret_cast<WPARAM>(m_working.get()), 0);
        KeyButtonRecord& copy = *m_working;
        // The current colours and patterns go into the copy first, since CopyFrom below overwrites
        // those in the key.
        copy.m_Colour2 = key.m_Colour2;
        copy.m_OffColour2 = key.m_OffColour2;
        copy.FlangeColor3() = key.FlangeColor3();
        copy.m_OffFillPattern = key.m_OffFillPattern;
        copy.m_Colour1 = key.m_Colour1;
        copy.m_OnColour2 = key.m_OnColour2;
        copy.OffColor3() = key.OffColor3();
        copy.m_OnFillPattern = key.m_OnFillPattern;
        const CPoint end = key.m_EndPoint;
        key.CopyFrom(copy);
        key.m_EndPoint = end;
        // Cleared so the exchange happens once; from now on the key has design numbers again and a
        // later design choice is kept.
        m_openedWithPictures = false;
    }
    OnState(Steps::IsChecked(*this, IDC_LABEL_STATE_1) ? 1 : 0);
    EnableDesignControls(true);
    InvalidatePreview();
}

void CLabelDlg::OnPictureKind()
{
    m_record->m_AppearanceMode = 1;
    EnableDesignControls(false);
    InvalidatePreview();
}

void CLabelDlg::OnColour(int slot)
{
    if (!Steps::IsEnabled(*this, kColourButtons[slot]) || m_swatches[slot] == nullptr)
        return;
    m_swatches[slot]->ChooseColor(0, 0, 0, 0);
    const uint32_t colour = m_swatches[slot]->GetColor();
    StateColour(slot, m_state) = colour;
    m_swatches[slot]->Refresh(colour, TRUE);
    // A keypad key shows no state buttons, so the chosen colour is given to state 1 as well.
    if (IsKeypadKey())
        StateColour(slot, 1) = colour;
    DrawPreview();
}

void CLabelDlg::OnPattern()
{
    // The choice works on a local value, so a refused one leaves the record alone.
    uint32_t pattern = StatePattern(m_state);
    if (!DesignLookSteps::ChoosePattern(*this, IDC_LABEL_PATTERN, pattern))
        return;
    StatePattern(m_state) = pattern;
    if (IsKeypadKey())
        StatePattern(1) = pattern;
    DrawPreview();
}

void CLabelDlg::OnChoose()
{
    KeyButtonRecord& key = *m_record;
    if (!IsKeypadKey() && Steps::IsChecked(*this, IDC_LABEL_BY_PICTURES))
    {
        PictureChoice choice;
        choice.m_KindWord = kPictureKind;
        choice.m_PictureNumber = static_cast<int32_t>(m_pictures[m_state]);
        // Only the answer 1 counts as a choice; otherwise the state's earlier picture stays.
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, kPictureKind,
                       reinterpret_cast<LPARAM>(&choice)) == 1)
        {
            m_pictureChosen[m_state] = true;
            m_pictures[m_state] = static_cast<uint32_t>(choice.m_PictureNumber);
        }
    }
    else
    {
        PartRepresentationRecord request(key);
        SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER,
                   reinterpret_cast<LPARAM>(&request));
        const uint32_t chosen = request.m_DesignNumbers[0];
        // The chooser answers in the request. The same number as before means no design has to be
        // rebuilt.
        if (chosen != key.FirstDesignNumber())
        {
            key.SecondDesignNumber() = key.FirstDesignNumber() = chosen;
            if (IsKeypadKey())
            {
                // OnInitDialog takes both numbers from KeypadDesign, so the choice is kept there
                // too. OnPreview sends the change flag with the record and then clears it.
                key.KeypadDesign() = chosen;
                key.m_DesignChanged = 1;
            }
            SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&key),
                       0);
            ApplyDesignShapes();
        }
    }
    // The smallest width and height depend on the design, so the ranges are worked out again.
    SetPositionRanges();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

// The font manager's type of the selected font; 0 for none.
int CLabelDlg::FontClassOfSelection()
{
    const int item = Selection(m_hWnd, IDC_LABEL_FONT);
    if (item < 0 || item >= static_cast<int>(m_offered.size()))
        return 0;
    // The item goes through m_offered because the combo leaves fonts out: item 8, for instance, is
    // list entry 9.
    return ValueFontSteps::FontTypeOfNumber(m_fonts.GetAt(m_offered[item])->m_FontNumber);
}

// A series without point size edits sizes every font by magnification.
bool CLabelDlg::IsSizeFont()
{
    return HasSizeEdit() && IsPointSizedFontType(FontClassOfSelection());
}

bool CLabelDlg::HasSizeEdit()
{
    return DialogLibraryState::Series().pointSizeEdits;
}

void CLabelDlg::OnFontChange()
{
    const bool sized = IsSizeFont();
    Steps::Show(*this, {IDC_LABEL_WIDTH_CODE, IDC_LABEL_HEIGHT_CODE, IDC_LABEL_MAGNIFY_LABEL}, !sized);
    Steps::Enable(*this, {IDC_LABEL_STYLE_LABEL, IDC_LABEL_STYLE}, !sized);
    // The style box is disabled for a size font, so it is put on regular; StoreSettings then
    // stores 1 for it.
    if (sized)
        ::SendDlgItemMessageA(m_hWnd, IDC_LABEL_STYLE, CB_SETCURSEL, 0, 0);
    Steps::Show(*this, {IDC_LABEL_SIZE_LABEL, IDC_LABEL_POINT_SIZE, IDC_LABEL_POINT_SIZE_SPIN}, sized);
    const int item = Selection(m_hWnd, IDC_LABEL_FONT);
    // The bare item is stored for now; StoreSettings adds the 1 that a size font needs.
    if (item >= 0)
        m_record->m_FontNumber = static_cast<uint32_t>(item);
}

BOOL CLabelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_LABEL_FONT && code == CBN_SELCHANGE)
    {
        OnFontChange();
        return TRUE;
    }
    if (id == IDC_LABEL_POINT_SIZE && code == EN_CHANGE)
    {
        if (m_attached && HasSizeEdit())
            ValueFontSteps::PointSizeChanged(*this, IDC_LABEL_POINT_SIZE, m_pointSize, m_record->m_TextSize);
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_LABEL_COLOUR_1:
        OnColour(0);
        return TRUE;
    case IDC_LABEL_COLOUR_2:
        OnColour(1);
        return TRUE;
    case IDC_LABEL_COLOUR_3:
        OnColour(2);
        return TRUE;
    case IDC_LABEL_PATTERN:
        OnPattern();
        return TRUE;
    case IDC_LABEL_CHOOSE:
        OnChoose();
        return TRUE;
    case IDC_LABEL_STATE_0:
        OnState(0);
        return TRUE;
    case IDC_LABEL_STATE_1:
        OnState(1);
        return TRUE;
    case IDC_LABEL_BY_DESIGN:
        OnDesignKind();
        return TRUE;
    case IDC_LABEL_BY_PICTURES:
        OnPictureKind();
        return TRUE;
    case IDC_LABEL_SHOW_PREVIEW:
        OnPreview();
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CLabelDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // UDN_DELTAPOS comes before the spin moves, so the step is made from the proposed iDelta.
    if (m_record != nullptr && HasSizeEdit() && header != nullptr && header->idFrom == IDC_LABEL_POINT_SIZE_SPIN &&
        header->code == UDN_DELTAPOS)
        ValueFontSteps::StepPointSize(*this, IDC_LABEL_POINT_SIZE,
                                      reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta,
                                      m_record->m_TextSize);
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// The typed size must be a number of 8 to 128, whatever the font; without the edit the record's size
// stays as it came.
bool CLabelDlg::CheckFontSize()
{
    if (!HasSizeEdit())
        return true;
    const CString text = Steps::TextOf(*this, IDC_LABEL_POINT_SIZE);
    char* end = nullptr;
    const long size = std::strtol(text, &end, 10);
    // strtol leaves end at the start when it reads no number, which tells a text of letters from a
    // typed 0. A value such as 200 is read and then fails the range.
    if (!text.IsEmpty() && end != static_cast<LPCSTR>(text) &&
        ValueFontSteps::InRange(static_cast<int>(size)))
    {
        m_pointSize = static_cast<int>(size);
        return true;
    }
    ValueFontSteps::RefuseRange(*this, IDC_LABEL_POINT_SIZE, ValueFontSteps::kMinimumPointSize,
                                ValueFontSteps::kMaximumPointSize);
    return false;
}

bool CLabelDlg::CheckPictures()
{
    for (int state : {0, 1})
        if (!m_pictureChosen[state])
        {
            AfxShowMessageBox(
                m_hWnd, MessageText(state == 0 ? TXT_MSG_VIEW_NO_OFF_PICTURE : TXT_MSG_VIEW_NO_ON_PICTURE),
                nullptr, MB_OK | MB_ICONSTOP, 0);
            return false;
        }
    return true;
}

// Every check runs before the first write, so a refusal leaves the record as it was (a keypad's key
// keeps its type, and later colour choices still reach both states).
bool CLabelDlg::StoreSettings()
{
    KeyButtonRecord& key = *m_record;
    // Decided before the type code is overwritten below, since IsKeypadKey reads it.
    const bool pictures = !IsKeypadKey() && key.m_AppearanceMode == 1;
    if (pictures && !CheckPictures())
        return false;
    if (!CheckFontSize())
        return false;
    int place[4] = {};
    if (!DesignLookSteps::CheckGeometry(*this, kGeometry, 4, place))
        return false;

    key.m_AppearanceMode = pictures ? 1 : 0;
    if (pictures)
    {
        key.SecondDesignNumber() = m_pictures[0];
        key.FirstDesignNumber() = m_pictures[1];
    }
    key.m_TypeCode = kKeyButton;
    key.m_FontNumber = static_cast<uint32_t>(Selection(m_hWnd, IDC_LABEL_FONT));
    key.m_StyleWord = static_cast<uint32_t>(Selection(m_hWnd, IDC_LABEL_STYLE) + 1);
    if (IsSizeFont())
    {
        // FillCombos turns a stored 9 or 10 back into item 8 or 9, so the 1 is added here.
        key.m_FontNumber += 1;
        // CheckFontSize has limited the size to at most 128, so it fits the byte.
        key.m_TextSize = static_cast<uint8_t>(m_pointSize);
    }
    else
    {
        // Magnifications are stored only for a font without a point size; for a size font the
        // record keeps its earlier ones.
        key.m_HorizontalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Selection(m_hWnd, IDC_LABEL_WIDTH_CODE)));
        key.m_VerticalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Selection(m_hWnd, IDC_LABEL_HEIGHT_CODE)));
    }
    key.KeyX() = place[0];
    key.KeyY() = place[1];
    key.KeyWidth() = place[2];
    key.KeyHeight() = place[3];
    return true;
}

void CLabelDlg::RestoreFrom(const KeyButtonRecord& saved)
{
    // OnPreview may have cleared both fields after the update. Copying the saved values back would
    // raise them again, and a design change already sent would be flagged once more in the next
    // preview.
    const uint32_t changed = m_record->m_DesignChanged;
    const uint32_t refresh = m_record->m_KeyRefreshFlag;
    m_record->CopyFrom(saved);
    m_record->m_DesignChanged = changed;
    m_record->m_KeyRefreshFlag = refresh;
}

void CLabelDlg::OnPreview()
{
    // Saved before StoreSettings writes to the record, since a preview without closing must leave
    // the key as it was. A refusal writes nothing, so it needs no restoring.
    const KeyButtonRecord saved(*m_record);
    if (!StoreSettings())
        return;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, kSingleObjectUpdate,
               reinterpret_cast<LPARAM>(m_record));
    if (m_record->m_DesignChanged == 1)
    {
        m_record->m_DesignChanged = 0;
        m_record->m_KeyRefreshFlag = 0;
    }
    if (!PreviewSteps::MinimiseOnPreview())
    {
        // Without minimising the dialog simply stays open, and the restored type code makes a
        // keypad key a keypad key again.
        RestoreFrom(saved);
        return;
    }
    // Closing keeps the values and runs OnOK, which checks and stores them again; otherwise they
    // are undone.
    if (PreviewSteps::MinimiseAndAskToClose(*this, SW_SHOWNORMAL))
        OnOK();
    else
        RestoreFrom(saved);
}

void CLabelDlg::OnOK()
{
    if (m_record == nullptr)
    {
        CBaseDlg::OnOK();
        return;
    }
    // The size is checked ahead of StoreSettings, so its message comes before one about missing
    // pictures. A refusal leaves the dialog open.
    if (!CheckFontSize() || !StoreSettings())
        return;
    EndDialog(IDOK);
}
