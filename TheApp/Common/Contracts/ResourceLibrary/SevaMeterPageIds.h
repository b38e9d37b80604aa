/* Resource numbers of the Seva dialog library's meter pages in the resource library
   ("Seva\LexiroEn.dll"): the General page and its controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_METER_GENERAL 500

/* the General page */
#define IDC_METERGEN_MAXIMUM 1900
#define IDC_METERGEN_MAXIMUM_SPIN 1901
#define IDC_METERGEN_NAME 1902
#define IDC_METERGEN_KIND 1903
#define IDC_METERGEN_DATA_TYPE 1904
#define IDC_METERGEN_MINIMUM 1905
#define IDC_METERGEN_MINIMUM_SPIN 1906
#define IDC_METERGEN_ADDRESS 1907
#define IDC_METERGEN_ADDRESS_BROWSE 1908
#define IDC_METERGEN_MAXIMUM_BROWSE 1909
#define IDC_METERGEN_MINIMUM_BROWSE 1911
#define IDC_METERGEN_MINIMUM_CONSTANT 5369
#define IDC_METERGEN_MINIMUM_DEVICE 5370
#define IDC_METERGEN_MAXIMUM_CONSTANT 5371
#define IDC_METERGEN_MAXIMUM_DEVICE 5372
