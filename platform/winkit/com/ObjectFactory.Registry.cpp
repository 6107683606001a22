#include <winkit/ObjectFactory.h>

#include "TypeLibrary.h"

#include "base/Guard.h"
#include "base/ScopeExit.h"

#include <winkit/Resources.h>

namespace
{

constexpr wchar_t kControlCategory[] = L"{40FC6ED4-2438-11CF-A3DB-080036F12502}";
/// The name, the menu flags, and OLEVERBATTRIB_ONCONTAINERMENU.
constexpr wchar_t kPropertiesVerb[] = L"&Properties...,0,2";

String GuidToText(REFGUID guid)
{
    wchar_t text[std::size(kControlCategory)];
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return text;
}

void WriteValue(const String& key, const String& text, const wchar_t* name = nullptr)
{
    const auto size = static_cast<DWORD>((text.length() + 1) * sizeof(wchar_t));
    ThrowIfFailed(
        HRESULT_FROM_WIN32(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), size)));
}

void DeleteKey(const String& key)
{
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND)
        ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

void EnterTypeLibrary(const String& classKey)
{
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    TLIBATTR* attributes = nullptr;
    if (!library || FAILED(library->GetLibAttr(&attributes)))
        return;
    const ScopeExit release([&] { library->ReleaseTLibAttr(attributes); });
    WriteValue(classKey + L"\\TypeLib", GuidToText(attributes->guid));
    WriteValue(classKey + L"\\Version", FormatString(L"%u.%u", attributes->wMajorVerNum, attributes->wMinorVerNum));
}

void EnterControl(const String& classKey, const ControlTraits& control)
{
    WriteValue(classKey + L"\\Control", L"");
    WriteValue(classKey + L"\\Implemented Categories\\" + kControlCategory, L"");
    WriteValue(classKey + L"\\MiscStatus", L"0");
    WriteValue(classKey + L"\\MiscStatus\\1", FormatString(L"%lu", control.miscStatus));
    if (control.toolboxBitmap != 0)
        WriteValue(classKey + L"\\ToolboxBitmap32", ModulePath() + FormatString(L", %u", control.toolboxBitmap));
    if (!control.propertyPages.empty())
        WriteValue(classKey + L"\\Verb\\0", kPropertiesVerb);
    EnterTypeLibrary(classKey);
}

void EnterClass(const String& classKey, const ComClass& comClass)
{
    const String name = LoadText(comClass.name);
    WriteValue(comClass.progId, name);
    WriteValue(String(comClass.progId) + L"\\CLSID", GuidToText(comClass.clsid));

    WriteValue(classKey, name);
    WriteValue(classKey + L"\\ProgID", comClass.progId);
    WriteValue(classKey + L"\\InprocServer32", ModulePath());
    WriteValue(classKey + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    if (comClass.control)
        EnterControl(classKey, *comClass.control);
}

} // namespace

bool COleObjectFactory::UpdateRegistry(const ComClass& comClass, bool enter) noexcept
{
    return SUCCEEDED(GuardHResult([&] {
        // An empty name would be the root of all classes.
        if (!comClass.progId || !*comClass.progId)
            ThrowHResult(E_INVALIDARG);

        const String classKey = L"CLSID\\" + GuidToText(comClass.clsid);
        if (enter)
            EnterClass(classKey, comClass);
        else
        {
            DeleteKey(comClass.progId);
            DeleteKey(classKey);
        }
    }));
}
