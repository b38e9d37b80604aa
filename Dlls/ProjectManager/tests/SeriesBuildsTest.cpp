// Every series' build of the project manager as its core loads it: the installed library of the series
// in one slot table, the other components recording stand-ins. Each build registers its slot, answers
// its series' numbering (a moved number reaches its request, an unanswered one gives 0), names and loads
// the version serializers of its series, opens an older project through one (the installed Mivo 2.70 and
// 3.30, Rask 4.50, Seva 4.50 and Rask 4.70 libraries, the 3.42 library of each series, or a fixture
// library under an older format's file name) and
// refuses one it has no library for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "ConversionChooserAnswer.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
constexpr int kStoodInSlots[] = {SLOT_HUB,           SLOT_PROJECT_DB,       SLOT_CURRENT_SERIALIZER,
                                 SLOT_DEVICE_MANAGER, SLOT_MESSAGE_MANAGER, SLOT_PICTURE_MANAGER,
                                 SLOT_REPRESENTATION, SLOT_SCRIPT_MANAGER,  SLOT_PROTOCOL_MANAGER,
                                 SLOT_USER_MANAGER,   SLOT_SOUND_MANAGER,   SLOT_STRING_RESOURCES,
                                 SLOT_DIALOG_LOADER,  SLOT_CORE};
constexpr const char* kSeries[] = {"Seva", "Rask", "Lobi", "Mivo", "Brax", "Cimo", "Tavo"};
constexpr const char kProjectFileExtension[] = "prj";
constexpr const char kRecipeFileExtension[] = "rcs";

// The Mivo model a format-3.30 project file keeps, and a header setting (the double word at 8) to
// show that a 3.30 reader read the file.
constexpr uint8_t kMivo330Model = 19;
constexpr uint32_t kHeaderSetting = 0x13572468;

// An older binary project file of the given size, every field 0 but its header's: the word at 0, the
// version bytes at 4 and 6, the header setting and the Mivo model.
std::string StoredMivoProjectFile(size_t size, uint16_t firstWord, char versionMinor, char versionMajor)
{
    std::string image(size, '\0');
    image[0] = static_cast<char>(firstWord & 0xFF);
    image[1] = static_cast<char>(firstWord >> 8);
    image[4] = versionMinor;
    image[6] = versionMajor;
    for (int i = 0; i < 4; ++i)
        image[8 + i] = static_cast<char>((kHeaderSetting >> (8 * i)) & 0xFF);
    image[16] = static_cast<char>(kMivo330Model);
    return image;
}

// A format-3.30 binary project file of no stations, as its layout table gives it: the size 584 in
// the header's first word, the version bytes 30 00 03 ("3.3000"), the station block's size word 280 at
// 304.
std::string StoredMivo330ProjectFile()
{
    std::string image = StoredMivoProjectFile(584, 584, 0x30, 0x03);
    image[304] = static_cast<char>(280 & 0xFF);
    image[305] = static_cast<char>(280 >> 8);
    return image;
}

// A format-3.42 binary project file of no stations, in the 3.30 and 4.10 layout of 584 bytes: the size in
// the header's first word, the version bytes 42 00 03 ("3.4200"), the header setting, the series' model
// and the station block's size word 280 at 304.
std::string Stored342ProjectFile(uint8_t model)
{
    std::string image = StoredMivo330ProjectFile();
    image[4] = 0x42;
    image[16] = static_cast<char>(model);
    return image;
}
std::string StoredTavo342File()
{
    return Stored342ProjectFile(23);
}
std::string StoredLobi342File()
{
    return Stored342ProjectFile(21);
}
std::string StoredBrax342File()
{
    return Stored342ProjectFile(14);
}
std::string StoredCimo342File()
{
    return Stored342ProjectFile(15);
}
std::string StoredRask342File()
{
    return Stored342ProjectFile(40);
}

// A format-2.20 binary project file of no alarm words: the 24-byte header (its length word, the version
// bytes 20 00 02 ("2.2000"), the header setting, the series' model) and the 932-byte body, all zero.
std::string Stored220ProjectFile(uint8_t model)
{
    std::string image = StoredMivoProjectFile(24 + 932, 956, 0x20, 0x02);
    image[16] = static_cast<char>(model);
    return image;
}
std::string StoredMivo220File()
{
    return Stored220ProjectFile(kMivo330Model);
}
std::string StoredLobi220File()
{
    return Stored220ProjectFile(21);
}
std::string StoredCimo220File()
{
    return Stored220ProjectFile(15);
}
std::string StoredBrax220File()
{
    return Stored220ProjectFile(13);
}

