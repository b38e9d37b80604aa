// The format page of the group sheet of numeric displays: the panel-font choice, weight,
// magnifications, value alignment and text colour of the merged record and, with the extended
// settings, the message shown in place of the value. A field the selected parts do not share holds
// -1, shows no choice and keeps -1 unless the engineer sets it. Only OK and Apply Now write.
#pragma once
#include <cstdint>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class CColorButton;
class DataPartsRecord;

class CGroupCommonFormatPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CGroupCommonFormatPPage)
public:
    CGroupCommonFormatPPage();
    explicit CGroupCommonFormatPPage(DataPartsRecord* record);
    ~CGroupCommonFormatPPage() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DataPartsRecord* Data() const { return static_cast<DataPartsRecord*>(Record()); }
    bool ShowsMessage() const;
    bool Checked(int id) const;
    void MessageOnChanged();
    void ChooseColour();
    void ChooseMessage();
    void Save();

    uint32_t m_textColour = 0;
    CColorButton* m_colourButton = nullptr;
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreateGroupCommonFormatPage(void* record);
