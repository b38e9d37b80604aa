// The picture display's View page (template 189): the part's picture list, one picture a slot (16
// slots in mode 0, 200 otherwise) chosen through the picture manager, reordered and previewed, and the
// part's position and size on the screen. A slot is empty when it holds picture number 0; the list
// is stored up to its first empty slot. Where the build has it, the detail view shows the view flag
// check, which writes the record's view flag at once.
#pragma once
#include <cstdint>
#include <vector>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CString.h"

class PictureDisplayRecord;

class CPictureDisplayViewPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CPictureDisplayViewPPage)
public:
    static constexpr int kPreviewSide = 120;

    // construction: for run-time class creation only (no record)
    CPictureDisplayViewPPage();
    explicit CPictureDisplayViewPPage(PictureDisplayRecord* record);
    ~CPictureDisplayViewPPage() override;

    // The slot the selection may rest on: right after the last picture before it, or slot 0.
    static int SnappedSlot(const std::vector<uint32_t>& numbers, int selected);
    // The numbers stored: from slot 0 up to the first empty slot, at most the slot count.
    static std::vector<uint32_t> StoredNumbers(const std::vector<uint32_t>& numbers, int slotCount);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    PictureDisplayRecord* Picture() const { return static_cast<PictureDisplayRecord*>(Record()); }
    bool HoldsPicture(int slot) const;
    int Selected() const;
    void Select(int slot);
    CString NameOf(uint32_t number) const;
    void Rebuild();
    void SelectionChanged();
    void ChoosePictures();
    void InsertPicture();
    void DeleteSlot();
    void Move(int step);
    void UpdateMoveButtons();
    void UpdateEditButtons(int slot);
    void TakeSizeOf(uint32_t number);
    void Preview(uint32_t number);
    void StorePictureList();
    void ApplyNow();
    void RefreshViewFlag();
    void OnViewFlag();

    std::vector<uint32_t> m_numbers; // one entry a slot, 0 empty; may be longer than the slot count
    std::vector<CString> m_names;
    int m_slotCount = 16;
    CString m_emptyText;
    CString m_prefix;
    bool m_detail = false;
};

extern "C" CPropertyPage* __cdecl CreatePictureDisplayViewPage(void* record);
