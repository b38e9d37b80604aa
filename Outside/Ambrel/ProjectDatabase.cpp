/*
 * Answers requests about models, series, protocols, limits, file names and paths, mostly from
 * constant tables, with 1 for a filled answer and 0 for a refusal. Two selections are kept apart:
 * m_current is the model being worked with and changes through SetModel, while m_selectedType is
 * the type text of the model last looked at, which description queries also move. Series facts are
 * looked up through the current model, so SetModel has to come before them. Paths are joined to
 * the program folder in FillPath, and texts pass through FillText, which refuses a null target.
 */
#include "ProjectDatabase.h"

#include "ProgramFolder.h"

#include "CIniFile.h"
#include "DatabaseTables.h"
#include "LibraryScreenRenamer.h"
#include "SeriesFileTable.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"

namespace
{
constexpr int32_t kAllPrinterKinds = 7; // the printer codes 0 to 6
// The ending of every series' library screen files, the one the library dialog's file dialogs offer.
constexpr char kLibraryExtension[] = "r2f";
} // namespace

// The folder must end with a backslash, because relative paths are appended to it directly.
// Starting from the MODEL_NONE row gives m_current a row from the beginning, and SetModel replaces
// it only with one it has found, so the methods read it without a null test.
ProjectDatabase::ProjectDatabase(LPCSTR programFolder)
    : m_programFolder(programFolder), m_current(FindModel(MODEL_NONE))
{
    Select(m_current);
}

// --- the current model and the model a conversion looks at

LRESULT ProjectDatabase::GetModel(int32_t* model) const
{
    if (model == nullptr)
        return 0;
    *model = m_current->code;
    return 1;
}

LRESULT ProjectDatabase::SetModel(int32_t model)
{
    const ModelRow* row = FindModel(model);
    if (row == nullptr)
        return 0;
    // The grid settings were stored under the previous model, so a change drops them; setting the
    // same model again keeps them. Comparing addresses is enough because the lookups return rows
    // of one table.
    if (row != m_current)
        m_hasGridSettings = false;
    m_current = row;
    Select(row);
    // This reads the series of m_current, so it has to follow the assignment above. It also runs
    // when the same model is set again.
    RenameFormerLibraryScreens();
    return 1;
}

LRESULT ProjectDatabase::SetDefaultModel(int32_t model, int16_t variant)
{
    // The variant is taken over only once the model is accepted, so a refused code leaves both as
    // they were. SetModel on its own does not touch the variant.
    if (!SetModel(model))
        return 0;
    m_variant = variant;
    return 1;
}

LRESULT ProjectDatabase::GetModelVariant(int16_t* variant) const
{
    if (variant == nullptr)
        return 0;
    *variant = m_variant;
    return 1;
}

LRESULT ProjectDatabase::GetModelDescription(int32_t model, CString* description)
{
    const ModelRow* row = FindModel(model);
    if (row == nullptr || description == nullptr)
        return 0;
    *description = row->description;
    // Asking for a description also moves the selection: after a request for code 48,
    // GetModelTypeText answers "SEVA48", although the current model is unchanged.
    Select(row);
    return 1;
}

LRESULT ProjectDatabase::GetModelFromDescription(const CString* description, int32_t* model)
{
    const ModelRow* row = description ? FindModelByDescription(*description) : nullptr;
    if (row == nullptr || model == nullptr)
        return 0;
    *model = row->code;
    Select(row);
    return 1;
}

LRESULT ProjectDatabase::SetModelTexts(const CString* modelType, const CString* description)
{
    // The description alone identifies the model. The type text is not checked against the table.
    const ModelRow* row = description ? FindModelByDescription(*description) : nullptr;
    if (row == nullptr)
        return 0;
    Select(row);
    // The caller's type text replaces the one from the table, so this has to come after Select,
    // which would overwrite it. A null or empty text keeps the table's.
    if (modelType != nullptr && !modelType->IsEmpty())
        m_selectedType = *modelType;
    return 1;
}

