// The contents page of the project settings sheet (template 120): a free text of at most 511
// characters about the project, lines separated by CR LF.
#pragma once
#include "ProjectSettings/CProjectSettingsPage.h"

class CContentsPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CContentsPPage)
public:
    static constexpr DWORD kHelpContext = 196728;
    static constexpr int kTextLimit = 511;

    // construction: for run-time class creation only (no record)
    CContentsPPage();
    explicit CContentsPPage(ProjectSettings* record);
    ~CContentsPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_text;
};

extern "C" CPropertyPage* __cdecl CreateContentsPage(void* record);
