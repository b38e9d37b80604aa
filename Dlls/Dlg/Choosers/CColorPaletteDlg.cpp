/*
 * Lets the user pick a colour from cells whose colours and names come from the project database.
 * OnInitDialog turns the template's controls into colour buttons, marks the one that fits the
 * record's colour and hides special cells the record does not offer. A click reaches OnCommand,
 * which fetches the entry afresh, writes colour and entry to the record together and closes. The
 * fold button only resizes the window, between two heights measured at the start, and remembers
 * its state for the next run.
 */
#include "Choosers/CColorPaletteDlg.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

namespace
{
// The palette cells use entries 0 to 231, so this is the first one behind them.
constexpr int kSpecialEntry = 232;

// The message fills the local entry through its address. Its result is not checked, so an
// unanswered request returns the entry as constructed.
TextItemRecord PaletteEntry(int index)
{
    TextItemRecord entry;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PALETTE_ENTRY, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry));
    return entry;
}

TextItemRecord ColourEntry(uint32_t colour)
{
    TextItemRecord entry;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, colour, reinterpret_cast<LPARAM>(&entry));
    return entry;
}
} // namespace

CColorPaletteDlg::CColorPaletteDlg(StyledTextItemRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_COLOR_PALETTE, pParentWnd), m_record(record),
      m_colour(record != nullptr ? record->m_Colour : kDefaultColour)
{
}

CColorPaletteDlg::~CColorPaletteDlg() = default;

int& CColorPaletteDlg::OpensFolded()
{
    // One value shared by all instances. It is returned by reference so that OnFold can write it.
    static int s_folded = 1;
    return s_folded;
}

CColorButton* CColorPaletteDlg::CellOf(int id) const
{
    // The palette ids must be consecutive, since the distance from the first one is the array
    // index. Before OnInitDialog has built the cells the result is null for these ids too.
    if (id >= IDC_PALETTE_FIRST_CELL && id <= IDC_PALETTE_LAST_CELL)
        return m_cells[id - IDC_PALETTE_FIRST_CELL].get();
    if (id == IDC_PALETTE_DEFAULT_CELL)
        return m_defaultCell.get();
    if (id == IDC_PALETTE_FACE_CELL)
        return m_faceCell.get();
    if (id == IDC_PALETTE_WHITE_CELL)
        return m_whiteCell.get();
    return nullptr;
}

void CColorPaletteDlg::Resize(int height)
{
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

// The selected cell gets its mark; a mark set earlier stays.
void CColorPaletteDlg::Mark(int id)
{
    // The cell must have been created by now; otherwise neither the mark nor the selected id
    // changes.
    if (CColorButton* cell = CellOf(id))
    {
        m_selected = id;
        cell->SetHighlight(1);
    }
}

BOOL CColorPaletteDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    // Measured before the first Resize, while the window still has its template size. Resize
    // reuses this width, and the full height could not be recovered later.
    m_width = window.right - window.left;
    m_fullHeight = window.bottom - window.top;
    RECT fold = {};
    if (HWND foldControl = ::GetDlgItem(m_hWnd, IDC_PALETTE_FOLD))
        ::GetWindowRect(foldControl, &fold);
    // The folded window ends where the fold control begins: with the window top at 100 and the
    // control at 340, the folded height is 240.
    m_foldedHeight = fold.top - window.top;
    const bool folded = OpensFolded() == 1;
    Resize(folded ? m_foldedHeight : m_fullHeight);
    ::SetDlgItemTextA(m_hWnd, IDC_PALETTE_SIZE, UiText(folded ? TXT_UI_PALETTE_EXPAND : TXT_UI_PALETTE_COLLAPSE));

    // Palette entries can share a colour, so only the first match is marked.
    bool marked = false;
    for (int i = 0; i < kCells; ++i)
    {
        const TextItemRecord entry = PaletteEntry(i);
        m_cells[i] = std::make_unique<CColorButton>(&entry, 0);
        m_cells[i]->SubclassWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_FIRST_CELL + i));
        m_cells[i]->SetHighlight(0);
        if (!marked && entry.m_ColourValue == m_colour)
        {
            Mark(IDC_PALETTE_FIRST_CELL + i);
            marked = true;
        }
    }
    const TextItemRecord defaultEntry = PaletteEntry(kSpecialEntry);
    const TextItemRecord faceEntry = ColourEntry(kFaceColour);
    const TextItemRecord whiteEntry = ColourEntry(kNearWhite);
    m_defaultCell = std::make_unique<CColorButton>(&defaultEntry, 0);
    m_faceCell = std::make_unique<CColorButton>(&faceEntry, 0);
    m_whiteCell = std::make_unique<CColorButton>(&whiteEntry, 0);
    m_defaultCell->SubclassWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_DEFAULT_CELL));
    m_faceCell->SubclassWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_FACE_CELL));
    m_whiteCell->SubclassWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_WHITE_CELL));
    if (m_colour == kDefaultColour)
        Mark(IDC_PALETTE_DEFAULT_CELL);
    // Each special cell has its own switch in the record, and a missing record offers none of
    // them.
    const bool offersDefault = m_record != nullptr && m_record->m_ShowAutomatic != 0;
    const bool offersFace = m_record != nullptr && m_record->m_OptionC != 0;
    const bool offersWhite = m_record != nullptr && m_record->m_OptionD != 0;
    if (!offersDefault)
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_DEFAULT_CELL), SW_HIDE);
    if (!offersFace)
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_FACE_CELL), SW_HIDE);
    else if (m_colour == kFaceColour)
        Mark(IDC_PALETTE_FACE_CELL);
    if (!offersWhite)
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_PALETTE_WHITE_CELL), SW_HIDE);
    return FALSE;
}

