/*
 * Puts an Importlet's implementation behind its automation interface. The getters hand out what
 * the element holds, and both export methods meet in `ExportFile`, which turns the outcome into an
 * `HRESULT`. The dispatch table ties those codes to the messages that a caller through `IDispatch`
 * gets, so the codes in `ExportRow` and `ExportFile` must be kept in step.
 */
#include "stores/importlets/ILMElementInt.h"

#include "resources/stores/Ids.h"
#include "stores/list/MemberResults.h"

const DispatchTable& CILMElementInt::GetDispatchTable() const
{
    // Built at the first call and shared by all objects of the class, so no row may hold anything
    // that belongs to a single Importlet.
    static const DispatchTable table{
        Getter(1, L"Parameters", &Dual::get_Parameters),
        Getter(2, L"Type", &Dual::get_Type),
        Getter(3, L"Model", &Dual::get_Model),
        Getter(4, L"Name", &Dual::get_Name),
        Getter(5, L"Version", &Dual::get_Version),
        Getter(6, L"Extensions", &Dual::get_Extensions),
        Getter(7, L"ReadOnly", &Dual::get_ReadOnly).AsBoolean(),
        Getter(8, L"Visible", &Dual::get_Visible).AsBoolean(),
        Setter(8, L"Visible", &Dual::put_Visible).AsBoolean(),
        ExportRow(100, L"Export", &Dual::Export),
        ExportRow(101, L"EncryptedExport", &Dual::EncryptedExport),
        Getter(102, L"ProgramFileName", &Dual::get_ProgramFileName),
    };
    return table;
}

DispatchMember CILMElementInt::ExportRow(DISPID id, const wchar_t* name, const DispatchTarget& member)
{
    // Looks the name up from the object of the failing call, since the row itself is shared.
    const auto importletName = [](const DispatchCall& call) -> String {
        return call.Object<CILMElementInt>().m_element->GetName();
    };
    return Method(id, name, member)
        .Raises(E_NOTIMPL, IDS_IMPORTLET_NOT_EXPORTABLE)
        .Raises(kResultFileNotOpened, IDS_CANNOT_OPEN_FILE, Argument(0))
        .Raises(E_FAIL, IDS_EXPORT_FAILED, importletName);
}

HRESULT CILMElementInt::get_Parameters(BSTR* parameters) noexcept
{
    return ReturnText(parameters, [&] { return m_element->GetParameters(); });
}

HRESULT CILMElementInt::get_Type(BSTR* type) noexcept
{
    return ReturnText(type, [&] { return m_element->GetType(); });
}

HRESULT CILMElementInt::get_Model(BSTR* model) noexcept
{
    return ReturnText(model, [&] { return m_element->GetModel(); });
}

HRESULT CILMElementInt::get_Name(BSTR* name) noexcept
{
    return ReturnText(name, [&] { return m_element->GetName(); });
}

HRESULT CILMElementInt::get_Version(BSTR* version) noexcept
{
    return ReturnText(version, [&] { return m_element->GetVersion(); });
}

HRESULT CILMElementInt::get_Extensions(BSTR* extensions) noexcept
{
    return ReturnText(extensions, [&] { return m_element->GetExtensions(); });
}

HRESULT CILMElementInt::get_ProgramFileName(BSTR* fileName) noexcept
{
    return ReturnText(fileName, [&] { return m_element->GetProgramFileName(); });
}

HRESULT CILMElementInt::get_ReadOnly(long* readOnly) noexcept
{
    return ReturnValue(readOnly, [&] { return m_element->IsProtected(); });
}

HRESULT CILMElementInt::get_Visible(long* visible) noexcept
{
    return ReturnValue(visible, [&] { return m_element->IsVisible(); });
}

// Any value but 0 shows the Importlet, so both 1 and the automation value -1 for true will do.
// This changes one Importlet only and lasts until a display mode is applied again.
HRESULT CILMElementInt::put_Visible(long visible) noexcept
{
    return GuardHResult([&] { m_element->SetVisible(visible != 0, /*refresh*/ true); });
}

HRESULT CILMElementInt::ExportFile(bool encrypted, BSTR path) noexcept
{
    // An empty path makes the element ask the user, and cancelling that question still gives
    // `S_OK`. `kResultFileNotOpened` arises only for a path that was passed in, which is why the
    // message can quote argument 0.
    return GuardMember({{hv::orv::com::eErrNotExportable, E_NOTIMPL}}, [&] {
        return m_element->ExportFile(encrypted, BstrToString(path)) ? S_OK : kResultFileNotOpened;
    });
}
