/*
 * Answers the WM_PDB_ requests sent to the project database's slot window. The message map leads a
 * request to its handler, which turns the raw WPARAM and LPARAM into typed pointers or numbers and
 * hands them to m_database, to a static lookup table or to one of the window's helper members.
 * Results go back through memory the caller owns, and the LRESULT usually tells with 1 or 0
 * whether that memory was filled. A few values stay in the window between requests, such as the
 * project's protocol name, its tag source kind and the report font; OnSelectProjectModel sets the
 * first and clears the second.
 */
#include "CProjectDatabaseWnd.h"

#include "SubHostControllerTable.h"

#include "ChoiceListTable.h"
#include "CStringArray.h"

#include "ColourPalette.h"
#include "CommentFileChooser.h"
#include "DatabaseTables.h"
#include "MessageParam.h"
#include "ProgramFolder.h"
#include "PortTemplateTable.h"
#include "ProtocolReportTable.h"
#include "HostStationTable.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "CDWordArray.h"
#include "CStringArray.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

// The database gets the main program's folder while the object is being built, so m_database
// exists before Initialize gives the window a handle and the first request can arrive.
CProjectDatabaseWnd::CProjectDatabaseWnd() : m_database(MainProgramFolder()) {}

// clang-format off
BEGIN_MESSAGE_MAP(CProjectDatabaseWnd, CComponentWnd)
    ON_MESSAGE(WM_PDB_GET_MODEL, OnGetModel)
    ON_MESSAGE(WM_PDB_GET_FRAME_DEFINITION_FILE, OnGetFrameDefinitionFile)
    ON_MESSAGE(WM_PDB_LOAD_GRID_SETTINGS, OnLoadGridSettings)
    // the small dialogs' records
    ON_MESSAGE(WM_PDB_GET_PRINTERS, OnGetPrinters)
    ON_MESSAGE(WM_PDB_GET_SYMBOL_EDITOR_PATH, OnGetSymbolEditorPath)
    ON_MESSAGE(WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS, OnLoadScriptEditorSettings)
    ON_MESSAGE(WM_PDB_STORE_SCRIPT_EDITOR_SETTINGS, OnStoreScriptEditorSettings)
    ON_MESSAGE(WM_PDB_GET_IMPORT_COLOURS, OnGetImportColours)
    ON_MESSAGE(WM_PDB_SET_IMPORT_COLOURS, OnSetImportColours)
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
    ON_MESSAGE(WM_PDB_GET_TWO_NUMBERS, OnGetTwoNumbers)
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
    ON_MESSAGE(WM_PDB_GET_PART_LIBRARY_FOLDER, OnGetPartLibraryFolder)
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
    ON_MESSAGE(WM_PDB_GET_LIST_NAMES, OnGetListNames)
    ON_MESSAGE(WM_PDB_SET_REPORT_FONT, OnSetReportFont)
    ON_MESSAGE(WM_PDB_GET_REPORT_FONT, OnGetReportFont)
    ON_MESSAGE(WM_PDB_GET_LIST_DESCRIPTION, OnGetListDescription)
    ON_MESSAGE(WM_PDB_GET_LIST_VALUES, OnGetListValues)
    ON_MESSAGE(WM_PDB_GET_LIST_SOURCE, OnGetListSource)
    ON_MESSAGE(WM_PDB_GET_LIST_TEXT_B, OnGetListTextB)
    ON_MESSAGE(WM_PDB_GET_LIST_TEXT_C, OnGetListTextC)
    ON_MESSAGE(WM_PDB_SET_TAG_SOURCE, OnSetTagSource)
    ON_MESSAGE(WM_PDB_GET_COLOUR_TEXT, OnGetColourText)
    ON_MESSAGE(WM_PDB_GET_COLOUR_NAME, OnGetColourName)
    ON_MESSAGE(WM_PDB_GET_PALETTE_ENTRY, OnGetPaletteEntry)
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
    ON_MESSAGE(WM_PDB_GET_HOST_KIND, OnGetHostKind)
    // the host interface driver page
    ON_MESSAGE(WM_PDB_GET_CONTROLLER_MODEL_CODE, OnGetControllerModelCode)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_CLASS, OnGetProtocolClass)
    ON_MESSAGE(WM_PDB_GET_PROTOCOL_NUMBER, OnGetProtocolNumber)
    ON_MESSAGE(WM_PDB_FILL_PARAMETER_USE, OnFillParameterUse)
    ON_MESSAGE(WM_PDB_HAS_OPTION_DEFAULT, OnHasOptionDefault)
    ON_MESSAGE(WM_PDB_FILL_SHOWN_SETTINGS, OnFillShownSettings)
    ON_MESSAGE(WM_PDB_GET_LINK_DEVICE_NAMES, OnGetLinkDeviceNames)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_RADIX, OnGetHostValueRadix)
    ON_MESSAGE(WM_PDB_GET_LINK_RADIX, OnGetLinkRadix)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_TEXT, OnGetHostValueText)
    // the host interface network page and the host station dialog
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_KINDS, OnGetHostValueKinds)
    ON_MESSAGE(WM_PDB_FILL_HOST_VALUES, OnFillHostValues)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_NAMES, OnGetHostValueNames)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_CHOICES, OnGetHostValueChoices)
    ON_MESSAGE(WM_PDB_GET_HOST_VALUE_BOUNDS, OnGetHostValueBounds)
    ON_MESSAGE(WM_PDB_USES_HOST_TAG_FILE, OnUsesHostTagFile)
    ON_MESSAGE(WM_PDB_GET_SUBHOST_FILE, OnGetSubHostFile)
    ON_MESSAGE(WM_PDB_GET_SUBHOST_CODE, OnGetSubHostCode)
    ON_MESSAGE(WM_PDB_GET_SUBHOST_OPTION1, OnGetSubHostOption1)
    ON_MESSAGE(WM_PDB_GET_SUBHOST_OPTION2, OnGetSubHostOption2)
    ON_MESSAGE(WM_PDB_GET_SUBHOST_RADIX, OnGetSubHostRadix)
    ON_MESSAGE(WM_PDB_BEGIN_PROJECT_START, OnBeginProjectStart)
    ON_MESSAGE(WM_PDB_END_PROJECT_START, OnEndProjectStart)
    ON_MESSAGE(WM_PDB_SET_NEW_PROJECT, OnSetNewProject)
    ON_MESSAGE(WM_PDB_CHOOSE_COMMENT_FILE, OnChooseCommentFile)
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
    // the structure diagram
    ON_MESSAGE(WM_PDB_GET_DIAGRAM_BOX_WIDTHS, OnGetDiagramBoxWidths)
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
    // The online monitors: placements by name; a protocol of one device offers only connection mode 1
    ON_MESSAGE(WM_PDB_LOAD_MONITOR_PLACEMENT, OnLoadMonitorPlacement)
    ON_MESSAGE(WM_PDB_STORE_MONITOR_PLACEMENT, OnStoreMonitorPlacement)
    ON_MESSAGE(WM_PDB_GET_CONNECTION_MODE, OnIsSingleDeviceProtocol)
    // The register monitor's list files
    ON_MESSAGE(WM_PDB_GET_REG_MONITOR_EXTENSION, OnGetRegMonitorExtension)
    // the 20-dot layout conversion's numbers
    ON_MESSAGE(WM_PDB_GET_SNAP_LAYOUT_VALUE, OnGetSnapLayoutValue)
    ON_MESSAGE(WM_PDB_OFFERS_PROTOCOL_SETTINGS, OnOffersProtocolSettings)
    ON_MESSAGE(WM_PDB_GET_DEFAULT_FONT_NUMBER, OnGetDefaultFontNumber)
    // the target-address list's limit
    ON_MESSAGE(WM_PDB_GET_TARGET_LIMIT, OnGetTargetLimit)
