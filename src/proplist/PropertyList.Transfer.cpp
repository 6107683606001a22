// Copy, drag and paste. Every failure ends the operation without a message.

#include "proplist/PropertyList.h"

#include "base/Guard.h"
#include "framework/gui/KeyState.h"
#include "module/transfer/DropSource.h"
#include "module/transfer/IDataObjectImpl.h"
#include "module/transfer/QueryConditionListImpl.h"
#include "module/transfer/QueryConditionsXml.h"
#include "module/transfer/TransportData.h"

#include <winkit/WinApp.h>

using hv::transportData::ITransportDataCollImpl;

namespace
{

constexpr int kOperatorEquals = 0;

Variant RowValue(IPropertyAccessor& rows, int row)
{
    // A value that cannot be read travels as an empty one.
    Variant value;
    rows.GetValue(value.put(), row);
    return ConditionValue(value);
}

/// Null when the client has emptied the collection, or nothing in it can be rendered.
ComPtr<IDataObject> DataObjectOf(ITransportDataCollImpl& collection)
{
    ComPtr<IDataObject> data;
    return !collection.IsEmpty() && SUCCEEDED(collection.DataObject(data.put())) ? data : nullptr;
}

} // namespace

ComPtr<ITransportDataCollImpl> CPropertyList::BuildQueryConditions(const widgets::GridRangeList& selection)
{
    const ComPtr<IPropertyAccessor> rows = Rows();
    if (!rows)
        return nullptr;

    return GuardOr(ComPtr<ITransportDataCollImpl>(), [&]() -> ComPtr<ITransportDataCollImpl> {
        const auto conditions = MakeObject<hv::orv::CQueryConditionListImpl>();
        const String entity = rows->GetTypeCaption(false);
        for (const int row : selection.TouchedLines(widgets::Axis::Rows, rows->GetCount()))
        {
            if (row == kHeaderRow)
                continue;
            // A condition that the list refuses is left out.
            const Variant value = RowValue(*rows, row - 1);
            conditions->AddCondition(entity, rows->GetName(row - 1, false), kOperatorEquals, value);
        }
        if (conditions->Count() == 0)
            return nullptr;

        const ComPtr<ITransportDataCollImpl> collection = CreateTransportDataCollCoreORV();
        AddConditionsItem(*collection, conditions.get());
        return collection;
    });
}

bool CPropertyList::OnCopy()
{
    const ComPtr<ITransportDataCollImpl> collection = BuildQueryConditions(GetSelectionOrCurrentCell());
    if (!collection)
        return false;
    if (m_client)
        m_client->Copy(collection.get());
    const ComPtr<IDataObject> data = DataObjectOf(*collection);
    return data && PutOnClipboard(*data);
}

bool CPropertyList::OnPaste()
{
    ComPtr<IDataObject> data;
    const widgets::GridCell current = GetCurrentCell();
    if (!m_client || !m_rows || !current.IsValid() || FAILED(OleGetClipboard(data.put())) || !data)
        return false;
    m_client->Paste(data.get(), NameOfRow(current.row));
    return true;
}

bool CPropertyList::StartDrag(widgets::GridCell cell)
{
    const widgets::GridRangeList selection = GetSelectionOrCurrentCell();
    if (!Params().dragEnabled || !selection.Contains(cell))
        return false;

    const Watch exists(*this);
    const auto source = MakeObject<CDropSource>();
    if (!source->OnBeginDrag(GetApp().GetMainWindow()) || !exists)
        return false;
    const ComPtr<ITransportDataCollImpl> collection = BuildQueryConditions(selection);
    if (!collection)
        return false;

    DWORD allowedEffects = DROPEFFECT_COPY;
    if (m_client)
        m_client->Drag(collection.get(), GetKeyStateFlags(), &allowedEffects);
    const ComPtr<IDataObject> data = DataObjectOf(*collection);
    if (!data)
        return false;

    // Whatever the target does, the properties stay.
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data.get(), source.get(), allowedEffects, &effect);
    return true;
}
