// The view of the screen preview window: the active screen as the panel shows it, unzoomed, with its
// overlays, grid and popup title bar, beside a button that toggles one display option and a button
// that saves the picture. While it is open the screen-object library draws with the preview's view
// options; closing gives the library back the options it had.
#pragma once
#include <memory>

#include "CBitmap.h"
#include "CButton.h"
#include "CScrollView.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Screens/ScreenFileRequest.h"

class CDC;
class CScreenDocBase;

class CSevaPreviewScreenView : public CScrollView
{
    DECLARE_DYNCREATE(CSevaPreviewScreenView)
public:
    static constexpr UINT kOptionButtonId = 1001;
    static constexpr UINT kSaveButtonId = 32872;

    CSevaPreviewScreenView() = default;

    // The preview window's place and client size on the main window: centred on it, unless the
    // screen is too large for a small display; margin is the icon size with the border.
    static CRect Placement(const CSize& screen, const CSize& margin, const CSize& display,
                           const CSize& mainWindow);

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDraw(HDC hDC) override;

    // attributes
    const EditorViewOptions& GetViewOptions() const { return m_viewOptions; }
    // The screen image of the last paint, at the screen's size; null before the first.
    CBitmap* GetPicture() const { return m_picture.get(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnClose();
    afx_msg void OnToggleOption();
    afx_msg void OnSavePicture();
    DECLARE_MESSAGE_MAP()

private:
    CScreenDocBase* GetScreenDocument() const;
    void PlaceWindow();
    void CreateButtons();
    void ShowOptionIcon(int optionWord);
    HBRUSH ClassBackground() const;
    // The picture of the screen: background, overlays, objects, grid and title bar.
    void RenderPicture(CDC& like);
    void DrawScreen(CDC& dc);
    void TitleDocumentAfterMessage(CScreenDocBase& document, const CString& message);

    ScreenFileRequest m_screen;
    CButton m_optionButton;
    CButton m_saveButton;
    EditorViewOptions m_savedOptions;
    EditorViewOptions m_viewOptions;
    CSize m_margin;
    std::unique_ptr<CBitmap> m_picture;
    HACCEL m_accelerators = nullptr;
};
