// The base of the sub-command records of a user-communication command: one piece of the data frame
// (a fixed text or byte string, a key table, device data, a check value or a byte count), stored
// behind a type code byte and converted to and from the editor's sub-command record (a SubCommand
// of the kind the editor type names).
#pragma once
#include <cstdint>
#include <memory>

#include "CArchive.h"
#include "CString.h"
#include "Records/Communication/SubCommand.h"
#include "Records/Devices/UsedTagEntry.h"

class CCrossRefRegistry;

class CSubCommandRecord
{
public:
    // construction
    CSubCommandRecord() = default;
    CSubCommandRecord(const CSubCommandRecord&) = delete;
    CSubCommandRecord& operator=(const CSubCommandRecord&) = delete;
    virtual ~CSubCommandRecord() = default;

    // overridables, in slot order
    virtual CSubCommandRecord& Assign(const CSubCommandRecord& other);
    // Storing writes the type code byte; a load starts after it (the list reader consumed it).
    virtual void Serialize(CArchive& ar);
    virtual int GetRecordSize() const { return 1; }
    virtual void ToEditorObject(int ignored, SubCommand& editor) = 0;
    // 0 when the editor record cannot be stored as it stands.
    virtual int FromEditorObject(int32_t commandKind, const SubCommand& editor) = 0;
    virtual void SetTypeCode(uint8_t code) { m_SubCommandType = code; }
    virtual uint8_t GetTypeCode() const { return m_SubCommandType; }
    virtual int GetDataLength() const { return 0; }
    // The size reported where a format pads the hex-data item's bytes to the word past them: that
    // item's padded bytes, every other record's own size.
    virtual int GetPaddedDataLength() const { return GetDataLength(); }
    virtual int AddCrossReferences(int ignored, CCrossRefRegistry& registry);
    // A new record of the same class holding a copy of everything.
    virtual std::unique_ptr<CSubCommandRecord> Clone() const = 0;

    // The shared encodings of the sub-commands.
    // A text's characters and 1 to 4 zero bytes, to a multiple of four.
    static uint32_t PaddedLength(uint32_t length) { return length + 4 - length % 4; }
    // The bytes of a hex text (an odd text gets a leading "0"), then 1 to 4 zero bytes.
    static CString HexTextToBytes(const CString& hexText);
    static uint32_t HexByteCount(const CString& hexText) { return (hexText.GetLength() + 1) / 2; }
    static CString BytesToHexText(const CString& bytes);
    static CString EvenHexText(const CString& hexText);
    static void AddTagUse(CCrossRefRegistry& registry, int32_t screenKind, const UsedTagEntry& address);
    static CString MessageText(UINT number);
    static CString AddressText(uint32_t handle);

    // attributes
    uint8_t m_SubCommandType = 0; // the file type code

protected:
    static void SerializeBytes(CArchive& ar, void* bytes, UINT size);
    static void SkipBytes(CArchive& ar, UINT size);
};
