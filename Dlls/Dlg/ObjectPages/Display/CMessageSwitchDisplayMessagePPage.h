// The message switching display's Message page (template 184): the part's table of messages, 16 or
// 1000 rows as the General page's mode says, each a typed text or a registered message by number with
// an own-colours flag and two colours. The choice between typed and registered texts is the sheet's
// while it is open; switching it discards every row. Only the leading filled rows are stored.
#pragma once
#include <cstdint>
#include <vector>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

class CColorButton;

class CMessageSwitchDisplayMessagePPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CMessageSwitchDisplayMessagePPage)
public:
    static constexpr int kSpareRows = 1000;
    static constexpr int kLongestText = 3750;
    static constexpr uint32_t kRefusedTextColour = 0xFF000000;
    static constexpr char kWidthsKey[] = "MESSAGE_SWITCHING_DISPLAY_MESSAGE";

    // construction: for run-time class creation only (no record)
    CMessageSwitchDisplayMessagePPage();
    explicit CMessageSwitchDisplayMessagePPage(MessageSwitchRecord* record);
    ~CMessageSwitchDisplayMessagePPage() override;

    // A carriage return and line feed pair shown as the two characters "\n"; all else kept.
    static CString OneLine(const CString& text);
    // The rows stored: from row 0 up to the first row not filled, at most the row count.
    static int StoredCount(const std::vector<TextBlockRecord>& rows, int rowCount, bool registered);
    static bool IsFilled(const TextBlockRecord& row, bool registered);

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
    MessageSwitchRecord* Switch() const { return static_cast<MessageSwitchRecord*>(Record()); }
    bool Registered() const;
    // Insert pushes the last row out of the table: it is offered only while the last row is empty.
    bool RoomToInsert() const;
    // Set and Insert follow the typed text or number; Insert only with room.
    void EnableEntryButtons(bool typed);
    int RowCountOf() const;
    int Selected() const;
    void Select(int row);
    void SetupColumns();
    void FillList();
    void WriteRow(int row);
    LOGFONTA RowFont(const TextBlockRecord& row, CString& shown);
    void ShowRow(int row);
    void ClearEditor();
    TextBlockRecord ReadEditor() const;
    void FollowSelection();
    void TextChanged();
    void ShowNumberedMessage();
    void ApplyPartFont();
    void ApplyModeControls();
    void SwitchMode();
    void OwnColoursRule();
    bool CheckNumber();
    void SetRow();
    void InsertRow();
    void DeleteRow();
    void ChooseColour(bool text);
    void StartConversion();
    void PartColoursToPlainRows();
    void Refuse(int focusId, int messageNumber, UINT icon);

    std::vector<TextBlockRecord> m_rows;
    int m_rowCount = 16;
    bool m_skipNextRefresh = false;
    CString m_partColoursText;
    CString m_ownColoursText;
    CString m_labelPrefix;
    uint32_t m_textColour = 0;
    uint32_t m_backColour = 0xFFFFFF;
    CColorButton* m_textButton = nullptr;
    CColorButton* m_backButton = nullptr;
    CListGridCtrl m_list;
    LOGFONTA m_logFont = {};
    HFONT m_font = nullptr;
    int m_panelFontNumber = 0;
    TextFontRecord m_message;
    bool m_inTextChange = false;
};

extern "C" CPropertyPage* __cdecl CreateMessageSwitchingDisplayMessagePage(void* record);