LRESULT ProjectDatabase::GetModelTypeText(CString* modelType) const
{
    // The row without a model has an empty type text, so there is no answer while it is selected.
    if (m_selectedType.IsEmpty())
        return 0;
    return FillText(modelType, m_selectedType);
}

// A project converts without new settings when its screens keep their size and colours: the target
// model and the project's model share panel geometry and display.
LRESULT ProjectDatabase::CheckConversion(const ProjectOpenRecord* target,
                                         const ProjectOpenRecord* source) const
{
    if (target == nullptr || source == nullptr)
        return 0;
    const ModelRow* to = FindModel(target->m_ModelCode);
    const ModelRow* from = FindModel(source->m_ModelCode);
    // Two records without a model would compare as equal, both having a zero panel size, so they
    // are refused before the comparison.
    if (to == nullptr || from == nullptr || to->code == MODEL_NONE || from->code == MODEL_NONE)
        return 0;
    // Brax 13 to Cimo 15 gives 1, since both are 320 x 240 monochrome. Brax 13 to Brax 14 gives 0,
    // because only the display differs but that is enough.
    return to->panelWidth == from->panelWidth && to->panelHeight == from->panelHeight &&
           to->colourDisplay == from->colourDisplay;
}

void ProjectDatabase::Select(const ModelRow* row)
{
    // Only the text is copied and m_current stays as it is, which lets a conversion look at
    // another model. The row must not be null.
    m_selectedType = row->modelType;
}

// --- facts of a model

static void AddExtensions(CStringArray& target, LPCSTR list)
{
    // Takes one piece per round off the front: "BRX;CMO;BRX" adds BRX, then CMO, and drops the
    // repeated BRX. Entries already in the target count as known too, so callers that want a fresh
    // list empty it first.
    CString rest(list);
    while (!rest.IsEmpty())
    {
        int end = rest.Find(';');
        CString extension = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 1);
        // An empty piece counts as known from the start, so an empty list or a doubled semicolon
        // adds nothing.
        bool known = extension.IsEmpty();
        // The comparison is case-sensitive, so "brx" and "BRX" would both be kept.
        for (int i = 0; i < target.GetSize() && !known; ++i)
            known = target[i].Compare(extension) == 0;
        if (!known)
            target.Add(extension);
    }
}

LRESULT ProjectDatabase::GetProjectExtensions(int32_t model, CStringArray* extensions) const
{
    const ModelRow* row = FindModel(model);
    if (row == nullptr || extensions == nullptr)
        return 0;
    extensions->RemoveAll();
    // Without a model the answer is the union over the whole table. Models of one series share
    // their extension, so the fifteen rows give seven entries, from BRX to SVA in table order.
    if (model != MODEL_NONE)
    {
        AddExtensions(*extensions, row->extensions);
        return 1;
    }
    for (int i = 0; i < kModelCount; ++i)
        AddExtensions(*extensions, kModels[i].extensions);
    return 1;
}

LRESULT ProjectDatabase::GetLoggingSettingsExtension(CString* extension) const
{
    return FillText(extension, kLoggingSettingsExtension);
}

LRESULT ProjectDatabase::GetTransferFileExtension(CString* extension) const
{
    return FillText(extension, kDatabase.transferFileExtension);
}

LRESULT ProjectDatabase::GetRegMonitorExtension(CString* extension) const
{
    return FillText(extension, "csv");
}

LRESULT ProjectDatabase::GetArchiveExtensions(int32_t model, CStringArray* extensions) const
{
    // The model is only checked for being known; the archive extensions are the same for each of
    // them.
    if (FindModel(model) == nullptr || extensions == nullptr)
        return 0;
    extensions->RemoveAll();
    AddExtensions(*extensions, kDatabase.archiveExtensions);
    return 1;
}

LRESULT ProjectDatabase::GetSettingsFileName(int32_t model, CString* fileName) const
{
    const ModelRow* row = FindModel(model);
    if (row == nullptr)
        return 0;
    return FillText(fileName, row->settingsFile);
}