// A format-2.40 binary project file of no alarm channels, as its layout table places it: the 24-byte
// header (the word 1448, the fixed part's size; the version bytes 40 00 02, "2.4000"; the series' model
// at 16), the 2.30 blocks up to 116, the 116 bytes of the three blocks format 2.40 adds, then the 2.30
// blocks from 116 to 1448, every one zero (no channel at 1392).
std::string Stored240ProjectFile(uint8_t model)
{
    constexpr size_t kFixedPart = 1448, kAddedBytes = 116;
    std::string image = StoredMivoProjectFile(kFixedPart + kAddedBytes, kFixedPart, 0x40, 0x02);
    image[16] = static_cast<char>(model);
    for (int i = 0; i < 4; ++i) // the 2.30 layout's header keeps no header setting
        image[8 + i] = 0;
    return image;
}
std::string StoredMivo240File()
{
    return Stored240ProjectFile(kMivo330Model);
}
std::string StoredLobi240File()
{
    return Stored240ProjectFile(21);
}
std::string StoredCimo240File()
{
    return Stored240ProjectFile(15);
}
std::string StoredBrax240File()
{
    return Stored240ProjectFile(13);
}
// A format-2.30 binary project file of no alarm channels: the 24-byte header (its length word, the version
// bytes 30 00 02 ("2.3000"), the header setting, the series' model) and the rest of the 1448 fixed bytes,
// all zero.
std::string Stored230ProjectFile(uint8_t model)
{
    std::string image = StoredMivoProjectFile(1448, 1448, 0x30, 0x02);
    image[16] = static_cast<char>(model);
    return image;
}
std::string StoredMivo230File()
{
    return Stored230ProjectFile(kMivo330Model);
}
std::string StoredCimo230File()
{
    return Stored230ProjectFile(14);
}

// A format-2.00 transfer project file of no alarm words, as its layout table gives it: the 24-byte
// header (the version parts 2, 0, 0 at 6, 4 and 5, the header setting, the Brax model 14 at 16), then
// the body's 932 bytes of zeros.
std::string StoredBrax200TransferFile()
{
    std::string image(24 + 932, '\0');
    image[6] = 2;
    for (int i = 0; i < 4; ++i)
        image[8 + i] = static_cast<char>((kHeaderSetting >> (8 * i)) & 0xFF);
    image[16] = 14;
    return image;
}

// The packed form of the bytes given, each a literal code (high bit set, its flag bit clear below
// 0x80), seven codes and a flag byte a group, the last group filled with codes that repeat nothing.
std::string PackedLiterals(const std::string& bytes)
{
    std::string packed;
    for (size_t at = 0; at < bytes.size(); at += 7)
    {
        uint8_t flags = 0;
        for (size_t k = 0; k < 7; ++k)
        {
            if (at + k >= bytes.size())
            {
                packed += '\0';
                continue;
            }
            const auto byte = static_cast<uint8_t>(bytes[at + k]);
            packed += static_cast<char>(byte | 0x80);
            if (byte & 0x80)
                flags = static_cast<uint8_t>(flags | (0x80 >> (k + 1)));
        }
        packed += static_cast<char>(flags);
    }
    return packed;
}

// A format-2.70 binary project file of no alarm-log blocks, its 1420 fixed bytes as its layout table
// gives them: the size estimate 1392 in the header's first word, the version bytes 70 00 02 ("2.7000").
std::string StoredMivo270ProjectFile()
{
    return StoredMivoProjectFile(1420, 1392, 0x70, 0x02);
}

// A format-2.60 binary project file of no alarm channels, its 1400 fixed bytes as its layout table gives
// them: the size 1400 in the header's first word, the version bytes 60 00 02 ("2.6000").
std::string StoredMivo260ProjectFile()
{
    return StoredMivoProjectFile(1400, 1400, 0x60, 0x02);
}

