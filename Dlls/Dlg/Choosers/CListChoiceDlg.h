// The list choice (dialog code 116): a name of the project database's list, its description beside it;
// choose copies the five values the database gives for the name into the record and ends with 2045,
// the close button ends with 2047 and leaves the record.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CString.h"

struct ListChoiceRecord;

class CListChoiceDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 204659;

    explicit CListChoiceDlg(ListChoiceRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CString SelectedName() const;
    void ShowDescription();
    void Choose();

    ListChoiceRecord* m_record;
};
