#include "stores/easyplugin/TemplateParameter.h"

#include <cwchar>

namespace
{

constexpr wchar_t kFileNameTypeText[] = L"filename";

} // namespace

void TemplateParameter::SetType(const String& text)
{
    typeText = text.empty() ? String(kFileNameTypeText) : text;
    typeCode = kFileNameType;
    required = true;
    pluginInterpretedType = L"";

    if (typeText[0] == L'%')
    {
        typeCode = std::wcstol(typeText.c_str() + 1, nullptr, 10);
        required = defaultValue.empty();
    }
    else if (typeText.compare(kFileNameTypeText) != 0)
        pluginInterpretedType = typeText;
}

String FormatTemplateParameterType(int typeCode)
{
    return typeCode == TemplateParameter::kFileNameType ? String(kFileNameTypeText) : FormatString(L"%%%d", typeCode);
}