LRESULT ProjectDatabase::GetModelOfSettingsFile(const CString* fileName, int32_t* model) const
{
    if (fileName == nullptr || model == nullptr)
        return 0;
    const ModelRow* row = FindModelBySettingsFile(*fileName);
    if (row == nullptr)
        return 0;
    *model = row->code;
    return 1;
}

LRESULT ProjectDatabase::IsColourDisplay(int32_t* colour) const
{
    if (colour == nullptr)
        return 0;
    *colour = m_current->colourDisplay;
    return 1;
}

LRESULT ProjectDatabase::GetScreenSize(int32_t* widthAndHeight) const
{
    // A width of 0 marks the row without a panel. The caller's array needs room for two numbers,
    // width first.
    if (widthAndHeight == nullptr || m_current->panelWidth == 0)
        return 0;
    widthAndHeight[0] = m_current->panelWidth;
    widthAndHeight[1] = m_current->panelHeight;
    return 1;
}

LRESULT ProjectDatabase::GetHighestScreenNumber(uint32_t screenKind, int32_t* highest) const
{
    return highest != nullptr && HighestScreenNumber(screenKind, *highest) ? 1 : 0;
}

namespace
{
// The member of a limits row that a request names; 0 for another request or without a row.
template <class Row, size_t N> struct LimitColumns
{
    // Pairs a request with a pointer to the member that answers it, so one loop serves different
    // row types and a further limit needs only another pair.
    struct Column
    {
        UINT request;
        int32_t Row::*member;
    } columns[N];

    LRESULT Fill(const Row* row, UINT request, int32_t* limit) const
    {
        // The row comes straight from a lookup, so a series or screen kind without limits arrives
        // here as null.
        if (row == nullptr || limit == nullptr)
            return 0;
        for (const Column& column : columns)
        {
            if (column.request != request)
                continue;
            *limit = row->*column.member;
            return 1;
        }
        return 0;
    }
};

// The size given here must equal the number of pairs: a larger one would leave entries with
// request 0 and a null member pointer.
const LimitColumns<SeriesFileRow, 3> kProjectLimits = {
    {{WM_PDB_GET_SCREEN_TOTAL_LIMIT, &SeriesFileRow::screenTotalLimit},
     {WM_PDB_GET_PART_TOTAL_LIMIT, &SeriesFileRow::partTotalLimit},
     {WM_PDB_GET_MEMORY_LIMIT, &SeriesFileRow::memoryLimit}}};
const LimitColumns<ScreenObjectLimitRow, 6> kScreenObjectLimitColumns = {
    {{WM_PDB_GET_PART_LIMIT, &ScreenObjectLimitRow::parts},
     {WM_PDB_GET_READ_WORD_LIMIT, &ScreenObjectLimitRow::readWords},
     {WM_PDB_GET_WRITE_WORD_LIMIT, &ScreenObjectLimitRow::writeWords},
     {WM_PDB_GET_PART_MARK_LIMIT, &ScreenObjectLimitRow::partMarks},
     {WM_PDB_GET_NUMBER_DISPLAY_LIMIT, &ScreenObjectLimitRow::numberDisplays},
     {WM_PDB_GET_INPUT_LIMIT, &ScreenObjectLimitRow::inputs}}};
} // namespace

int32_t ProjectDatabase::PrinterKinds() const
{
    const SeriesFileRow* row = CurrentSeries();
    // A series without a row of its own gets all seven printer codes. The number is an upper
    // bound: with 3, the codes 0 to 2 are meant.
    return row != nullptr ? row->printerKinds : kAllPrinterKinds;
}

const SeriesFileRow* ProjectDatabase::CurrentSeries() const
{
    // Looked up afresh on each call, so the answer follows SetModel without a second pointer to
    // keep in step. It is null for a series that has no row, which callers have to test.
    return FindSeriesFileRow(m_current->series);
}

