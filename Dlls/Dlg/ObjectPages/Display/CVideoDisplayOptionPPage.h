// The video display's Option page (template 8044): the part's two numbered lists of the user manager
// (the first and second list number), each chosen from a drop list or the user manager's own dialog.
// They are the part's user groups, as on every part's options page: the screen-object library counts
// them as group uses, filters the part's view by them and gives them to the display's keys, so the page
// names them as groups (its sounds would be taken for groups there).
// A record that stands for several objects offers only the first. The sheet holds the page only in
// the detail view.
#pragma once
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CommonPages/SecurityGroupLists.h"

class VideoDisplayRecord;

class CVideoDisplayOptionPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CVideoDisplayOptionPPage)
public:
    // construction: for run-time class creation only (no record)
    CVideoDisplayOptionPPage();
    explicit CVideoDisplayOptionPPage(VideoDisplayRecord* record);
    ~CVideoDisplayOptionPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override {}
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    VideoDisplayRecord* Video() const { return static_cast<VideoDisplayRecord*>(Record()); }
    bool SingleObject() const;
    SecurityGroupLists Lists() const;
    void FillLists();
    void Choose(CDisabledItemComboBox& list, int32_t& number);
    void Chosen(CDisabledItemComboBox& list, int32_t& number, uint32_t& field);

    CDisabledItemComboBox m_firstList;
    CDisabledItemComboBox m_secondList;
    int32_t m_first = 0;
    int32_t m_second = 0;
    bool m_libraryScreen = false;
};

extern "C" CPropertyPage* __cdecl CreateVideoDisplayOptionPPage(void* record);
