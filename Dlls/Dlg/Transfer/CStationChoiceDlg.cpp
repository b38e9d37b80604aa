#include "Transfer/CStationChoiceDlg.h"

#include "CFormView.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
constexpr int kLastChoice = 2;
} // namespace

CStationChoiceDlg::CStationChoiceDlg(StationChoiceRecord* record)
    : CDialog(IDD_SEVA_STATION_CHOICE, nullptr), m_record(record)
{
}

void CStationChoiceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_STATION_CHOICE_FIRST, m_choice);
}

BOOL CStationChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int station = m_record != nullptr ? m_record->m_Station : 0;
    CString text;
    text.Format(MessageText(TXT_MSG_STATION_NOT_ANSWERING), station);
    SetDlgItemText(IDC_STATION_MESSAGE, text);
    CString caption;
    GetDlgItemText(IDC_STATION_CHOICE_FIRST, caption);
    text.Format(caption, station);
    SetDlgItemText(IDC_STATION_CHOICE_FIRST, text);
    ::SendDlgItemMessageA(m_hWnd, IDC_STATION_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(::LoadIconA(nullptr, IDI_WARNING)), 0);
    return TRUE;
}

void CStationChoiceDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_record != nullptr && m_choice >= 0 && m_choice <= kLastChoice)
        m_record->m_Choice = m_choice;
    EndDialog(IDOK);
}
