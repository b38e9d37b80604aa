// The project manager's recipe sub-window: it keeps the recipe settings and their modified flag, and
// tells the device manager which address handles the recipes use. It has no window handle; the
// service window offers it the messages the screen list did not take.
#pragma once

#include "CString.h"
#include "CWnd.h"
#include "Contracts/ProjectManager/RecipeSettings.h"

class CRecipeWnd : public CWnd
{
public:
    // operations
    int SetProjectFolder(const CString& folder);
    const CString& GetProjectFolder() const { return m_projectFolder; }
    void SetModifiedFlag(int flag) { m_modified = flag; }
    int GetModifiedFlag() const { return m_modified; }
    const CRecipeSettings& Settings() const { return m_settings; }

protected:
    LRESULT OnEditRecipeSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecipeSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyRecipeSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompareRecipeSettings(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Withdraws the uses of old, then records those of new, with the block and channel numbers.
    static void MoveUses(const CRecipeSettings& oldSettings, const CRecipeSettings& newSettings);
    // Sends message for every block and channel reference of the blocks in use, 0 included.
    static void SendUses(const CRecipeSettings& settings, UINT message, bool numbered, bool skipZero);

    CString m_projectFolder;
    int m_modified = 0;
    CRecipeSettings m_settings;
};
