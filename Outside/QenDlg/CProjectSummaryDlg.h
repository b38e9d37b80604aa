// The confirmations of a project conversion on a ProjectOpenRecord: the settings of the converted
// project (dialog 9), the settings chosen for it (dialog 10) and its target (dialog 140). Each
// shows the model, the project name and the folder; OK goes ahead, Cancel stops. The settings chosen
// for a conversion offer the models of the project's series in place of the model's name. The settings of the
// converted project also offer its host protocol, among those a project of its model may be of, and
// its host link as a network of stations, where the chosen host type has one.
#pragma once
#include "CDialog.h"
#include "Records/Project/ProjectOpenRecord.h"

class CProjectSummaryDlg : public CDialog
{
public:
    CProjectSummaryDlg(int code, ProjectOpenRecord& record);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillModels();
    void TakeChosenModel();
    // The record's own protocol first, then every other one the project database accepts for it.
    void FillProtocols();
    CString ChosenProtocol() const;
    // The station network box is offered only where the chosen host type has one.
    void EnableStationNetwork();
    // Whether the project database knows the stations of a network for the host type.
    static BOOL HostTypeHasStationNetwork(const CString& hostType);

    int m_code;
    ProjectOpenRecord& m_record;
};
