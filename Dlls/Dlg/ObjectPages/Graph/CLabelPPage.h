// The Label page of the bar graph and the trend chart (template 8041): two labels, each shown or not,
// either typed here in a panel font or, in the sheet's message-number mode, a registered message by
// number, each with a colour. A bar graph offers the label its bar direction uses; a trend chart both.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "ObjectPages/Graph/GraphTitleBlock.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Messages/TextFontRecord.h"

class DataPartsRecord;
struct DataLimitBlock;

class CLabelPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CLabelPPage)
public:
    static constexpr int kLabelCount = GraphTitleBlock::kTitleCount;
    // The font manager's list positions the font lists leave out.
    static constexpr int kFirstLeftOutFont = 8;
    static constexpr int kLastLeftOutFont = 12;
    // A colour the message mode keeps for "the message's own colour".
    static constexpr uint32_t kMessageOwnColour = GraphTitleBlock::kMessageOwnColour;

    // construction: for run-time class creation only (no record)
    CLabelPPage();
    explicit CLabelPPage(DataPartsRecord* record);
    ~CLabelPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    // The labels the part offers: a bar graph the one of its direction (0 and 2 the first, 1 and 3
    // the second; another direction both), a trend chart both, a meter none.
    static bool Offers(int32_t typeCode, uint32_t direction, int label);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204692;

    DataPartsRecord& Graph() const;
    DataLimitBlock& Block(int label) const;
    uint32_t Direction() const;
    bool MessageMode() const;
    void FillFontLists();
    void UpdateMessageControls();
    void ApplyKindLayout();
    void OnLabelUsed(int label);
    void OnMessageNumberMode();
    int LabelOfControl(int id) const;

    std::array<GraphTitleBlock, kLabelCount> m_labels{GraphTitleBlock(*this, 0), GraphTitleBlock(*this, 1)};
    TextFontRecord m_message;
    int m_osVersion = 0;
    int m_askingLabel = -1;
};

extern "C" CPropertyPage* __cdecl CreateLabelPage(void* record);
