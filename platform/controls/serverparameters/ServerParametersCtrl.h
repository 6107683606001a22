#pragma once

#include "Form.h"
#include "serverparameters/ServerLogin.h"

#include <orvcontrols.h>

/// The parameter control of the store types that log in to a server.
class CServerParametersCtrl final : public DualObject<IORVServerParameters, CFormControl>
{
public:
    static const ComClass kClass;

    CServerParametersCtrl() : DualObject(kClass) {}

    HRESULT STDMETHODCALLTYPE SetData(BSTR parameters) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSize(long* width, long* height) noexcept override;
    HRESULT STDMETHODCALLTYPE GetData(BSTR* parameters) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    class CLoginForm final : public CForm
    {
    public:
        CLoginForm();

        void SetLogin(ServerLogin login);
        /// Null, and the user is told, while the server is missing.
        const ServerLogin* TakeLogin();

    private:
        void DoDataExchange(CDataExchange& exchange) override;

        ServerLogin m_login;
    };

    CForm& GetForm() noexcept override { return m_form; }

    CLoginForm m_form;
    String m_givenParameters;
};