LRESULT ProjectDatabase::GetKindText(uint32_t screenKind, CString* text) const
{
    const SeriesFileRow* row = CurrentSeries();
    if (row == nullptr)
        return 0;
    // The position is the screen kind: 0 base, 1 popup, 2 library. The kind is unsigned, so the
    // single comparison below covers the whole range.
    const char* const kindTexts[] = {row->basePrefix, row->popupPrefix, kLibraryExtension};
    return screenKind < 3 ? FillText(text, kindTexts[screenKind]) : 0;
}

LRESULT ProjectDatabase::GetScreenExtension(CString* extension) const
{
    const SeriesFileRow* row = CurrentSeries();
    return row != nullptr ? FillText(extension, row->screenExtension) : 0;
}

LRESULT ProjectDatabase::GetLibraryExtension(CString* extension) const
{
    const SeriesFileRow* row = CurrentSeries();
    // The row only decides whether there is an answer; the extension itself does not depend on the
    // series.
    return row != nullptr ? FillText(extension, kLibraryExtension) : 0;
}

LRESULT ProjectDatabase::GetLibrarySubfolder(CString* folder) const
{
    const SeriesFileRow* row = CurrentSeries();
    return row != nullptr ? FillText(folder, row->librarySubfolder) : 0;
}

// Before the series' core lists its library screens and fills its parts palette, the files an earlier
// build saved there under the series' own ending take the one the listing looks for.
void ProjectDatabase::RenameFormerLibraryScreens() const
{
    const SeriesFileRow* row = CurrentSeries();
    // With an empty program folder the paths below would be relative and the renaming would work
    // in whatever directory is current.
    if (row == nullptr || m_programFolder.IsEmpty())
        return;
    const LibraryScreenRenamer renamer(row->formerLibraryExtension, kLibraryExtension);
    // Screens lie directly in the series' subfolder, hence the added backslash that the renamer
    // expects. Parts lie one level deeper, so there the subfolders are searched and files directly
    // in the part library folder are left alone.
    renamer.RenameIn(m_programFolder + kDatabase.screenLibraryFolder + row->librarySubfolder + "\\");
    renamer.RenameInSubfolders(m_programFolder + kDatabase.partLibraryFolder);
}

LRESULT ProjectDatabase::GetReservedPopupCount(uint32_t screenKind, int32_t* count) const
{
    constexpr uint32_t kPopupKind = 1;
    const SeriesFileRow* row = CurrentSeries();
    // Only the popup kind has reserved numbers; for another kind the count is left unwritten.
    if (row == nullptr || count == nullptr || screenKind != kPopupKind)
        return 0;
    *count = row->reservedPopupCount;
    return 1;
}

LRESULT ProjectDatabase::GetProjectLimit(UINT request, int32_t* limit) const
{
    return kProjectLimits.Fill(CurrentSeries(), request, limit);
}

LRESULT ProjectDatabase::GetScreenObjectLimit(UINT request, uint32_t screenKind, int32_t* limit) const
{
    return kScreenObjectLimitColumns.Fill(FindScreenObjectLimits(screenKind), request, limit);
}

LRESULT ProjectDatabase::GetVertexLimit(uint32_t screenKind, int32_t* limit) const
{
    if (limit == nullptr)
        return 0;
    *limit = VertexLimit(screenKind);
    return 1;
}

LRESULT ProjectDatabase::GetImportTransparentColour(int32_t fileKind, COLORREF* colour) const
{
    // COLORREF keeps red in the lowest byte, so this is red 255, green 4, blue 255.
    constexpr COLORREF kPanelTransparent = 0xFF04FF;
    if (colour == nullptr || (fileKind != 12 && fileKind != 13))
        return 0;
    *colour = kPanelTransparent;
    return 1;
}

// --- protocols and controller models

LRESULT ProjectDatabase::GetControllerModelText(const uint8_t* code, CString* text) const
{
    const ControllerModelRow* row = code ? FindControllerModel(*code) : nullptr;
    if (row == nullptr)
        return 0;
    return FillText(text, row->text);
}

// The project's model must be one the database serves protocols for.
LRESULT ProjectDatabase::CheckHostProtocol(const CString* protocol, const ProjectOpenRecord* record) const
{
    const ProtocolRow* row = protocol != nullptr ? FindProtocol(*protocol) : nullptr;
    if (row == nullptr || record == nullptr)
        return 0;
    const ModelRow* model = FindModel(record->m_ModelCode);
    // The model comes from the record and not from m_current, so a project can be checked before
    // its model is set.
    return model != nullptr && model->code != MODEL_NONE && OffersProtocol(*row, model->series);
}

const ProtocolRow* ProjectDatabase::OfferedProtocol(const CString* protocol) const
{
    const ProtocolRow* row = protocol != nullptr ? FindProtocol(*protocol) : nullptr;
    // The row without a model carries a descriptive text where others have a series name, so null
    // is passed in its place.
    const char* series = m_current->code != MODEL_NONE ? m_current->series : nullptr;
    return row != nullptr && OffersProtocol(*row, series) ? row : nullptr;
}

bool ProjectDatabase::IsRefusedHostType(const CString* name) const
{
    // Refused means known but not offered for the current series. A name that is no protocol at
    // all gives false, so callers cannot take false to mean that the protocol is offered.
    return name != nullptr && FindProtocol(*name) != nullptr && OfferedProtocol(name) == nullptr;
}

LRESULT ProjectDatabase::GetOiLinkCode(const CString* protocol, uint8_t* code) const
{
    // Searches all protocols, so the code is also given for one that the current series does not
    // offer, unlike IsSingleDeviceProtocol, which goes through OfferedProtocol.
    const ProtocolRow* row = protocol ? FindProtocol(*protocol) : nullptr;
    if (row == nullptr || code == nullptr)
        return 0;
    *code = row->oiLinkCode;
    return 1;
}

LRESULT ProjectDatabase::GetDeviceDefinitionFile(const CString* protocol, CString* file) const
{
    const ProtocolRow* row = protocol ? FindProtocol(*protocol) : nullptr;
    if (row == nullptr)
        return 0;
    return FillPath(file, row->definitionFile);
}

LRESULT ProjectDatabase::IsSingleDeviceProtocol(const CString* protocol, int32_t* single) const
{
    const ProtocolRow* row = OfferedProtocol(protocol);
    if (row == nullptr || single == nullptr)
        return 0;
    *single = row->singleDevice;
    return 1;
}

// --- the project-start bracket and the kind of the next project request

LRESULT ProjectDatabase::BeginProjectStart()
{
    // A counter and not a flag, so that brackets can nest: after two begins, one end leaves the
    // depth at 1.
    ++m_startDepth;
    return 1;
}

LRESULT ProjectDatabase::EndProjectStart()
{
    // An end without a begin is refused, which keeps the depth from passing below zero.
    if (m_startDepth == 0)
        return 0;
    --m_startDepth;
    return 1;
}

LRESULT ProjectDatabase::SetNewProject(const int32_t* flag)
{
    if (flag == nullptr)
        return 0;
    // The value is kept, not the pointer. GetTemplateFolder answers only while it is exactly 1, so
    // this call has to come first.
    m_newProject = *flag;
    return 1;
}

// --- installation values

LRESULT ProjectDatabase::GetVersion(float* version) const
{
    if (version == nullptr)
        return 0;
    *version = kDatabase.version;
    return 1;
}

LRESULT ProjectDatabase::GetAppTitle(CString* text) const
{
    return FillText(text, kDatabase.appTitle);
}

LRESULT ProjectDatabase::GetHelpFile(CString* text) const
{
    return FillText(text, kDatabase.helpFile);
}

LRESULT ProjectDatabase::GetExchangeFolder(CString* folder) const
{
    // FillPath tests the pointer, so the folder is dereferenced below only after it has been
    // filled.
    if (!FillPath(folder, kDatabase.exchangeFolder))
        return 0;
    // The parameter files are written straight into it, so it must exist.
    CreateDirectoryA(*folder, nullptr);
    return 1;
}

LRESULT ProjectDatabase::GetConfigPath(CString* folder) const
{
    return FillPath(folder, kDatabase.configFolder);
}

