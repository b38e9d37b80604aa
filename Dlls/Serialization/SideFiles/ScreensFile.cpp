#include "SideFiles/ScreensFile.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "CFileException.h"
#include "CIniFile.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "SideFiles/DataFileSaveError.h"
#include "SideFiles/MissingFileMessage.h"
#include "SideFiles/ReplacementFileSet.h"
#include "ShortText.h"
#include "SlotTable.h"
#include "TextSplitter.h"

const ScreensFile::Layout ScreensFile::kLayout470 = {true, 30, true, false};
const ScreensFile::Layout ScreensFile::kLayout410 = {false, 29, true, false};
const ScreensFile::Layout ScreensFile::kLayout270 = {false, 27, false, false};
const ScreensFile::Layout ScreensFile::kLayout260 = {false, 27, false, true};
const ScreensFile::Layout ScreensFile::kLayout230 = []
{
    ScreensFile::Layout layout = {false, 26, false, true};
    layout.fontKeys = false;
    return layout;
}();
const ScreensFile::Layout ScreensFile::kLayout220 = []
{
    ScreensFile::Layout layout = ScreensFile::kLayout230;
    layout.indexedPartTypes = 24;
    return layout;
}();

namespace
{
constexpr int32_t kScrambled = 1;
constexpr const char* kListSection = "SCR";
constexpr const char* kMissing = "";

// The part types that have a stored index, in index order from 1.
constexpr uint32_t kIndexedPartTypes[] = {501, 502, 503, 504, 505, 506, 507, 508, 509, 510,
                                          511, 512, 513, 514, 515, 516, 517, 518, 519, 520,
                                          521, 522, 523, 524, 526, 530, 531, 535, 536, 543};
constexpr uint32_t kUnknownPartType = static_cast<uint32_t>(-1);

constexpr const char* kVideoCountKey = "CVIDD";
constexpr const char* kCvtKey = "CVT";

// The screen's integer values under their keys, in the order they are written.
using WordOf = uint32_t& (*)(ScreenFileRequest&);
struct CountKey
{
    const char* key;
    WordOf word;
};
template <int Position> uint32_t& CountWord(ScreenFileRequest& screen)
{
    return screen.m_ObjectLists.m_field1[Position];
}
uint32_t& CvtWord(ScreenFileRequest& screen)
{
    return screen.m_ObjectLists.m_field6[0];
}
uint32_t& CtsWord(ScreenFileRequest& screen)
{
    return screen.m_ObjectLists.m_field3;
}
const CountKey kCountKeys[] = {{"SD", &CountWord<COUNT_SD>},
                               {"CVD", &CountWord<COUNT_CVD>},
                               {kCvtKey, &CvtWord},
                               {"COOS", &CountWord<COUNT_COOS>},
                               {"CSS", &CountWord<COUNT_CSS>},
                               {"CPM", &CountWord<COUNT_CPM>},
                               {"CLD", &CountWord<COUNT_CLD>},
                               {"CND", &CountWord<COUNT_CND>},
                               {"CALD", &CountWord<COUNT_CALD>},
                               {"CALGD", &CountWord<COUNT_CALGD>},
                               {kVideoCountKey, &CountWord<COUNT_CVIDD>},
                               {"CCIAE", &CountWord<COUNT_CCIAE>},
                               {"CICI", &CountWord<COUNT_CICI>},
                               {"CINI", &CountWord<COUNT_CINI>},
                               {"CIND", &CountWord<COUNT_CIND>},
                               {"CNIAE", &CountWord<COUNT_CNIAE>},
                               {"CP", &CountWord<COUNT_CP>},
                               {"CPA", &CountWord<COUNT_CPA>}};
const CountKey kLastCountKeys[] = {{"CTD", &CountWord<COUNT_CTD>}, {"CTS", &CtsWord}};

ShortText Numbered(const char* format, int first, int second = 0)
{
    return ShortText(format, first, second);
}

ShortText Number(int value)
{
    return ShortText::Decimal(value);
}

ShortText FloatText(double value)
{
    return ShortText("%g", value);
}

uint8_t StoredFontCode(uint32_t fontNumber)
{
    ScreenRecord font =
        PanelFontRequest::Make(PanelFontRequest::kMessageTexts, static_cast<int32_t>(fontNumber), 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&font)) != 1)
        return 0;
    return PanelFontRequest::ReadFontType(font);
}

