// The profiles of the format-2.60 serializer and their request table. The table is the 2.70 build's up
// to 1072 with the recipe, representation and transfer requests in this format's order: a request of
// the same job keeps the 2.70 row under this format's number. So the screen loads (1026, 1030, over this
// format's documents), the library-screen scope (1027, 1028), the font download file (1029), the
// pictures (1033, 1035), the message files (1036, 1037), the screen list (1040, 1041), "Device.dat"
// read (1044) and written and packed (1045), the list file read (1046), the part-design side file's
// read (1049), the recipe list and file reads (1051, 1053), the recipe block save and read (1054,
// 1055), the transfer project and its header (1056, 1057), the CSV import (1060), the script file save
// (1062), the function catalog (1031, 1063), the text files (1064, 1065), "Project.dat" alone (1066),
// the library screen's version check (1058), the screens taken over (1067, 1070), which reach this
// format's documents through the window's document factory, and the usage update (1043, with this
// format's project-file step) are the 2.70 workers over this format's layout rows. The binary project
// file with "Project.dat" (1039), its header (1042) and information text (1048) are read by this format's
// workers; the part-design side file is written (1034) and the scripts read (1061) by this format's
// rows of the 2.70 workers; the project file's save (1038) writes "Project.dat" alone and answers 0.
// The list file and recipe list saves, the CSV export and the text file and text table exchanges
// answer 1 and touch nothing; the recipe file save writes nothing and answers 0.
// The screen save (1025) is the window's over documents whose save writes no file: it tells the
// components of the saved screen and answers as a save does, the screen file left as it was (screens
// are saved in the current format).
#include "Format260/Serializer260Builds.h"

#include <algorithm>
#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format260/Documents/ScreenDocuments260.h"
#include "Format260/Files/AnswerOnlyRequests260.h"
#include "Format260/Files/DesignFileRequests260.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "Format260/Files/ScriptFileRequests260.h"
#include "Format260/Files/UsageUpdate260.h"
#include "Format260/Records/RecordFactory260.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/MessageFilesLayout.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SideFiles/ScreensFile.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"

