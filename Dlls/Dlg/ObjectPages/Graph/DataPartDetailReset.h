// What the detail pages of the bar graph and the trend chart set, back to the defaults of a new part
// when the General page leaves the detail view: the Data over page's words and limits, both scales
// (their label digits kept), the trigger condition and the Option page's two words.
#pragma once

class DataPartsRecord;

void ResetDataPartDetailPages(DataPartsRecord& record);
