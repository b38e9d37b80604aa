// Small screen documents of each kind for the document tests: the parts they hold and the bytes the
// file must have, built field by field from the layouts of the headers, the name block, the
// sections and their terminators. The part records' own bytes and object entries come from the
// record classes, whose layouts their own tests check, holding the field values stated here that the
// editor's new parts of the screen list convert to; where they stand is the document's work.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ExpectedBytes.h"

struct FormatProfile;

class CPartFileRecord;

struct FixturePart
{
    int32_t typeCode;
    const char* name;
    int x;
    int y;
    // A multi button's or a multi-function command's members, by the editor command type of each entry
    // (a multi button's first one its button face, named after the group).
    std::vector<int32_t> memberCommands = {};
    // The values a part stores where the editor's part differs from a new one, set over the new part's.
    std::function<void(CPartFileRecord&)> editedValues = {};
};

class CRecordFactory;

// The records of the parts as a save numbers them, stored one after the other from partOffset,
// and their object entries; made by the format's record table given (4.70's when none is), each record
// and member told the build's profile given as its documents tell it (the current format's when none
// is).
struct StoredParts
{
    std::string records;
    std::string entries;
};
StoredParts StoreParts(const std::vector<FixturePart>& parts, uint32_t partOffset, int32_t screenKind,
                       const CRecordFactory* records = nullptr, const FormatProfile* profile = nullptr);

// The parts of the fixture screens: two on the base screen, one on the popup and one on the library
// screen.
const std::vector<FixturePart>& BaseFixtureParts();
const std::vector<FixturePart>& PopupFixtureParts();
const std::vector<FixturePart>& LibraryFixtureParts();

// The popup header's bytes that differ by format and series: the option flags' bits (byte 9), the
// percentage (byte 53) and the popup mode or the one-shot flag (byte 54).
struct PopupHeaderBytes
{
    uint8_t optionBits;
    uint8_t percentage;
    uint8_t modeByte;
};
constexpr PopupHeaderBytes kPopupHeader470 = {0x37, 75, 2};

// A base screen "MAIN", number 3 (or the number given), linked to screen 7 (or the screen given) at
// (100, 50) with itself in place 1; a save stores no script numbers and no used addresses for these
// parts, a stored file may hold them.
// Its part records come from the format's record table given (4.70's when none is); its figure section
// holds the figure records given (none unless told) before its end mark.
std::string BaseScreenBytes(const std::vector<FixturePart>& parts,
                            const std::string& scriptNumbers = ExpectedBytes().U32(0xFFFFFFFF).Bytes(),
                            const std::string& usedAddresses = std::string(), int16_t number = 3,
                            const CRecordFactory* records = nullptr, const std::string& figureRecords = std::string(),
                            const FormatProfile* profile = nullptr, int16_t linkedScreen = 7);
// A popup titled "AB", number 2 (or the number given), 200 x 100, popup mode 2, the five option flags
// set, 75 percent, its header bytes as the format keeps them.
std::string PopupScreenBytes(const std::vector<FixturePart>& parts,
                             const std::string& figureSection = ExpectedBytes().U32(0xFFFFFFFF).Bytes(),
                             const PopupHeaderBytes& header = kPopupHeader470, int16_t number = 2);
// A library screen "LIB1" of the version (minor, sub-minor, major bytes) linked to screen 9 at
// (11, 12), with the picture BELL of kind 12 (stored under another file name where one is given) and
// the security group 2 "Operators".
std::string LibraryScreenBytes(const std::vector<FixturePart>& parts, const std::string& pictureFile = "BELL.NMF",
                               const std::string& version = std::string("\x70\x00\x04\x00", 4));

class ScreenFileRequest;
// The requests of the fixture screens, as the project manager fills them, for the file at the path.
void FillBaseRequest(ScreenFileRequest& request, const std::string& path);
void FillPopupRequest(ScreenFileRequest& request, const std::string& path);
void FillLibraryRequest(ScreenFileRequest& request, const std::string& path);
