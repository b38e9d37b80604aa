// The video display's Option page (template 8044): the part's two sounds, each chosen from a drop list
// of the project's sound library or in the library's own dialog. A video display keeps its sounds in
// the two words that other parts' option pages edit as their user groups (m_FirstUserGroup and
// m_SecondUserGroup): its screen file has no other place for them.
// A record that stands for several objects offers only the first. The sheet holds the page only in
// the detail view.
#pragma once
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Sounds/PartSoundLists.h"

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
    PartSoundLists Lists() const;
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
