// The text figure's property dialog (dialog code 43, template 155): the typed text or a registered
// message, the panel font or the Windows font, magnifications, style, three colours, alignment,
// position and an optional fixed size, checked against the screen. Preview and OK store into the
// figure's record copy; a check that fails stores nothing. A text above the figure's limit is refused
// on storing, not only warned about while typing. A font sized in points takes a point size in place of
// the style and magnifications; the size is checked by every store, Preview's too.
#pragma once
#include <array>
#include <memory>

#include "Frame/CBaseDlg.h"
#include "CString.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/FontRecord.h"

class CColorButton;
class TextFigureRecord;

class CTextFigureDlg : public CBaseDlg
{
public:
    static constexpr int kLongestText = 3750;
    static constexpr int kSmallestSize = 5;
    static constexpr int kFixedWidth = 61;
    static constexpr int kFixedHeight = 21;

    explicit CTextFigureDlg(TextFigureRecord* record, CWnd* pParentWnd = nullptr);
    ~CTextFigureDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 196763;

    void ReadScreenSize();
    void FillCombos();
    void FillFonts();
    void ApplyFontRules();
    // The sized font's controls in place of style and magnifications, or back.
    void ShowSizedFont(bool sized);
    // The Windows font group: enabled for the Windows font outside message mode, showing that font.
    void UpdateWindowsFontGroup();
    void ShowWindowsFont();
    LOGFONTA WindowsPreviewFont() const;
    bool CheckFontSize();
    void ApplyStyleRule();
    void ApplyMessageMode();
    void ApplyHorizontalAlignment();
    void ApplyOption();
    void EnableVerticalAlignment();
    void ApplyFixedSize();
    void RefreshPreview();
    void UsePreviewFont(const LOGFONTA& font);
    void ShowGeometry();
    void UpdateOk();
    void OnTextChanged();
    void ChooseMessage();
    void ChooseColour(int index);
    // The Windows font dialog (code 77) on the figure's Windows font; its choice is stored at OK.
    void ChooseWindowsFont();
    void StartTextInput();
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);
    void Preview();
    bool CheckPosition();
    bool CheckSize();
    bool Store();

    bool MessageMode() const { return m_messageMode != 0; }
    int SelectedCode(int comboId) const;
    void SelectCode(int comboId, int code);
    bool EmptyField(int editId, int highest, int textNumber, UINT icon);

    // The combo boxes whose places the builds' templates give other roles.
    struct RoleCombos
    {
        int heightScale;
        int style;
        int choice;
    };
    static const RoleCombos& RoleCombosOfSeries();

    TextFigureRecord* m_record;
    const RoleCombos& m_combos;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    CString m_text;
    int m_messageMode = 0;
    int m_windowsFont = 0;
    bool m_sizedFont = false; // the selected panel font is sized in points
    int m_fontSize = 8;       // the typed point size, while it is typed
    uint8_t m_checkedFontSize = 8;
    // The font manager's list (names and font numbers), asked for once.
    CFontEntryList m_fontList;
    LOGFONTA m_panelFont = {};
    LOGFONTA m_windowsLogFont = {};
    // The Windows font's spacing values and its changed flag as the Windows font dialog left them.
    FontRecord m_windowsText;
    std::array<uint32_t, 3> m_colours = {};
    int m_screenWidth = 320;
    int m_screenHeight = 240;
    float m_scale = 1.0f;
    HFONT m_previewFont = nullptr;
    std::array<std::unique_ptr<CColorButton>, 3> m_colourButtons;
    bool m_initialised = false;
};
