// The multi-state lamp (type code 534): a display part with a list of states, each with its own
// design or picture, colours, text, message and font. The editor shows the state it selects; with
// more than one state the shown state's entry drives the record's design words. A part rebuilt from
// an object file imports its picture from the configuration folder, named by the object name.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/MultiLampRecord.h"

namespace MultiLampFields
{
using namespace PartEditorFields;
inline uint32_t& MonitoredAddress(MultiLampRecord& r) { return r.m_MonitoredAddress; }
inline uint16_t& StateCount(MultiLampRecord& r) { return r.m_StateCount; }
inline int32_t& SelectedState(MultiLampRecord& r) { return SecondPreviewWord(r); }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }

// A state entry's words in their stored order.
inline uint32_t& EntryDesign(LampStateRecord& e) { return e.m_DesignNumber; }
inline uint32_t& EntryFirstColour(LampStateRecord& e) { return e.m_Colour1; }
inline uint32_t& EntrySecondColour(LampStateRecord& e) { return e.m_Colour2; }
inline uint32_t& EntryThirdWord(LampStateRecord& e) { return e.m_Pattern; }
inline uint32_t& EntryFourthWord(LampStateRecord& e) { return e.m_StateFlag; }
inline uint32_t& EntryMessage(LampStateRecord& e) { return e.m_MessageNumber; }
inline CString& EntryText(LampStateRecord& e) { return e.m_Text; }
inline uint32_t& EntryTextColour(LampStateRecord& e) { return e.m_Colour3; }
inline uint32_t& EntryCharacterSpacing(LampStateRecord& e) { return e.m_FontValue1; }
inline uint32_t& EntryLineSpacing(LampStateRecord& e) { return e.m_FontValue2; }
inline uint32_t& EntryPointSize(LampStateRecord& e) { return e.m_PointSize; }
inline uint16_t& EntryCodePage(LampStateRecord& e) { return e.m_CharsetValue; }
} // namespace MultiLampFields

constexpr int kQueryStatePage = 19;

class CMultiLamp : public CRecordPart<MultiLampRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CMultiLamp() = default;
    CMultiLamp(int mode, const MultiLampRecord& record);

    // attributes: the index of the state the view shows
    int ShownState(const EditorViewOptions& view);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;
    int SetValueAndTarget(int state, int index) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    // With texts from the message library: the first state's message, whichever state is asked.
    int EditStateFont(int state, void* data) override;
    int PickStateMessage(int state, void* data) override;

    // operations: the picture of a rebuilt part, from the configuration folder; 1 on success
    int ImportPicture(const CString& objectName);
    // 1 while a Windows font taken at creation waits for the property sheet
    int32_t WindowsFontPending() const { return m_WindowsFontPending; }

protected:
    PartAddressSet AddressSet(MultiLampRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(MultiLampRecord& oldRecord, MultiLampRecord& newRecord) override;
    // The first condition takes no part in the lamp's check.
    bool ChecksCondition(int trigger) override { return trigger == 2; }
    void TakeNewKindDefaults(MultiLampRecord& record) override;
    void PrepareEditedCopy(MultiLampRecord& edited) override;

private:
    LampStateRecord* Entry(int index);
    // A new lamp under a Windows font draws its first and working entries in it.
    void TakeWindowsFontIntoEntries();
    static void PutFontIntoEntries(MultiLampRecord& record, const FontRecord& font);
    // A loaded lamp's entries learn their fonts' code pages and point sizes.
    void FillEntryFontDetails();
    // The record's text extent: the largest of the states' texts in their Windows fonts, else none.
    void MeasureEntryTexts(CDC* dc);
    // The fit of every state's text after a resize, while the user asks for it.
    void FitEntryTexts(CDC* dc);
    static void FitEntryFont(CDC* dc, LampStateRecord& entry, int width, int height);
    void TakeShownEntryDesign(int index);
    MultiLampRecord InEntryFont(LampStateRecord& entry) const;
    // The designs or pictures and the messages of the working entry and of every state in use.
    static int AddEntryReferences(MultiLampRecord& record);
    static int ReleaseEntryReferences(MultiLampRecord& record);

    int32_t m_WindowsFontPending = 0;
};