// A format-4.50 binary project file of no accounts, as its layout table gives it: the size 640 in the
// header's first word, the version bytes 50 00 04 ("4.5000"), the header setting and the model, the
// account list's size word 280 at 312 and its count 0 at 317, the closing block's size word 48 at 592;
// every other field 0.
std::string Stored450ProjectFile(uint8_t model)
{
    std::string image(640, '\0');
    auto word = [&image](size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            image[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    word(0, 640);
    image[4] = 0x50;
    image[6] = 0x04;
    word(8, kHeaderSetting);
    image[16] = static_cast<char>(model);
    word(312, 280);
    word(592, 48);
    return image;
}

// A format-4.20 binary project file of no accounts, as its layout table gives it: the body length 600
// in the header's first word, the version bytes 20 00 04 ("4.2000"), the header setting and the model,
// the account list's size word 280 at 312, the trailing section's length word 8 at 592 and its count 0;
// every other field 0.
std::string Stored420ProjectFile(uint8_t model)
{
    std::string image(600, '\0');
    auto word = [&image](size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            image[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    word(0, 600);
    image[4] = 0x20;
    image[6] = 0x04;
    word(8, kHeaderSetting);
    image[16] = static_cast<char>(model);
    word(312, 280);
    word(592, 8);
    return image;
}

std::string StoredRask420File()
{
    return Stored420ProjectFile(40);
}
std::string StoredSeva420File()
{
    return Stored420ProjectFile(52);
}

std::string StoredRask450File()
{
    return Stored450ProjectFile(40);
}

// A Rask format-4.70 binary project file of no accounts, as its layout table gives it: the size 884 in
// the header's first word, the version bytes 70 00 04 ("4.7000"), the header setting and the Rask model,
// the sixteen trigger entries' count word at 296, the account list's size word 280 at 556 and the closing
// block's size word 48 at 836, its option bytes 0 as the Rask series stores them; every other field 0.
std::string StoredRask470File()
{
    std::string image(884, '\0');
    auto word = [&image](size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            image[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    word(0, 884);
    image[4] = 0x70;
    image[6] = 0x04;
    word(8, kHeaderSetting);
    image[16] = 40;
    word(296, 16);
    word(556, 280);
    word(836, 48);
    return image;
}
std::string StoredSeva450File()
{
    return Stored450ProjectFile(52);
}

std::string LibraryOf(const std::string& series)
{
    return series + "\\" + series + "ProjectManager.dll";
}

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// Every other component answers 1 unless scripted here; the project database gives the series' current
// format, the current serializer the stored project's version.
class ProjectManagerSeriesBuilds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        for (int slot : kStoodInSlots)
        {
            auto window = std::make_unique<RecordingWindow>(
                [this, slot](UINT message, WPARAM wParam, LPARAM lParam) { return Answer(slot, message, wParam, lParam); });
            m_process.Table().RegisterSlot(slot, window->Handle());
            m_standIns[slot] = std::move(window);
        }
        m_progress.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_USER ? 1 : 0; });
    }
    void TearDown() override
    {
        Unload();
        for (int slot : kStoodInSlots)
            m_process.Table().RegisterSlot(slot, slot == SLOT_HUB ? m_process.HubWindow() : nullptr);
    }

    LRESULT Answer(int slot, UINT message, WPARAM wParam, LPARAM lParam)
    {
        LRESULT scripted = 0;
        if (m_script && m_script(slot, message, wParam, lParam, scripted))
            return scripted;
        // The slot host's hub registers the libraries' windows.
        if (slot == SLOT_HUB && (message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT))
            return ::SendMessage(m_process.HubWindow(), message, wParam, lParam);
        if (slot == SLOT_PROJECT_DB && message == WM_PDB_GET_VERSION)
            *reinterpret_cast<float*>(lParam) = m_current;
        if (slot == SLOT_PROJECT_DB && message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
            *reinterpret_cast<CString*>(lParam) = kProjectFileExtension;
        if (slot == SLOT_PROJECT_DB && message == WM_PDB_GET_RECIPE_SETTINGS_EXTENSION)
            *reinterpret_cast<CString*>(lParam) = kRecipeFileExtension;
        if (slot == SLOT_CURRENT_SERIALIZER && message == WM_SER_READ_TRANSFER_PROJECT)
            reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.m_FormatVersionText = m_stored;
        if (slot == SLOT_HUB && message == WM_HUB_COPY_FOLDER)
            return CopyFolderFiles(*reinterpret_cast<CString*>(wParam), *reinterpret_cast<CString*>(lParam));
        if (slot == SLOT_HUB && message == WM_HUB_GET_TEMP_FOLDER && m_working != nullptr)
            *reinterpret_cast<CString*>(lParam) = m_working->Path().c_str();
        if (slot == SLOT_USER_MANAGER && message == WM_SEC_GET_SECURITY_RECORD)
            reinterpret_cast<AddressListSetting*>(lParam)->m_ListFlag5 = 1;
        if (slot == SLOT_DIALOG_LOADER && wParam == DLG_COMM_PROGRESS)
            reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progress.Handle()));
        // "Select Project" of the conversion: the user keeps the older project's folder and name.
        if (slot == SLOT_DIALOG_LOADER && wParam == DLG_PROJECT_CHOOSER)
            ChooseOlderFolderAndName(*reinterpret_cast<UserSettingsRecord*>(lParam), m_target.Path());
        if (slot == SLOT_STRING_RESOURCES && message == WM_STR_GET_MESSAGE_TEXT)
            m_messageTexts.push_back(static_cast<int>(wParam));
        return 1;
    }

    // The hub's folder copy: the files of the folder (the tests' projects hold no subfolders).
    static LRESULT CopyFolderFiles(const CString& from, const CString& to)
    {
        const CString source = from.Right(1) == "\\" ? from : from + "\\";
        const CString target = to.Right(1) == "\\" ? to : to + "\\";
        ::CreateDirectoryA(target, nullptr);
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA(source + "*", &found);
        if (search == INVALID_HANDLE_VALUE)
            return 1;
        BOOL copied = TRUE;
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                copied = ::CopyFileA(source + found.cFileName, target + found.cFileName, FALSE) && copied;
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return copied ? 1 : 0;
    }

    bool Load(const std::string& series)
    {
        Unload();
        m_library = AfxLoadLibrary(InstalledFile(LibraryOf(series)).c_str());
        return m_library != nullptr;
    }
    void Unload()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = nullptr;
    }
    static LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }
    // Opens the project of the stored version as the core does (1028 with the opening kind 26).
    LRESULT Open(const char* stored, float current)
    {
        m_stored = stored;
        m_current = current;
        m_openRecord = std::make_unique<ProjectOpenRecord>();
        // Each conversion makes its working folder by the second: a fresh temporary folder each time.
        m_working = std::make_unique<TempFolder>();
        ProjectOpenRecord& record = *m_openRecord;
        record.m_ProjectFolder = m_project.Path().c_str();
        record.m_ProjectPath = m_target.Path().c_str();
        record.m_ProjectName = "Line";
        record.m_ProtocolName = "Native";
        record.m_FormatVersionText = stored;
        return Send(WM_PM_APPLY_PROJECT_SETTINGS, 26, Ptr(&record));
    }
    // The recipe file of no block, which an installed 2.60 to 4.20 library reads while the project
    // converts (the current serializer's stand-in reads nothing).
    void WriteEmptyRecipeFile()
    {
        m_project.Write(std::string("Line.") + kRecipeFileExtension, std::string("\x08\0\0\0\0\0\0\0", 8));
    }
    // A format-2.20 project's packed picture data of no picture, which its conversion reads: the index
    // length 4 packed in one group of seven codes and a flag byte (the literals 04 and 00, a run of two
    // more zeros, four empty codes). The project database names the packed and expanded files.
    void WriteEmptyPictureData220()
    {
        m_project.Write("Line.pcz", std::string("\x84\x80\x42\0\0\0\0\x80", 8));
        m_script = [](int slot, UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (slot != SLOT_PROJECT_DB || (message != WM_PDB_GET_PICTURE_CONTAINER_EXTENSION &&
                                            message != WM_PDB_GET_PACKED_CONTAINER_EXTENSION))
                return false;
            *reinterpret_cast<CString*>(lParam) = message == WM_PDB_GET_PACKED_CONTAINER_EXTENSION ? "pcz" : "pic";
            answer = 1;
            return true;
        };
    }
    // The library that read the opened project's settings (the fixture writes its file name).
    static CString SettingsReader()
    {
        ProjectSettings settings;
        Send(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(&settings));
        return settings.m_LibraryProtocolText;
    }

    SlotTableProcess m_process;
    std::map<int, std::unique_ptr<RecordingWindow>> m_standIns;
    RecordingWindow m_progress;
    HINSTANCE m_library = nullptr;
    TempFolder m_project;
    TempFolder m_target;
    std::unique_ptr<TempFolder> m_working;
    std::unique_ptr<ProjectOpenRecord> m_openRecord; // each open's own
    CString m_stored = "4.7000";
    float m_current = 4.7f;
    std::vector<int> m_messageTexts;
    MessageBoxAnswerer m_boxes;
    // A test's own answers, asked first: true when it answered.
    std::function<bool(int slot, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)> m_script;
};

