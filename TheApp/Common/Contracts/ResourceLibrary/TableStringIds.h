/* Resource strings of the resource library that the serializer's text tables load: the error formats
   of a table read back, and the labels of the project settings table. A label with "%d" is formatted
   with the entry, channel or log number counted from 1 (the recipe channel label also with the channel
   counted from 0). The trigger kind names hold the words the string resources answer to their report
   text request for the same numbers. Included by resource scripts too: defines only. */
#pragma once

/* an error at a line and column, an error without position, a table not taken over (the path) */
#define IDS_TABLE_ERROR_AT 20165
#define IDS_TABLE_ERROR 20166
#define IDS_TABLE_NOT_TAKEN 20179

/* the project trigger's kinds */
#define IDS_TRIGGER_KIND_BIT_ON 20188
#define IDS_TRIGGER_KIND_BIT_OFF 20189
#define IDS_TRIGGER_KIND_CHANGE 20190
#define IDS_TRIGGER_KIND_ALWAYS 20191
#define IDS_TRIGGER_KIND_OPEN 20192
#define IDS_TRIGGER_KIND_CLOSE 20193
#define IDS_TRIGGER_KIND_TIMER 20194
#define IDS_TRIGGER_KIND_CONDITION 20195

/* the operation log's option addresses; the value note closes the labels of options 4 and 5 */
#define IDS_OPTION_ADDRESS_1 3128
#define IDS_OPTION_ADDRESS_2 40107
#define IDS_OPTION_ADDRESS_3 40108
#define IDS_OPTION_ADDRESS_4 40109
#define IDS_OPTION_ADDRESS_5 40110
#define IDS_OPTION_ADDRESS_6 40111
#define IDS_VALUE_NOTE 40114

/* the entry list */
#define IDS_ENTRY_ADDRESS 40153
#define IDS_ENTRY_GROUP_A_ADDRESS 40154
#define IDS_ENTRY_VALUE_1 40155
#define IDS_ENTRY_VALUE_2 40156
#define IDS_ENTRY_VALUE_3 40157
#define IDS_ENTRY_SECOND_1 40158
#define IDS_ENTRY_SECOND_2 40159
#define IDS_ENTRY_SECOND_3 40160
#define IDS_ENTRY_GROUP_B_ADDRESS 40162

/* the recipe channels and their blocks */
#define IDS_RECIPE_FIRST_ADDRESS 20153
#define IDS_RECIPE_SECOND_ADDRESS 20159
#define IDS_RECIPE_BLOCK_ADDRESS 20163

/* the device logs' addresses, in the order of the settings table's pairs */
#define IDS_LOG_SOURCE 20152
#define IDS_LOG_EVENT 20158
#define IDS_LOG_CONTROL_1 20173
#define IDS_LOG_CONTROL_3 40097
#define IDS_LOG_CONTROL_2 40098
#define IDS_LOG_CONTROL_4 40099
#define IDS_LOG_GROUP_BIT 20422
#define IDS_LOG_OUTPUT_1 20162
#define IDS_LOG_OUTPUT_2 20323
#define IDS_LOG_OUTPUT_3 20324
#define IDS_LOG_AUX 40100
#define IDS_LOG_AUX_MODE 40101
#define IDS_LOG_AUX_VALUE_1 40102
#define IDS_LOG_AUX_VALUE_2 40103
#define IDS_LOG_AUX_VALUE_3 40104
#define IDS_LOG_AUX_LIMIT 40105