// False, fontNumber left, when the font manager does not answer for the code.
bool ReadFontNumber(uint8_t code, uint32_t& fontNumber)
{
    int32_t number = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, code, reinterpret_cast<LPARAM>(&number)) != 1)
        return false;
    fontNumber = static_cast<uint32_t>(number);
    return true;
}

// The font manager's answers stay as they are within one request: each font is asked for once, not
// once a screen.
class FontCodes
{
public:
    uint8_t StoredCode(uint32_t fontNumber)
    {
        const auto known = m_codes.find(fontNumber);
        return known != m_codes.end() ? known->second : (m_codes[fontNumber] = StoredFontCode(fontNumber));
    }
    // The number of a stored code into fontNumber; a code the font manager does not answer leaves it.
    void ReadNumber(uint8_t code, uint32_t& fontNumber)
    {
        auto known = m_numbers.find(code);
        if (known == m_numbers.end())
        {
            Answer answer;
            answer.answered = ReadFontNumber(code, answer.number);
            known = m_numbers.emplace(code, answer).first;
        }
        if (known->second.answered)
            fontNumber = known->second.number;
    }

private:
    struct Answer
    {
        bool answered = false;
        uint32_t number = 0;
    };
    std::map<uint32_t, uint8_t> m_codes;
    std::map<uint8_t, Answer> m_numbers;
};

bool Keeps(const CountKey& count, const ScreensFile::Layout& layout)
{
    return (layout.videoCount || count.key != kVideoCountKey) && (layout.cvtCount || count.key != kCvtKey);
}

void WriteScreen(CIniFile& file, LPCSTR section, ScreenFileRequest& screen, FontCodes& fonts,
                 const ScreensFile::Layout& layout)
{
    file.WriteString("SNO", Number(screen.m_ScreenNumber), section);
    if (!screen.m_Title.IsEmpty())
        file.WriteString("ST", screen.m_Title, section);
    file.WriteString("ZF", FloatText(screen.m_ZoomFactor), section);
    file.WriteString("Width", Number(screen.m_Width), section);
    file.WriteString("Height", Number(screen.m_Height), section);
    if (layout.fontKeys)
    {
        const uint32_t font = layout.fontNumberAsStored ? screen.m_Font : fonts.StoredCode(screen.m_Font);
        file.WriteString("Font", Number(static_cast<int32_t>(font)), section);
        file.WriteString("UTB", Number(screen.m_TitleFromText == 1 ? 1 : 0), section);
        file.WriteString("TEXTID", FloatText(screen.m_TitleTextId), section);
    }
    for (const CountKey& count : kCountKeys)
        if (Keeps(count, layout))
            file.WriteString(count.key, Number(static_cast<int32_t>(count.word(screen))), section);
    file.WriteString("CRD", Number(screen.m_ObjectLists.m_FirstAddresses.GetCount()), section);
    file.WriteString("CWD", Number(screen.m_ObjectLists.m_SecondAddresses.GetCount()), section);
    for (const CountKey& count : kLastCountKeys)
        file.WriteString(count.key, Number(static_cast<int32_t>(count.word(screen))), section);
    file.WriteString("VPN", screen.m_ObjectLists.m_field2, section);
    file.WriteString("CPT", Number(screen.m_ValueMap.GetCount()), section);
    if (layout.fontKeys)
        file.WriteString("SFN", screen.m_FileName, section);
    int entry = 0;
    for (POSITION at = screen.m_ValueMap.GetStartPosition(); at != nullptr;)
    {
        uint32_t type = 0;
        uint16_t count = 0;
        screen.m_ValueMap.GetNextAssoc(at, type, count);
        file.WriteString(Numbered("CPT-%d", ++entry),
                         Numbered("%d,%d", ScreensFile::IndexOfPartType(type, layout), count), section);
    }
}

void WriteList(CIniFile& file, const CScreenIndexRecord& list, const ScreensFile::Layout& layout)
{
    FontCodes fonts;
    const int groups = list.m_GroupStarts.GetSize();
    file.WriteString("SC", Number(static_cast<int32_t>(list.m_Total)), kListSection);
    file.WriteString("STC", Number(groups), kListSection);
    for (int g = 0; g < groups; ++g)
    {
        const int first = static_cast<int>(list.m_GroupStarts[g]);
        const int end = g + 1 < groups ? static_cast<int>(list.m_GroupStarts[g + 1]) : list.GetCount();
        const ShortText groupSection = Numbered("T%d", g + 1);
        file.WriteString("C", Number(end - first), groupSection);
        const int32_t kind = first < end ? list.GetScreen(first)->m_ScreenKind : -1;
        file.WriteString("STV", Number(ScreensFile::StoredKindOf(kind)), groupSection);
        for (int i = first, collected = 0; i < end; ++i, ++collected)
        {
            if (collected == ScreensFile::kScreensPerWriteOut)
            {
                file.SaveWholeFile();
                collected = 0;
            }
            WriteScreen(file, Numbered("T%d-%d", g + 1, i - first + 1), *list.GetScreen(i), fonts, layout);
        }
        file.SaveWholeFile();
    }
    if (groups == 0)
        file.SaveWholeFile();
}

// A list whose group starts run outside its records cannot be written as groups.
bool IsWellFormed(const CScreenIndexRecord& list)
{
    uint32_t previous = 0;
    for (int g = 0; g < list.m_GroupStarts.GetSize(); ++g)
    {
        if (list.m_GroupStarts[g] < previous || list.m_GroupStarts[g] > static_cast<DWORD>(list.GetCount()))
            return false;
        previous = list.m_GroupStarts[g];
    }
    return true;
}

// One part-count entry, split by the hub's own rule (called here, not sent: a list holds a few entries
// for every screen); false when the entry is missing.
bool ReadPartCount(CIniFile& file, LPCSTR section, int entry, ScreenFileRequest& screen,
                   const ScreensFile::Layout& layout)
{
    CString text = file.GetString(Numbered("CPT-%d", entry), kMissing, section);
    if (text.IsEmpty())
        return false;
    CStringArray parts;
    TextSplitter::Split(text, ",", TRUE, FALSE, parts);
    if (parts.GetSize() < 2)
        return false;
    const uint32_t type = ScreensFile::PartTypeOfIndex(atoi(parts[0]), layout);
    screen.m_ValueMap.SetAt(type, static_cast<uint16_t>(atoi(parts[1])));
    return true;
}

void ReadFontKeys(CIniFile& file, LPCSTR section, ScreenFileRequest& screen, FontCodes& fonts,
                  const ScreensFile::Layout& layout)
{
    screen.m_FileName = file.GetString("SFN", screen.m_FileName, section);
    if (layout.fontNumberAsStored)
        screen.m_Font = static_cast<uint32_t>(file.GetInt("Font", static_cast<int>(screen.m_Font), section));
    else
        fonts.ReadNumber(static_cast<uint8_t>(file.GetInt("Font", 0, section)), screen.m_Font);
    screen.m_TitleFromText = file.GetInt("UTB", 0, section) == 1 ? 1 : 0;
    screen.m_TitleTextId =
        static_cast<uint32_t>(std::llround(file.GetDouble("TEXTID", screen.m_TitleTextId, section)));
}

// One screen; false when its section is missing or its part counts run short.
bool ReadScreen(CIniFile& file, LPCSTR section, ScreenFileRequest& screen, int& partCounts, FontCodes& fonts,
                const ScreensFile::Layout& layout)
{
    LPCSTR number = file.ReadText("SNO", section);
    if (*number == '\0')
        return false;
    screen.m_ScreenNumber = atoi(number);
    screen.m_Title = file.GetString("ST", screen.m_Title, section);
    screen.m_ZoomFactor = file.GetFloat("ZF", screen.m_ZoomFactor, section);
    screen.m_Width = file.GetInt("Width", screen.m_Width, section);
    screen.m_Height = file.GetInt("Height", screen.m_Height, section);
    if (layout.fontKeys)
        ReadFontKeys(file, section, screen, fonts, layout);
    for (const CountKey& count : kCountKeys)
        if (Keeps(count, layout))
            count.word(screen) =
                static_cast<uint32_t>(file.GetInt(count.key, static_cast<int>(count.word(screen)), section));
    for (const CountKey& count : kLastCountKeys)
        count.word(screen) =
            static_cast<uint32_t>(file.GetInt(count.key, static_cast<int>(count.word(screen)), section));
    screen.m_ObjectLists.m_field2 = file.GetString("VPN", screen.m_ObjectLists.m_field2, section);
    partCounts = file.GetInt("CPT", layout.carriesPartCount ? partCounts : 0, section);
    if (partCounts < 0)
        return false;
    for (int entry = 1; entry <= partCounts; ++entry)
        if (!ReadPartCount(file, section, entry, screen, layout))
            return false;
    return true;
}

bool ReadList(CIniFile& file, CScreenIndexRecord& list, const ScreensFile::Layout& layout)
{
    const int total = file.GetInt("SC", 0, kListSection);
    const int groups = file.GetInt("STC", 0, kListSection);
    if (total < 0 || groups < 0)
        return false;
    int count = 0;
    int storedKind = 0;
    int partCounts = 0;
    FontCodes fonts;
    for (int g = 1; g <= groups; ++g)
    {
        const ShortText groupSection = Numbered("T%d", g);
        count = file.GetInt("C", count, groupSection);
        storedKind = file.GetInt("STV", storedKind, groupSection);
        // Every screen is a section of its own, so a group cannot hold more screens than the list. A
        // group of no screen is in the file only with a count of its own: else a stored group count
        // alone would make that many groups.
        if (count < 0 || count > total - list.GetCount() ||
            (count == 0 && file.GetString("C", kMissing, groupSection).IsEmpty()))
            return false;
        list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        for (int i = 1; i <= count; ++i)
        {
            auto* screen = new ScreenFileRequest;
            list.AddScreen(screen);
            screen->m_ScreenKind = ScreensFile::ScreenKindOf(storedKind);
            if (!ReadScreen(file, Numbered("T%d-%d", g, i), *screen, partCounts, fonts, layout))
                return false;
        }
    }
    list.m_Total = static_cast<uint32_t>(total);
    return list.GetCount() == total;
}

void Empty(CScreenIndexRecord& list)
{
    list = CScreenIndexRecord();
}
} // namespace

int32_t ScreensFile::IndexOfPartType(uint32_t typeCode, const Layout& layout)
{
    for (int i = 0; i < layout.indexedPartTypes; ++i)
        if (kIndexedPartTypes[i] == typeCode)
            return i + 1;
    return 0;
}

uint32_t ScreensFile::PartTypeOfIndex(int32_t index, const Layout& layout)
{
    return index >= 1 && index <= layout.indexedPartTypes ? kIndexedPartTypes[index - 1] : kUnknownPartType;
}

int32_t ScreensFile::StoredKindOf(int32_t screenKind)
{
    return screenKind == 0 ? 1 : screenKind == 1 ? 7 : 0;
}

int32_t ScreensFile::ScreenKindOf(int32_t storedKind)
{
    return storedKind == 1 ? 0 : storedKind == 7 ? 1 : -1;
}

int ScreensFile::Save(const CString& folder, const CScreenIndexRecord& list, const Layout& layout)
{
    if (!IsWellFormed(list))
        return 0;
    ReplacementFileSet files;
    const CString side = files.Add(folder + kFileName);
    try
    {
        {
            CFile empty(side, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
            empty.Close();
            CIniFile file(side, kScrambled);
            file.SetWholeFileMode(TRUE);
            if (!file.LoadWholeFile(TRUE))
                return 0;
            WriteList(file, list, layout);
        }
        return files.Commit() ? 1 : 0;
    }
    catch (CFileException* error)
    {
        ReportDataFileSaveError(error);
        return 0;
    }
}

int ScreensFile::Read(const CString& folder, CScreenIndexRecord& list, const Layout& layout)
{
    Empty(list);
    const CString path = folder + kFileName;
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return 1;
    CIniFile file(path, kScrambled);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE) || !ReadList(file, list, layout))
    {
        Empty(list);
        if (layout.showsDamagedFile)
            ShowDamagedFileMessage(path);
        return 0;
    }
    return 1;
}

CString ScreensFile::GivenOrProjectFolder(LPARAM given)
{
    if (given != 0)
        return *reinterpret_cast<const CString*>(given);
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}

LRESULT ScreensFile::SaveRequest(WPARAM wParam, LPARAM lParam, const Layout& layout)
{
    const auto* list = reinterpret_cast<const CScreenIndexRecord*>(lParam);
    const CString folder = GivenOrProjectFolder(static_cast<LPARAM>(wParam));
    if (list == nullptr || folder.IsEmpty())
        return 0;
    return Save(folder, *list, layout);
}

LRESULT ScreensFile::LoadRequest(LPARAM lParam, const Layout& layout)
{
    CScreenIndexRecord list;
    const CString folder = GivenOrProjectFolder(lParam);
    if (folder.IsEmpty() || Read(folder, list, layout) == 0)
        return 0;
    if (list.m_GroupStarts.GetSize() == 0)
        return 1;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0, reinterpret_cast<LPARAM>(&list));
}
