// The display page of the group sheet of message displays and message switches: the font, weight,
// magnifications, text colour, alignments with the placement option and, with the extended settings,
// the message option with its value and the extra display option of the merged record. A field the
// selected parts do not share holds -1, shows no choice and keeps -1 unless the engineer sets it.
#pragma once
#include <cstdint>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class CColorButton;
class PartsRecord;

class CGroupCommonDisplayPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CGroupCommonDisplayPPage)
public:
    CGroupCommonDisplayPPage();
    explicit CGroupCommonDisplayPPage(PartsRecord* record);
    ~CGroupCommonDisplayPPage() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }
    bool IsMessageDisplay() const;
    bool IsMessagePart() const;
    uint32_t* PlacementOption() const;
    uint32_t* TextColour() const;
    bool Checked(int id) const;

    void FillAlignments();
    void VerticalChanged();
    void HorizontalChanged();
    void PlacementChanged();
    void ChooseColour();
    void Save();

    uint32_t m_textColour = 0;
    int m_rememberedHorizontal = -1;
    CColorButton* m_colourButton = nullptr;
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreateGroupCommonDisplayPage(void* record);
