/*
 * Loads the type library of a server and flattens each dual interface in it into a list of
 * members, with virtual table offsets and simplified parameter types. ReadDualInterfaces picks the
 * interfaces, and ReadMembers climbs to their bases before it adds their own functions. ReadMember
 * and ReadValueType then reduce each function description, looking through pointers, aliases and
 * references to other types. A failing call throws, and scope guards give borrowed descriptions
 * back to the type that lent them.
 */
#include "module/robustness/TypeLibrary.h"

#include "base/ScopeExit.h"
#include "base/com/Bstr.h"
#include "base/com/HResult.h"

namespace
{

/// Which of a dual interface's implemented types stands for its virtual table.
constexpr UINT kVirtualTableSide = static_cast<UINT>(-1);

/// The pointers in the copy are not to be followed.
TYPEATTR AttributesOf(ITypeInfo& type)
{
    TYPEATTR* attributes = nullptr;
    ThrowIfFailed(type.GetTypeAttr(&attributes));
    // The structure is copied into the return value before this guard runs, so the caller never
    // has to release anything.
    const ScopeExit release([&] { type.ReleaseTypeAttr(attributes); });
    return *attributes;
}

std::string NameOf(ITypeInfo& type, MEMBERID member = MEMBERID_NIL)
{
    Bstr name;
    ThrowIfFailed(type.GetDocumentation(member, name.put(), nullptr, nullptr, nullptr));
    return {name.view().begin(), name.view().end()};
}

ComPtr<ITypeInfo> Referenced(ITypeInfo& type, HREFTYPE reference)
{
    ComPtr<ITypeInfo> referenced;
    ThrowIfFailed(type.GetRefTypeInfo(reference, referenced.put()));
    return referenced;
}

ComPtr<ITypeInfo> Implemented(ITypeInfo& type, UINT index)
{
    HREFTYPE reference = 0;
    ThrowIfFailed(type.GetRefTypeOfImplType(index, &reference));
    return Referenced(type, reference);
}

// Reduces a type to what a caller must supply. Levels of pointers are dropped: both BSTR and BSTR*
// give VT_BSTR, and only the flags that ReadMember sets tell the two apart.
Parameter ReadValueType(ITypeInfo& owner, const TYPEDESC& type)
{
    if (type.vt == VT_PTR)
        return ReadValueType(owner, *type.lptdesc);
    if (type.vt == VT_UNKNOWN || type.vt == VT_DISPATCH)
        return {type.vt, type.vt == VT_UNKNOWN ? IID_IUnknown : IID_IDispatch};
    if (type.vt != VT_USERDEFINED)
        return {type.vt};

    const auto referenced = Referenced(owner, type.hreftype);
    const TYPEATTR attributes = AttributesOf(*referenced);
    // A reference handle means something only to the type information it came from. The alias is
    // therefore resolved against the referenced type and not against the owner.
    if (attributes.typekind == TKIND_ALIAS)
        return ReadValueType(*referenced, attributes.tdescAlias);
    // User-defined types other than aliases and enumerations are treated as automation interfaces,
    // known by their GUID.
    return attributes.typekind == TKIND_ENUM ? Parameter{VT_I4} : Parameter{VT_DISPATCH, attributes.guid};
}

Member ReadMember(ITypeInfo& type, UINT index)
{
    FUNCDESC* function = nullptr;
    ThrowIfFailed(type.GetFuncDesc(index, &function));
    const ScopeExit release([&] { type.ReleaseFuncDesc(function); });

    // The accessors of a property share one name, so the prefix tells them apart: Count becomes
    // get_Count or put_Count. A setter by reference gets "put_" as well.
    const char* prefix = function->invkind == INVOKE_FUNC          ? ""
                         : function->invkind == INVOKE_PROPERTYGET ? "get_"
                                                                   : "put_";
    Member member{prefix + NameOf(type, function->memid), function->memid, function->invkind, function->oVft};
    for (const ELEMDESC& element : std::span(function->lprgelemdescParam, function->cParams))
    {
        Parameter& parameter = member.parameters.emplace_back(ReadValueType(type, element.tdesc));
        parameter.isOut = element.paramdesc.wParamFlags & PARAMFLAG_FOUT;
        parameter.isResult = element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL;
    }
    return member;
}

void ReadMembers(ITypeInfo& type, DualInterface& dual)
{
    const TYPEATTR attributes = AttributesOf(type);
    // The climb ends here, which keeps the functions of IDispatch and IUnknown out of the list.
    if (attributes.guid == IID_IDispatch)
        return;
    // The dispatch side of a dual interface is exchanged for its virtual table side, which lists
    // only its own functions and names its base as implemented type 0.
    if (attributes.typekind == TKIND_DISPATCH)
        return ReadMembers(*Implemented(type, kVirtualTableSide), dual);

    // Bases come first, so members follow the order of the virtual table. For B derived from A,
    // the lineage is A, then B.
    ReadMembers(*Implemented(type, 0), dual);
    dual.lineage.push_back(attributes.guid);
    for (UINT index = 0; index < attributes.cFuncs; ++index)
        dual.members.push_back(ReadMember(type, index));
}

} // namespace

std::vector<DualInterface> ReadDualInterfaces(const wchar_t* serverPath)
{
    ComPtr<ITypeLib> library;
    // REGKIND_NONE reads the library without registering it, so the machine stays as it was.
    ThrowIfFailed(LoadTypeLibEx(serverPath, REGKIND_NONE, library.put()));

    std::vector<DualInterface> interfaces;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index)
    {
        ComPtr<ITypeInfo> type;
        ThrowIfFailed(library->GetTypeInfo(index, type.put()));
        if (const TYPEATTR attributes = AttributesOf(*type); attributes.wTypeFlags & TYPEFLAG_FDUAL)
        {
            interfaces.push_back({NameOf(*type), attributes.guid});
            ReadMembers(*type, interfaces.back());
        }
    }
    return interfaces;
}
