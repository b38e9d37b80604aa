#include "CProjectDatabaseWnd.h"

#include "ColourPalette.h"
#include "DatabaseTables.h"
#include "ProgramFolder.h"
#include "PortTemplateTable.h"
#include "ProtocolReportTable.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "CStringArray.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

CProjectDatabaseWnd::CProjectDatabaseWnd() : m_database(MainProgramFolder()) {}

// clang-format off
BEGIN_MESSAGE_MAP(CProjectDatabaseWnd, CComponentWnd)
    ON_MESSAGE(WM_PDB_GET_MODEL, OnGetModel)
    ON_MESSAGE(WM_PDB_GET_FRAME_DEFINITION_FILE, OnGetFrameDefinitionFile)
    ON_MESSAGE(WM_PDB_LOAD_GRID_SETTINGS, OnLoadGridSettings)
    ON_MESSAGE(WM_PDB_STORE_GRID_SETTINGS, OnStoreGridSettings)
    ON_MESSAGE(WM_PDB_SET_MODEL, OnSetModel)
    ON_MESSAGE(WM_PDB_SELECT_PROJECT_MODEL, OnSelectProjectModel)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_MODEL_BYTE, OnGetProtocolModelByte)
    ON_MESSAGE(WM_PDB_SET_DEFAULT_MODEL, OnSetDefaultModel)
    ON_MESSAGE(WM_PDB_GET_MODEL_VARIANT, OnGetModelVariant)
    ON_MESSAGE(WM_PDB_GET_MODEL_DESCRIPTION, OnGetModelDescription)
    ON_MESSAGE(WM_PDB_GET_MODEL_FROM_DESCRIPTION, OnGetModelFromDescription)
    ON_MESSAGE(WM_PDB_SET_MODEL_TEXTS, OnSetModelTexts)
    ON_MESSAGE(WM_PDB_GET_MODEL_TYPE_TEXT, OnGetModelTypeText)
    ON_MESSAGE(WM_PDB_CHECK_CONVERSION, OnCheckConversion)
    ON_MESSAGE(WM_PDB_GET_PROJECT_EXTENSIONS, OnGetProjectExtensions)
    ON_MESSAGE(WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, OnGetLoggingSettingsExtension)
    ON_MESSAGE(WM_PDB_GET_TRANSFER_FILE_EXTENSION, OnGetTransferFileExtension)
    ON_MESSAGE(WM_PDB_GET_ARCHIVE_EXTENSIONS, OnGetArchiveExtensions)
    ON_MESSAGE(WM_PDB_GET_SETTINGS_FILE_NAME, OnGetSettingsFileName)
    ON_MESSAGE(WM_PDB_GET_MODEL_OF_SETTINGS_FILE, OnGetModelOfSettingsFile)
    ON_MESSAGE(WM_PDB_GET_SCREEN_SIZE, OnGetScreenSize)
    ON_MESSAGE(WM_PDB_GET_SCREEN_NUMBER_LIMIT, OnGetScreenNumberLimit)
    ON_MESSAGE(WM_PDB_GET_LABEL_COLUMN_WIDTH, OnGetLabelColumnWidth)
    ON_MESSAGE(WM_PDB_IS_COLOUR_DISPLAY, OnIsColourDisplay)
    ON_MESSAGE(WM_PDB_GET_TEXT_KIND, OnGetTextKind)
    ON_MESSAGE(WM_PDB_COLOUR_TO_RGB, OnColourToRgb)
    ON_MESSAGE(WM_PDB_RGB_TO_COLOUR, OnRgbToColour)
    ON_MESSAGE(WM_PDB_GET_VERTEX_LIMIT, OnGetVertexLimit)
    ON_MESSAGE(WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR, OnGetImportTransparentColour)
    ON_MESSAGE(WM_PDB_GET_KIND_TEXT, OnGetKindText)
    ON_MESSAGE(WM_PDB_GET_SCREEN_EXTENSION, OnGetScreenExtension)
    ON_MESSAGE(WM_PDB_GET_LIBRARY_EXTENSION, OnGetLibraryExtension)
    ON_MESSAGE(WM_PDB_GET_LIBRARY_SUBFOLDER, OnGetLibrarySubfolder)
    ON_MESSAGE(WM_PDB_GET_RESERVED_POPUP_COUNT, OnGetReservedPopupCount)
    ON_MESSAGE(WM_PDB_GET_SCREEN_TOTAL_LIMIT, OnGetScreenTotalLimit)
    ON_MESSAGE(WM_PDB_GET_PART_TOTAL_LIMIT, OnGetPartTotalLimit)
    ON_MESSAGE(WM_PDB_GET_MEMORY_LIMIT, OnGetMemoryLimit)
    ON_MESSAGE(WM_PDB_GET_PART_LIMIT, OnGetPartLimit)
    ON_MESSAGE(WM_PDB_GET_READ_WORD_LIMIT, OnGetReadWordLimit)
    ON_MESSAGE(WM_PDB_GET_WRITE_WORD_LIMIT, OnGetWriteWordLimit)
    ON_MESSAGE(WM_PDB_GET_PART_MARK_LIMIT, OnGetPartMarkLimit)
    ON_MESSAGE(WM_PDB_GET_NUMBER_DISPLAY_LIMIT, OnGetNumberDisplayLimit)
    ON_MESSAGE(WM_PDB_GET_INPUT_LIMIT, OnGetInputLimit)
    ON_MESSAGE(WM_PDB_GET_LIBRARY_PICTURE_SIZE, OnGetLibraryPictureSize)
    ON_MESSAGE(WM_PDB_SET_TAG_SOURCE, OnSetTagSource)
    ON_MESSAGE(WM_PDB_GET_COLOUR_TEXT, OnGetColourText)
    ON_MESSAGE(WM_PDB_GET_COLOUR_NAME, OnGetColourName)
    ON_MESSAGE(WM_PDB_FIND_COLOUR_TEXT, OnFindColourText)
    ON_MESSAGE(WM_PDB_GET_CONTROLLER_MODEL_TEXT, OnGetControllerModelText)
    ON_MESSAGE(WM_PDB_CHECK_HOST_PROTOCOL, OnCheckHostProtocol)
    ON_MESSAGE(WM_PDB_GET_OI_LINK_CODE, OnGetOiLinkCode)
    ON_MESSAGE(WM_PDB_GET_DEVICE_DEFINITION_FILE, OnGetDeviceDefinitionFile)
    ON_MESSAGE(WM_PDB_IS_SINGLE_DEVICE_PROTOCOL, OnIsSingleDeviceProtocol)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_TYPES, OnGetProtocolTypes)
    // Port assignments
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_LIST_MODE, OnGetPortListModes)
    ON_MESSAGE(WM_PDB_GET_OFFERED_PORT_VALUES, OnGetOfferedPortValues)
    ON_MESSAGE(WM_PDB_GET_USER_PROTOCOL_FOLDER, OnGetUserProtocolFolder)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_FILE_EXTENSION, OnGetProtocolFileExtension)
    ON_MESSAGE(WM_PDB_GET_DEVICE_NAME_FILE, OnGetDeviceNameFile)
    ON_MESSAGE(WM_PDB_GET_FONT_FILE, OnGetFontFile)
    ON_MESSAGE(WM_PDB_GET_COMM_SETTINGS_EXTENSION, OnGetCommSettingsExtension)
    ON_MESSAGE(WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION, OnGetNativeTagTableExtension)
    ON_MESSAGE(WM_PDB_GET_MOVIE_SETTINGS_EXTENSION, OnGetMovieSettingsExtension)
    ON_MESSAGE(WM_PDB_GET_SCRIPT_FILE_EXTENSION, OnGetScriptFileExtension)
    ON_MESSAGE(WM_PDB_GET_SCRIPT_CATALOG_FILE, OnGetScriptCatalogFile)
    ON_MESSAGE(WM_PDB_GET_DESIGN_FILE_EXTENSION, OnGetDesignFileExtension)
    ON_MESSAGE(WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, OnGetPictureContainerExtension)
    ON_MESSAGE(WM_PDB_GET_CARD_CONTAINER_EXTENSION, OnGetCardContainerExtension)
    ON_MESSAGE(WM_PDB_GET_PACKED_CONTAINER_EXTENSION, OnGetPackedContainerExtension)
    ON_MESSAGE(WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, OnGetPackedCardContainerExtension)
    ON_MESSAGE(WM_PDB_GET_TAG_ARCHIVE_EXTENSION, OnGetTagArchiveExtension)
    ON_MESSAGE(WM_PDB_GET_RECIPE_EXTENSION, OnGetRecipeExtension)
    ON_MESSAGE(WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, OnGetRecipeSettingsExtension)
    ON_MESSAGE(WM_PDB_GET_SOUND_LIBRARY_EXTENSION, OnGetSoundLibraryExtension)
    ON_MESSAGE(WM_PDB_GET_LOG_LABEL_FILE, OnGetLogLabelFile)
    ON_MESSAGE(WM_PDB_GET_HOST_TEXT, OnGetHostText)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_TEXT, OnGetProtocolText)
    ON_MESSAGE(WM_PDB_QUERY_OI_LINK, OnQueryOiLink)
    ON_MESSAGE(WM_PDB_GET_CONTROLLER_TEXT, OnGetControllerText)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_PARAMETER_LABELS, OnGetProtocolParameterLabels)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_PARAMETER_RADIX, OnGetProtocolParameterRadix)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_ITEM_TEXT, OnGetProtocolItemText)
    ON_MESSAGE(WM_PDB_HAS_PROTOCOL_OPTION, OnHasProtocolOption)
    ON_MESSAGE(WM_PDB_GET_STATION_PARAMETER_LABELS, OnGetStationParameterLabels)
    ON_MESSAGE(WM_PDB_GET_LINK_DEVICE_NAMES, OnGetLinkDeviceNames)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_RADIX, OnGetHostValueRadix)
    ON_MESSAGE(WM_PDB_GET_LINK_RADIX, OnGetLinkRadix)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_TEXT, OnGetHostValueText)
    ON_MESSAGE(WM_PDB_GET_SUBHOST_FILE, OnGetSubHostFile)
    ON_MESSAGE(WM_PDB_BEGIN_PROJECT_START, OnBeginProjectStart)
    ON_MESSAGE(WM_PDB_END_PROJECT_START, OnEndProjectStart)
    ON_MESSAGE(WM_PDB_SET_NEW_PROJECT, OnSetNewProject)
    ON_MESSAGE(WM_PDB_GET_EXTRA_FILE_EXTENSION, OnGetExtraFileExtension)
    ON_MESSAGE(WM_PDB_MUST_CONFIRM_CONVERSION, OnMustConfirmConversion)
    ON_MESSAGE(WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, OnGetSaveAsExtensionText)
    ON_MESSAGE(WM_PDB_GET_VERSION, OnGetVersion)
    ON_MESSAGE(WM_PDB_GET_APP_TITLE, OnGetAppTitle)
    ON_MESSAGE(WM_PDB_GET_HELP_FILE, OnGetHelpFile)
    ON_MESSAGE(WM_PDB_GET_EXCHANGE_FOLDER, OnGetExchangeFolder)
    ON_MESSAGE(WM_PDB_GET_CONFIG_PATH, OnGetConfigPath)
    ON_MESSAGE(WM_PDB_GET_TAG_EDITOR_PATH, OnGetTagEditorPath)
    ON_MESSAGE(WM_PDB_GET_LIBRARY_FOLDER, OnGetLibraryFolder)
    ON_MESSAGE(WM_PDB_GET_USER_LIBRARY_FOLDER, OnGetUserLibraryFolder)
    ON_MESSAGE(WM_PDB_GET_LANGUAGE, OnGetLanguage)
    ON_MESSAGE(WM_PDB_GET_LANGUAGE_TEXT, OnGetLanguageText)
    ON_MESSAGE(WM_PDB_GET_TRANSFER_TEXT, OnGetTransferText)
    ON_MESSAGE(WM_PDB_GET_CSV_FILE_NAME, OnGetCsvFileName)
    ON_MESSAGE(WM_PDB_GET_TEMPLATE_FOLDER, OnGetTemplateFolder)
    ON_MESSAGE(WM_PDB_GET_DOCUMENT_PATH, OnGetDocumentPath)
    ON_MESSAGE(WM_PDB_GET_TOOL_COMMAND, OnGetToolCommand)
    ON_MESSAGE(WM_PDB_GET_DRIVER_FILE, OnGetDriverFile)
    ON_MESSAGE(WM_PDB_GET_RUNTIME_VERSION, OnGetRuntimeVersion)
    ON_MESSAGE(WM_PDB_GET_RUNTIME_FOLDER, OnGetRuntimeFolder)
    ON_MESSAGE(WM_PDB_GET_SYSTEM_FILE, OnGetSystemFile)
    ON_MESSAGE(WM_PDB_GET_LOADER_FILE, OnGetLoaderFile)
