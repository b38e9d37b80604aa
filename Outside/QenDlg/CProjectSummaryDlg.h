// The confirmations of a project conversion on a ProjectOpenRecord: the settings of the converted
// project (dialog 9), the settings chosen for it (dialog 10) and its target (dialog 140). Each
// shows the model, the project name and the folder; OK goes ahead, Cancel stops.
#pragma once
#include "CDialog.h"
#include "Records/Project/ProjectOpenRecord.h"

class CProjectSummaryDlg : public CDialog
{
public:
    CProjectSummaryDlg(int code, ProjectOpenRecord& record);

    BOOL OnInitDialog() override;

private:
    int m_code;
    ProjectOpenRecord& m_record;
};
