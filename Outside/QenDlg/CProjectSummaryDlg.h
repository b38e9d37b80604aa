// The confirmations of a project conversion on a ProjectOpenRecord: the settings of the converted
// project (dialog 9), the settings chosen for it (dialog 10) and its target (dialog 140). Each
// shows the model, the project name and the folder; OK goes ahead, Cancel stops. The settings of the
// converted project also offer its host link as a network of stations, where its host type has one.
#pragma once
#include "CDialog.h"
#include "Records/Project/ProjectOpenRecord.h"

class CProjectSummaryDlg : public CDialog
{
public:
    CProjectSummaryDlg(int code, ProjectOpenRecord& record);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Whether the project database knows the stations of a network for the record's host type.
    BOOL HostTypeHasStationNetwork() const;

    int m_code;
    ProjectOpenRecord& m_record;
};