TEST_F(ProjectManagerSeriesBuilds, EveryBuildLoadsIntoItsSlotAndLeavesItWhenFreed)
{
    for (const char* series : kSeries)
    {
        ASSERT_TRUE(Load(series)) << series;
        EXPECT_NE(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr) << series;
        EXPECT_EQ(Send(WM_PM_PING, 0, 0), 1) << series;
        Unload();
        EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr) << series;
    }
}

// A number a series moved reaches its request there; the same number is another request, or none,
// elsewhere. The panel setting (16 bits) is written only where the number asks for it.
TEST_F(ProjectManagerSeriesBuilds, EachSeriesAnswersItsOwnNumbering)
{
    struct Case
    {
        const char* series;
        UINT number;
        bool panelSetting; // the number reads the panel setting (1158 of the contract)
    };
    const Case cases[] = {
        {"Seva", 1158, true},  {"Brax", 1158, true},  {"Tavo", 1158, true},  {"Rask", 1158, true},
        {"Mivo", 1158, false}, {"Lobi", 1158, false}, {"Cimo", 1158, false}, {"Mivo", 1166, true},
        {"Lobi", 1166, true},  {"Cimo", 1166, true},  {"Seva", 1166, false}, {"Brax", 1166, false},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Load(c.series));
        int16_t value = 0x5A5A;
        const LRESULT answer = Send(c.number, 0, Ptr(&value));
        EXPECT_EQ(value != 0x5A5A, c.panelSetting) << c.series << " " << c.number;
        if (c.panelSetting)
        {
            EXPECT_EQ(answer, 1) << c.series << " " << c.number;
        }
    }
}

// The requests a series does not answer give 0 however they are sent; the others answer.
TEST_F(ProjectManagerSeriesBuilds, UnansweredRequestsGiveNothing)
{
    struct Case
    {
        UINT number;
        const char* answering; // the series that answer it, each as its first letters
    };
    const Case cases[] = {
        {WM_PM_GET_PROTOCOL_NAMES, "Seva"},              // 1092: Rask and the older series lack it
        {WM_PM_GET_ORIENTATION, "Seva Rask Tavo"},       // 1055: of the older series only Tavo's
        {WM_PM_GET_FORMAT_VERSION_VALUE, "Rask"},        // 1087: Rask's own
        {WM_PM_GET_PROJECT_SETTING_G, "Seva"},           // 1203
        {WM_PM_GET_PROJECT_SETTING_D, "Seva Rask"},      // 1090
    };
    for (const char* series : kSeries)
    {
        ASSERT_TRUE(Load(series));
        for (const Case& c : cases)
        {
            double out[2] = {7.5, 7.5}; // room for every request's output
            const bool answers = std::string(c.answering).find(series) != std::string::npos;
            CString text;
            const LPARAM lParam = c.number == WM_PM_GET_PROTOCOL_NAMES ? Ptr(&text) : Ptr(out);
            EXPECT_EQ(Send(c.number, 0, lParam), answers ? 1 : 0) << series << " " << c.number;
        }
    }
}

// Rask's 1087 reads the project's version text as a number.
TEST_F(ProjectManagerSeriesBuilds, RaskHandsTheFormatVersionAsANumber)
{
    ASSERT_TRUE(Load("Rask"));
    double version = 0.0;
    EXPECT_EQ(Send(WM_PM_GET_FORMAT_VERSION_VALUE, 0, Ptr(&version)), 1);
    EXPECT_EQ(version, 0.0) << "no project: an empty text";
    EXPECT_EQ(Send(WM_PM_GET_FORMAT_VERSION_VALUE, 0, 0), 0);
}