LRESULT ProjectDatabase::GetTagEditorPath(CString* path) const
{
    return FillPath(path, kDatabase.tagEditorProgram);
}

LRESULT ProjectDatabase::GetLibraryFolder(CString* folder) const
{
    return FillPath(folder, kDatabase.libraryFolder);
}

LRESULT ProjectDatabase::GetUserLibraryFolder(CString* folder) const
{
    return FillPath(folder, kDatabase.userLibraryFolder);
}

LRESULT ProjectDatabase::GetLanguage(CString* text) const
{
    return FillText(text, kDatabase.language);
}

// The structure diagram's option boxes, in pixels, by user-interface language: wide enough for the
// box and its caption (all, callers, callees, popups, overlays, names).
namespace
{
struct DiagramBoxWidths
{
    const char* language;
    DWORD widths[6];
};
const DiagramBoxWidths kDiagramBoxWidths[] = {
    {"EN", {48, 70, 70, 68, 78, 66}},
};
} // namespace

LRESULT ProjectDatabase::GetDiagramBoxWidths(CDWordArray* widths) const
{
    if (widths == nullptr)
        return 0;
    // Emptied before the search, so a language without a row leaves an empty list along with the
    // answer 0.
    widths->RemoveAll();
    for (const DiagramBoxWidths& row : kDiagramBoxWidths)
    {
        if (lstrcmpiA(row.language, kDatabase.language) != 0)
            continue;
        for (DWORD width : row.widths)
            widths->Add(width);
        return 1;
    }
    return 0;
}

LRESULT ProjectDatabase::GetTransferText(CString* text) const
{
    return FillText(text, kDatabase.transferText);
}

LRESULT ProjectDatabase::GetCsvFileName(CString* text) const
{
    return FillText(text, kDatabase.csvFileName);
}

LRESULT ProjectDatabase::GetTemplateFolder(int32_t sourceNumber, CString* folder) const
{
    const TemplateRow* row = FindTemplate(sourceNumber);
    if (row == nullptr || m_newProject != 1)
        return 0;
    return FillPath(folder, row->folder);
}

LRESULT ProjectDatabase::GetDocumentPath(int32_t number, CString* path) const
{
    const DocumentRow* row = FindDocument(number);
    if (row == nullptr)
        return 0;
    // The path is handed out as the table holds it, without the program folder in front.
    return FillText(path, row->path);
}

LRESULT ProjectDatabase::GetToolCommand(int32_t number, CStringArray* command) const
{
    const ToolRow* row = FindTool(number);
    if (row == nullptr || command == nullptr)
        return 0;
    // The answer is two entries in fixed order: the program at index 0, its parameters at index 1.
    command->RemoveAll();
    command->Add(row->program);
    command->Add(row->parameters);
    return 1;
}

namespace
{
const char kRuntimeVersion[] = "4.70.00";
} // namespace

// The runtime files of a model lie in "RUNTIME\<model code>\" of the program folder.
LRESULT ProjectDatabase::FillRuntimeMember(UINT request, const void* projectSettings,
                                           CommunicationSettings* record) const
{
    if (record == nullptr || m_current->code == MODEL_NONE)
        return 0;
    CString folder;
    // Format takes variable arguments, so the CString is cast to a plain pointer for %s. For Seva
    // 48 the result ends in "RUNTIME\48\", ready for a file name to be appended.
    folder.Format("%sRUNTIME\\%d\\", static_cast<LPCSTR>(m_programFolder), static_cast<int>(m_current->code));
    // One request fills one member and leaves the rest of the record alone, so a caller that needs
    // several members sends several requests.
    switch (request)
    {
    case WM_PDB_GET_DRIVER_FILE:
        // Only this request needs the project settings, and only their presence is tested.
        if (projectSettings == nullptr)
            return 0;
        record->m_DriverFile = folder + "DRIVER.BIN";
        return 1;
    case WM_PDB_GET_RUNTIME_VERSION:
        record->m_RuntimeVersion = kRuntimeVersion;
        return 1;
    case WM_PDB_GET_RUNTIME_FOLDER:
        record->m_RuntimeFolder = folder;
        return 1;
    case WM_PDB_GET_SYSTEM_FILE:
        record->m_SystemFile = folder + "SYSTEM.BIN";
        return 1;
    case WM_PDB_GET_LOADER_FILE:
        record->m_LoaderFile = folder + "LOADER.BIN";
        return 1;
    default:
        return 0;
    }
}

