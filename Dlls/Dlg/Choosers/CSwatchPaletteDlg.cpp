/*
 * Offers colours as buttons and returns the chosen colour with its text entry in the caller's
 * record. Initialisation measures the window, applies the fold state, builds a colour button for
 * each visible swatch and then settles which one is highlighted. Clicks pass through OnCommand to
 * Choose, which fills the record and ends the dialog. The fold state is shared by all instances,
 * while the measured sizes belong to one window and must exist before Fold is called.
 */
#include "Choosers/CSwatchPaletteDlg.h"

#include "CustomControls/CColorButton.h"
#include "CustomControls/MonochromeColours.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kAutomaticEntry = 232;
// The first palette opened in a process is folded; later ones take over the last state.
bool s_folded = true;

TextItemRecord PaletteEntry(int entry)
{
    TextItemRecord item;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PALETTE_ENTRY, static_cast<WPARAM>(entry),
               reinterpret_cast<LPARAM>(&item));
    return item;
}

TextItemRecord ColourEntry(uint32_t colour)
{
    TextItemRecord item;
    // The colour is set before the query, so the entry carries it even when the database fills in
    // nothing.
    item.m_ColourValue = colour;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, colour, reinterpret_cast<LPARAM>(&item));
    return item;
}

// A monochrome panel's palette: black and white in the first two swatches, no others.
constexpr uint32_t kMonochromeSwatches[] = {MonochromeColours::kBlack, MonochromeColours::kWhite};
constexpr int kMonochromeSwatchCount = 2;
} // namespace

TextItemRecord CSwatchPaletteDlg::SwatchEntry(int swatch) const
{
    // The index is not checked here: a monochrome palette allows only 0 and 1. OnInitDialog stops
    // its loop there, and OnCommand refuses swatches without a button.
    if (m_monochrome)
        return ColourEntry(kMonochromeSwatches[swatch]);
    return PaletteEntry(kSwatchEntries[static_cast<size_t>(swatch)]);
}

// The order is not ascending: swatch 2 shows entry 16, swatch 7 entry 2 and swatch 13 entry 3.
const std::array<int, CSwatchPaletteDlg::kSwatches> CSwatchPaletteDlg::kSwatchEntries = {
    0, 1, 16, 17, 18, 19, 20, 2, 21, 22, 23, 24, 25, 3, 26, 27};

CSwatchPaletteDlg::CSwatchPaletteDlg(StyledTextItemRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SWATCH_PALETTE, pParentWnd), m_record(record)
{
    // Without a record the defaults of the class hold: colour 0, all three extra choices shown,
    // and the sixteen project swatches.
    if (m_record == nullptr)
        return;
    m_colour = m_record->m_Colour;
    m_showAutomatic = m_record->m_ShowAutomatic != 0;
    m_showButtonFace = m_record->m_OptionC != 0;
    m_showSpecial = m_record->m_OptionD != 0;
    m_monochrome = MonochromeColours::IsMonochromeModel();
}

CSwatchPaletteDlg::~CSwatchPaletteDlg()
{
    // The dialog owns the buttons it created. Places that were never filled are null, which delete
    // accepts; m_selected merely points at one of the others and is not deleted.
    for (CColorButton* swatch : m_swatches)
        delete swatch;
    delete m_automatic;
    delete m_buttonFace;
}

bool CSwatchPaletteDlg::IsFolded()
{
    return s_folded;
}