// The name query (1178) of each series, the edge cases as rows; "=" leaves the name unchanged.
// The core's close fetches the settings into an open record of its own stack and frees its protocol table
// afterwards. The fetch copies the settings only: the record's own members after them, the protocol table
// last, keep what they held wherever the record lies, whatever the remainder of its address by four (the
// members after a record of a size not a whole number of words lie at any).
TEST_F(ProjectManagerSeriesBuilds, AFetchLeavesTheOpenRecordsOwnMembersAtAnyAddress)
{
    alignas(8) unsigned char storage[sizeof(ProjectOpenRecord) + 4];
    for (const char* series : kSeries)
    {
        ASSERT_TRUE(Load(series)) << series;
        for (size_t shift = 0; shift < 4; ++shift)
        {
            auto* record = new (storage + shift) ProjectOpenRecord;
            record->m_ProjectName = "Before";
            record->m_ConversionFileName = "Line.tmp";
            record->m_ConvertedCopyFlag = 1;
            CommInterfaceSetting* entry = record->m_ProtocolTable.m_Interfaces.AddNew();
            entry->m_ProtocolName = "Native";
            EXPECT_EQ(Send(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(record)), 1) << series << shift;
            EXPECT_STRNE(record->m_ProjectName, "Before") << series << shift;
            EXPECT_STREQ(record->m_ConversionFileName, "Line.tmp") << series << shift;
            EXPECT_EQ(record->m_ConvertedCopyFlag, 1u) << series << shift;
            ASSERT_EQ(record->m_ProtocolTable.m_Interfaces.GetSize(), 1) << series << shift;
            EXPECT_EQ(record->m_ProtocolTable.m_Interfaces[0], entry) << series << shift;
            EXPECT_STREQ(entry->m_ProtocolName, "Native") << series << shift;
            record->~ProjectOpenRecord();
        }
    }
}

TEST_F(ProjectManagerSeriesBuilds, TheNameQueryNamesEachSeriesLibraries)
{
    struct Case
    {
        const char* series;
        double version;
        const char* library;
    };
    const Case cases[] = {
        {"Mivo", 1.5, "MivoSerialization_200.dll"}, {"Lobi", 1.5, "LobiSerialization_200.dll"},
        {"Cimo", 1.5, "CimoSerialization_200.dll"}, {"Brax", 1.5, "="},
        {"Tavo", 1.5, "="},                          {"Mivo", -1.0, "="},
        {"Mivo", 2.15, "MivoSerialization_210.dll"}, {"Mivo", 4.05, "="},
        {"Brax", 4.05, "="},                         {"Tavo", 2.5, "TavoSerialization_260.dll"},
        {"Cimo", 3.4, "CimoSerialization_342.dll"},  {"Lobi", 3.3, "LobiSerialization_330.dll"},
        {"Seva", 3.3, "SevaSerialization_342.dll"},  {"Rask", 4.05, "="},
        {"Rask", 4.44, "RaskSerialization_444.dll"}, {"Seva", 4.1, "="},
        {"Rask", 4.5, "RaskSerialization_450.dll"},  {"Seva", 4.69, "SevaSerialization_450.dll"},
        {"Seva", 4.2, "SevaSerialization_420.dll"},  {"Seva", 4.29, "SevaSerialization_420.dll"},
        {"Rask", 4.2, "RaskSerialization_420.dll"},  {"Rask", 4.25, "RaskSerialization_420.dll"},
        {"Brax", std::nan(""), "="},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Load(c.series));
        CString name = "=";
        double version = c.version;
        EXPECT_EQ(Send(WM_PM_GET_SERIALIZER_NAME, reinterpret_cast<WPARAM>(&version), Ptr(&name)), 1);
        EXPECT_EQ(name, CString(c.library)) << c.series << " " << c.version;
    }
}

// The older builds' format query takes a number only and keeps no 4.3 rule; the newest clears it.
TEST_F(ProjectManagerSeriesBuilds, TheOlderFormatQueryReadsANumberOnly)
{
    m_current = 4.4f;
    for (const char* series : {"Mivo", "Tavo", "Seva"})
    {
        ASSERT_TRUE(Load(series));
        double version = 4.3;
        int32_t older = 0;
        EXPECT_EQ(Send(WM_PM_IS_OLDER_FORMAT, reinterpret_cast<WPARAM>(&version), Ptr(&older)), 1) << series;
        EXPECT_EQ(older, std::string(series) == "Seva" ? 0 : 1) << series;
    }
    ASSERT_TRUE(Load("Mivo"));
    double version = 4.5;
    int32_t older = 1; // a flag on entry asks for a version text in the newest build only
    EXPECT_EQ(Send(WM_PM_IS_OLDER_FORMAT, reinterpret_cast<WPARAM>(&version), Ptr(&older)), 1);
    EXPECT_EQ(older, 0);
}

