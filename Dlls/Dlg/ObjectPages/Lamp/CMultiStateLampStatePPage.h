// The State page of the multi-state lamp (template 8007): the default state and up to sixteen states
// in a grid, edited on a working copy that OK and Apply write into the record, while the state count
// and the record's look follow the selected state at once. A state can be selected only when every
// state above it has a look. The rows, fonts, conversions and the preview are in
// CMultiStateLampStatePPageRows.cpp, the editors of the cells and the buttons in
// CMultiStateLampStatePPageEditors.cpp.
#pragma once
#include <array>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/LampStateRecord.h"

class MultiLampRecord;

class CMultiStateLampStatePPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CMultiStateLampStatePPage)
public:
    static constexpr int kMostStates = 16;

    explicit CMultiStateLampStatePPage(MultiLampRecord* record);
    ~CMultiStateLampStatePPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The current Windows font with its two values.
    struct WindowsFont
    {
        LOGFONTA font = {};
        uint32_t value1 = 0;
        uint32_t value2 = 0;
    };

    MultiLampRecord& Lamp() const;
    bool PictureView() const;
    bool DesignView() const;
    bool MessageMode() const;
    int Count() const;
    LampStateRecord& StateOfRow(int row);
    int SelectedRow() const;
    void SelectRow(int row);
    bool NameIsNoLook(int row) const;
    bool Following() const;

    // the rows, fonts and preview
    LampStateRecord FreshState() const;
    void GivePictureLook(LampStateRecord& state) const;
    static WindowsFont CurrentWindowsFont();
    void RebuildFont(LampStateRecord& state) const;
    void HandOverCurrentFont() const;
    void LoadFromRecord();
    LampStateRecord ToRecordState(const LampStateRecord& working, bool saving) const;
    void FillList();
    void RenderRow(int row, bool writeBack);
    void RedrawFrom(int row);
    void DrawPreview();

    // the selection and its rules
    void SelectionChanged();
    void CopyLookIntoRecord(int row);
    void EnableStep();
    void ResetAfterViewChange();

    // the editors and the buttons
    void OnDoubleClick();
    bool EditState(int row);
    void ChooseLook(int row);
    void EditText(int row);
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);
    bool KeepsInDesign(int row, size_t which);
    void ChooseColour(int row, int column);
    void ChoosePattern(int row);
    void ToggleFlag(int row);
    void ChooseFont(int row);
    void InsertState();
    void ClearState();
    // The edit of state row n reaches the following states too while the box is checked.
    template <class Change> void ChangeState(int row, Change change);
    void OnCountSpin(const NMUPDOWN& change);
    void OnCountEdit();
    void SetCount(int count);

    std::array<LampStateRecord, kMostStates> m_states;
    LampStateRecord m_default;
    int16_t m_count = 0;
    uint32_t m_currentDesign = 0;
    CString m_currentName;
    int32_t m_seenViewKind;
    uint32_t m_seenFontNumber;
    WindowsFont m_currentFont;
    int m_detail = 0;
    uint32_t m_defaultEdited = 0;
    uint32_t m_applyToFollowing = 0;
    EditorViewOptions m_viewOptions;
    CListGridCtrl m_grid;
    bool m_initialised = false;
};

extern "C" CPropertyPage* __cdecl CreateMultiStateLampStatePPage(void* record);
