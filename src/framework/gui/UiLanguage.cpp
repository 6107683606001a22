#include "framework/gui/UiLanguage.h"

#include "resources/framework/Ids.h"

#include <winkit/Resources.h>

bool IsNonEnglishUI()
{
    return LoadText(IDS_LANGUAGE).compare(L"eng") != 0;
}

String DateFormatText(bool withTime)
{
    const String date = IsNonEnglishUI() ? L"%d.%m.%Y" : L"%m/%d/%Y";
    return withTime ? date + L" %H:%M:%S" : date;
}

String TimeFormatText(bool withTime)
{
    const String date = IsNonEnglishUI() ? L"DD.MM.YYYY" : L"MM/DD/YYYY";
    return withTime ? date + L" hh:mm:ss" : date;
}