// An older project opens through the version serializer of its series and format, found in the series'
// folder beside the program: the installed Mivo 2.70 and 3.30 libraries, the installed Rask and Seva
// 4.20 and 4.50 libraries, the installed Rask 4.70 library, the five installed 3.42 libraries, the
// four installed 2.20 and 2.40 libraries and the installed Mivo and Cimo 2.30 libraries (the 2.30 open
// rebuilds the copy's project files through the Mivo build's screen documents, whose save writes
// nothing) read the project's binary project file of their format (the 2.70 and 2.40 ones rebuild the
// copy's project files from it, the recipe file among them), a fixture library under an older format's
// name shows its name in
// the settings it read. A
// version no library of the series reads, or one whose library the series does not ship (no file of its
// name), is refused with text 487 and -101, and the current serializer never reads it.
TEST_F(ProjectManagerSeriesBuilds, AnOlderProjectOpensThroughItsSeriesVersionSerializer)
{
    struct Case
    {
        const char* series;
        const char* stored;
        float current;
        LRESULT result;
        const char* reader; // the fixture that read the settings; null: the installed library
        // The installed library's project file as its format's layout gives it, and the model it holds.
        std::string (*projectFile)() = nullptr;
        int32_t model = 0;
        // A setting the file holds: the header setting; none for the 2.30 layout, whose header has no
        // such word.
        uint32_t ProjectSettings::*held = &ProjectSettings::m_Opt8;
        uint32_t heldValue = kHeaderSetting;
        int refusal = TXT_MSG_PROJECT_CONVERSION_FAILED; // the refused project's message text
    };
    const Case cases[] = {
        {"Mivo", "3.300000", 3.4f, 1, nullptr, &StoredMivo330ProjectFile, kMivo330Model},
        {"Mivo", "2.700000", 3.4f, 1, nullptr, &StoredMivo270ProjectFile, kMivo330Model},
        {"Rask", "4.050000", 4.7f, 1, "RaskSerialization_410.dll"},
        {"Rask", "4.150000", 4.7f, 1, "RaskSerialization_410.dll"}, // the Rask 4.10 row reaches 4.2
        {"Rask", "4.500000", 4.7f, 1, nullptr, &StoredRask450File, 40},
        {"Seva", "4.500000", 4.7f, 1, nullptr, &StoredSeva450File, 52},
        {"Rask", "4.200000", 4.7f, 1, nullptr, &StoredRask420File, 40},
        {"Seva", "4.200000", 4.7f, 1, nullptr, &StoredSeva420File, 52},
        {"Rask", "4.700000", 4.8f, 1, nullptr, &StoredRask470File, 40},
        {"Tavo", "3.420000", 4.7f, 1, nullptr, &StoredTavo342File, 23},
        {"Lobi", "3.420000", 4.7f, 1, nullptr, &StoredLobi342File, 21},
        {"Brax", "3.420000", 4.7f, 1, nullptr, &StoredBrax342File, 14},
        {"Cimo", "3.420000", 4.7f, 1, nullptr, &StoredCimo342File, 15},
        {"Mivo", "2.200000", 3.4f, 1, nullptr, &StoredMivo220File, kMivo330Model},
        {"Lobi", "2.200000", 3.4f, 1, nullptr, &StoredLobi220File, 21},
        {"Cimo", "2.200000", 3.4f, 1, nullptr, &StoredCimo220File, 15},
        {"Brax", "2.200000", 3.4f, 1, nullptr, &StoredBrax220File, 13},
        {"Mivo", "2.300000", 3.4f, 1, nullptr, &StoredMivo230File, kMivo330Model},
        {"Cimo", "2.300000", 3.4f, 1, nullptr, &StoredCimo230File, 14},
        {"Rask", "3.420000", 4.7f, 1, nullptr, &StoredRask342File, 40},
        {"Mivo", "2.400000", 3.4f, 1, nullptr, &StoredMivo240File, kMivo330Model, nullptr},
        {"Lobi", "2.400000", 3.4f, 1, nullptr, &StoredLobi240File, 21, nullptr},
        {"Cimo", "2.400000", 3.4f, 1, nullptr, &StoredCimo240File, 15, nullptr},
        {"Brax", "2.400000", 3.4f, 1, nullptr, &StoredBrax240File, 13, nullptr},
        {"Mivo", "2.150000", 3.4f, -101, ""},                       // no Mivo row below 2.2
        {"Cimo", "2.150000", 3.4f, -101, ""},                       // its 2.10 library is not shipped
        {"Mivo", "abc", 3.4f, -101, ""},                            // no number: nothing loaded
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Load(c.series));
        m_messageTexts.clear();
        const size_t boxes = m_boxes.Count();
        m_standIns[SLOT_CURRENT_SERIALIZER]->Clear();
        if (c.projectFile != nullptr)
            m_project.Write(std::string("Line.") + kProjectFileExtension, c.projectFile());
        WriteEmptyRecipeFile();
        if (std::string(c.stored) == "2.200000")
            WriteEmptyPictureData220();
        EXPECT_EQ(Open(c.stored, c.current), c.result) << c.series << " " << c.stored;
        m_script = nullptr;
        if (c.result == 1 && c.reader == nullptr)
        {
            ProjectSettings settings;
            Send(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(&settings));
            EXPECT_EQ(settings.m_ModelCode, c.model) << c.series << " " << c.stored;
            if (c.held != nullptr)
            {
                EXPECT_EQ(settings.*c.held, c.heldValue) << c.series << " " << c.stored;
            }
        }
        else if (c.result == 1)
        {
            EXPECT_EQ(SettingsReader(), CString(c.reader)) << c.series << " " << c.stored;
        }
        if (c.result == 1)
        {
            EXPECT_EQ(m_openRecord->m_ConversionPending, 1u) << "a conversion follows";
        }
        else
        {
            EXPECT_EQ(m_boxes.Count(), boxes + 1) << c.series << " " << c.stored;
            EXPECT_NE(std::find(m_messageTexts.begin(), m_messageTexts.end(), c.refusal), m_messageTexts.end())
                << c.series << " " << c.stored;
            EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << "no version serializer stays";
        }
        EXPECT_EQ(m_standIns[SLOT_CURRENT_SERIALIZER]->Count(WM_SER_READ_PROJECT_SETTINGS), 0)
            << c.series << " " << c.stored << ": an older project is never read as the current format";
        Unload();
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << "freed with its project manager";
    }
}
} // namespace

