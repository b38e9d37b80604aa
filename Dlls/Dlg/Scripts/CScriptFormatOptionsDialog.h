// The script editor's format options (code 78): the system font dialog on template 8011 with the font
// style hidden, the tab size (1 to 20 characters) and three colour buttons for comments, keywords and
// device addresses. A colour reaches the record as soon as its colour dialog confirms it; the font and
// the tab size only on OK.
#pragma once
#include <memory>

#include "CustomControls/CColorButton.h"
#include "CFontDialog.h"

class ScriptEditorSettings;

class CScriptFormatOptionsDialog : public CFontDialog
{
public:
    static constexpr int kLowestTab = 1;
    static constexpr int kHighestTab = 20;

    CScriptFormatOptionsDialog(ScriptEditorSettings* record, DWORD flags, HDC printer = nullptr,
                               CWnd* pParentWnd = nullptr);
    ~CScriptFormatOptionsDialog() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196687;
    // The colour dialog on the member's colour; the member and the button take a confirmed one.
    void ChooseColour(CColorButton& button, COLORREF& colour);

    ScriptEditorSettings* m_record;
    std::unique_ptr<CColorButton> m_buttons[3];
};
