// The colour dialog behind the import colour buttons: the system's colour dialog, fully open, in
// mode 1 with a button that chooses no colour. The colour picker (which lets the user take a colour
// from the picture being imported) writes the picked colour shared by every instance; the caller
// reads it, the picked flag and the no-colour flag after the dialog.
#pragma once
#include <cstdint>
#include <memory>

#include "CustomControls/CColorButton.h"
#include "CColorDialog.h"
#include "CString.h"

class CPicBrowserColorDialog : public CColorDialog
{
public:
    CPicBrowserColorDialog(COLORREF initial, DWORD flags, CWnd* pParentWnd, int pickSource, int mode);
    ~CPicBrowserColorDialog() override;

    void SetFileName(const CString& text) { m_fileName = text; }
    void SetFolder(const CString& text) { m_folder = text; }
    void SetPath(const CString& text) { m_path = text; }
    void SetExtension(const CString& text) { m_extension = text; }

    BOOL PickedFromPicture() const { return m_picked; }
    BOOL NoColourChosen() const { return m_noColour; }
    static uint32_t PickedColour() { return s_pickedColour; }
    static uint32_t NoColourValue() { return s_noColourValue; }
    // The colour picker's place for the colour under its eyedropper.
    void SetPickedColour(uint32_t colour) { s_pickedColour = colour; }

    BOOL OnInitDialog() override;

    // The system dialog's control below which the no-colour button goes.
    static constexpr int kPlacingControl = 721;

protected:
    afx_msg void OnNoColour();
    afx_msg void OnPickFromPicture();
    DECLARE_MESSAGE_MAP()

private:
    void CreateNoColourButton();

    int m_pickSource;
    int m_mode;
    CString m_fileName;
    CString m_folder;
    CString m_path;
    CString m_extension;
    BOOL m_picked = FALSE;
    BOOL m_noColour = FALSE;
    std::unique_ptr<CColorButton> m_noColourButton;
    static uint32_t s_pickedColour;
    static uint32_t s_noColourValue;
};
