/*
 * Edits the start point, the two colours and the pattern number of a figure record that belongs to
 * the caller. Opening copies the record into members and controls; the colour and pattern buttons
 * change the members, while the typed point is read from the edits when it is checked. OK and the
 * preview button both run Validate and then Store, so a refused point leaves the record as it was.
 * A preview writes the record for real, and nothing here takes that back on a cancel.
 */
#include "Figures/CPaintFigureDlg.h"

#include "CustomControls/CColorButton.h"
#include "CWinApp.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Choosers/PatternTable.h"
#include "Figures/PreviewSteps.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

CPaintFigureDlg::CPaintFigureDlg(ColouredFigureRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PAINT_FIGURE, pParentWnd), m_record(record)
{
}

CPaintFigureDlg::~CPaintFigureDlg() = default;

void CPaintFigureDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

// The main window answers for the active screen; a size it leaves 0 keeps the defaults.
void CPaintFigureDlg::ReadScreenSize()
{
    // The zeros mark a missing answer, and the pair is taken whole or not at all: an answer of 640
    // and 0 still leaves both defaults.
    int32_t size[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    if (size[0] != 0 && size[1] != 0)
    {
        m_screenWidth = size[0];
        m_screenHeight = size[1];
    }
}

BOOL CPaintFigureDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Without a record the swatches are never created, so OnCommand repeats this test before it
    // dereferences them.
    if (m_record == nullptr)
        return TRUE;
    m_secondColour = m_record->m_SecondColour;
    m_fillColour = m_record->m_LineColour;
    m_pattern = m_record->m_FillPattern;
    ShowPatternIcon();
    // Has to come before the spin ranges, which end one below the size: a width of 320 gives 0 to
    // 319.
    ReadScreenSize();
    GeneralPageSteps::SetSpinRange(*this, IDC_PAINT_X_SPIN, 0, m_screenWidth - 1);
    GeneralPageSteps::SetSpinRange(*this, IDC_PAINT_Y_SPIN, 0, m_screenHeight - 1);
    // The colour members must be loaded by now, since each swatch starts from one. The dialog owns
    // the swatch objects because a subclassed window sends its messages through them.
    m_fillSwatch = std::make_unique<CColorButton>(m_fillColour, 0);
    m_fillSwatch->SubclassWindow(::GetDlgItem(m_hWnd, IDC_PAINT_FILL_COLOUR));
    m_secondSwatch = std::make_unique<CColorButton>(m_secondColour, 0);
    m_secondSwatch->SubclassWindow(::GetDlgItem(m_hWnd, IDC_PAINT_SECOND_COLOUR));
    for (int edit : {IDC_PAINT_X, IDC_PAINT_Y})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kFieldLength, 0);
    ShowPoint(m_record->m_StartPoint.x, m_record->m_StartPoint.y);
    return TRUE;
}

void CPaintFigureDlg::ShowPoint(int32_t x, int32_t y)
{
    // Members and edits change together, so a point put back after a refusal is also the one the
    // members hold.
    m_x = x;
    m_y = y;
    GeneralPageSteps::SetNumber(*this, IDC_PAINT_X, x);
    GeneralPageSteps::SetNumber(*this, IDC_PAINT_Y, y);
}

void CPaintFigureDlg::ShowPatternIcon()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_PAINT_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(static_cast<uint32_t>(m_pattern))));
}

bool CPaintFigureDlg::Validate()
{
    if (!PreviewSteps::CheckNotEmpty(*this, IDC_PAINT_X, m_screenWidth) ||
        !PreviewSteps::CheckNotEmpty(*this, IDC_PAINT_Y, m_screenHeight))
        return false;
    // The members take the typed point before it is tested. With 320 by 240, 319 and 239 pass,
    // while 320 and 0 fail.
    m_x = GeneralPageSteps::NumberOf(*this, IDC_PAINT_X);
    m_y = GeneralPageSteps::NumberOf(*this, IDC_PAINT_Y);
    if (m_x >= 0 && m_x < m_screenWidth && m_y >= 0 && m_y < m_screenHeight)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_POINT_OUT_OF_SCREEN), nullptr, MB_OK, 0);
    // Both coordinates go back even if one was wrong: record 10, 20 and typed 400, 50 shows 10,
    // 20.
    ShowPoint(m_record->m_StartPoint.x, m_record->m_StartPoint.y);
    return false;
}

// The seed point is the figure's first point; the second colour, the fill colour and the pattern
// follow it.
void CPaintFigureDlg::Store()
{
    m_record->m_StartPoint = CPoint(m_x, m_y);
    m_record->m_SecondColour = m_secondColour;
    m_record->m_LineColour = m_fillColour;
    m_record->m_FillPattern = m_pattern;
}

void CPaintFigureDlg::OnOK()
{
    // Tested first because Validate reads the record when it refuses a point.
    if (m_record == nullptr)
        EndDialog(IDOK);
    else if (Validate())
    {
        Store();
        EndDialog(IDOK);
    }
}

void CPaintFigureDlg::Preview()
{
    if (!Validate())
        return;
    Store();
    PreviewSteps::ApplyToScreen(m_record);
    // OnOK checks and stores a second time before it closes the dialog.
    if (PreviewSteps::MinimiseOnPreview() && PreviewSteps::MinimiseAndAskToClose(*this, SW_SHOWNORMAL))
        OnOK();
}

void CPaintFigureDlg::ChooseColour(CColorButton& swatch, uint32_t& colour)
{
    swatch.ChooseColor(0, 0, 0, 0);
    colour = swatch.GetColor();
    swatch.SetColor(colour, TRUE);
}

void CPaintFigureDlg::ChoosePattern()
{
    // The chooser gets a pointer to this local, so its answer must be complete when the call
    // returns. A chosen flag of 0 leaves icon and number alone.
    PatternChoice choice;
    choice.m_PatternNumber = m_pattern;
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendDlgItemMessageA(m_hWnd, IDC_PAINT_PATTERN, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice.m_Icon));
    m_pattern = choice.m_PatternNumber;
}

BOOL CPaintFigureDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record == nullptr || HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_SMALLDLG_PREVIEW:
        Preview();
        return TRUE;
    case IDC_PAINT_FILL_COLOUR:
        ChooseColour(*m_fillSwatch, m_fillColour);
        return TRUE;
    case IDC_PAINT_SECOND_COLOUR:
        ChooseColour(*m_secondSwatch, m_secondColour);
        return TRUE;
    case IDC_PAINT_PATTERN:
        ChoosePattern();
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}
