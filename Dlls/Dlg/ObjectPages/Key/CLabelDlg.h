// The label dialog of a key (code 52, template 206): whether the key is drawn from a part design or
// from two pictures, the design or the pictures, per state three colours and a fill pattern, the
// panel font with its style and magnifications or its point size, and the key's position and size;
// a preview of 120 x 120 dots follows every change. A keypad's key (type 525) leaves OK as a key
// button (504) with every colour and pattern in both states. It works beside a copy of the record
// that carries its type's default design, which a return from pictures to a design takes. The
// representation manager is told to release its preview before the copy goes; closing, by OK or
// Cancel, clears the edited record's drawing word.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Frame/CBaseDlg.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Fonts/CFontEntryList.h"

class CColorButton;
class KeyButtonRecord;

class CLabelDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CLabelDlg)
public:
    static constexpr DWORD kHelpContext = 196814;
    static constexpr int kDefaultPointSize = 8;
    static constexpr int32_t kKeyButton = 504;
    static constexpr int32_t kKeypadKey = 525;
    static constexpr int kPreviewSide = 120;
    static constexpr int kPictureLeastSide = 20;

    // construction: the working copy of the record with its type's default design
    explicit CLabelDlg(KeyButtonRecord* record);
    // the same members with no record and no working copy
    CLabelDlg();
    ~CLabelDlg() override;

    const KeyButtonRecord* WorkingCopy() const { return m_working.get(); }

    // The font list's entries that the font combo offers: all but those at 8, 10, 11 and 12.
    static std::vector<int> OfferedEntries(int entryCount);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    bool IsKeypadKey() const;
    uint32_t& StateColour(int slot, int state) const;
    uint32_t& StatePattern(int state) const;
    void ApplyTypeLayout();
    void FillCombos();
    void ShowStateLook();
    void ApplyDesignShapes();
    void EnableDesignControls(bool enable);
    void SetPositionRanges();
    void InvalidatePreview();
    void DrawPreview();
    void OnState(int state);
    void OnDesignKind();
    void OnPictureKind();
    void OnColour(int slot);
    void OnPattern();
    void OnChoose();
    void OnFontChange();
    int FontClassOfSelection();
    bool IsSizeFont();
    static bool HasSizeEdit();
    bool CheckFontSize();
    bool CheckPictures();
    bool StoreSettings();
    void OnPreview();
    void RestoreFrom(const KeyButtonRecord& saved);

    KeyButtonRecord* m_record = nullptr;
    std::unique_ptr<KeyButtonRecord> m_working;
    int m_state = 0;
    EditorViewOptions m_viewOptions;
    std::unique_ptr<CColorButton> m_swatches[3];
    uint32_t m_pictures[2] = {0, 0};
    bool m_pictureChosen[2] = {false, false};
    bool m_openedWithPictures = false;
    int m_pointSize = kDefaultPointSize;
    bool m_attached = false;
    CFontEntryList m_fonts;
    std::vector<int> m_offered;
};
