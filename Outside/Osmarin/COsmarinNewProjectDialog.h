// The model-independent core's new-project dialog: the model of a series (the last one made, else the
// first, chosen at the start), the project name, the folder its project file goes to and the host
// protocol (of those the project database describes that the chosen model takes, the default one chosen at
// the start). OK needs a model
// whose series' core is installed, a name of 1 to 50 bytes without the characters no file name may hold, and
// an existing folder; a refusal names what is wrong and puts the focus on its field.
#pragma once

#include "CDialog.h"

class COsmarinNewProjectDialog : public CDialog
{
public:
    // construction
    explicit COsmarinNewProjectDialog(CWnd* parent = nullptr);

    // attributes
    int GetModelCode() const { return m_modelCode; }
    const CString& GetName() const { return m_name; }
    const CString& GetFolder() const { return m_folder; }
    const CString& GetProtocol() const { return m_protocol; }
    // Texts the dialog starts with (a launching program's request).
    void SetInitialTexts(const CString& name, const CString& folder);

    // Whether the name can be a project file's base name.
    static BOOL IsValidName(const CString& name);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Refuse(int field, const CString& text);
    static int LastModel();
    static void SelectModel(HWND models, int modelCode);
    int ChosenModel() const;
    void FillProtocols(int modelCode);

    int m_modelCode = -1;
    CString m_name;
    CString m_folder;
    CString m_protocol;
};
