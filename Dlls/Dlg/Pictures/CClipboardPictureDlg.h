// The name of a picture taken from the clipboard into the project's picture library, with the two
// import options and colours of the picture file dialog. It shows the clipboard's bitmap, keeping the
// clipboard open while it runs. OK refuses a name starting with "_%", one of 120 bytes or more, or
// one the hub does not accept as a file name; the options, the name and the colours go to the
// record and the project database on every OK.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CString.h"
#include "Pictures/PictureImportColours.h"

class PictureChoiceSet;

class CClipboardPictureDlg : public CBaseDlg
{
public:
    explicit CClipboardPictureDlg(PictureChoiceSet* record, CWnd* pParentWnd = nullptr);
    ~CClipboardPictureDlg() override;

    // The bitmap on the clipboard, or null; the clipboard must be open already.
    static HBITMAP GetClipboardBitmap();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnOptionA();
    afx_msg void OnOptionB();
    afx_msg void OnColour1();
    afx_msg void OnColour2();
    afx_msg void OnToggleOptions();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void EnableOk();
    void RefuseName(const CString& message);
    void CloseClipboardOnce();
    int RefusalOf(const CString& name) const;

    PictureChoiceSet* m_record;
    CString m_name;
    int32_t m_optionA = 0;
    int32_t m_optionB = 0;
    bool m_expanded = true;
    SIZE m_expandedSize = {0, 0};
    int m_heightDifference = 0;
    PictureImportColours m_colours{true, 1};
    bool m_clipboardOpen = false;
};