LRESULT ProjectDatabase::FillText(CString* target, LPCSTR text)
{
    if (target == nullptr)
        return 0;
    *target = text;
    return 1;
}

LRESULT ProjectDatabase::FillPath(CString* target, LPCSTR relativePath) const
{
    // The joined path is a temporary that lasts until FillText has assigned it to the target.
    return FillText(target, m_programFolder + relativePath);
}

// --- the panel frame and the grid settings of the open project

LRESULT ProjectDatabase::GetFrameDefinitionFile(CString* file) const
{
    if (file == nullptr)
        return 0;
    const FrameDefinitionRow* row = FindFrameDefinition(m_current->code);
    *file = row != nullptr ? m_programFolder + row->file : CString();
    // A model without a frame definition still answers 1, with an empty path, so callers must test
    // the text as well as the result.
    return 1;
}

LRESULT ProjectDatabase::LoadGridSettings(GridFrameSettings* settings) const
{
    // There is nothing to load until settings have been stored, and again after SetModel has
    // changed the model.
    if (settings == nullptr || !m_hasGridSettings)
        return 0;
    settings->CopyFrom(m_gridSettings);
    return 1;
}

LRESULT ProjectDatabase::StoreGridSettings(const GridFrameSettings* settings)
{
    if (settings == nullptr)
        return 0;
    m_gridSettings.CopyFrom(*settings);
    m_hasGridSettings = true;
    return 1;
}

LRESULT ProjectDatabase::GetUserProtocolFolder(CString* folder) const
{
    return FillPath(folder, kUserProtocols.userProtocolFolder);
}

LRESULT ProjectDatabase::GetDeviceNameFile(CString* file) const
{
    return FillPath(file, kDeviceNameFile);
}

LRESULT ProjectDatabase::GetFontFile(int32_t slot, CString* file) const
{
    // The slot is an index into the font table, so its range is checked before the access.
    if (slot < 0 || slot >= kPanelFontSlots)
        return 0;
    return FillPath(file, kPanelFontFiles[slot]);
}

LRESULT ProjectDatabase::GetProtocolFileExtension(CString* extension) const
{
    return FillText(extension, kUserProtocols.userProtocolFileExtension);
}

LRESULT ProjectDatabase::GetCommSettingsExtension(CString* extension) const
{
    return FillText(extension, kUserProtocols.commSettingsFileExtension);
}

LRESULT ProjectDatabase::GetNativeTagTableExtension(CString* extension) const
{
    return FillText(extension, kNativeTagTableExtension);
}

LRESULT ProjectDatabase::GetMovieSettingsExtension(CString* extension) const
{
    return FillText(extension, kMovieSettingsExtension);
}

LRESULT ProjectDatabase::GetScriptFileExtension(CString* extension) const
{
    return FillText(extension, "scp");
}

LRESULT ProjectDatabase::GetPictureContainerExtension(UINT request, CString* extension) const
{
    static const struct
    {
        UINT request;
        const char* extension;
    } kContainers[] = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pcn"},
                       {WM_PDB_GET_CARD_CONTAINER_EXTENSION, "pcd"},
                       {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"},
                       {WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, "pdz"}};
    for (const auto& row : kContainers)
        if (row.request == request)
            return FillText(extension, row.extension);
    return 0;
}

LRESULT ProjectDatabase::GetSideFileExtension(UINT request, CString* extension) const
{
    static const struct
    {
        UINT request;
        const char* extension;
    } kSideFiles[] = {{WM_PDB_GET_RECIPE_EXTENSION, "F2F"},
                      {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, "rcs"},
                      {WM_PDB_GET_SOUND_LIBRARY_EXTENSION, "slb"}};
    for (const auto& row : kSideFiles)
        if (row.request == request)
            return FillText(extension, row.extension);
    return 0;
}

