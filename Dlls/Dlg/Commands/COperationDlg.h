// The frame the operation dialogs of the multi-function parts share: the help context, the title and
// the note above the settings; for the dialogs with extended settings the extra button (command 100)
// on OK's place that shows and hides them, with the button row laid out from Help; Help (button 9)
// with the dialog's context id; and the operation's device-address fields, whose texts a project that
// names controller data by tag keeps as tag names beside the handles.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CButton.h"
#include "CString.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class COperationDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(COperationDlg)
public:
    static constexpr UINT ID_EXTRA_BUTTON = 100;

    bool IsExtended() const { return m_extended; }
    int32_t TagProtocolKind() const { return m_protocolKind; }

protected:
    // construction: the template, its help context, the title text and the note field
    COperationDlg(UINT templateId, DWORD helpContext, int titleText, int noteId);

    // The help id, the title and the note.
    BOOL OnInitDialog() override;
    // For the dialogs with extended settings, after OnInitDialog: the extra button and the row; a record
    // whose extension flag is set has the extra button pressed once (the dialog then runs its own steps).
    void BeginInit(bool extended);
    // The last steps: OK, Cancel, the extra button and Help shown and enabled.
    void ShowButtons();
    // The extra button: the shown flag flips, the caption follows, the button takes the focus.
    void ToggleExtended();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A control's notice; true when the dialog handled it.
    virtual bool OnControl(int id, int code) = 0;
    // After the extra button has flipped the extended settings.
    virtual void OnExtendedToggled() {}

    // The address fields. Showing answers whether the text is known: a non-empty tag name in a tag
    // project, else a handle the device manager knows.
    bool ShowAddress(int editId, uint32_t handle, const CString& tagName, bool tagProject);
    BOOL CheckAddress(const AddressField& field);
    void Browse(const AddressField& field);
    // The handle of the field's text (0 when empty or unknown); the text becomes the tag name in a tag
    // project.
    uint32_t StoreAddress(const AddressField& field, CString& tagName, bool tagProject);

private:
    DWORD m_helpContext;
    int m_titleText;
    int m_noteId;
    bool m_extended = false;
    int32_t m_protocolKind = 1;
    CButton m_extraButton;
};
