/*
 * Maps a dialog code to a dialog class and a record type, runs the dialog and reduces its result
 * to IDOK or IDCANCEL. The record arrives as void*, so the code alone decides what it is cast to;
 * a caller that pairs a code with another record type gets undefined behaviour, and no check here
 * can notice it. RunQenDialog screens out null before Dispatch, because the record is dereferenced
 * there at once.
 */
#include "QenDialogs.h"

#include "CAboutDlg.h"
#include "CCommProgressDlg.h"
#include "CCommSummaryDlg.h"
#include "CConnectionSettingsDlg.h"
#include "CConvertProjectConfirmDlg.h"
#include "CLibraryProjectDlg.h"
#include "CPanelInformationDlg.h"
#include "CProjectChooserDlg.h"
#include "CProjectSummaryDlg.h"
#include "CRecoveryDlg.h"
#include "CTargetAddressDlg.h"
#include "CTargetSlaveDlg.h"
#include "CUnitPickerDlg.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
template <class Dialog, class Record> int RunModal(void* record)
{
    Dialog dialog(*static_cast<Record*>(record));
    return static_cast<int>(dialog.DoModal());
}

// For dialog classes that serve several codes and so need to be told which one they run for.
template <class Dialog, class Record> int RunModalFor(int code, void* record)
{
    Dialog dialog(code, *static_cast<Record*>(record));
    return static_cast<int>(dialog.DoModal());
}

int Dispatch(int code, void* record)
{
    switch (code)
    {
    case DLG_CONVERTED_PROJECT_SETTINGS:
    case DLG_CONVERSION_SETTINGS:
    case DLG_CONVERSION_TARGET:
        return RunModalFor<CProjectSummaryDlg, ProjectOpenRecord>(code, record);
    case DLG_COMM_PROGRESS:
        // Opens through the class's own static function, not DoModal, so the answer can come while
        // the window is still open.
        return CCommProgressDlg::Open(*static_cast<CommProgressRecord*>(record));
    case DLG_TRANSFER_RESULT:
    case DLG_COMM_CONFIRM_20:
    case DLG_COMM_CONFIRM_21:
        return RunModalFor<CCommSummaryDlg, CommunicationSettings>(code, record);
    case DLG_PROJECT_CHOOSER:
        return RunModal<CProjectChooserDlg, UserSettingsRecord>(record);
    case DLG_ABOUT:
        return RunModal<CAboutDlg, ThreeTextRecord>(record);
    case DLG_TARGET_ADDRESS:
        return RunModal<CTargetAddressDlg, CommunicationPortList>(record);
    case DLG_TARGET_SLAVE:
        return RunModal<CTargetSlaveDlg, EthernetSetting>(record);
    case DLG_UNIT_PICKER:
        return RunModal<CUnitPickerDlg, CommunicationPortList>(record);
    case DLG_RECOVERY:
        return RunModal<CRecoveryDlg, UserSettingsRecord>(record);
    case DLG_SECURITY_ENTRIES:
        return RunModal<CLibraryProjectDlg, SecurityEntriesRecord>(record);
    case DLG_CONVERT_PROJECT_CONFIRM:
        return RunModal<CConvertProjectConfirmDlg, CString>(record);
    case DLG_CONNECTION_SETTINGS:
        return RunModal<CConnectionSettingsDlg, uint32_t>(record);
    case DLG_PANEL_INFORMATION:
        return RunModal<CPanelInformationDlg, CommunicationSettings>(record);
    default:
        return IDCANCEL;
    }
}
} // namespace

int RunQenDialog(int code, void* record)
{
    // The workspace's Panel Settings command runs the connection settings with no record: the settings
    // of every exchange with a panel, not restricted to a download's mode.
    uint32_t unrestricted = 0;
    // The substitute lives until this function returns, long enough for the modal dialog that is
    // handed a reference to it.
    if (code == DLG_CONNECTION_SETTINGS && record == nullptr)
        record = &unrestricted;
    if (record == nullptr)
        return IDCANCEL;
    // A template that is missing from the current resource library answers -1: no dialog ran.
    int result = Dispatch(code, record);
    // Any answer but IDOK counts as a cancel, the -1 included.
    return result == IDOK ? IDOK : IDCANCEL;
}
