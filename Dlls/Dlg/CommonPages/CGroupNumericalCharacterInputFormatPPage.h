// The input format page of the group sheet of numerical and character inputs: the font, weight,
// magnifications, alignment and two colours of the merged record, the character input's font code
// and own address, option 5106, and the numerical input's message. A field the selected parts do not
// share holds -1: it shows no choice (an empty list, an unchecked box, an empty edit) and keeps -1
// unless the engineer sets it; a differing second colour is never made white.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Input/InputFontChoice.h"

class CColorButton;
class DataPartsRecord;

class CGroupNumericalCharacterInputFormatPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CGroupNumericalCharacterInputFormatPPage)
public:
    static constexpr int kSmallestMessage = 1;
    static constexpr int kLargestMessage = 32000;

    CGroupNumericalCharacterInputFormatPPage();
    explicit CGroupNumericalCharacterInputFormatPPage(DataPartsRecord* record);
    ~CGroupNumericalCharacterInputFormatPPage() override;

    // The codes of the font code list, in its order: 2 first when the project database answers 0.
    static std::vector<uint8_t> FontCodeOrder(int32_t textKind);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DataPartsRecord* Data() const { return static_cast<DataPartsRecord*>(Record()); }
    bool IsCharacter() const;
    bool IsNumerical() const;
    bool Extended() const;
    bool Checked(int id) const;

    void CreateColourButtons();
    void FillLists();
    void FillFontCodeList();
    void ShowOwnAddress();
    void ShowMessage();

    // the font code of the chosen entry (0 when none matches)
    uint8_t ChosenFontCode() const;
    void FontCodeChosen();
    void ColourCheckChanged();
    void UpdateAddressOption();
    void ActivateExtended();
    void MessageOptionChanged();
    void BrowseAddress();
    void StepMessage(int delta);
    void ChooseMessage();
    void ChooseColour(int button);

    bool CheckAddress();
    bool CheckMessageNumber();
    void Save();

    CColorButton* m_firstButton = nullptr;
    CColorButton* m_secondButton = nullptr;
    uint32_t m_firstColour = 0;
    uint32_t m_secondColour = 0;
    std::vector<PanelFontListEntry> m_fonts;
    int32_t m_protocolKind = 1;
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreateGroupNumericalCharacterInputFormatPage(void* record);