namespace
{
// A conversion after the open: Lobi, Mivo, Cimo (from 0.0) and Brax (from 2.0) warn with text 579 about
// a project older than 2.7; Tavo and the newest series do not.
TEST_F(ProjectManagerSeriesBuilds, AConversionWarnsAboutFormatsBelowTwoSevenPerSeries)
{
    struct Case
    {
        const char* series;
        const char* stored;
        bool warns;
    };
    const Case cases[] = {
        {"Mivo", "2.600000", true},
        {"Brax", "2.600000", true},
        {"Tavo", "2.600000", false},
        {"Mivo", "2.700000", false}, // the bound is exclusive
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Load(c.series));
        // read by the installed Mivo 2.70, Mivo 2.60 and Brax 2.60 libraries; the Tavo 2.60 fixture
        // reads nothing
        if (std::string(c.stored) == "2.700000")
            m_project.Write(std::string("Line.") + kProjectFileExtension, StoredMivo270ProjectFile());
        else if (std::string(c.series) != "Tavo")
            m_project.Write(std::string("Line.") + kProjectFileExtension, StoredMivo260ProjectFile());
        WriteEmptyRecipeFile();
        ASSERT_EQ(Open(c.stored, 3.4f), 1) << c.series << " " << c.stored;
        m_messageTexts.clear();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, Ptr(m_openRecord.get())), 1) << c.series << " " << c.stored;
        const bool asked = std::find(m_messageTexts.begin(), m_messageTexts.end(), 579) != m_messageTexts.end();
        EXPECT_EQ(asked, c.warns) << c.series << " " << c.stored;
        EXPECT_EQ(m_boxes.Count() > boxes, c.warns) << c.series << " " << c.stored;
        if (c.warns && m_boxes.Count() > boxes)
        {
            EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
        }
        EXPECT_EQ(m_openRecord->m_ConversionPending, 0u);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << "the version serializer is freed";
        Unload();
    }
}
} // namespace

