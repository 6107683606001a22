/*
 * Gives scripts their way to stores and environments, by direct call or through the dispatch
 * table. When opening fails, `Store::Open` is given `m_failure` for the reason, and the table
 * reads it from there.
 */
#include "ScriptEntry.h"

#include "Environment.h"
#include "Ids.h"
#include "store/Store.h"

namespace orvcore
{

HRESULT ScriptEntry::OpenStore(BSTR path, IDispatch** store) noexcept
{
    return ReturnObject(store, [&] { return Store::Open(BstrToString(path), &m_failure); });
}

HRESULT ScriptEntry::get_Environment(IDispatch** environment) noexcept
{
    return ReturnObject(environment, [] { return MakeObject<Environment>(); });
}

const DispatchTable& ScriptEntry::GetDispatchTable() const
{
    // The table is static and shared by all entries, so the text is fetched from the object of the
    // call in question.
    const auto describeFailure = [](const DispatchCall& call) { return call.Object<ScriptEntry>().m_failure; };
    static const DispatchTable table{
        Method(1, L"OpenStore", &ScriptEntry::OpenStore)
            .Raises(E_FAIL, IDS_CANNOT_OPEN_STORE, Argument(0), describeFailure)
            .PassesFailures(),
        Getter(2, L"Environment", &ScriptEntry::get_Environment).PassesFailures(),
    };
    return table;
}

} // namespace orvcore
