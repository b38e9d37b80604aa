// The Seva resource library's communication interface page of the project settings sheet: its
// template and controls.
#pragma once

#define IDD_SEVA_COMM_INTERFACE_PAGE 5014
/* the port list, the use of the selected port and the default button */
#define IDC_CIF_PORT_LIST 5148
#define IDC_CIF_USE 5124
#define IDC_CIF_DEFAULT 5132
/* the serial lists and their labels */
#define IDC_CIF_BAUD_RATE 1083
#define IDC_CIF_DATA_BITS 5125
#define IDC_CIF_STOP_BITS 1085
#define IDC_CIF_PARITY 1086
#define IDC_CIF_FLOW_CONTROL 1087
#define IDC_CIF_EXTENSION 1088
#define IDC_CIF_LABEL_5109 5109
#define IDC_CIF_LABEL_5110 5110
#define IDC_CIF_LABEL_5111 5111
#define IDC_CIF_LABEL_5112 5112
#define IDC_CIF_LABEL_5113 5113
#define IDC_CIF_LABEL_5114 5114
/* the Ethernet addresses, their labels and the two options */
#define IDC_CIF_ADDRESS_1 5120
#define IDC_CIF_ADDRESS_2 5121
#define IDC_CIF_ADDRESS_3 5122
#define IDC_CIF_LABEL_5115 5115
#define IDC_CIF_LABEL_5116 5116
#define IDC_CIF_LABEL_5117 5117
#define IDC_CIF_OPTION_A 5123
#define IDC_CIF_OPTION_B 5126
#define IDC_CIF_LABEL_5118 5118
/* the network channels */
#define IDC_CIF_CHANNEL_MODE 5127
#define IDC_CIF_REMOTE_ADDRESS 5129
#define IDC_CIF_PORT_A 5349
#define IDC_CIF_PORT_A_SPIN 5350
#define IDC_CIF_PORT_B 2044
#define IDC_CIF_PORT_B_SPIN 2046
#define IDC_CIF_TAG_CHECK_1 5130
#define IDC_CIF_TAG_CHECK_2 5131
#define IDC_CIF_TAG_CHECK_3 5134
#define IDC_CIF_TAG_1 5335
#define IDC_CIF_TAG_2 5338
#define IDC_CIF_TAG_3 5337
#define IDC_CIF_TAG_BROWSE 5336
#define IDC_CIF_LABEL_5119 5119
#define IDC_CIF_LABEL_5128 5128
#define IDC_CIF_LABEL_5332 5332
#define IDC_CIF_LABEL_1139 1139
#define IDC_CIF_LABEL_5339 5339
#define IDC_CIF_LABEL_5340 5340
#define IDC_CIF_LABEL_5351 5351
#define IDC_CIF_LABEL_5352 5352