END_MESSAGE_MAP()
// clang-format on

int CProjectDatabaseWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_PROJECT_DB);
}

namespace
{
template <class T> T* Pointer(WPARAM value)
{
    return reinterpret_cast<T*>(value);
}
template <class T> T* Pointer(LPARAM value)
{
    return reinterpret_cast<T*>(value);
}
int32_t Value(WPARAM value)
{
    return static_cast<int32_t>(value);
}
} // namespace

// --- the current model and the model a conversion looks at

LRESULT CProjectDatabaseWnd::OnGetModel(WPARAM, LPARAM lParam)
{
    return m_database.GetModel(Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetFrameDefinitionFile(WPARAM, LPARAM lParam)
{
    return m_database.GetFrameDefinitionFile(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnLoadGridSettings(WPARAM, LPARAM lParam)
{
    return m_database.LoadGridSettings(Pointer<GridFrameSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnStoreGridSettings(WPARAM, LPARAM lParam)
{
    return m_database.StoreGridSettings(Pointer<const GridFrameSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnSetModel(WPARAM wParam, LPARAM)
{
    return m_database.SetModel(Value(wParam));
}

// An applied project's settings select its model; 0 for a model the database does not know.
LRESULT CProjectDatabaseWnd::OnSelectProjectModel(WPARAM, LPARAM lParam)
{
    const auto* settings = Pointer<const ProjectSettings>(lParam);
    if (settings == nullptr)
        return 0;
    m_projectProtocol = settings->m_ProtocolName;
    m_tagSourceKind = 0;
    return m_database.SetModel(settings->m_ModelCode);
}

// The protocols of these tables share one panel variant, so the caller's model byte stays; a known
// protocol answers 1.
LRESULT CProjectDatabaseWnd::OnGetProtocolModelByte(WPARAM wParam, LPARAM lParam)
{
    const auto* protocol = Pointer<const CString>(wParam);
    return protocol != nullptr && lParam != 0 && FindProtocol(*protocol) != nullptr ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnSetDefaultModel(WPARAM wParam, LPARAM lParam)
{
    return m_database.SetDefaultModel(Value(wParam), static_cast<int16_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelVariant(WPARAM, LPARAM lParam)
{
    return m_database.GetModelVariant(Pointer<int16_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelDescription(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetModelDescription(Value(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelFromDescription(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetModelFromDescription(Pointer<const CString>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnSetModelTexts(WPARAM wParam, LPARAM lParam)
{
    return m_database.SetModelTexts(Pointer<const CString>(wParam), Pointer<const CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelTypeText(WPARAM, LPARAM lParam)
{
    return m_database.GetModelTypeText(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnCheckConversion(WPARAM wParam, LPARAM lParam)
{
    return m_database.CheckConversion(Pointer<const ProjectOpenRecord>(wParam),
                                      Pointer<const ProjectOpenRecord>(lParam));
}

// --- facts of a model

LRESULT CProjectDatabaseWnd::OnGetLoggingSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetLoggingSettingsExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTransferFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetTransferFileExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetArchiveExtensions(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetArchiveExtensions(Value(wParam), Pointer<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProjectExtensions(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetProjectExtensions(Value(wParam), Pointer<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSettingsFileName(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetSettingsFileName(Value(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelOfSettingsFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetModelOfSettingsFile(Pointer<CString>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenSize(WPARAM, LPARAM lParam)
{
    return m_database.GetScreenSize(Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenNumberLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetHighestScreenNumber(static_cast<uint32_t>(wParam), Pointer<int32_t>(lParam));
}

// The printed report's label column: wide enough for the longest report label.
LRESULT CProjectDatabaseWnd::OnGetLabelColumnWidth(WPARAM, LPARAM lParam)
{
    constexpr int32_t kLabelColumnWidth = 28;
    auto* width = Pointer<int32_t>(lParam);
    if (width == nullptr)
        return 0;
    *width = kLabelColumnWidth;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnColourToRgb(WPARAM wParam, LPARAM lParam)
{
    auto* colour = Pointer<uint32_t>(lParam);
    if (colour == nullptr)
        return 0;
    return ColourPalette::ValueOf(static_cast<int>(wParam), *colour) ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnRgbToColour(WPARAM wParam, LPARAM lParam)
{
    auto* number = Pointer<uint32_t>(lParam);
    if (number == nullptr)
        return 0;
    // Only the low byte is the number: the rest of the caller's field stays.
    *number = (*number & ~0xFFu) |
              static_cast<uint32_t>(ColourPalette::NearestNumberOf(static_cast<uint32_t>(wParam)));
    return 1;
}

LRESULT CProjectDatabaseWnd::OnIsColourDisplay(WPARAM, LPARAM lParam)
{
    return m_database.IsColourDisplay(Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTextKind(WPARAM, LPARAM lParam)
{
    return m_database.GetTextKind(Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetColourText(WPARAM wParam, LPARAM lParam)
{
    auto* text = Pointer<CString>(lParam);
    return text != nullptr && ColourPalette::TextOf(static_cast<int>(wParam), *text) ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnGetColourName(WPARAM wParam, LPARAM lParam)
{
    // The name of the palette colour nearest the value, in black or white, whichever reads on it.
    auto* record = Pointer<TextItemRecord>(lParam);
    if (record == nullptr)
        return 0;
    uint32_t value = static_cast<uint32_t>(wParam) & 0x00FFFFFF;
    if (!ColourPalette::TextOf(ColourPalette::NearestNumberOf(value), record->m_Text))
        return 0;
    uint32_t luminance = (GetRValue(value) * 299 + GetGValue(value) * 587 + GetBValue(value) * 114) / 1000;
    record->m_field3[0] = luminance < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return 1;
}

LRESULT CProjectDatabaseWnd::OnFindColourText(WPARAM wParam, LPARAM lParam)
{
    const auto* text = Pointer<CString>(wParam);
    auto* number = Pointer<int32_t>(lParam);
    if (text == nullptr || number == nullptr)
        return 0;
    *number = ColourPalette::NumberOfText(*text);
    return *number == -1 ? 0 : 1;
}

LRESULT CProjectDatabaseWnd::OnGetKindText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetKindText(static_cast<uint32_t>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetScreenExtension(Pointer<CString>(lParam));
}

// Every caller gets the one library extension, whatever kind it names.
LRESULT CProjectDatabaseWnd::OnGetLibraryExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetLibraryExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLibrarySubfolder(WPARAM, LPARAM lParam)
{
    return m_database.GetLibrarySubfolder(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetReservedPopupCount(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetReservedPopupCount(static_cast<uint32_t>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenTotalLimit(WPARAM, LPARAM lParam)
{
    return m_database.GetProjectLimit(WM_PDB_GET_SCREEN_TOTAL_LIMIT, Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPartTotalLimit(WPARAM, LPARAM lParam)
{
    return m_database.GetProjectLimit(WM_PDB_GET_PART_TOTAL_LIMIT, Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetMemoryLimit(WPARAM, LPARAM lParam)
{
    return m_database.GetProjectLimit(WM_PDB_GET_MEMORY_LIMIT, Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPartLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_PART_LIMIT, static_cast<uint32_t>(wParam),
                                           Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetReadWordLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_READ_WORD_LIMIT, static_cast<uint32_t>(wParam),
                                           Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetWriteWordLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_WRITE_WORD_LIMIT, static_cast<uint32_t>(wParam),
                                           Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPartMarkLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_PART_MARK_LIMIT, static_cast<uint32_t>(wParam),
                                           Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetNumberDisplayLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_NUMBER_DISPLAY_LIMIT, static_cast<uint32_t>(wParam),
                                           Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetInputLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_INPUT_LIMIT, static_cast<uint32_t>(wParam),
                                           Pointer<int32_t>(lParam));
}

// Library pictures are drawn as the panel shows a library screen: at the current model's panel size.
LRESULT CProjectDatabaseWnd::OnGetLibraryPictureSize(WPARAM, LPARAM lParam)
{
    return m_database.GetScreenSize(Pointer<int32_t>(lParam));
}

// A kind in wParam is the selected project's tag source; wParam 0 asks it, answered and written to
// lParam when it points to an int.
LRESULT CProjectDatabaseWnd::OnSetTagSource(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
    {
        m_tagSourceKind = Value(wParam);
        return 1;
    }
    if (auto* kind = Pointer<int32_t>(lParam))
        *kind = m_tagSourceKind;
    return m_tagSourceKind;
}

LRESULT CProjectDatabaseWnd::OnGetVertexLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetVertexLimit(static_cast<uint32_t>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetImportTransparentColour(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetImportTransparentColour(static_cast<int32_t>(wParam), Pointer<COLORREF>(lParam));
}

// --- protocols and controller models

LRESULT CProjectDatabaseWnd::OnGetControllerModelText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetControllerModelText(Pointer<const uint8_t>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnCheckHostProtocol(WPARAM wParam, LPARAM lParam)
{
    return m_database.CheckHostProtocol(Pointer<const CString>(wParam),
                                        Pointer<const ProjectOpenRecord>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetOiLinkCode(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetOiLinkCode(Pointer<const CString>(wParam), Pointer<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDeviceDefinitionFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetDeviceDefinitionFile(Pointer<const CString>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnIsSingleDeviceProtocol(WPARAM wParam, LPARAM lParam)
{
    return m_database.IsSingleDeviceProtocol(Pointer<const CString>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolTypes(WPARAM, LPARAM lParam)
{
    return PortTemplateTable::FillPortTemplate(Pointer<OwnedRecordArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPortListModes(WPARAM wParam, LPARAM lParam)
{
    return PortTemplateTable::GetPortListModes(Pointer<const CString>(static_cast<LPARAM>(wParam)),
                                               Pointer<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetOfferedPortValues(WPARAM wParam, LPARAM lParam)
{
    return PortTemplateTable::FillOfferedValues(Pointer<const CString>(static_cast<LPARAM>(wParam)),
                                                Pointer<LinkSetting>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetUserProtocolFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetUserProtocolFolder(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetProtocolFileExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDeviceNameFile(WPARAM, LPARAM lParam)
{
    return m_database.GetDeviceNameFile(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetFontFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetFontFile(static_cast<int32_t>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetNativeTagTableExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetNativeTagTableExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetMovieSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetMovieSettingsExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetCommSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetCommSettingsExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTagArchiveExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetTagArchiveExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRecipeExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetSideFileExtension(WM_PDB_GET_RECIPE_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRecipeSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetSideFileExtension(WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSoundLibraryExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetSideFileExtension(WM_PDB_GET_SOUND_LIBRARY_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScriptFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetScriptFileExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScriptCatalogFile(WPARAM, LPARAM lParam)
{
    return m_database.GetScriptCatalogFile(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDesignFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetDesignFileExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPictureContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetCardContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_CARD_CONTAINER_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPackedContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_PACKED_CONTAINER_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPackedCardContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLogLabelFile(WPARAM, LPARAM lParam)
{
    return m_database.GetLogLabelFile(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolText(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetProtocolText(Pointer<const CString>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnQueryOiLink(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::QueryOiLink(Pointer<const CString>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetControllerText(WPARAM wParam, LPARAM lParam)
{
    const auto* settings = Pointer<const ProjectSettings>(wParam);
    return ProtocolReportTable::GetControllerText(settings != nullptr ? &settings->m_ProtocolName : nullptr,
                                                  Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolParameterLabels(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetParameterLabels(Pointer<const CString>(wParam), Pointer<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolParameterRadix(WPARAM wParam, LPARAM lParam)
{
    // Without a protocol name the question is about the project's own host protocol.
    const CString* protocol = wParam != 0 ? Pointer<const CString>(wParam) : &m_projectProtocol;
    return ProtocolReportTable::GetParameterRadix(protocol, Pointer<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolItemText(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetItemDefaultText(Pointer<const CString>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnHasProtocolOption(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::HasOption(Pointer<const CString>(wParam), Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetStationParameterLabels(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetStationLabels(Pointer<const CString>(wParam), Pointer<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLinkDeviceNames(WPARAM, LPARAM lParam)
{
    return ProtocolReportTable::GetLinkDeviceNames(Pointer<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetHostText(Pointer<CString>(static_cast<LPARAM>(wParam)), Pointer<HostTextEntry>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostValueRadix(WPARAM, LPARAM lParam)
{
    return ProjectDatabase::GetHostValueRadix(Pointer<uint32_t>(lParam));
}

// The byte arrives holding 16 and takes the protocol's link radix; an unknown protocol leaves it.
LRESULT CProjectDatabaseWnd::OnGetLinkRadix(WPARAM wParam, LPARAM lParam)
{
    const auto* protocol = Pointer<const CString>(wParam);
    auto* radix = Pointer<uint8_t>(lParam);
    const ProtocolRow* row = protocol != nullptr ? FindProtocol(*protocol) : nullptr;
    if (row == nullptr || radix == nullptr)
        return 0;
    *radix = row->linkRadix;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetHostValueText(WPARAM, LPARAM lParam)
{
    return ProjectDatabase::GetHostValueText(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSubHostFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetSubHostFile(Pointer<CString>(static_cast<LPARAM>(wParam)), Pointer<CString>(lParam));
}

// --- the project-start bracket and the kind of the next project request

LRESULT CProjectDatabaseWnd::OnBeginProjectStart(WPARAM, LPARAM)
{
    return m_database.BeginProjectStart();
}

LRESULT CProjectDatabaseWnd::OnEndProjectStart(WPARAM, LPARAM)
{
    return m_database.EndProjectStart();
}

LRESULT CProjectDatabaseWnd::OnSetNewProject(WPARAM, LPARAM lParam)
{
    return m_database.SetNewProject(Pointer<const int32_t>(lParam));
}

// --- installation values

LRESULT CProjectDatabaseWnd::OnGetVersion(WPARAM, LPARAM lParam)
{
    return m_database.GetVersion(Pointer<float>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetAppTitle(WPARAM, LPARAM lParam)
{
    return m_database.GetAppTitle(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHelpFile(WPARAM, LPARAM lParam)
{
    return m_database.GetHelpFile(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetExchangeFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetExchangeFolder(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetConfigPath(WPARAM, LPARAM lParam)
{
    return m_database.GetConfigPath(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTagEditorPath(WPARAM, LPARAM lParam)
{
    return m_database.GetTagEditorPath(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLibraryFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetLibraryFolder(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetUserLibraryFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetUserLibraryFolder(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLanguage(WPARAM, LPARAM lParam)
{
    return m_database.GetLanguage(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLanguageText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetLanguageText(static_cast<int32_t>(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTransferText(WPARAM, LPARAM lParam)
{
    return m_database.GetTransferText(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetCsvFileName(WPARAM, LPARAM lParam)
{
    return m_database.GetCsvFileName(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTemplateFolder(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetTemplateFolder(Value(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDocumentPath(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetDocumentPath(Value(wParam), Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetToolCommand(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetToolCommand(Value(wParam), Pointer<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDriverFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_DRIVER_FILE, reinterpret_cast<const void*>(wParam),
                                        Pointer<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRuntimeVersion(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_RUNTIME_VERSION, reinterpret_cast<const void*>(wParam),
                                        Pointer<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRuntimeFolder(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_RUNTIME_FOLDER, reinterpret_cast<const void*>(wParam),
                                        Pointer<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSystemFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_SYSTEM_FILE, reinterpret_cast<const void*>(wParam),
                                        Pointer<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLoaderFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_LOADER_FILE, reinterpret_cast<const void*>(wParam),
                                        Pointer<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetExtraFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetExtraFileExtension(Pointer<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnMustConfirmConversion(WPARAM, LPARAM lParam)
{
    return m_database.MustConfirmConversion(Pointer<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSaveAsExtensionText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetSaveAsExtensionText(Value(wParam), Pointer<CString>(lParam));
}
