// The project settings dialog: the sheet runs on a copy; a confirmed copy is applied as an edited
// project settings record, which moves its uses and, for a new name, the project's files.
#include "CProjectManagerWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr uint32_t kEditOperation = 24;
// The maker's protocols whose projects the screen list marks.
const char* const kMakerProtocols[] = {"Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)",
                                       "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)"};

bool IsMakerProtocol(const CString& protocol)
{
    for (const char* name : kMakerProtocols)
        if (protocol.CompareNoCase(name) == 0)
            return true;
    return false;
}
} // namespace

LRESULT CProjectManagerWnd::OnProjectSettingsDialog(WPARAM wParam, LPARAM)
{
    ProjectSettings edited(m_settings);
    edited.m_OperationCode = kEditOperation;
    edited.m_StartPage = static_cast<uint32_t>(wParam);
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, reinterpret_cast<LPARAM>(&edited.m_CommInterfaces));
    const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_SETTING_PSHEET,
                                      reinterpret_cast<LPARAM>(&edited));
    if (answer != IDOK)
        return answer;
    if (IsMakerProtocol(edited.m_ProtocolName) && m_screenList != nullptr)
    {
        m_screenList->SetMakerProtocolMark(1);
        m_screenList->SetModifiedFlag(1);
    }
    ApplyEditedProjectSettings(m_settings, edited);
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE, reinterpret_cast<WPARAM>(&edited.m_CommInterfaces), 0);
    m_modified = 1;
    return answer;
}
