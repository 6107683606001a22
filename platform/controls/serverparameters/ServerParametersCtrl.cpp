#include "serverparameters/ServerParametersCtrl.h"

#include "base/Guard.h"
#include "serverparameters/Ids.h"

namespace
{

const ControlTraits kTraits{};

} // namespace

const ComClass CServerParametersCtrl::kClass{__uuidof(ORVServerParameters), L"ORV.ServerParameters.1",
                                             IDS_SERVER_PARAMETERS_CONTROL, &CreateInstance<CServerParametersCtrl>,
                                             &kTraits};

HRESULT CServerParametersCtrl::SetData(BSTR parameters) noexcept
{
    return GuardHResult([&] {
        m_givenParameters = BstrToString(parameters);
        m_form.SetLogin(ServerLogin::Read(m_givenParameters));
    });
}

HRESULT CServerParametersCtrl::GetSize(long* width, long* height) noexcept
{
    return GetFormSize(width, height);
}

HRESULT CServerParametersCtrl::GetData(BSTR* parameters) noexcept
{
    return ReturnText(parameters, [&] {
        const ServerLogin* const login = m_form.TakeLogin();
        return login ? login->WriteInto(m_givenParameters) : String();
    });
}

const DispatchTable& CServerParametersCtrl::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(1, L"SetData", &CServerParametersCtrl::SetData).PassesFailures(),
        Method(2, L"GetSize", &CServerParametersCtrl::GetSize).WithoutResult().PassesFailures(),
        Method(3, L"GetData", &CServerParametersCtrl::GetData).PassesFailures(),
    };
    return table;
}

CServerParametersCtrl::CLoginForm::CLoginForm() : CForm(IDD_SERVER_PARAMETERS) {}

void CServerParametersCtrl::CLoginForm::SetLogin(ServerLogin login)
{
    m_login = std::move(login);
    if (Handle())
        UpdateData(false);
}

const ServerLogin* CServerParametersCtrl::CLoginForm::TakeLogin()
{
    if (Handle())
        UpdateData(true);

    const bool isServerMissing = m_login.server.find_first_not_of(L" ") == String::npos;
    ShowItem(IDC_SERVER_MISSING, isServerMissing);
    if (!isServerMissing)
        return &m_login;

    FocusItem(IDC_SERVER_NAME);
    return nullptr;
}

void CServerParametersCtrl::CLoginForm::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(IDC_SERVER_NAME, m_login.server);
    exchange.Text(IDC_SERVER_USER, m_login.user);
    exchange.Text(IDC_SERVER_PASSWORD, m_login.password);
    exchange.Check(IDC_SERVER_SAVE_PASSWORD, m_login.savePassword);
}
