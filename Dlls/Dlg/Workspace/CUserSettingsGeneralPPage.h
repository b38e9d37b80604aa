// The user settings' General page (template 8018): the default project folder, automatic saving (its
// interval and its folder, never the project file's own), the editor's font list from the font
// manager with each font's face changed by the font dialog, and two compatibility switches. A
// launching program's start keeps automatic saving off. The font list goes back to the font manager
// on OK.
#pragma once
#include "CPropertyPage.h"
#include "CString.h"
#include "Records/Fonts/CFontEntryList.h"

class ProjectFlagsSetting;

class CUserSettingsGeneralPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserSettingsGeneralPPage)
public:
    static constexpr int kShortestInterval = 1;
    static constexpr int kLongestInterval = 120;
    // The option of the folder-selection request.
    static constexpr uint32_t kFolderOption = 60;

    CUserSettingsGeneralPPage();
    explicit CUserSettingsGeneralPPage(ProjectFlagsSetting* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204618;

    void FillFontList();
    void EnableAutoSave();
    // Code 38 on the folder; true with the chosen folder on OK.
    static bool ChooseFolder(CString& folder);
    void OnChangeFont();
    int SelectedRow() const;
    void SelectRow(int row);
    FontEntry* EntryOfRow(int row) const;

    ProjectFlagsSetting* m_record;
    CFontEntryList m_fonts;
    CString m_defaultPath;
};

extern "C" CPropertyPage* __cdecl CreateUserSettingsGeneralPPage(void* record);
