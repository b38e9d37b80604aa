// The message display (type code 511): a text of its own or a message by number, with device values
// embedded at the markers "\@". The editor draws the design and the text in the design's text area;
// an applied text must keep the marker syntax and as many markers as the record has values. Its
// addresses, one set for register, release, move, remap and check: every embedded value, the
// monitored address, the message address and the second address.
#pragma once
#include <vector>

#include "PartBases/CRecordPart.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"

namespace MessageDisplayFields
{
using namespace PartEditorFields;
using NumericPartFields::DisplayTextColour;
inline CString& DirectText(MessageDisplayRecord& r) { return r.MessageDisplayRecord::m_FixedText; }
inline int32_t& MessageNumber(MessageDisplayRecord& r)
{
    return reinterpret_cast<int32_t&>(r.MessageDisplayRecord::m_MessageNumber);
}
inline uint32_t& MessageAddressFlag(MessageDisplayRecord& r) { return r.m_WordAddressUsed; }
inline uint32_t& WordCountFlag(MessageDisplayRecord& r) { return r.m_BitAddressUsed; }
inline uint32_t& MessageAddress(MessageDisplayRecord& r) { return r.m_WordAddress; }
inline uint32_t& SecondAddress(MessageDisplayRecord& r) { return r.m_BitAddress; }
inline uint32_t& MonitoredAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& VerticalTextFlag(PartsRecord& r) { return r.PartsRecord::m_VerticalTextFlag; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace MessageDisplayFields

// The answers of ApplyText.
constexpr int kTextRefused = 0;
constexpr int kTextAccepted = 1;
// An applied text may hold at most this many characters besides its markers.
constexpr int kLongestDisplayText = 610;

class CMessageDisplay : public CRecordPart<MessageDisplayRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CMessageDisplay() = default;
    CMessageDisplay(int mode, const MessageDisplayRecord& record);

    // attributes: the extent of the text as the panel lays it out, from the last drawing
    SIZE TextExtent() const { return m_TextExtent; }
    // The code page the text is scanned in: the font of message 0 in message mode, else the panel font.
    int TextCodePage();

    // operations: whether a text may become the display's text; an error box says why not
    int ApplyText(const CString& text);

    // overridables
    int Apply(void* data) override;
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;

protected:
    bool NamedAsTextFrame() const override { return true; }
    PartAddressSet AddressSet(MessageDisplayRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(MessageDisplayRecord& oldRecord, MessageDisplayRecord& newRecord) override;
    bool TakesObjectSerial() const override { return false; }
    void PrepareNewRecord(MessageDisplayRecord& record, int mode) override;
    void TakeNamedKindDefaults(MessageDisplayRecord& record) override;

private:
    std::vector<int> ValueWordCounts();
    void FitMessageTexts(CDC* dc);
    void DrawDisplayText(CDC* dc, const EditorViewOptions& view);
    void DrawLabelsBelow(CDC* dc, const EditorViewOptions& view);
    static int ChangeMessageUse(MessageDisplayRecord& record, bool add);
    static void ShowError(int textNumber);

    SIZE m_TextExtent = {0, 0};
};
