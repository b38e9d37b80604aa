// The Format page of the numerical and the character input: the panel font (for fonts sized in points
// a point size, else a face, a size kind and two magnifications), the placement, two colours with the
// switch that turns the second off, the extra flag, and in the detail view the character input's own
// address or the numerical input's message. What it enables follows the fields the General page
// writes when it is left, so every activation evaluates them again.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CAcceleratorTable.h"
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Input/InputFontChoice.h"

class CColorButton;
class DataPartsRecord;

class CNumericalCharacterInputFormatPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CNumericalCharacterInputFormatPPage)
public:
    static constexpr int kSmallestPointSize = 8;
    static constexpr int kLargestPointSize = 128;
    static constexpr int kSmallestMessage = 1;
    static constexpr int kLargestMessage = 32000;

    // construction: for run-time class creation only (no record)
    CNumericalCharacterInputFormatPPage();
    explicit CNumericalCharacterInputFormatPPage(DataPartsRecord* record);
    ~CNumericalCharacterInputFormatPPage() override;

    // The message number after a step of the spin (delta above 0 upwards); -1 when it stays.
    static int SteppedMessageNumber(int number, int delta);
    // Whether the series' page takes point sizes, and fonts of which kinds it sizes in points.
    static bool TakesPointSizes();
    static bool IsPointSizedKind(int kind);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DataPartsRecord* Data() const { return static_cast<DataPartsRecord*>(Record()); }
    bool IsCharacter() const;
    bool IsDetail() const;
    bool IsLegacy() const;
    int32_t ViewKind() const;
    int32_t KeypadKind() const;
    int32_t InputMode() const;

    // opening
    void AttachColourButtons();
    void FillChoiceLists();
    void FillFontList();
    void ShowMessageSettings();

    // activation (the second colour's rules by view, keypad kind and input mode)
    void CharacterLegacyActivation();
    void DetailActivation();
    void FixedKeypadActivation();
    void NoKeypadActivation();
    void SimpleActivation();
    void InputModeActivation();
    void ForceSecondColourOff();
    void SecondColourOffRule();
    void SetSecondColourOffBox(bool enable);

    // the font list and the font kind rule
    int ChosenFontId() const;
    int FontKindOf(int fontId) const;
    void FontKindRule();
    void SelectFace();
    bool OffersFaces() const;
    void KeepChosenFont(int fontId);

    // the point size, the own address and the message
    void PointSizeTyped();
    void OwnAddressRule();
    void BrowseOwnAddress();
    void MessageRule();
    void MessageNumberChanged();
    void ShowMessagePreview(int number);
    void StepMessageNumber(int delta);
    void EditMessage();
    void ChooseColour(int button);
    void SelectAllOfFocus();

    void RefusePointSize();
    void Save();

    CColorButton* m_firstButton = nullptr;
    CColorButton* m_secondButton = nullptr;
    uint32_t m_firstColour = 0;
    uint32_t m_secondColour = 0;
    CImeControlEdit m_ownAddressEdit;
    CAcceleratorTable m_keys;
    std::vector<PanelFontListEntry> m_fonts;
    int32_t m_pointSize = kSmallestPointSize;
    HFONT m_previewFont = nullptr;
    int32_t m_protocolKind = 1;
    bool m_viewKindForced = false;
    bool m_optionAForced = false;
    bool m_opened = false;
    bool m_refusing = false;
};

// The exported factory of the page lists (numerical and character input).
extern "C" CPropertyPage* __cdecl CreateNumericalInputFormatPage(void* record);
