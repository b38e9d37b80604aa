// The Options page of the individual device log settings sheet (template 5013): the items of the
// channel the General page leaves in the table (or of the merged template), one grid row each with its
// address counted on from the channel's source, its data type, display format and label (a name, or a
// message number when the items are labelled by messages), the item dialog (code 93) for one item or
// all, the channel's label or first message, and on apply the check that every log still fits the
// panel's log memory.
//
// The channel's members: items m_ItemCount and m_LogItems, by messages m_NumericColumnNames, the label
// m_TitleText, the first message m_TitleNumber, two words an item m_SourceOption, the source address
// m_SourceTag. An item's: data type m_ItemDisplayFlag (0, 1), display format m_ItemDataType (0 to 6),
// by message m_NumberedFlag, message m_ItemNumber, edit mode m_Mode, name m_ItemName, two words
// m_SourceOptionCopy.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPropertyPage.h"
#include "Controls/CListGridCtrl.h"

class LogSettingsTable;
class LogSettings;
struct LogItemSetting;

class CIndividualDeviceLogSettingOptionsPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CIndividualDeviceLogSettingOptionsPPage)
public:
    static constexpr DWORD kHelpContext = 204619;
    static constexpr int kColumns = 5;
    static constexpr int kMostMessage = 32000;
    static constexpr int64_t kLogMemory = 235520;

    CIndividualDeviceLogSettingOptionsPPage();
    explicit CIndividualDeviceLogSettingOptionsPPage(LogSettingsTable* record);
    ~CIndividualDeviceLogSettingOptionsPPage() override;

    // The bytes the logs of the table's channels in use need beside the project's other logs: the
    // table's elements up to the project's channel count, the merged template (number -1) not counted.
    static int64_t LogMemoryOf(const LogSettingsTable& table, int projectChannels, int logRecords);
    // The most items of a channel: 64 with two words an item, else 128.
    static int MostItemsOf(const LogSettings& channel);
    // A new item of the channel's format.
    static LogItemSetting NewItemOf(const LogSettings& channel);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    LogSettings* Channel() const;
    int MostItems() const;
    void FillColumns();
    void RefreshItemGrid();
    void ShowLabelControls();
    void EnableEditing(bool inUse);
    void ShowPreview();
    void OnLabelMode();
    void OnCountTyped();
    void OnCountStep(int delta);
    void SetCount(int count);
    void SetAllItems();
    void EditItem(int row, int column);
    void ChooseItemMessage(int row);
    void ChooseFirstMessage();
    void OnFirstMessageTyped();
    void StartNameEdit(int row);
    void EndNameEdit(bool keep);
    int SelectedRow() const;
    void RewriteRow(int row);

    LogSettingsTable* m_record = nullptr;
    int m_number = 1;
    int m_shownCount = 0;
    bool m_labelByMessage = false;
    int m_firstMessage = 0;
    int m_editedRow = -1;
    HFONT m_previewFont = nullptr;
    CListGridCtrl m_grid;
};

extern "C" CPropertyPage* __cdecl CreateIndividualDeviceLogSettingOptionsPPage(void* record);