namespace ser260
{
namespace
{
constexpr UINT kLastRequest = 1072;

// This format's number and the later formats' number of the requests it orders otherwise.
const SerializerRequestPair kOwnOrder[] = {
    {1048, WM_SER_READ_PROJECT_SUMMARY},       {1049, WM_SER_LOAD_REPRESENTATION_DATA},
    {1050, WM_SER_SAVE_RECIPE_LIST},           {1051, WM_SER_LOAD_RECIPE_LIST},
    {1052, WM_SER_SAVE_RECIPE_FILE},           {1053, WM_SER_LOAD_RECIPE_FILE},
    {1054, WM_SER_SAVE_RECIPE_BLOCK},          {1055, WM_SER_LOAD_RECIPE_BLOCK},
    {1056, WM_SER_READ_TRANSFER_PROJECT},      {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},
};

// The requests this format answers with its own worker, by their later number.
const SerializerRequest kOwnRequests[] = {
    {WM_SER_SAVE_PROJECT_FILE, nullptr, &SaveProjectFile},
    {WM_SER_LOAD_PROJECT_FILE, nullptr, &LoadProjectFile},
    {WM_SER_READ_PROJECT_SETTINGS, nullptr, &ReadProjectSettings},
    {WM_SER_READ_PROJECT_SUMMARY, nullptr, &ReadProjectSummary},
    {WM_SER_EXPORT_PROJECT_SETTINGS_CSV, nullptr, &AnswerDone},
    {WM_SER_SAVE_RECIPE_LIST, nullptr, &AnswerDone},
    {WM_SER_EXPORT_CSV_FILE, nullptr, &AnswerDone},
    {WM_SER_EXPORT_TEXT_FILE, nullptr, &AnswerDone},
    {WM_SER_IMPORT_TEXT_FILE, nullptr, &AnswerDone},
    {WM_SER_EXPORT_TEXT_TABLE, nullptr, &AnswerDone},
    {WM_SER_IMPORT_TEXT_TABLE, nullptr, &AnswerDone},
    {WM_SER_SAVE_RECIPE_FILE, nullptr, &WriteNoRecipeFile},
    {WM_SER_SAVE_REPRESENTATION_DATA, nullptr, &SaveDesignFile},
    {WM_SER_LOAD_SCRIPT_FILE, nullptr, &LoadScriptFile},
};

template <const FormatProfile& kProfile> CFileRecord* MakeRecord260(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat260::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord260(int32_t typeCode)
{
    return Format260Records().CreateEditorRecord(typeCode);
}

template <const FormatProfile& kProfile> FormatProfile Profile260(const SerializerSeries& series)
{
    return {"2.60",
            260,
            &Build260<kProfile>,
            {&MakeRecord260<kProfile>, &MakeEditorRecord260},
            Layouts260(),
            Switches260(),
            &series,
            &kRebuild260,
            ser270::RecordFields270()};
}
} // namespace

// The rules of format 2.70, a binary project file shorter than its header giving the bytes it holds.
FormatSwitches Switches260()
{
    FormatSwitches switches = ser270::Switches270();
    switches.shortHeaderAtDefaults = true;
    return switches;
}

// The 2.70 files' layouts but for the font image (fourteen fonts in blocks of 128 KiB, closed by a
// 272-byte trailer), the screen list (the screens' font numbers as they stand), "Device.dat" (a tag's
// address as device, hexadecimal address and bit), the recipe data files, which this format never
// writes, the message bank files' texts in a Windows font (no spacing kept) and "Script.dat"'s device
// lines (device, address, bit and text alone).
FormatLayouts Layouts260()
{
    FormatLayouts layouts = ser270::Layouts270();
    layouts.fontImage = &CFontDownloadFile::kLayout260;
    layouts.screensFile = &ScreensFile::kLayout260;
    layouts.recipeFiles = &RecipeFilesFormat::kFormat260;
    layouts.deviceFiles = &DeviceTagFiles::kFormat260;
    layouts.messageFiles = &kMessageFiles260;
    layouts.scriptData = &kScriptData260;
    return layouts;
}

UINT NumberOf260(UINT laterNumber)
{
    return OwnNumberOf(kOwnOrder, std::size(kOwnOrder), laterNumber);
}

UINT LaterNumberOf(UINT number260)
{
    return LaterNumberIn(kOwnOrder, std::size(kOwnOrder), number260);
}

std::vector<SerializerRequest> Format260Requests()
{
    std::vector<SerializerRequest> requests;
    for (SerializerRequest request : ser270::Format270Requests())
    {
        const UINT job = ser270::LaterNumberOf(request.number);
        const UINT number = NumberOf260(job);
        if (number > kLastRequest)
            continue;
        for (const SerializerRequest& own : kOwnRequests)
            if (own.number == job)
                request = own;
        request.number = number;
        requests.push_back(request);
    }
    std::sort(requests.begin(), requests.end(),
              [](const SerializerRequest& a, const SerializerRequest& b) { return a.number < b.number; });
    return requests;
}

namespace
{
// A series whose 2.60 builds do no file work for the text file requests answers them with 1.
std::vector<SerializerRequest> WithSeriesTextFiles(std::vector<SerializerRequest> requests,
                                                   const SerializerSeries& series)
{
    if (!series.textFilesAnswerOnly260)
        return requests;
    for (SerializerRequest& request : requests)
        if (request.number == NumberOf260(WM_SER_LOAD_TEXT_FILE) || request.number == NumberOf260(WM_SER_SAVE_TEXT_FILE))
            request = {request.number, nullptr, &AnswerDone};
    return requests;
}
} // namespace

template <const FormatProfile& kProfile> const SerializerBuild& Build260()
{
    static const std::vector<SerializerRequest> requests =
        WithSeriesTextFiles(WithSeriesRows(Format260Requests(), *kProfile.series), *kProfile.series);
    // A stored screen is told, and a loaded one handed over, as in format 2.70.
    const SerializerBuild& build270 = ser270::kLobi270Profile.Requests();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          build270.savedAnnouncements,
                                          build270.savedAnnouncementCount,
                                          &kProfile,
                                          build270.screenRules};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build260<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kLobi260Profile = Profile260<kLobi260Profile>(kLobiSerializerSeries);
const FormatProfile kMivo260Profile = Profile260<kMivo260Profile>(kMivoSerializerSeries);
const FormatProfile kBrax260Profile = Profile260<kBrax260Profile>(kBraxSerializerSeries);
const FormatProfile kCimo260Profile = Profile260<kCimo260Profile>(kCimoSerializerSeries);

const SerializerBuild& Lobi260Build()
{
    return Build260<kLobi260Profile>();
}

template const SerializerBuild& Build260<kLobi260Profile>();
template const SerializerBuild& Build260<kMivo260Profile>();
template const SerializerBuild& Build260<kBrax260Profile>();
template const SerializerBuild& Build260<kCimo260Profile>();
template CComponentWnd* NewSerializerWindow<kLobi260Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo260Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax260Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo260Profile>(HINSTANCE);
} // namespace ser260