void CSwatchPaletteDlg::Fold(bool folded)
{
    s_folded = folded;
    ::SetDlgItemTextA(m_hWnd, IDC_SWATCH_FOLD,
                      UiText(folded ? TXT_UI_PALETTE_FOLDED : TXT_UI_PALETTE_UNFOLDED));
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_fullWidth, folded ? m_foldedHeight : m_fullHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

BOOL CSwatchPaletteDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    RECT window = {}, mark = {};
    ::GetWindowRect(m_hWnd, &window);
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_SWATCH_FOLD_MARK), &mark);
    // Measured before Fold changes the size. Both rectangles are in screen coordinates: with the
    // window from 100 to 400 and the mark at 250, the full height is 300 and the folded one 150.
    m_fullWidth = window.right - window.left;
    m_fullHeight = window.bottom - window.top;
    m_foldedHeight = mark.top - window.top;
    Fold(s_folded);
    const int shown = m_monochrome ? kMonochromeSwatchCount : kSwatches;
    for (int i = 0; i < shown; ++i)
    {
        const TextItemRecord entry = SwatchEntry(i);
        m_swatches[i] = new CColorButton(&entry, 0);
        m_swatches[i]->SubclassWindow(::GetDlgItem(m_hWnd, IDC_SWATCH_SWATCH_FIRST + i));
        m_swatches[i]->SetHighlight(0);
        // When several swatches have the same colour, the first one is highlighted.
        if (m_selected == nullptr && entry.m_ColourValue == m_colour)
            m_selected = m_swatches[i];
    }
    for (int i = shown; i < kSwatches; ++i)
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_SWATCH_SWATCH_FIRST + i), SW_HIDE);
    const TextItemRecord automatic = PaletteEntry(kAutomaticEntry);
    m_automatic = new CColorButton(&automatic, 0);
    m_automatic->SubclassWindow(::GetDlgItem(m_hWnd, IDC_SWATCH_AUTOMATIC));
    const TextItemRecord buttonFace = ColourEntry(kButtonFaceColour);
    m_buttonFace = new CColorButton(&buttonFace, 0);
    m_buttonFace->SubclassWindow(::GetDlgItem(m_hWnd, IDC_SWATCH_BUTTON_FACE));
    // The automatic colour takes precedence over a swatch found above.
    if (m_colour == kAutomaticColour)
        m_selected = m_automatic;
    if (!m_showAutomatic)
    {
        m_automatic->ShowWindow(SW_HIDE);
        // A hidden button must not hold the highlight, so nothing is selected unless the
        // button-face test below finds a match.
        if (m_selected == m_automatic)
            m_selected = nullptr;
    }
    // The button-face choice can be selected only while it is shown; it then replaces a swatch of
    // the same colour.
    if (!m_showButtonFace)
        m_buttonFace->ShowWindow(SW_HIDE);
    else if (m_colour == kButtonFaceColour)
        m_selected = m_buttonFace;
    if (!m_showSpecial)
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_SWATCH_SPECIAL), SW_HIDE);
    // Highlighted last, after the precedence is settled, so that one button at most is marked.
    if (m_selected != nullptr)
        m_selected->SetHighlight(1);
    return FALSE;
}

// The colour is passed apart from the entry because the automatic choice records its own marker
// value, whatever colour its entry holds.
void CSwatchPaletteDlg::Choose(uint32_t colour, const TextItemRecord& entry)
{
    if (m_record != nullptr)
    {
        m_record->m_Colour = colour;
        m_record->m_TextItem = entry;
    }
    EndDialog(IDOK);
}

BOOL CSwatchPaletteDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    if (id >= IDC_SWATCH_SWATCH_FIRST && id <= IDC_SWATCH_SWATCH_LAST)
    {
        // The swatches hidden in a monochrome palette have no button; stopping here also keeps
        // SwatchEntry within its two colours.
        if (m_swatches[static_cast<size_t>(id - IDC_SWATCH_SWATCH_FIRST)] == nullptr)
            return TRUE;
        const TextItemRecord entry = SwatchEntry(id - IDC_SWATCH_SWATCH_FIRST);
        Choose(entry.m_ColourValue, entry);
    }
    else if (id == IDC_SWATCH_AUTOMATIC && m_automatic->GetColorEntry() != nullptr)
        Choose(kAutomaticColour, *m_automatic->GetColorEntry());
    else if (id == IDC_SWATCH_BUTTON_FACE)
        Choose(kButtonFaceColour, ColourEntry(kButtonFaceColour));
    else if (id == IDC_SWATCH_SPECIAL)
    {
        // The colour stored is the one in the entry after the query, whereas the button-face
        // choice stores its constant.
        const TextItemRecord entry = ColourEntry(kSpecialColour);
        Choose(entry.m_ColourValue, entry);
    }
    else if (id == IDC_SWATCH_FOLD)
        Fold(!s_folded);
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}