void CColorPaletteDlg::PickPalette(int index)
{
    m_selected = IDC_PALETTE_FIRST_CELL + index;
    // Colour and text item come from the same fetched entry, so they agree in the record. Without
    // a record the dialog still closes with IDOK.
    const TextItemRecord entry = PaletteEntry(index);
    if (m_record != nullptr)
    {
        m_record->m_Colour = entry.m_ColourValue;
        m_record->m_TextItem = entry;
    }
    EndDialog(IDOK);
}

// The near-white cell takes the colour its entry holds; the others their own value.
void CColorPaletteDlg::PickSpecial(uint32_t colour, bool colourFromEntry)
{
    const TextItemRecord entry = ColourEntry(colour);
    if (m_record != nullptr)
    {
        // The requested colour is only the key for the lookup; with colourFromEntry the value
        // stored is the one the database returned for it.
        m_record->m_Colour = colourFromEntry ? entry.m_ColourValue : colour;
        m_record->m_TextItem = entry;
    }
    EndDialog(IDOK);
}

void CColorPaletteDlg::OnFold()
{
    CString caption;
    ::GetDlgItemTextA(m_hWnd, IDC_PALETTE_SIZE, caption.GetBuffer(256), 256);
    caption.ReleaseBuffer();
    // The button's caption is the state: "expand" on it means the window is folded now. The flag
    // describes the moment before the click, so in that case the caption turns to "collapse", the
    // full height is set and the next run opens unfolded. Whoever sets the caption must therefore
    // set the height to match.
    const bool folded = caption == UiText(TXT_UI_PALETTE_EXPAND);
    ::SetDlgItemTextA(m_hWnd, IDC_PALETTE_SIZE, UiText(folded ? TXT_UI_PALETTE_COLLAPSE : TXT_UI_PALETTE_EXPAND));
    Resize(folded ? m_fullHeight : m_foldedHeight);
    OpensFolded() = folded ? 0 : 1;
}

BOOL CColorPaletteDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        // Palette ids are handled as a range ahead of the switch, which is left with the few
        // single ids. Clicks on other controls go on to the base class.
        if (id >= IDC_PALETTE_FIRST_CELL && id <= IDC_PALETTE_LAST_CELL)
        {
            PickPalette(id - IDC_PALETTE_FIRST_CELL);
            return TRUE;
        }
        switch (id)
        {
        case IDC_PALETTE_DEFAULT_CELL:
            PickSpecial(kDefaultColour, false);
            return TRUE;
        case IDC_PALETTE_FACE_CELL:
            PickSpecial(kFaceColour, false);
            return TRUE;
        case IDC_PALETTE_WHITE_CELL:
            PickSpecial(kNearWhite, true);
            return TRUE;
        case IDC_PALETTE_SIZE:
            OnFold();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
