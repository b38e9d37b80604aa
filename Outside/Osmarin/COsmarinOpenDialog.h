// The model-independent core's open dialog: the path of a packed project file or of a project
// folder, typed or picked with the system's file-open dialog (Browse); OK needs a path that exists.
#pragma once

#include "CDialog.h"

class COsmarinOpenDialog : public CDialog
{
public:
    // construction
    explicit COsmarinOpenDialog(CWnd* parent = nullptr);

    // attributes
    const CString& GetPath() const { return m_path; }

protected:
    void OnOK() override;
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    CString FileFilter() const;

    CString m_path;
};