END_MESSAGE_MAP()
// clang-format on

int CProjectDatabaseWnd::Initialize()
{
    // GetSafeHwnd gives null for an object without a window, so a second Initialize ends here with
    // TRUE and does not create another window for the same slot.
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    // Creation's own result becomes the answer, so a caller reads it from the same int in which
    // the early return reports TRUE.
    return Create(SLOT_PROJECT_DB);
}

namespace
{
// Takes the low 32 bits of a WPARAM as a signed number. In a 64-bit build the upper half is
// dropped, so 0xFFFFFFFF and 0xFFFFFFFFFFFFFFFF both become -1, which lets a sender pass negative
// codes whichever way it widened them.
int32_t Value(WPARAM value)
{
    return static_cast<int32_t>(value);
}
} // namespace

// --- the current model and the model a conversion looks at

LRESULT CProjectDatabaseWnd::OnGetModel(WPARAM, LPARAM lParam)
{
    // Like the other one-line handlers here, this one adds no check of its own: the pointer goes
    // on as it came, and the database's result goes straight back. OnOffersProtocolSettings and
    // OnGetDefaultFontNumber read a 0 from this same GetModel call as having no model.
    return m_database.GetModel(ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetFrameDefinitionFile(WPARAM, LPARAM lParam)
{
    return m_database.GetFrameDefinitionFile(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnLoadGridSettings(WPARAM, LPARAM lParam)
{
    // Loading hands over a writable GridFrameSettings, while storing takes the same type as const.
    // The two must keep to one layout, because the type behind a message's pointer is a plain
    // agreement between sender and handler that the compiler cannot check.
    return m_database.LoadGridSettings(ParamAs<GridFrameSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnStoreGridSettings(WPARAM, LPARAM lParam)
{
    return m_database.StoreGridSettings(ParamAs<const GridFrameSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnSetModel(WPARAM wParam, LPARAM)
{
    // The model code travels in wParam by value, not as a pointer, unlike OnGetModel, which needs
    // the address of an int32_t in lParam.
    return m_database.SetModel(Value(wParam));
}

// An applied project's settings select its model; 0 for a model the database does not know.
LRESULT CProjectDatabaseWnd::OnSelectProjectModel(WPARAM, LPARAM lParam)
{
    const auto* settings = ParamAs<const ProjectSettings>(lParam);
    // A missing record is turned away before anything is stored, so the protocol name and tag
    // source of the project selected earlier stay in force.
    if (settings == nullptr)
        return 0;
    // The assignment gives the window its own string, so the name outlives the caller's record.
    // OnGetProtocolParameterRadix falls back on it when a request names no protocol.
    m_projectProtocol = settings->m_ProtocolName;
    // The tag source belongs to the project selected before this one. It goes back to 0 here, so a
    // sender must select the project first and send its tag source afterwards; in the other order
    // the new kind would be lost.
    m_tagSourceKind = 0;
    // The name and the tag source are already set when the model is tried, so they describe the
    // new project even if the answer is 0.
    return m_database.SetModel(settings->m_ModelCode);
}

// The protocols of these tables share one panel variant, so the caller's model byte stays; a known
// protocol answers 1.
LRESULT CProjectDatabaseWnd::OnGetProtocolModelByte(WPARAM wParam, LPARAM lParam)
{
    const auto* protocol = ParamAs<const CString>(wParam);
    // The address in lParam is tested but not written through. The && binds tighter than the ?:,
    // so the answer is 1 when the address is there and the protocol is found; a known protocol
    // with lParam 0 answers 0.
    return lParam != 0 && m_database.OfferedProtocol(protocol) != nullptr ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnSetDefaultModel(WPARAM wParam, LPARAM lParam)
{
    // Both parameters are plain numbers here. The second is cut to its low 16 bits and read as
    // signed: an lParam of 0x10002 arrives as 2, and 0xFFFF arrives as -1.
    return m_database.SetDefaultModel(Value(wParam), static_cast<int16_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelVariant(WPARAM, LPARAM lParam)
{
    // The answer goes into a 16-bit field, not the 32-bit one that OnGetModel fills. A caller that
    // passes the address of a wider variable must clear it first, or its upper half keeps old
    // bits.
    return m_database.GetModelVariant(ParamAs<int16_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelDescription(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetModelDescription(Value(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelFromDescription(WPARAM wParam, LPARAM lParam)
{
    // This is the reverse of OnGetModelDescription: the text comes in through wParam and the model
    // code goes out through lParam, whereas there the code comes in by value and the text goes
    // out.
    return m_database.GetModelFromDescription(ParamAs<const CString>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnSetModelTexts(WPARAM wParam, LPARAM lParam)
{
    // Both pointers are const, so both texts are input and the LRESULT is the answer to read.
    return m_database.SetModelTexts(ParamAs<const CString>(wParam), ParamAs<const CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelTypeText(WPARAM, LPARAM lParam)
{
    return m_database.GetModelTypeText(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnCheckConversion(WPARAM wParam, LPARAM lParam)
{
    // The two project records are compared as const input, one in each parameter. Their order
    // matters to the call, so a sender must not swap them.
    return m_database.CheckConversion(ParamAs<const ProjectOpenRecord>(wParam),
                                      ParamAs<const ProjectOpenRecord>(lParam));
}

// --- facts of a model

LRESULT CProjectDatabaseWnd::OnGetLoggingSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetLoggingSettingsExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTransferFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetTransferFileExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetArchiveExtensions(WPARAM wParam, LPARAM lParam)
{
    // The model code comes by value in wParam and the extensions go into a string array, since one
    // model can have several. OnGetProjectExtensions has the same shape, so a sender that mixes up
    // the two messages gets a well-formed but different list.
    return m_database.GetArchiveExtensions(Value(wParam), ParamAs<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProjectExtensions(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetProjectExtensions(Value(wParam), ParamAs<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSettingsFileName(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetSettingsFileName(Value(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetModelOfSettingsFile(WPARAM wParam, LPARAM lParam)
{
    // This is the counterpart of OnGetSettingsFileName. Here wParam holds the address of the file
    // name and lParam the address of the code; there wParam is the code itself.
    return m_database.GetModelOfSettingsFile(ParamAs<CString>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenSize(WPARAM, LPARAM lParam)
{
    return m_database.GetScreenSize(ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenNumberLimit(WPARAM wParam, LPARAM lParam)
{
    // wParam picks the kind of screen. OnGetTwoNumbers shows two of its values: 0 asks for base
    // screens and 1 for popup screens.
    return m_database.GetHighestScreenNumber(static_cast<uint32_t>(wParam), ParamAs<int32_t>(lParam));
}

// The two numbers of the dialog library's code 66: this database hands out the highest base and
// popup screen numbers of the model.
LRESULT CProjectDatabaseWnd::OnGetTwoNumbers(WPARAM, LPARAM lParam)
{
    auto* numbers = ParamAs<TwoNumbersRecord>(lParam);
    if (numbers == nullptr)
        return 0;
    // Both numbers are collected in locals first, so the caller's record is written in one go or
    // not at all. With || the popup limit is not even asked for when the base limit fails.
    int32_t base = 0, popup = 0;
    if (m_database.GetHighestScreenNumber(0, &base) == 0 || m_database.GetHighestScreenNumber(1, &popup) == 0)
        return 0;
    // Both lookups have succeeded by now. The base limit goes into the first field and the popup
    // limit into the second, and receivers tell the two apart by that order alone.
    numbers->m_First = base;
    numbers->m_Second = popup;
    return 1;
}

// The printed report's label column: wide enough for the longest report label.
LRESULT CProjectDatabaseWnd::OnGetLabelColumnWidth(WPARAM, LPARAM lParam)
{
    constexpr int32_t kLabelColumnWidth = 28;
    auto* width = ParamAs<int32_t>(lParam);
    // Without an address there is nowhere to put the width, so 0 is returned; the width itself
    // does not depend on the selected model.
    if (width == nullptr)
        return 0;
    *width = kLabelColumnWidth;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnColourToRgb(WPARAM wParam, LPARAM lParam)
{
    auto* colour = ParamAs<uint32_t>(lParam);
    // ValueOf takes the caller's field by reference, so a null has to be caught before the pointer
    // is dereferenced. A colour number the palette rejects also gives 0.
    if (colour == nullptr)
        return 0;
    return ColourPalette::ValueOf(static_cast<int>(wParam), *colour) ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnRgbToColour(WPARAM wParam, LPARAM lParam)
{
    // The field is both read and written: its upper 24 bits are kept and its low byte is replaced.
    // If the nearest palette number is 7, a field holding 0xABCD1234 ends as 0xABCD1207. A caller
    // that reads the whole field must therefore set it before sending.
    auto* number = ParamAs<uint32_t>(lParam);
    if (number == nullptr)
        return 0;
    // Only the low byte is the number: the rest of the caller's field stays.
    *number = (*number & ~0xFFu) |
              static_cast<uint32_t>(ColourPalette::NearestNumberOf(static_cast<uint32_t>(wParam)));
    // The answer is 1 for whatever RGB value was sent, because the palette is asked for the
    // nearest colour and not for an exact match.
    return 1;
}

LRESULT CProjectDatabaseWnd::OnIsColourDisplay(WPARAM, LPARAM lParam)
{
    return m_database.IsColourDisplay(ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTextKind(WPARAM, LPARAM lParam)
{
    return m_database.GetTextKind(ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetColourText(WPARAM wParam, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    // The null test has to stand first: && stops there, and the dereference on its right is not
    // reached. A number without a text gives 0.
    return text != nullptr && ColourPalette::TextOf(static_cast<int>(wParam), *text) ? 1 : 0;
}

// The entry of a colour: the value asked for, the name of the palette colour nearest it, in black or
// white, whichever reads on it.
static bool FillColourEntry(uint32_t colour, TextItemRecord& record)
{
    // The top byte is cut off for the lookup and the brightness, as a COLORREF keeps its three
    // channels in the low 24 bits. For 0xFF0000FF the value is 0x000000FF, which is pure red
    // because red sits in the lowest byte.
    const uint32_t value = colour & 0x00FFFFFF;
    // The name is written into the record first, and it is the step that can fail. On false the
    // two colour fields of the record have not been touched.
    if (!ColourPalette::TextOf(ColourPalette::NearestNumberOf(value), record.m_Text))
        return false;
    // The record gets the colour as it was asked for, top byte included, and not the palette
    // colour that lent its name.
    record.m_ColourValue = colour;
    // The weights add up to 1000, so the result lies between 0 and 255 in whole numbers. Pure red
    // gives 255 * 299 / 1000 = 76, and yellow gives 255 * 886 / 1000 = 225.
    const uint32_t luminance = (GetRValue(value) * 299 + GetGValue(value) * 587 + GetBValue(value) * 114) / 1000;
    // Below 128 the text is white, from 128 up it is black. Red with 76 gets white text, yellow
    // with 225 gets black, and a grey of 128 in each channel lands exactly on 128 and gets black.
    record.m_TextColour = luminance < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return true;
}

LRESULT CProjectDatabaseWnd::OnGetColourName(WPARAM wParam, LPARAM lParam)
{
    auto* record = ParamAs<TextItemRecord>(lParam);
    // wParam is the colour value itself, not a palette number, so a colour outside the palette
    // gets an entry too, under the name of its nearest neighbour. OnGetPaletteEntry is the request
    // that starts from a number.
    return record != nullptr && FillColourEntry(static_cast<uint32_t>(wParam), *record) ? 1 : 0;
}

// The palette dialog's cells: the first PDB_PALETTE_ENTRIES colour numbers of the palette.
LRESULT CProjectDatabaseWnd::OnGetPaletteEntry(WPARAM wParam, LPARAM lParam)
{
    auto* record = ParamAs<TextItemRecord>(lParam);
    uint32_t value = 0;
    // The range is tested on the unsigned WPARAM before it is narrowed to int. A sender's -1 is
    // then a very large number and is refused here, instead of reaching the palette as a negative
    // index.
    if (record == nullptr || wParam >= static_cast<WPARAM>(PDB_PALETTE_ENTRIES) ||
        !ColourPalette::ValueOf(static_cast<int>(wParam), value))
        return 0;
    // The name is found again from the value and not from wParam. If two palette numbers hold the
    // same value, their cells therefore show the same name.
    return FillColourEntry(value, *record) ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnFindColourText(WPARAM wParam, LPARAM lParam)
{
    const auto* text = ParamAs<CString>(wParam);
    auto* number = ParamAs<int32_t>(lParam);
    // Both pointers are needed, the text to look up and the place for its number, and the caller's
    // number is left alone when one is missing.
    if (text == nullptr || number == nullptr)
        return 0;
    *number = ColourPalette::NumberOfText(*text);
    // An unknown text leaves -1 in the caller's number as well as giving 0, so the field does not
    // keep its earlier value after a failed search.
    return *number == -1 ? 0 : 1;
}

LRESULT CProjectDatabaseWnd::OnGetKindText(WPARAM wParam, LPARAM lParam)
{
    // The kind is passed on as unsigned, so the conversion keeps the low 32 bits and gives them no
    // sign, unlike the model codes that go through Value.
    return m_database.GetKindText(static_cast<uint32_t>(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetScreenExtension(ParamAs<CString>(lParam));
}

// Every caller gets the one library extension, whatever kind it names.
LRESULT CProjectDatabaseWnd::OnGetLibraryExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetLibraryExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLibrarySubfolder(WPARAM, LPARAM lParam)
{
    return m_database.GetLibrarySubfolder(ParamAs<CString>(lParam));
}

// The part library lives in the same folder under the program folder for every series.
LRESULT CProjectDatabaseWnd::OnGetPartLibraryFolder(WPARAM, LPARAM lParam)
{
    auto* folder = ParamAs<CString>(lParam);
    if (folder == nullptr)
        return 0;
    *folder = kDatabase.partLibraryFolder;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetReservedPopupCount(WPARAM wParam, LPARAM lParam)
{
    // wParam is handed on as an unsigned selector and lParam must point to a 32-bit field; the
    // count comes back there and not in the LRESULT's meaning of success.
    return m_database.GetReservedPopupCount(static_cast<uint32_t>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScreenTotalLimit(WPARAM, LPARAM lParam)
{
    // An ON_MESSAGE handler receives wParam and lParam but not the message number. The number is
    // therefore written out here as the key that tells GetProjectLimit which of its three limits
    // is wanted; the two handlers below pass their own.
    return m_database.GetProjectLimit(WM_PDB_GET_SCREEN_TOTAL_LIMIT, ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPartTotalLimit(WPARAM, LPARAM lParam)
{
    return m_database.GetProjectLimit(WM_PDB_GET_PART_TOTAL_LIMIT, ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetMemoryLimit(WPARAM, LPARAM lParam)
{
    return m_database.GetProjectLimit(WM_PDB_GET_MEMORY_LIMIT, ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPartLimit(WPARAM wParam, LPARAM lParam)
{
    // Six handlers from here to OnGetInputLimit share GetScreenObjectLimit and differ in the
    // message number they pass. That number has to match the handler's entry in the message map: a
    // wrong one would still compile and would return another limit's figure without a sign of
    // error. wParam goes along as a second selector.
    return m_database.GetScreenObjectLimit(WM_PDB_GET_PART_LIMIT, static_cast<uint32_t>(wParam),
                                           ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetReadWordLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_READ_WORD_LIMIT, static_cast<uint32_t>(wParam),
                                           ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetWriteWordLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_WRITE_WORD_LIMIT, static_cast<uint32_t>(wParam),
                                           ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPartMarkLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_PART_MARK_LIMIT, static_cast<uint32_t>(wParam),
                                           ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetNumberDisplayLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_NUMBER_DISPLAY_LIMIT, static_cast<uint32_t>(wParam),
                                           ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetInputLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetScreenObjectLimit(WM_PDB_GET_INPUT_LIMIT, static_cast<uint32_t>(wParam),
                                           ParamAs<int32_t>(lParam));
}

// Library pictures are drawn as the panel shows a library screen: at the current model's panel size.
// Library pictures and base screens are drawn at the panel's size; wParam 1 asks the smallest size a
// popup screen may take, which this database fixes for every panel.
LRESULT CProjectDatabaseWnd::OnGetLibraryPictureSize(WPARAM wParam, LPARAM lParam)
{
    // This is the side of the square given for a popup; it goes into both ints and does not depend
    // on the panel.
    constexpr int32_t kSmallestPopupSide = 40;
    auto* size = ParamAs<int32_t>(lParam);
    // For wParam 1 the panel's size is asked first, so the fixed sides are stored only after the
    // database has accepted the request. If it declines, or for another wParam, the call in the
    // next line gives both the size and the answer.
    if (wParam != 1 || m_database.GetScreenSize(size) == 0)
        return m_database.GetScreenSize(size);
    // lParam must point to two 32-bit ints in a row. The panel size just written there is
    // replaced, so a popup request ends with 40 and 40.
    size[0] = kSmallestPopupSide;
    size[1] = kSmallestPopupSide;
    return 1;
}

// A kind in wParam is the selected project's tag source; wParam 0 asks it, answered and written to
// lParam when it points to an int.
LRESULT CProjectDatabaseWnd::OnSetTagSource(WPARAM wParam, LPARAM lParam)
{
    // Because 0 is the question, a sender cannot use this message to set the kind back to 0;
    // selecting a project does that in OnSelectProjectModel.
    if (wParam != 0)
    {
        // While setting, lParam is ignored and the answer is 1 whatever the kind, so this 1 means
        // stored and must not be read as a kind.
        m_tagSourceKind = Value(wParam);
        return 1;
    }
    // The pointer is optional here, unlike in most handlers: a sender that leaves lParam at 0
    // still gets the kind as the LRESULT.
    if (auto* kind = ParamAs<int32_t>(lParam))
        *kind = m_tagSourceKind;
    // Here the LRESULT is the kind itself. A 0 means that no tag source has been set since the
    // project was selected, not that the request failed.
    return m_tagSourceKind;
}

LRESULT CProjectDatabaseWnd::OnGetVertexLimit(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetVertexLimit(static_cast<uint32_t>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetImportTransparentColour(WPARAM wParam, LPARAM lParam)
{
    // wParam goes to the database as a signed 32-bit selector, and the colour comes back through a
    // COLORREF, the four-byte Windows colour type.
    return m_database.GetImportTransparentColour(static_cast<int32_t>(wParam), ParamAs<COLORREF>(lParam));
}

// --- protocols and controller models

LRESULT CProjectDatabaseWnd::OnGetControllerModelText(WPARAM wParam, LPARAM lParam)
{
    // The controller code comes as the address of a byte and not by value.
    // OnGetControllerModelCode relies on the same database call and passes the address of its loop
    // value.
    return m_database.GetControllerModelText(ParamAs<const uint8_t>(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnCheckHostProtocol(WPARAM wParam, LPARAM lParam)
{
    // The protocol name and the project record are both const input, so the verdict is in the
    // LRESULT alone.
    return m_database.CheckHostProtocol(ParamAs<const CString>(wParam),
                                        ParamAs<const ProjectOpenRecord>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetOiLinkCode(WPARAM wParam, LPARAM lParam)
{
    // The code is written as a single byte. A caller with a wider variable has to clear it
    // beforehand, because the other bytes are not touched through this pointer.
    return m_database.GetOiLinkCode(ParamAs<const CString>(wParam), ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDeviceDefinitionFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetDeviceDefinitionFile(ParamAs<const CString>(wParam), ParamAs<CString>(lParam));
}

// The message map leads two messages here, WM_PDB_IS_SINGLE_DEVICE_PROTOCOL and
// WM_PDB_GET_CONNECTION_MODE. A change in what is written to the int32_t reaches the senders of
// both.
LRESULT CProjectDatabaseWnd::OnIsSingleDeviceProtocol(WPARAM wParam, LPARAM lParam)
{
    return m_database.IsSingleDeviceProtocol(ParamAs<const CString>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolTypes(WPARAM, LPARAM lParam)
{
    // The model starts at 0, so the port table receives a defined value even if GetModel leaves
    // the variable as it is.
    int32_t model = 0;
    m_database.GetModel(&model);
    // The array's content depends on the model current at this moment. A caller that keeps the
    // array has to ask again after the model changes.
    return PortTemplateTable::FillPortTemplate(ParamAs<OwnedRecordArray>(lParam), model);
}

LRESULT CProjectDatabaseWnd::OnGetPortListModes(WPARAM wParam, LPARAM lParam)
{
    // WPARAM and LPARAM have the same width on Windows, so the cast changes the signedness and
    // keeps the address intact. The same cast stands in several handlers below.
    return PortTemplateTable::GetPortListModes(ParamAs<const CString>(static_cast<LPARAM>(wParam)),
                                               ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetOfferedPortValues(WPARAM wParam, LPARAM lParam)
{
    // The LinkSetting is handed over as writable for the table to fill, while the name that
    // selects the row is read as const.
    return PortTemplateTable::FillOfferedValues(ParamAs<const CString>(static_cast<LPARAM>(wParam)),
                                                ParamAs<LinkSetting>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetUserProtocolFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetUserProtocolFolder(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetProtocolFileExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDeviceNameFile(WPARAM, LPARAM lParam)
{
    return m_database.GetDeviceNameFile(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetFontFile(WPARAM wParam, LPARAM lParam)
{
    // wParam is a number that selects the font file, not an address, and the name goes into the
    // CString at lParam.
    return m_database.GetFontFile(static_cast<int32_t>(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetNativeTagTableExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetNativeTagTableExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetMovieSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetMovieSettingsExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetCommSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetCommSettingsExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTagArchiveExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetTagArchiveExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRecipeExtension(WPARAM, LPARAM lParam)
{
    // Recipe, recipe settings and sound library extensions share one database method, which tells
    // them apart by the message number given here. A copied handler must change this number
    // together with its map entry.
    return m_database.GetSideFileExtension(WM_PDB_GET_RECIPE_EXTENSION, ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRecipeSettingsExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetSideFileExtension(WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSoundLibraryExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetSideFileExtension(WM_PDB_GET_SOUND_LIBRARY_EXTENSION, ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScriptFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetScriptFileExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetScriptCatalogFile(WPARAM, LPARAM lParam)
{
    return m_database.GetScriptCatalogFile(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDesignFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetDesignFileExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPictureContainerExtension(WPARAM, LPARAM lParam)
{
    // Four container requests meet in this database method, picture and card, plain and packed. As
    // with the limits, the message number is the one thing that separates them.
    return m_database.GetPictureContainerExtension(WM_PDB_GET_PICTURE_CONTAINER_EXTENSION,
                                                   ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetCardContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_CARD_CONTAINER_EXTENSION,
                                                   ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPackedContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_PACKED_CONTAINER_EXTENSION,
                                                   ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPackedCardContainerExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetPictureContainerExtension(WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION,
                                                   ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLogLabelFile(WPARAM, LPARAM lParam)
{
    return m_database.GetLogLabelFile(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolText(WPARAM wParam, LPARAM lParam)
{
    // A refused host type is answered 0 before the report table is asked, so the table cannot
    // supply a text for a type the database turns down.
    if (m_database.IsRefusedHostType(ParamAs<const CString>(wParam)))
        return 0;
    return ProtocolReportTable::GetProtocolText(ParamAs<const CString>(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostKind(WPARAM wParam, LPARAM lParam)
{
    // The same gate as in OnGetProtocolText. The two should stay alike, so that a host type
    // without a text does not still report a kind.
    if (m_database.IsRefusedHostType(ParamAs<const CString>(wParam)))
        return 0;
    return ProtocolReportTable::GetHostKind(ParamAs<const CString>(wParam), ParamAs<int32_t>(lParam));
}

// The controller model code of its text, as 1054 names it.
LRESULT CProjectDatabaseWnd::OnGetControllerModelCode(WPARAM wParam, LPARAM lParam)
{
    const auto* text = ParamAs<const CString>(wParam);
    auto* code = ParamAs<uint8_t>(lParam);
    // Both pointers are checked before the search, as the loop compares with the text and a hit
    // writes through the code pointer.
    if (text == nullptr || code == nullptr)
        return 0;
    // The table offers no reverse lookup here, so all 256 byte values are tried in rising order.
    // The counter is an int on purpose: a uint8_t would go from 255 back to 0 and the loop would
    // not end.
    for (int candidate = 0; candidate < 256; ++candidate)
    {
        const uint8_t value = static_cast<uint8_t>(candidate);
        // A new string for each candidate keeps the previous candidate's text from being compared
        // again.
        CString name;
        // The texts must be equal, upper and lower case included. If codes 3 and 9 had the same
        // text, 3 would be found first and returned.
        if (m_database.GetControllerModelText(&value, &name) != 0 && name == *text)
        {
            *code = value;
            return 1;
        }
    }
    // No code has this text, and the caller's byte still holds what it held before the request.
    return 0;
}

LRESULT CProjectDatabaseWnd::OnGetProtocolClass(WPARAM wParam, LPARAM lParam)
{
    // The class is written to a single byte, as is the number in OnGetProtocolNumber. The two
    // messages take the same parameters, so a sender that confuses them still gets a plausible
    // byte.
    return ProtocolReportTable::GetProtocolClass(ParamAs<const CString>(wParam), ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolNumber(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetProtocolNumber(ParamAs<const CString>(wParam), ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnFillParameterUse(WPARAM wParam, LPARAM lParam)
{
    // The protocol name comes separately in wParam, and the settings record in lParam is writable.
    // OnFillShownSettings differs in this: it takes the name from the record itself.
    return ProtocolReportTable::FillParameterUse(ParamAs<const CString>(wParam),
                                                 ParamAs<ProjectSettings>(lParam));
}

// Every host type of the database offers its option default.
LRESULT CProjectDatabaseWnd::OnHasOptionDefault(WPARAM, LPARAM lParam)
{
    auto* available = ParamAs<int32_t>(lParam);
    if (available == nullptr)
        return 0;
    *available = 1;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnFillShownSettings(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<ProjectSettings>(lParam);
    // One record is both question and answer: its protocol name selects the row and the record
    // receives the range. The null test has to come before the member's address is formed, because
    // a member of a null record has no valid address and the callee could not recognise it as
    // null.
    return record != nullptr ? ProtocolReportTable::FillStationRange(&record->m_ProtocolName, record) : 0;
}

LRESULT CProjectDatabaseWnd::OnQueryOiLink(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::QueryOiLink(ParamAs<const CString>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetControllerText(WPARAM wParam, LPARAM lParam)
{
    const auto* settings = ParamAs<const ProjectSettings>(wParam);
    // A missing record is passed on as a null name. Taking the member's address without the test
    // would give a pointer that is neither null nor usable.
    return ProtocolReportTable::GetControllerText(settings != nullptr ? &settings->m_ProtocolName : nullptr,
                                                  ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolParameterLabels(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetParameterLabels(ParamAs<const CString>(wParam),
                                                   ParamAs<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolParameterRadix(WPARAM wParam, LPARAM lParam)
{
    // Without a protocol name the question is about the project's own host protocol.
    const CString* protocol = wParam != 0 ? ParamAs<const CString>(wParam) : &m_projectProtocol;
    // The fallback is the name last stored by OnSelectProjectModel, so the answer to a nameless
    // question changes with the selected project. A wParam other than 0 leaves that stored name
    // out of it.
    return ProtocolReportTable::GetParameterRadix(protocol, ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetProtocolItemText(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetItemDefaultText(ParamAs<const CString>(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnHasProtocolOption(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::HasOption(ParamAs<const CString>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetStationParameterLabels(WPARAM wParam, LPARAM lParam)
{
    return ProtocolReportTable::GetStationLabels(ParamAs<const CString>(wParam),
                                                 ParamAs<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLinkDeviceNames(WPARAM, LPARAM lParam)
{
    // The list is asked without a protocol or model, so wParam plays no part in the answer.
    return ProtocolReportTable::GetLinkDeviceNames(ParamAs<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetHostText(ParamAs<CString>(static_cast<LPARAM>(wParam)),
                                  ParamAs<HostTextEntry>(lParam));
}

// A host type with station values answers its own; without one the network settings' table answers.
LRESULT CProjectDatabaseWnd::OnGetHostValueRadix(WPARAM wParam, LPARAM lParam)
{
    // The station table has to be asked first, since the general lookup below takes no host type
    // and would answer for one that has its own radix. A result other than 0 ends the search and
    // is reported as 1.
    if (HostStationTable::GetRadix(ParamAs<const CString>(wParam), ParamAs<uint32_t>(lParam)) != 0)
        return 1;
    // A static call that receives nothing but the output field: its answer cannot depend on the
    // host type named in wParam.
    return ProjectDatabase::GetHostValueRadix(ParamAs<uint32_t>(lParam));
}

// The byte arrives holding 16 and takes the protocol's link radix; an unknown protocol leaves it.
LRESULT CProjectDatabaseWnd::OnGetLinkRadix(WPARAM wParam, LPARAM lParam)
{
    const auto* protocol = ParamAs<const CString>(wParam);
    auto* radix = ParamAs<uint8_t>(lParam);
    // A null name skips the lookup and counts as not found, so the one test below covers a missing
    // name, an unknown protocol and a missing output byte.
    const ProtocolRow* row = protocol != nullptr ? FindProtocol(*protocol) : nullptr;
    if (row == nullptr || radix == nullptr)
        return 0;
    *radix = row->linkRadix;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetHostValueText(WPARAM wParam, LPARAM lParam)
{
    // The same order as in OnGetHostValueRadix. Text and radix should come from the same table for
    // a given host type, so a change to one of these two lookups belongs in the other as well.
    if (HostStationTable::GetDefaultText(ParamAs<const CString>(wParam), ParamAs<CString>(lParam)) != 0)
        return 1;
    return ProjectDatabase::GetHostValueText(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostValueKinds(WPARAM wParam, LPARAM lParam)
{
    return HostStationTable::GetKinds(ParamAs<const CString>(wParam), ParamAs<CDWordArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnFillHostValues(WPARAM wParam, LPARAM lParam)
{
    // The values are put into the caller's ProjectSettings, so the record must be a complete one
    // and not just a buffer for the values.
    return HostStationTable::FillValues(ParamAs<const CString>(wParam), ParamAs<ProjectSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostValueNames(WPARAM wParam, LPARAM lParam)
{
    // The directions are turned round compared with the neighbouring handlers: wParam is the array
    // to fill and lParam the input. That input is a plain zero-terminated char string and not the
    // address of a CString, so a sender must not pass a CString object's address here.
    return HostStationTable::GetNames(ParamAs<CStringArray>(static_cast<LPARAM>(wParam)),
                                      reinterpret_cast<const char*>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostValueChoices(WPARAM wParam, LPARAM lParam)
{
    return HostStationTable::GetChoiceValues(ParamAs<const CString>(wParam), ParamAs<CDWordArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHostValueBounds(WPARAM wParam, LPARAM lParam)
{
    // The same layout as OnGetHostValueNames, with the output array in wParam and a plain char
    // string in lParam. OnGetHostValueKinds and OnGetHostValueChoices take a CString in wParam and
    // fill the array in lParam.
    return HostStationTable::GetBounds(ParamAs<CStringArray>(static_cast<LPARAM>(wParam)),
                                       reinterpret_cast<const char*>(lParam));
}

LRESULT CProjectDatabaseWnd::OnUsesHostTagFile(WPARAM wParam, LPARAM lParam)
{
    return HostStationTable::UsesTagFile(ParamAs<const CString>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSubHostFile(WPARAM wParam, LPARAM lParam)
{
    // Both parameters are addresses of CString objects, so a sender that swaps them gets no type
    // error; lParam is the second argument of the database call.
    return m_database.GetSubHostFile(ParamAs<CString>(static_cast<LPARAM>(wParam)), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSubHostCode(WPARAM wParam, LPARAM lParam)
{
    return SubHostControllerTable::GetCode(ParamAs<const CString>(static_cast<LPARAM>(wParam)), ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSubHostOption1(WPARAM wParam, LPARAM lParam)
{
    // The fixed 1 picks the first option and the handler below passes 2, so the option's number is
    // in the message and the sender does not supply it.
    return SubHostControllerTable::GetOption(ParamAs<const CString>(static_cast<LPARAM>(wParam)), 1,
                                             ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSubHostOption2(WPARAM wParam, LPARAM lParam)
{
    return SubHostControllerTable::GetOption(ParamAs<const CString>(static_cast<LPARAM>(wParam)), 2,
                                             ParamAs<uint8_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSubHostRadix(WPARAM wParam, LPARAM lParam)
{
    // The parameters are the other way round than in OnGetSubHostCode: the name is in lParam and
    // the radix goes out through wParam. Bringing this into line with its neighbours would break
    // the existing senders of the message.
    return SubHostControllerTable::GetRadix(ParamAs<const CString>(lParam), ParamAs<int32_t>(static_cast<LPARAM>(wParam)));
}

// --- the project-start bracket and the kind of the next project request

LRESULT CProjectDatabaseWnd::OnBeginProjectStart(WPARAM, LPARAM)
{
    // The message carries no data; the state of a project start is kept in m_database, where
    // OnEndProjectStart reaches it too.
    return m_database.BeginProjectStart();
}

LRESULT CProjectDatabaseWnd::OnEndProjectStart(WPARAM, LPARAM)
{
    return m_database.EndProjectStart();
}

LRESULT CProjectDatabaseWnd::OnSetNewProject(WPARAM, LPARAM lParam)
{
    // The flag comes as the address of an int32_t, not by value. A sender that puts 1 straight
    // into lParam would have it taken for the address 1.
    return m_database.SetNewProject(ParamAs<const int32_t>(lParam));
}

// --- installation values

LRESULT CProjectDatabaseWnd::OnGetVersion(WPARAM, LPARAM lParam)
{
    // The version is written as a float, so the caller's variable must be a four-byte float; a
    // double would receive its bits in the wrong form.
    return m_database.GetVersion(ParamAs<float>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetAppTitle(WPARAM, LPARAM lParam)
{
    return m_database.GetAppTitle(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetHelpFile(WPARAM, LPARAM lParam)
{
    return m_database.GetHelpFile(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetExchangeFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetExchangeFolder(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetConfigPath(WPARAM, LPARAM lParam)
{
    return m_database.GetConfigPath(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTagEditorPath(WPARAM, LPARAM lParam)
{
    return m_database.GetTagEditorPath(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLibraryFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetLibraryFolder(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetUserLibraryFolder(WPARAM, LPARAM lParam)
{
    return m_database.GetUserLibraryFolder(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLanguage(WPARAM, LPARAM lParam)
{
    return m_database.GetLanguage(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDiagramBoxWidths(WPARAM, LPARAM lParam)
{
    // The widths come back as an array of DWORDs, so the number of boxes can change without a
    // change to the message.
    return m_database.GetDiagramBoxWidths(ParamAs<CDWordArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLanguageText(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetLanguageText(static_cast<int32_t>(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTransferText(WPARAM, LPARAM lParam)
{
    return m_database.GetTransferText(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetCsvFileName(WPARAM, LPARAM lParam)
{
    return m_database.GetCsvFileName(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetTemplateFolder(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetTemplateFolder(Value(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDocumentPath(WPARAM wParam, LPARAM lParam)
{
    return m_database.GetDocumentPath(Value(wParam), ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetToolCommand(WPARAM wParam, LPARAM lParam)
{
    // wParam is the number of the tool, and the command comes back as an array of strings and not
    // as one command line that the caller would have to split.
    return m_database.GetToolCommand(Value(wParam), ParamAs<CStringArray>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetDriverFile(WPARAM wParam, LPARAM lParam)
{
    // Five handlers from here to OnGetLoaderFile work on the same CommunicationSettings record,
    // and the message number tells FillRuntimeMember which part is meant. wParam goes on as an
    // untyped address, so how it is read is settled there and the compiler does not check what a
    // sender puts in it.
    return m_database.FillRuntimeMember(WM_PDB_GET_DRIVER_FILE, reinterpret_cast<const void*>(wParam),
                                        ParamAs<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRuntimeVersion(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_RUNTIME_VERSION, reinterpret_cast<const void*>(wParam),
                                        ParamAs<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetRuntimeFolder(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_RUNTIME_FOLDER, reinterpret_cast<const void*>(wParam),
                                        ParamAs<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSystemFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_SYSTEM_FILE, reinterpret_cast<const void*>(wParam),
                                        ParamAs<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetLoaderFile(WPARAM wParam, LPARAM lParam)
{
    return m_database.FillRuntimeMember(WM_PDB_GET_LOADER_FILE, reinterpret_cast<const void*>(wParam),
                                        ParamAs<CommunicationSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetExtraFileExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetExtraFileExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnMustConfirmConversion(WPARAM, LPARAM lParam)
{
    return m_database.MustConfirmConversion(ParamAs<int32_t>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetSaveAsExtensionText(WPARAM wParam, LPARAM lParam)
{
    // The number in wParam goes through Value and therefore keeps its sign, and the text goes into
    // the caller's CString.
    return m_database.GetSaveAsExtensionText(Value(wParam), ParamAs<CString>(lParam));
}

// --- the register monitor's list files

LRESULT CProjectDatabaseWnd::OnGetRegMonitorExtension(WPARAM, LPARAM lParam)
{
    return m_database.GetRegMonitorExtension(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnLoadMonitorPlacement(WPARAM, LPARAM lParam)
{
    // Placements are kept by a helper of the window and not by m_database. The record is writable
    // here because loading fills it, while OnStoreMonitorPlacement takes the same type as const.
    return m_monitorPlacements.Load(ParamAs<MonitorPlacementRecord>(lParam));
}

LRESULT CProjectDatabaseWnd::OnStoreMonitorPlacement(WPARAM, LPARAM lParam)
{
    return m_monitorPlacements.Store(ParamAs<const MonitorPlacementRecord>(lParam));
}

LRESULT CProjectDatabaseWnd::OnGetPrinters(WPARAM, LPARAM lParam)
{
    // Two sources meet here: the database supplies the printer kinds and m_dialogRecords fills the
    // list with them, so a change in PrinterKinds shows in this dialog's list.
    return m_dialogRecords.FillPrinters(ParamAs<PrinterList>(lParam), m_database.PrinterKinds());
}

LRESULT CProjectDatabaseWnd::OnGetSymbolEditorPath(WPARAM, LPARAM lParam)
{
    return m_dialogRecords.SymbolEditorPath(ParamAs<CString>(lParam));
}

LRESULT CProjectDatabaseWnd::OnLoadScriptEditorSettings(WPARAM, LPARAM lParam)
{
    return m_dialogRecords.LoadScriptEditorSettings(ParamAs<ScriptEditorSettings>(lParam));
}

LRESULT CProjectDatabaseWnd::OnStoreScriptEditorSettings(WPARAM, LPARAM lParam)
{
    return m_dialogRecords.StoreScriptEditorSettings(ParamAs<const ScriptEditorSettings>(lParam));
}

// The model conversion's store (1332) sets the same pair the import dialogs read back.
LRESULT CProjectDatabaseWnd::OnGetImportColours(WPARAM, LPARAM lParam)
{
    return m_dialogRecords.LoadImportColours(ParamAs<ImportColourPair>(lParam));
}

LRESULT CProjectDatabaseWnd::OnSetImportColours(WPARAM, LPARAM lParam)
{
    // The pair is read as const and goes to the same helper that OnGetImportColours reads from, so
    // a later load sees the colours stored last.
    return m_dialogRecords.StoreImportColours(ParamAs<const ImportColourPair>(lParam));
}

// Each conversion of a part to the 20-dot layout gets the next number of this session, from 1.
LRESULT CProjectDatabaseWnd::OnGetSnapLayoutValue(WPARAM, LPARAM lParam)
{
    CString* text = ParamAs<CString>(lParam);
    // The check comes before the count, so a request without a string uses up no number.
    if (text == nullptr)
        return 0;
    // The counter goes up before it is printed, which makes the first text "1" and the second "2".
    // A request uses its number whether or not the caller keeps the text, so gaps can occur.
    text->Format("%d", ++m_snapLayoutValue);
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetListNames(WPARAM, LPARAM lParam)
{
    auto* names = ParamAs<CStringArray>(lParam);
    // ListNames takes the array by reference, which is why a null must be stopped here. After that
    // the answer is 1 however many names there are.
    if (names == nullptr)
        return 0;
    ChoiceListTable::ListNames(*names);
    return 1;
}

// The common path of the five list text requests. The caller's handler adds its message number as
// the key, and ChoiceListTable picks the text of the named list by it. With a missing name or
// output string the table is not asked and the answer is 0, the same 0 as for a text it does not
// find.
LRESULT CProjectDatabaseWnd::ListText(UINT request, WPARAM wParam, LPARAM lParam)
{
    const auto* name = ParamAs<const CString>(wParam);
    auto* text = ParamAs<CString>(lParam);
    return name != nullptr && text != nullptr && ChoiceListTable::TextOf(request, *name, *text) ? 1 : 0;
}

LRESULT CProjectDatabaseWnd::OnGetListDescription(WPARAM wParam, LPARAM lParam)
{
    // The number has to be named here because the handler is not told which message called it; it
    // must agree with this handler's entry in the message map.
    return ListText(WM_PDB_GET_LIST_DESCRIPTION, wParam, lParam);
}

LRESULT CProjectDatabaseWnd::OnGetListValues(WPARAM wParam, LPARAM lParam)
{
    return ListText(WM_PDB_GET_LIST_VALUES, wParam, lParam);
}

LRESULT CProjectDatabaseWnd::OnGetListSource(WPARAM wParam, LPARAM lParam)
{
    return ListText(WM_PDB_GET_LIST_SOURCE, wParam, lParam);
}

LRESULT CProjectDatabaseWnd::OnGetListTextB(WPARAM wParam, LPARAM lParam)
{
    return ListText(WM_PDB_GET_LIST_TEXT_B, wParam, lParam);
}

LRESULT CProjectDatabaseWnd::OnGetListTextC(WPARAM wParam, LPARAM lParam)
{
    return ListText(WM_PDB_GET_LIST_TEXT_C, wParam, lParam);
}

LRESULT CProjectDatabaseWnd::OnSetReportFont(WPARAM wParam, LPARAM)
{
    // The font comes in wParam and lParam is unused, for storing as well as for reading back.
    // LOGFONTA is the narrow-character form whatever the build's character set, so a sender must
    // not pass a LOGFONTW.
    const auto* font = ParamAs<const LOGFONTA>(static_cast<LPARAM>(wParam));
    if (font == nullptr)
        return 0;
    // The whole structure is copied. Its face name is an array inside the structure and not a
    // pointer, so the copy stays valid after the caller's font is gone.
    m_reportFont = *font;
    // A separate flag records that a font has arrived, as the structure has no value that clearly
    // means unset. OnGetReportFont depends on it.
    m_reportFontStored = true;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnGetReportFont(WPARAM wParam, LPARAM)
{
    auto* font = ParamAs<LOGFONTA>(static_cast<LPARAM>(wParam));
    // Until OnSetReportFont has succeeded once, the answer is 0 and the caller's structure keeps
    // its content, so a caller can put its own default there before asking.
    if (font == nullptr || !m_reportFontStored)
        return 0;
    *font = m_reportFont;
    return 1;
}

// Every model of the series offers the protocol settings dialog once a project's model is selected.
LRESULT CProjectDatabaseWnd::OnOffersProtocolSettings(WPARAM, LPARAM lParam)
{
    auto* offered = ParamAs<int32_t>(lParam);
    // Starting from MODEL_NONE gives the later test a defined value to compare with.
    int32_t model = MODEL_NONE;
    // A 0 answer is kept for a missing address. Having no model is a regular result instead: the
    // field becomes 0 and the request still returns 1, so a caller must read the field and not
    // just the LRESULT.
    if (offered == nullptr)
        return 0;
    *offered = m_database.GetModel(&model) != 0 && model != MODEL_NONE ? 1 : 0;
    return 1;
}

// A new project starts with the series' standard panel font, number 1.
LRESULT CProjectDatabaseWnd::OnGetDefaultFontNumber(WPARAM, LPARAM lParam)
{
    auto* number = ParamAs<uint8_t>(lParam);
    int32_t model = MODEL_NONE;
    // Here the lack of a model does fail the request, unlike in OnOffersProtocolSettings. The
    // caller's byte is then left alone, so the font number is written once a model is selected.
    if (number == nullptr || m_database.GetModel(&model) == 0 || model == MODEL_NONE)
        return 0;
    *number = 1;
    return 1;
}

// Every model of the database reaches up to 16 panels over Ethernet; without a model there is none.
LRESULT CProjectDatabaseWnd::OnGetTargetLimit(WPARAM, LPARAM lParam)
{
    constexpr int kTargetsPerModel = 16;
    int* limit = ParamAs<int>(lParam);
    int32_t model = MODEL_NONE;
    // The call's result is not needed, since model keeps MODEL_NONE unless a model is written into
    // it and the next test looks at that.
    m_database.GetModel(&model);
    // Without a model the limit is not set to 0 but left as it was, so a caller has to take the 0
    // in the LRESULT as the sign that there is no limit to use.
    if (limit == nullptr || model == MODEL_NONE)
        return 0;
    *limit = kTargetsPerModel;
    return 1;
}

LRESULT CProjectDatabaseWnd::OnChooseCommentFile(WPARAM, LPARAM lParam)
{
    auto* path = ParamAs<CString>(lParam);
    // The chooser works directly on the caller's string, so the sender should go by the LRESULT
    // and not by the string to learn whether a file was chosen. Without a string the chooser is
    // not started.
    return path != nullptr && CommentFileChooser::Choose(*path) ? 1 : 0;
}
