// The requests of the 2.80 table, 1025 to 1088 but 1032, each with what it does in the later formats'
// terms, which the 2.90 table lists alike before its two security file requests: the summary, the
// representation read, the recipes and the transfer header from 1048 to 1057 in these formats' order,
// and of each pair of side file, item list, template and settings requests the lower number reads, as
// the senders of those requests number them, whatever order the names are listed in.
#pragma once
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "SerializerBuildRows.h"

namespace SerializerBuildRows
{
inline std::vector<FormatRequestRow> RowsOfThe280Table()
{
    // clang-format off
    return {
        {1025, WM_SER_SAVE_SCREEN},                  {1026, WM_SER_LOAD_SCREEN},
        {1027, WM_SER_ENTER_LIBRARY_SCREEN},         {1028, WM_SER_LEAVE_LIBRARY_SCREEN},
        {1029, WM_SER_WRITE_FONT_DOWNLOAD_FILE},     {1030, WM_SER_LOAD_SCREEN_QUIET},
        {1031, WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG}, {1033, WM_SER_SAVE_PICTURE_LIBRARY},
        {1034, WM_SER_SAVE_REPRESENTATION_DATA},     {1035, WM_SER_LOAD_PICTURE_LIBRARY},
        {1036, WM_SER_LOAD_MESSAGE_FILE},            {1037, WM_SER_SAVE_MESSAGE_FILE},
        {1038, WM_SER_SAVE_PROJECT_FILE},            {1039, WM_SER_LOAD_PROJECT_FILE},
        {1040, WM_SER_SAVE_SCREENS_FILE},            {1041, WM_SER_LOAD_SCREENS_FILE},
        {1042, WM_SER_READ_PROJECT_SETTINGS},        {1043, WM_SER_SAVE_TAG_FILES},
        {1044, WM_SER_LOAD_DEVICE_FILE},             {1045, WM_SER_PACK_TAG_FILES},
        {1046, WM_SER_IMPORT_PROJECT_SETTINGS_CSV},  {1047, WM_SER_EXPORT_PROJECT_SETTINGS_CSV},
        {1048, WM_SER_READ_PROJECT_SUMMARY},         {1049, WM_SER_LOAD_REPRESENTATION_DATA},
        {1050, WM_SER_SAVE_RECIPE_LIST},             {1051, WM_SER_LOAD_RECIPE_LIST},
        {1052, WM_SER_SAVE_RECIPE_FILE},             {1053, WM_SER_LOAD_RECIPE_FILE},
        {1054, WM_SER_SAVE_RECIPE_BLOCK},            {1055, WM_SER_LOAD_RECIPE_BLOCK},
        {1056, WM_SER_READ_TRANSFER_PROJECT},        {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},
        {1058, WM_SER_CHECK_LIBRARY_SCREEN_VERSION}, {1059, WM_SER_EXPORT_CSV_FILE},
        {1060, WM_SER_IMPORT_CSV_FILE},              {1061, WM_SER_LOAD_SCRIPT_FILE},
        {1062, WM_SER_SAVE_SCRIPT_FILE},             {1063, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG},
        {1064, WM_SER_LOAD_TEXT_FILE},               {1065, WM_SER_SAVE_TEXT_FILE},
        {1066, WM_SER_SAVE_PROJECT_SECTIONS},        {1067, WM_SER_IMPORT_SCREEN_FILES},
        {1068, WM_SER_EXPORT_TEXT_FILE},             {1069, WM_SER_IMPORT_TEXT_FILE},
        {1070, WM_SER_COPY_SCREEN_FILE},             {1071, WM_SER_EXPORT_TEXT_TABLE},
        {1072, WM_SER_IMPORT_TEXT_TABLE},            {1073, WM_SER_READ_ITEM_LIST},
        {1074, WM_SER_WRITE_ITEM_LIST},              {1075, WM_SER_READ_TEMPLATE_FILES},
        {1076, WM_SER_WRITE_TEMPLATE_FILE},          {1077, WM_SER_READ_BINARY_SETTINGS},
        {1078, WM_SER_WRITE_BINARY_SETTINGS},        {1079, WM_SER_READ_TEMPLATE_HEADER},
        {1080, WM_SER_LIST_TEMPLATE_FOLDER},         {1081, WM_SER_IMPORT_LOGGING_SETTINGS_CSV},
        {1082, WM_SER_EXPORT_LOGGING_SETTINGS_CSV},  {1083, WM_SER_EXPORT_OBJECTS_FILE},
        {1084, WM_SER_IMPORT_OBJECTS_FILE},          {1085, WM_SER_SAVE_NUMBER_LIST},
        {1086, WM_SER_LOAD_NUMBER_LIST},             {1087, WM_SER_READ_FILE_VERSION},
        {1088, WM_SER_READ_PROJECT_KEYS},
    };
    // clang-format on
}
} // namespace SerializerBuildRows
