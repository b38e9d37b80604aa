#include "Workspace/CGridSetupDlg.h"

#include <commdlg.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "CFormView.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "Contracts/Hub/HubMessages.h"

namespace
{
constexpr DWORD kGridSetupHelp = 196765;
constexpr int kLowestPitch = 2;
constexpr int kHighestPitch = 99;
// What the display choice enables.
constexpr int kPitchControls[] = {IDC_GRID_PITCH_GROUP, IDC_GRID_PITCH_Y,      IDC_GRID_PITCH_X,
                                  IDC_GRID_PITCH_X_SPIN, IDC_GRID_PITCH_Y_SPIN, IDC_GRID_PITCH_Y_LABEL,
                                  IDC_GRID_PITCH_X_LABEL};
} // namespace

BEGIN_MESSAGE_MAP(CGridSetupDlg, CBaseDlg)
    ON_COMMAND(IDC_GRID_COLOUR, OnColour)
    ON_COMMAND(IDC_GRID_DISPLAY_OFF, OnDisplayChoice)
    ON_COMMAND(IDC_GRID_DISPLAY_ON, OnDisplayChoice)
END_MESSAGE_MAP()

CGridSetupDlg::CGridSetupDlg(GridFrameSettings* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_GRID_SETUP, pParentWnd), m_record(record), m_formIndex(record->m_GridStyle),
      m_firstPitch(record->m_PitchX), m_secondPitch(record->m_PitchY), m_displayChoice(record->m_GridKind),
      m_colour(record->m_Colour)
{
}

CGridSetupDlg::~CGridSetupDlg()
{
    delete m_colourButton;
}

void CGridSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_GRID_DISPLAY_OFF, m_displayChoice);
    DDX_Radio(pDX, IDC_GRID_FORM_LINES, m_formIndex);
    DDX_Text(pDX, IDC_GRID_PITCH_X, m_firstPitch);
    DDX_Text(pDX, IDC_GRID_PITCH_Y, m_secondPitch);
}

BOOL CGridSetupDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kGridSetupHelp);
    for (int spin : {IDC_GRID_PITCH_X_SPIN, IDC_GRID_PITCH_Y_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETRANGE32, kLowestPitch, kHighestPitch);
    for (int edit : {IDC_GRID_PITCH_X, IDC_GRID_PITCH_Y})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 2, 0);
    RefreshEnabling();
    m_colourButton = new CColorButton(m_colour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_GRID_COLOUR));
    m_colourButton->SetColor(m_colour, TRUE);
    m_keys.Load(IDR_SEVA_GRID_SETUP_KEYS);
    // The grid is always drawn by its pitches here: the frame choice is the editor's own.
    for (int control : {IDC_GRID_DISPLAY_FRAME, IDC_GRID_DISPLAY_OFF, IDC_GRID_DISPLAY_ON})
        ::EnableWindow(::GetDlgItem(m_hWnd, control), FALSE);
    m_displayChoice = 1;
    UpdateData(FALSE);
    RefreshEnabling();
    return TRUE;
}

BOOL CGridSetupDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CBaseDlg::PreTranslateMessage(pMsg);
}

void CGridSetupDlg::RefreshEnabling()
{
    if (!UpdateData(TRUE))
    {
        m_displayChoice = m_displayChoice != 0 ? 0 : 1;
        UpdateData(FALSE);
        return;
    }
    for (int control : kPitchControls)
        ::EnableWindow(::GetDlgItem(m_hWnd, control), m_displayChoice != 0);
}

void CGridSetupDlg::OnDisplayChoice()
{
    RefreshEnabling();
}

void CGridSetupDlg::OnColour()
{
    static COLORREF customColours[16] = {};
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = m_hWnd;
    choice.rgbResult = m_colour;
    choice.lpCustColors = customColours;
    choice.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!::ChooseColorA(&choice))
        return;
    m_colour = choice.rgbResult;
    m_colourButton->SetColor(m_colour, TRUE);
    m_record->m_Colour = m_colour;
}

bool CGridSetupDlg::PitchPasses(int editId) const
{
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    if (edit == nullptr || !::IsWindowEnabled(edit))
        return true;
    CString text;
    CWnd::FromHandle(edit)->GetWindowText(text);
    if (!WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text))
        return false;
    const unsigned long value = std::strtoul(text, nullptr, 10);
    return value >= kLowestPitch && value <= kHighestPitch;
}

void CGridSetupDlg::OnOK()
{
    for (int edit : {IDC_GRID_PITCH_X, IDC_GRID_PITCH_Y})
    {
        if (PitchPasses(edit))
            continue;
        HWND control = ::GetDlgItem(m_hWnd, edit);
        ::SetFocus(control);
        ::SendMessageA(control, EM_SETSEL, 0, -1);
        CString message;
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kLowestPitch, kHighestPitch);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK, 0);
        return;
    }
    UpdateData(TRUE);
    m_record->m_GridStyle = m_formIndex;
    m_record->m_PitchX = m_firstPitch;
    m_record->m_PitchY = m_secondPitch;
    m_record->m_GridKind = static_cast<uint8_t>(m_displayChoice);
    m_record->m_Colour = m_colour;
    EndDialog(IDOK);
}
