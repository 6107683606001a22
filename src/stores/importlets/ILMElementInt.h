/*
 * Declares the COM face of a single Importlet, a thin layer that holds a counted reference to the
 * `CILMElementImpl` and keeps no state besides. Its members are `noexcept`, because no C++
 * exception may cross a COM boundary; failures leave as an `HRESULT`.
 */
#pragma once

#include "stores/importlets/ILMElementImpl.h"
#include "stores/list/StoreElementCollInt.h"

#include <porvctl.h>

/// The automation object of an Importlet.
class CILMElementInt final : public DualObject<IPorvILMElement>
{
public:
    using Impl = CILMElementImpl;
    using Dual = IPorvILMElement;

    // `element` must not be null, as the members use it without a check.
    explicit CILMElementInt(ComPtr<CILMElementImpl> element) noexcept : m_element(std::move(element)) {}

    HRESULT STDMETHODCALLTYPE get_Parameters(BSTR* parameters) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Model(BSTR* model) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Extensions(BSTR* extensions) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ReadOnly(long* readOnly) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Visible(long* visible) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Visible(long visible) noexcept override;
    HRESULT STDMETHODCALLTYPE Export(BSTR path) noexcept override { return ExportFile(false, path); }
    HRESULT STDMETHODCALLTYPE EncryptedExport(BSTR path) noexcept override { return ExportFile(true, path); }
    HRESULT STDMETHODCALLTYPE get_ProgramFileName(BSTR* fileName) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    // Static, because the rows it makes go into a table that outlives any single object.
    static DispatchMember ExportRow(DISPID id, const wchar_t* name, const DispatchTarget& member);
    HRESULT ExportFile(bool encrypted, BSTR path) noexcept;

    // Keeps the element alive for as long as a client holds this object, even if the collection
    // has let go of it.
    ComPtr<CILMElementImpl> m_element;
};

using CILMElementCollInt = tStoreElementCollInt<IPorvILMElements, CILMElementInt>;
