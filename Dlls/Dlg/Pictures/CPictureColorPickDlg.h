// The thumbnail of the picture being imported, from which the user takes a colour with an
// eyedropper: moving over the picture reads the screen pixel under the cursor and publishes it as the
// colour dialog's picked colour; the first click ends picking (one pick per opening). The picture comes
// from the picture manager, by name (source 0) or from the clipboard where the picture manager put it.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CString.h"

class CPictureColorPickDlg : public CBaseDlg
{
public:
    CPictureColorPickDlg(int pickEnabled, int source);

    void SetPictureName(const CString& text) { m_pictureName = text; }
    void SetFolder(const CString& text) { m_folder = text; }
    void SetPath(const CString& text) { m_path = text; }
    void SetFileType(const CString& text) { m_fileType = text; }

    static uint32_t LastPickedColour() { return s_lastPicked; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    HBITMAP PictureFromManager();
    void ShowThumbnailOf(HBITMAP picture);
    void Publish() const;

    CString m_pictureName;
    CString m_folder;
    CString m_path;
    CString m_fileType;
    HCURSOR m_eyedropper = nullptr;
    int m_pickEnabled;
    int32_t m_pictureNumber = 0;
    int m_source;
    static uint32_t s_lastPicked;
};
