// The protocol name dialog (code 87): the name under which a user protocol is copied or imported. A
// name must be a plain file name; when a protocol file of that name exists in the user protocol
// folder the file-exists question (code 98) decides between another name and overwriting. On OK the
// record holds the name and the file's path.
#pragma once
#include "Frame/CBaseDlg.h"

class CommInterfaceSetting;

class CUserProtocolNameDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196702;

    explicit CUserProtocolNameDlg(CommInterfaceSetting* record, CWnd* pParentWnd = nullptr);

    // The file of the protocol name in the user protocol folder: folder, "\", name, "." and the
    // protocol file extension; empty when the project database names no folder.
    static CString ProtocolFilePath(const CString& name);
    // Whether the hub takes the name as a file name (and it is not empty).
    static bool IsFileName(const CString& name);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CommInterfaceSetting* m_record;
};
