/*
 * Holds the nodes of a store definition and of its store type, and caches the texts that `Load`
 * reads from them. A rename goes to the configuration first; the element takes the new name only
 * once that has succeeded.
 */
#include "stores/datastores/DSBElementImpl.h"

#include "base/Guard.h"
#include "base/hv/orv/ErrorCode.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/list/ElementExport.h"

CDSBElementImpl::CDSBElementImpl(const ComPtr<IConfigurationNode>& definition)
    : CStoreElement(definition), m_storeType(definition->FindNode(L"storetype"))
{
}

void CDSBElementImpl::Load()
{
    CStoreElement::Load();
    m_type = m_storeType->GetText(L"name");
    m_parameters = GetNode().GetText(L"parameter");
}

void CDSBElementImpl::Rename(const String& name, bool refresh)
{
    // Thrown outside the guard below, so protection keeps its own code instead of becoming
    // `eErrNameRefused`.
    if (IsProtected())
        throw hv::orv::com::eErrProtected;
    if (FAILED(GuardHResult([&] { RenameStoreDefinition(GetNode(), name); })))
        throw hv::orv::com::eErrNameRefused;
    TakeName(name, refresh);
}

bool CDSBElementImpl::ExportFile(const String& path)
{
    if (!path.empty())
        return WriteExport(path);

    // A cancelled dialog is no error, and an unopened file is reported here, so both end in true.
    const std::optional<String> chosen = AskForExportFile(GetName());
    if (chosen && !WriteExport(*chosen))
        ReportUnopenedFile(*chosen);
    return true;
}

bool CDSBElementImpl::WriteExport(const String& path)
{
    return WriteRegInfoFile(path, GetNode(), eExportStoreDefinition, /*encrypted*/ false);
}
