// The recipe data settings dialog's template and controls in the Seva resource library.
#pragma once

#define IDD_SEVA_RECIPE_DATA_SETTINGS 7978
#define IDC_RECIPE_DATA_EXPORT 5016
#define IDC_RECIPE_DATA_SHEET 5017
#define IDC_RECIPE_DATA_GRID 5022
#define IDC_RECIPE_DATA_BLOCK_COUNT 5023
#define IDC_RECIPE_DATA_BLOCK_SPIN 5024
