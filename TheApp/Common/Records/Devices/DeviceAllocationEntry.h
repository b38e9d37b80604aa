// One device address with its tag, as other programs hand it over in XML (one element per field below
// any root): the item files the tag editor, the launcher and the device manager write and read in the
// exchange folder, and the allocation another program drops on the object list. The exchange's numbers
// are checked: a file whose numbers do not read is refused whole, so a damaged file changes nothing. A
// dropped allocation is read as the dragging programs write it: numbers up to their first non-digit.
#pragma once

#include <cstdint>

#include "CString.h"

class CXmlNode;

class DeviceAllocationEntry
{
public:
    // operations
    // Writes the item file with every field, numbers in decimal; FALSE when it cannot be saved.
    BOOL WriteItemFile(LPCSTR path) const;
    // The same file as the tag editor and the launcher write it for an update: "DeviceAddress" and
    // "DeviceID" in hexadecimal, as the reading side takes them.
    BOOL WriteUpdateFile(LPCSTR path) const;
    // Reads the fields the file holds ("DeviceAddress" and "DeviceID" in hexadecimal); ItemType is 1
    // when "ProgramFileName" equals the internal program-file name. FALSE when the file cannot be
    // opened or parsed or a number does not read; the item is then left with its defaults.
    BOOL ReadItemFile(LPCSTR path, LPCSTR internalProgramFileName);
    // The fields of one listed element (a "Device", "OldDevice" or "NewDevice" element): the first
    // child of each name, a missing one read as an empty text; "Key" is not kept. FALSE for a number
    // that does not read.
    BOOL ReadListedFields(CXmlNode& element);
    // Reads a dropped allocation: "DeviceAddress" and "DeviceID" as hexadecimal, the other numbers as
    // decimal, each from its leading digits (none reads as 0; an empty "Bit" as no bit); ItemType is 1
    // when "ProgramFileName" names the panel series list exactly. The file comes from outside: a
    // document type declaration is refused and nothing external is fetched. A file that cannot be
    // opened or parsed leaves the item as it was.
    void Load(LPCSTR path);

    // attributes
    int32_t m_AddressNumber = 0;
    uint8_t m_DeviceID = 0;
    uint8_t m_PortNo = 0;
    int16_t m_Bit = 255;
    CString m_SpareText;
    CString m_Tag;
    CString m_Comment;
    CString m_AllocationNo;
    int32_t m_ItemType = 0; // 0 a host tag, 1 a tag of the panel's internal device
    int32_t m_Key = 0;
    int32_t m_Type = 0;
    int32_t m_Used = 0;
    CString m_DeviceType;
    int32_t m_ColorCode = 0;
    CString m_Originator; // "TCE" the tag editor, "WCF" the launcher
    CString m_TagFileName;
    CString m_ProgramFileName; // written only; a read sets ItemType from it

    // The series list by which a dropped allocation names the panels of this editor.
    static constexpr const char* kSeriesProgramFileName = "QenQ1/Q4/Q2/Q5/Q6/Q3";

private:
    BOOL Write(LPCSTR path, bool hexadecimalAddress) const;
    // Sets the text field an element names (and ItemType from "ProgramFileName"); false for any other.
    bool TakeText(const CString& name, const CString& text, LPCSTR internalProgramFileName);
};