LRESULT ProjectDatabase::GetTagArchiveExtension(CString* extension) const
{
    return FillText(extension, "tgz");
}

LRESULT ProjectDatabase::GetScriptCatalogFile(CString* file) const
{
    return FillPath(file, kScriptCatalogFile);
}

LRESULT ProjectDatabase::GetDesignFileExtension(CString* extension) const
{
    return FillText(extension, kDesignFileExtension);
}

LRESULT ProjectDatabase::GetLogLabelFile(CString* file) const
{
    return FillPath(file, kLogLabelFile);
}

LRESULT ProjectDatabase::GetHostText(const CString* keyText, HostTextEntry* host) const
{
    const NetworkHostRow* row = keyText ? FindNetworkHost(*keyText) : nullptr;
    if (row == nullptr || host == nullptr)
        return 0;
    host->m_Text = row->address;
    host->m_Port = row->port;
    return 1;
}

LRESULT ProjectDatabase::GetHostValueRadix(uint32_t* index)
{
    // The low byte holds a value number from 1 to 4 and is replaced by that value's number base;
    // the upper bytes are kept. No host type is involved here, unlike in
    // HostStationTable::GetRadix.
    if (index == nullptr || (*index & 0xFF) < 1 || (*index & 0xFF) > 4)
        return 0;
    *index = (*index & ~0xFFu) | kHostValues[(*index & 0xFF) - 1].radix;
    return 1;
}

LRESULT ProjectDatabase::GetHostValueText(CString* index)
{
    // A null pointer or text without digits becomes 0 and is refused. The number is read first
    // because the answer overwrites the same text.
    const int number = index ? atoi(*index) : 0;
    if (number < 1 || number > 4)
        return 0;
    *index = kHostValues[number - 1].text;
    return 1;
}

LRESULT ProjectDatabase::GetSubHostFile(const CString* typeText, CString* file) const
{
    // An empty type would produce a file name made of the extension alone. A type "ABC" gives
    // "ABC.def" in the definition folder.
    if (typeText == nullptr || typeText->IsEmpty())
        return 0;
    const CString relative = CString(kSubHostDefinitionFolder) + *typeText + ".def";
    return FillPath(file, relative);
}

LRESULT ProjectDatabase::GetLanguageText(int32_t index, CString* text) const
{
    if (index < 0 || index >= kLanguageTextCount)
        return 0;
    return FillText(text, kLanguageTexts[index]);
}

// --- the format conversion and the files named after the model

LRESULT ProjectDatabase::GetExtraFileExtension(CString* extension) const
{
    const SeriesFileRow* row = FindSeriesFileRow(m_current->series);
    return row != nullptr ? FillText(extension, row->extraExtension) : 0;
}

LRESULT ProjectDatabase::MustConfirmConversion(int32_t* mustConfirm) const
{
    if (mustConfirm == nullptr)
        return 0;
    const SeriesFileRow* row = FindSeriesFileRow(m_current->series);
    CIniFile settings(m_programFolder + kDatabase.configFolder + "VQ.INI", "CONFIRMATION_MESSAGE_STATUS", 0);
    // The stored setting can only silence the question: the answer is 1 when the series row asks
    // for confirmation and this value is not 0.
    const bool askAgain = settings.GetInt("CONVERT_PROJECT", 1) != 0;
    *mustConfirm = row != nullptr && row->confirmConversion == 1 && askAgain ? 1 : 0;
    return 1;
}

LRESULT ProjectDatabase::GetSaveAsExtensionText(int32_t model, CString* text) const
{
    CStringArray extensions;
    // An unknown code leaves the list empty, and so does the row without a model, so both end in
    // 0. For Seva 48 the first entry is "SVA".
    if (const ModelRow* row = FindModel(model))
        AddExtensions(extensions, row->extensions);
    return extensions.GetSize() > 0 ? FillText(text, extensions[0]) : 0;
}
