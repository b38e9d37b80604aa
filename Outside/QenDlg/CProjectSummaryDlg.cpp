#include "CProjectSummaryDlg.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "CoreLibraries.h"
#include "Contracts/ProjectDatabase/HostProtocols.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "QenInput.h"
#include "Records/Communication/HostTextEntry.h"
#include "SlotTable.h"

CProjectSummaryDlg::CProjectSummaryDlg(int code, ProjectOpenRecord& record)
    : CDialog(IDD_QEN_PROJECT_SUMMARY), m_code(code), m_record(record)
{
}

BOOL CProjectSummaryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UINT caption = IDS_QEN_CAPTION_CONVERTED_SETTINGS;
    if (m_code == DLG_CONVERSION_SETTINGS)
        caption = IDS_QEN_CAPTION_CONVERSION_SETTINGS;
    else if (m_code == DLG_CONVERSION_TARGET)
        caption = IDS_QEN_CAPTION_CONVERSION_TARGET;
    SetWindowText(QenText(caption));

    SetDlgItemText(IDC_SUMMARY_MODEL,
                   m_record.m_DatabaseText.IsEmpty() ? m_record.m_ModelTypeText : m_record.m_DatabaseText);
    // The settings chosen for a conversion start with the model: the series' models are offered there.
    const BOOL choosesModel = m_code == DLG_CONVERSION_SETTINGS;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_SUMMARY_MODEL), choosesModel ? SW_HIDE : SW_SHOW);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_SUMMARY_MODEL_CHOICE), choosesModel ? SW_SHOW : SW_HIDE);
    if (choosesModel)
        FillModels();
    SetDlgItemText(IDC_SUMMARY_NAME, m_record.m_ProjectName);
    // The target is where the packed project file goes; the settings live in the working folder.
    SetDlgItemText(IDC_SUMMARY_FOLDER,
                   m_code == DLG_CONVERSION_TARGET ? m_record.m_ProjectPath : m_record.m_ProjectFolder);

    const BOOL converted = m_code == DLG_CONVERTED_PROJECT_SETTINGS;
    for (int id : {IDC_SUMMARY_PROTOCOL_LABEL, IDC_SUMMARY_PROTOCOL, IDC_SUMMARY_STATION_NETWORK})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), converted ? SW_SHOW : SW_HIDE);
    if (converted)
        FillProtocols();
    ::SendMessageA(::GetDlgItem(m_hWnd, IDC_SUMMARY_STATION_NETWORK), BM_SETCHECK,
                   m_record.m_LinkFlag == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableStationNetwork();
    return TRUE;
}

// The protocol and the link flag change only where they could be changed: a host type without a
// network keeps the flag.
void CProjectSummaryDlg::OnOK()
{
    HWND network = ::GetDlgItem(m_hWnd, IDC_SUMMARY_STATION_NETWORK);
    if (m_code == DLG_CONVERSION_SETTINGS)
        TakeChosenModel();
    if (m_code == DLG_CONVERTED_PROJECT_SETTINGS)
    {
        m_record.m_ProtocolName = ChosenProtocol();
        if (::IsWindowEnabled(network))
            m_record.m_LinkFlag = ::SendMessageA(network, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    }
    CDialog::OnOK();
}

BOOL CProjectSummaryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_SUMMARY_PROTOCOL && HIWORD(wParam) == CBN_SELCHANGE)
    {
        EnableStationNetwork();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The record's model and the other models of its series, each by the project database's description,
// the record's own chosen.
void CProjectSummaryDlg::FillModels()
{
    HWND models = ::GetDlgItem(m_hWnd, IDC_SUMMARY_MODEL_CHOICE);
    for (int code : ModelsOfSeries(m_record.m_ModelCode))
    {
        CString description;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(code),
                       reinterpret_cast<LPARAM>(&description)) != 1)
            continue;
        const LRESULT item = ::SendMessageA(models, CB_ADDSTRING, 0,
                                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(description)));
        ::SendMessageA(models, CB_SETITEMDATA, static_cast<WPARAM>(item), code);
        if (code == m_record.m_ModelCode)
            ::SendMessageA(models, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    }
}

// The chosen model's description is what the conversion reads the target model from.
void CProjectSummaryDlg::TakeChosenModel()
{
    HWND models = ::GetDlgItem(m_hWnd, IDC_SUMMARY_MODEL_CHOICE);
    const LRESULT chosen = ::SendMessageA(models, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR)
        return;
    char text[256] = {};
    ::SendMessageA(models, CB_GETLBTEXT, static_cast<WPARAM>(chosen), reinterpret_cast<LPARAM>(text));
    m_record.m_DatabaseText = text;
    m_record.m_ModelCode =
        static_cast<int32_t>(::SendMessageA(models, CB_GETITEMDATA, static_cast<WPARAM>(chosen), 0));
}

void CProjectSummaryDlg::FillProtocols()
{
    HWND protocols = ::GetDlgItem(m_hWnd, IDC_SUMMARY_PROTOCOL);
    if (!m_record.m_ProtocolName.IsEmpty())
        ::SendMessageA(protocols, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_record.m_ProtocolName)));
    for (const char* protocol : kOfferedHostProtocols)
    {
        CString offered(protocol);
        if (offered.CompareNoCase(m_record.m_ProtocolName) != 0 &&
            ModelTakesHostProtocol(m_record.m_ModelCode, offered) &&
            SendToSlot(SLOT_PROJECT_DB, WM_PDB_CHECK_HOST_PROTOCOL, reinterpret_cast<WPARAM>(&offered),
                       reinterpret_cast<LPARAM>(&m_record)) == 1)
            ::SendMessageA(protocols, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(protocol));
    }
    ::SendMessageA(protocols, CB_SETCURSEL, 0, 0);
}

CString CProjectSummaryDlg::ChosenProtocol() const
{
    HWND protocols = ::GetDlgItem(m_hWnd, IDC_SUMMARY_PROTOCOL);
    const LRESULT chosen = ::SendMessageA(protocols, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR)
        return m_record.m_ProtocolName;
    char text[256] = {};
    ::SendMessageA(protocols, CB_GETLBTEXT, static_cast<WPARAM>(chosen), reinterpret_cast<LPARAM>(text));
    return CString(text);
}

void CProjectSummaryDlg::EnableStationNetwork()
{
    const BOOL converted = m_code == DLG_CONVERTED_PROJECT_SETTINGS;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SUMMARY_STATION_NETWORK),
                   converted && HostTypeHasStationNetwork(ChosenProtocol()));
}

BOOL CProjectSummaryDlg::HostTypeHasStationNetwork(const CString& hostType)
{
    CString asked = hostType;
    HostTextEntry defaults;
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&asked),
                      reinterpret_cast<LPARAM>(&defaults)) != 0;
}
