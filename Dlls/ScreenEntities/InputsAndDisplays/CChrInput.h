// The character input (type code 508): a field in which the operator types a text that the panel
// writes to consecutive device words. It shares the numeric input's keypad link and preview and keeps
// an input order number; its addresses are the data, common and extra address, always all three.
#pragma once
#include "InputsAndDisplays/CKeypadLink.h"
#include "PartBases/CRecordPart.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ChrInputFields
{
using namespace PartEditorFields;
using namespace NumericPartFields;
inline uint16_t& KeypadScreen(ChrInputRecord& r) { return r.m_KeypadScreenNumber; }
inline int16_t KeypadLeft(const ChrInputRecord& r) { return static_cast<int16_t>(r.m_KeypadPositionX); }
inline int16_t KeypadTop(const ChrInputRecord& r) { return static_cast<int16_t>(r.m_KeypadPositionY); }
inline uint8_t& CharacterCount(ChrInputRecord& r) { return r.m_CharacterCount; }
inline uint8_t& ShownCharacters(ChrInputRecord& r) { return r.m_DisplayCharacterCount; }
inline uint32_t& DataAddress(ChrInputRecord& r) { return r.m_CharacterAddress; }
inline uint32_t& CommonAddressFlag(ChrInputRecord& r) { return r.m_CommonAddressFlag; }
inline int32_t& InputOrder(ChrInputRecord& r) { return r.m_InputOrder; }
inline uint8_t& ChrTextKind(DataPartsRecord& r) { return r.DataPartsRecord::m_field10[0]; }
inline uint32_t& ExtraAddressFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field11[0]; }
inline uint32_t& ExtraAddress(DataPartsRecord& r) { return r.DataPartsRecord::m_field11[1]; }
} // namespace ChrInputFields

class CChrInput : public CRecordPart<ChrInputRecord>
{
public:
    // construction: the creation modes of the numeric input
    CChrInput() = default;
    CChrInput(int mode, const ChrInputRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SetRecord(DataRecord* record) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int SelectStartPage(int item) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    void SetInputOrder(int order) override { ChrInputFields::InputOrder(m_record) = order; }
    int GetInputOrder() override { return ChrInputFields::InputOrder(m_record); }

    // The stand-in for the operator's text: exactly as many bytes as the field shows.
    CString SampleText();
    const ChildObjectRecord& KeypadPreview() const { return m_keypad.Preview(); }

protected:
    bool NamedAsTextFrame() const override { return true; }
    void PrepareNamedTextFrame(ChrInputRecord& record) override { PrepareNamedInput(record); }
    PartAddressSet AddressSet(ChrInputRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void PrepareNewRecord(ChrInputRecord& record, int mode) override;

private:
    CKeypadLink m_keypad;
};
