// The string-table rows of the page lists (SevaDialogList.h): the index string holds the count id, the
// count string the number of pages, and each following string a factory name.
#pragma once
#define SEVA_ROW_TEXT(value) #value
#define SEVA_PAGE_LIST_ROW(index, count, pages) index, SEVA_ROW_TEXT(count) count, SEVA_ROW_TEXT(pages)
#define SEVA_PAGE_ROW(count, place, factory) count + place, SEVA_ROW_TEXT(factory)
