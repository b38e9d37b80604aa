// What the pages of the project settings sheet share: the edited ProjectSettings, the sheet-wide
// details flag (read on activation, written when the page is left, inverted by the sheet's details
// button, command 100, which the sheet passes to its active page) and the refusal of a typed value
// (the numbered message formatted with its arguments, the stop icon, focus and selection on the field).
#pragma once
#include <windows.h>

#include "CPropertyPage.h"
#include "CString.h"

class CProjectSettingPSheet;
class LinkSetting;
class ProjectSettings;

class CProjectSettingsPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CProjectSettingsPage)
public:
    // construction: the template, the record (null for run-time class creation) and the help context
    CProjectSettingsPage(UINT templateId, ProjectSettings* record, DWORD helpContext);
    ~CProjectSettingsPage() override;

    // attributes
    ProjectSettings* Record() const { return m_record; }
    bool IsDetailsShown() const { return m_details; }

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The parent sheet; null while the page is in no project settings sheet.
    CProjectSettingPSheet* Sheet() const;
    // The details flag from the record's ShowDetails (1 is on), and back (1 or 0).
    void TakeDetailsFlag();
    void StoreDetailsFlag();
    // Command 100: the flag inverted, the sheet's details button enabled and captioned for the view.
    void ToggleDetails();
    // With the record's ShowDetails 1, command 100 from a cleared flag, so the button shows the
    // details view's caption.
    void ShowDetailsFromRecord();
    // The error box of the message text (formatted with one or two numbers), focus and selection on
    // the edit; answers FALSE for the caller to return.
    BOOL Refuse(int edit, int message);
    BOOL Refuse(int edit, int message, int first, int second = 0);
    BOOL RefuseText(int edit, const CString& text);
    // A text of decimal digits alone (at most nine) as a number; false for an empty text, a sign or letters.
    static bool ReadDecimal(const CString& text, int& value);
    // The edit's number within the range of the spin, which the bounds receive.
    bool NumberInSpinRange(int edit, int spin, int& value, int& lowest, int& highest);
    // The first port of the kind in the record's port list; null when it has none.
    LinkSetting* PortOfKind(int kind) const;

    ProjectSettings* m_record = nullptr;
    bool m_details = false;

private:
    DWORD m_helpContext;
};