namespace
{
bool IsFile(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// 1083 renames the project's file of one ending to another in the older builds and answers 1; the
// newest build only answers. A missing file changes nothing.
TEST_F(ProjectManagerSeriesBuilds, TheOlderBuildsRenameAProjectFileByItsEnding)
{
    struct Case
    {
        const char* series;
        const char* stored;
        float current;
        bool renames;
    };
    const Case cases[] = {{"Mivo", "3.300000", 3.4f, true}, {"Seva", "4.700000", 4.7f, false}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Load(c.series));
        // read by the installed Mivo 3.30 library; the current serializer's stand-in reads nothing
        m_project.Write(std::string("Line.") + kProjectFileExtension, StoredMivo330ProjectFile());
        WriteEmptyRecipeFile();
        ASSERT_EQ(Open(c.stored, c.current), 1) << c.series;
        if (m_openRecord->m_ConversionPending == 1)
        {
            ASSERT_EQ(Send(WM_PM_CONVERT_PROJECT_FORMAT, 0, Ptr(m_openRecord.get())), 1) << c.series;
        }
        CString folder, name;
        Send(WM_PM_GET_PROJECT_FOLDER, 0, Ptr(&folder));
        Send(WM_PM_GET_PROJECT_NAME, 0, Ptr(&name));
        ASSERT_FALSE(folder.IsEmpty()) << c.series;
        CString from = ".host1.tag", to = ".host2.tag", missing = ".none";
        const CString base = folder + name;
        ::CloseHandle(::CreateFileA(base + from, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(IsFile(base + from));
        EXPECT_EQ(Send(WM_PM_PING, reinterpret_cast<WPARAM>(&missing), Ptr(&to)), 1) << c.series;
        EXPECT_FALSE(IsFile(base + to)) << c.series;
        EXPECT_EQ(Send(WM_PM_PING, reinterpret_cast<WPARAM>(&from), Ptr(&to)), 1) << c.series;
        EXPECT_EQ(IsFile(base + to), c.renames) << c.series;
        EXPECT_EQ(IsFile(base + from), !c.renames) << c.series;
        ::DeleteFileA(base + from);
        ::DeleteFileA(base + to);
        Unload();
    }
}
} // namespace

namespace
{
// Recipe CSV files read back (1057) in a series that names them by number, with the series' own
// request numbers (Mivo: settings read 1053, file read 1051, settings write 1054): the number behind
// the project's prefix names the recipe over the project's recipes per block (3 blocks of 10 here);
// a name without the prefix or a number, or outside the blocks, is skipped.
TEST_F(ProjectManagerSeriesBuilds, NumberedRecipeFilesAreReadBackIntoTheirRecipes)
{
    struct Case
    {
        const char* prefix; // the project database's
        std::vector<const char*> files;
        std::set<std::pair<uint32_t, uint32_t>> taken; // block and recipe taken into use
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {"RCP",
         {"RCP0025.CSV", "RCP0001.CSV", "RCP.CSV", "RCP0031.CSV", "RCPX12.CSV", "ABC0002.CSV"},
         {{2, 4}, {0, 0}},
         {"RCP0025.CSV", "RCP0001.CSV"}},
        {"recipe", {"RECIPE0012.CSV", "RCP0003.CSV"}, {{1, 1}}, {"RECIPE0012.CSV"}},
    };
    ASSERT_TRUE(Load("Mivo"));
    for (const Case& c : cases)
    {
        TempFolder folder;
        CStringArray paths;
        for (const char* file : c.files)
        {
            const std::string path = folder.File(file);
            ::CloseHandle(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
            paths.Add(path.c_str());
        }
        std::vector<std::string> read;
        std::set<std::pair<uint32_t, uint32_t>> written;
        m_script = [&](int slot, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
        {
            if (slot == SLOT_PROJECT_DB && message == WM_PDB_GET_TRANSFER_TEXT)
                *reinterpret_cast<CString*>(lParam) = c.prefix;
            else if (slot == SLOT_CURRENT_SERIALIZER && message == 1053)
            {
                auto& recipes = *reinterpret_cast<CRecipeSettings*>(lParam);
                recipes.m_ChannelsPerBlock = 10;
                recipes.m_BlocksInUse = 3;
            }
            else if (slot == SLOT_CURRENT_SERIALIZER && message == 1051)
            {
                const CString& copy = *reinterpret_cast<const CString*>(lParam);
                read.push_back(static_cast<LPCSTR>(copy.Mid(copy.ReverseFind('\\') + 1)));
            }
            else if (slot == SLOT_CURRENT_SERIALIZER && message == 1054)
            {
                const auto& recipes = *reinterpret_cast<const CRecipeSettings*>(lParam);
                for (uint32_t b = 0; b < recipes.m_Blocks.size(); ++b)
                    for (uint32_t r = 0; r < recipes.m_Blocks[b].m_Items.size(); ++r)
                        if (recipes.m_Blocks[b].m_Items[r].m_NotUsed == 0)
                            written.insert({b, r});
            }
            else
                return false;
            answer = 1;
            return true;
        };
        EXPECT_EQ(Send(WM_PM_IMPORT_RECIPES_CSV, 0, Ptr(&paths)), 1) << c.prefix;
        EXPECT_EQ(read, c.read) << c.prefix;
        EXPECT_EQ(written, c.taken) << c.prefix;
        for (const char* file : c.files)
            EXPECT_TRUE(IsFile(folder.File(file).c_str())) << file << ": the user's file stays";
    }
    m_script = nullptr;
}

// The Brax build opens a format-2.00 project through the installed "Brax\\BraxSerialization_200.dll": its
// transfer file's header gives the settings (the model and the header setting), and the whole folder is
// converted (1043) through the open's progress window, every file step named there, before the open
// leaves the project for its conversion: the working copy holds the "Project.dat", "Device.dat" and
// "Picture.dat" the conversion writes. The folder holds no screen, an empty picture store and a message
// file of none.
TEST_F(ProjectManagerSeriesBuilds, ABrax200ProjectOpensThroughItsWholeConversionInTheProgressWindow)
{
    ASSERT_TRUE(Load("Brax"));
    m_project.Write("Line.t2f", StoredBrax200TransferFile());
    m_project.Write(std::string("Line.") + kProjectFileExtension, StoredBrax200TransferFile());
    m_project.Write("Line.pcz", PackedLiterals(std::string("\x04\0\0\0", 4)));
    m_project.Write("Set0.msg", std::string("\x0c\0\0\0\x4d\0\x09\x09\0\0\0\0ZERO", 16));
    WriteEmptyRecipeFile();
    const std::map<UINT, CString> extensions = {{WM_PDB_GET_SCREEN_EXTENSION, "scr"},
                                                {WM_PDB_GET_TAG_ARCHIVE_EXTENSION, "tgz"},
                                                {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"},
                                                {WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pic"},
                                                {WM_PDB_GET_LANGUAGE_TEXT, "Set0.msg"}};
    m_script = [&extensions](int slot, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (slot != SLOT_PROJECT_DB)
            return false;
        const auto found = extensions.find(message);
        if (message == WM_PDB_GET_KIND_TEXT)
            *reinterpret_cast<CString*>(lParam) = wParam == 0 ? "B" : "W";
        else if (found != extensions.end())
            *reinterpret_cast<CString*>(lParam) = found->second;
        else
            return false;
        answer = 1;
        return true;
    };
    std::vector<std::string> firstLines;
    m_progress.SetScript(
        [&firstLines](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (message == WM_USER && code == PROGRESS_SET_FIRST_LINE && lParam != 0)
                firstLines.push_back(reinterpret_cast<LPCSTR>(lParam));
            return message == WM_USER ? 1 : 0;
        });
    EXPECT_EQ(Open("2.000000", 4.7f), 1);
    ProjectSettings settings;
    Send(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(&settings));
    EXPECT_EQ(settings.m_ModelCode, 14);
    EXPECT_EQ(settings.m_Opt8, kHeaderSetting);
    EXPECT_EQ(m_openRecord->m_ConversionPending, 1u);
    for (const char* step : {"Project.dat", "Screens.dat", "Device.dat", "Picture.dat", "Message.dat"})
        EXPECT_NE(std::find(firstLines.begin(), firstLines.end(), step), firstLines.end()) << step;
    const CString working = settings.m_ProjectFolder;
    EXPECT_EQ(working.Find(m_working->Path().c_str()), 0) << static_cast<LPCSTR>(working);
    for (const char* written : {"Project.dat", "Device.dat", "Picture.dat"})
        EXPECT_TRUE(IsFile(working + written)) << written;
    EXPECT_EQ(m_standIns[SLOT_CURRENT_SERIALIZER]->Count(WM_SER_SAVE_SCREENS_FILE), 1);
    m_script = nullptr;
}
} // namespace
