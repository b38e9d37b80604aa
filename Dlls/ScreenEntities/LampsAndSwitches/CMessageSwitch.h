// The message switch (type code 512): shows one text of a list, the entry being chosen on the panel
// by the value at one device address. Each entry has its own text or a message by number, and may
// have its own colours. Its references are the design, the display list number, the common and the
// switch address, the second condition and every entry's message.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace MessageSwitchFields
{
using namespace PartEditorFields;
inline uint32_t& SwitchAddress(MessageSwitchRecord& r) { return r.m_Address; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
inline CString& EntryText(TextBlockRecord& e) { return e.m_Text; }
inline uint32_t& OwnColours(TextBlockRecord& e) { return e.m_OwnColours; }
inline uint32_t& EntryTextColour(TextBlockRecord& e) { return e.m_TextColour; }
inline uint32_t& EntryBackground(TextBlockRecord& e) { return e.m_BackgroundColour; }
inline int32_t& EntryMessage(TextBlockRecord& e) { return reinterpret_cast<int32_t&>(e.m_MessageNumber); }
inline uint32_t& TextColour(DataPartsRecord& r) { return r.DataPartsRecord::m_field4[0]; }
inline uint32_t& StyleWord(PartsRecord& r) { return r.TextAttribute(); }
inline uint32_t& VerticalTextFlag(PartsRecord& r) { return r.m_VerticalTextFlag; }
} // namespace MessageSwitchFields

class CMessageSwitch : public CRecordPart<MessageSwitchRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CMessageSwitch() = default;
    CMessageSwitch(int mode, const MessageSwitchRecord& record) { Build(mode, record); }

    // The entry the editor shows: the one the second preview word names while the editing view
    // follows the editor state, else the first; null for an index outside the list.
    TextBlockRecord* ShownEntry(const EditorViewOptions* view);
    // The text of an entry: its own, or its message's while the texts come from messages.
    CString EntryTextOf(TextBlockRecord& entry);

    // The font an entry's text is drawn in, and where the text block lies in the design's text area.
    struct EntryFont
    {
        LOGFONTA logFont = {};
        int characterExtra = 0;
        int lineSpacing = 0;
        int codePage = -1;
        bool panelFont = false;   // the font manager's, as opposed to a message's own
        bool messageOwnFont = false;
        COLORREF messageColour = 0;
    };
    EntryFont ChooseEntryFont(TextBlockRecord* entry, const EditorViewOptions& view);
    int LayoutTextBlock(CDC* dc, const EditorViewOptions& view, const EntryFont& font, TextBlockRecord* entry,
                        bool topLeft, RECT* block);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int SelectStartPage(int item) override;
    int SetValueAndTarget(int state, int option) override;

protected:
    bool NamedAsTextFrame() const override { return true; }
    PartAddressSet AddressSet(MessageSwitchRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(MessageSwitchRecord& oldRecord, MessageSwitchRecord& newRecord) override;

private:
    void DrawEntryText(CDC* dc, const EditorViewOptions& view);
    SIZE MeasureWidestEntry(CDC* dc, int* lines, CString* widest);
    void FitTextsToDesign(CDC* dc);
    static int ChangeEntryMessages(MessageSwitchRecord& record, bool add);
    static TextBlockRecord* EntryAt(MessageSwitchRecord& record, int32_t index);
};
