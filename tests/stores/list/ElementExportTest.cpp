#include "../ListHost.h"

#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Text.h"
#include "support/LateBound.h"
#include "support/PrivateConfiguration.h"

#include <filesystem>

using namespace hv::qar::osdep;

namespace
{

constexpr wchar_t kNeverExported[] = L"<lastexporttime>0<";

std::wstring ReadUtf16(const String& path)
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
}

bool Contains(const std::wstring& text, std::wstring_view part)
{
    return text.find(part) != std::wstring::npos;
}

std::wstring CannotOpen(const String& path)
{
    return L"The " + Exact(path) + L" script file either does not exist or cannot be opened.";
}

class ElementExport : public testing::Test
{
protected:
    PrivateConfiguration m_configuration;
    const String m_file = m_configuration.Path(L"out.ovx");
    const String m_nowhere = m_configuration.Path(L"missing\\out.ovx");
};

TEST_F(ElementExport, AnImportletsFileCarriesTheTimeOfItsExport)
{
    const ListHost host(kImportletManager);
    const DispatchDriver csv = host.Element(L"CSV");
    EXPECT_TRUE(Succeeded(csv.Call(L"Export", m_file)));

    const std::wstring text = ReadUtf16(m_file);
    EXPECT_TRUE(text.starts_with(L"\xFEFF<?xml") && text.ends_with(L"</orvreginfo>"));
    EXPECT_TRUE(Contains(text, L"CSV.vbs"));
    for (const std::wstring& holder : {text, m_configuration.ReadFile(), TextOf(csv, L"Parameters")})
        EXPECT_FALSE(Contains(holder, kNeverExported));

    // An element that the host still holds outlives its entry.
    host.Choose(L"CSV");
    const ExpectedMessageBox question(IDOK);
    host.Dispatch().Call(L"Delete");
    EXPECT_TRUE(Succeeded(csv.Call(L"EncryptedExport", m_file)));
    EXPECT_TRUE(Contains(ReadUtf16(m_file), L"CSV.vby"));
}

TEST_F(ElementExport, AFailureIsReportedAndLeavesFileAndConfigurationAlone)
{
    const ListHost host(kImportletManager);
    const DispatchDriver csv = host.Element(L"CSV");
    ReplaceUtf8File(m_file, L"precious");
    for (const wchar_t* method : {L"Export", L"EncryptedExport"})
    {
        EXPECT_TRUE(Raised(csv.Call(method, m_nowhere), 242, CannotOpen(m_nowhere)));
        EXPECT_TRUE(Raised(host.Element(L"Logger").Call(method, m_file), 248, L"Can export only VBS Importlets."));
        const UniqueKernelHandle held = HoldFile(m_file);
        EXPECT_TRUE(Raised(csv.Call(method, m_file), 242, CannotOpen(m_file)));
    }
    const auto dual = Query<IPorvILMElement>(csv.get());
    EXPECT_EQ(dual->Export(Bstr(m_nowhere).get()), ERROR_PATH_NOT_FOUND);

    // The format cannot hold this script.
    ReplaceUtf8File(m_configuration.Path(L"Importlets\\CSV\\CSV.vbs"), L"' ]]>");
    EXPECT_EQ(dual->Export(Bstr(m_file).get()), E_FAIL);
    EXPECT_TRUE(Raised(csv.Call(L"Export", m_file), 287, L"An error occurred during the export of CSV."));

    EXPECT_EQ(ReadUtf8File(m_file), L"precious");
    EXPECT_TRUE(Contains(m_configuration.ReadFile(), kNeverExported));
    EXPECT_TRUE(Contains(TextOf(csv, L"Parameters"), kNeverExported));
}

TEST_F(ElementExport, TheImportletsMenuAsksAgainForAFileThatCannotBeOpened)
{
    const ListHost host(kImportletManager);
    const String taken = m_configuration.Path(L"taken.ovx");
    ReplaceUtf8File(taken, L"precious");
    const UniqueKernelHandle held = HoldFile(taken);

    const ExpectedDialog first(L"Save As", [&](HWND dialog) { ChooseFile(dialog, taken); });
    const ExpectedMessageBox overwrite(IDYES);
    const ExpectedMessageBox complaint;
    const ExpectedDialog second(L"Save As", [&](HWND dialog) { ChooseFile(dialog, m_configuration.Path(L"out")); });
    host.UseMenu(L"CSV", L"Export encrypted...");

    EXPECT_EQ(complaint.Caption(), L"Incorrect parameter");
    EXPECT_EQ(complaint.Text(), CannotOpen(taken));
    EXPECT_TRUE(Contains(ReadUtf16(m_file), L"CSV.vby"));
}

TEST_F(ElementExport, ADataStoreGoesToTheGivenOrTheChosenFile)
{
    const ListHost host(kDataStoreBrowser);
    const DispatchDriver store = host.Element(L"Brake trials");
    EXPECT_TRUE(Raised(store.Call(L"Export", m_nowhere), 242, CannotOpen(m_nowhere)));
    {
        const ExpectedDialog save(L"Save As", [](HWND dialog) { ClickItem(dialog, IDCANCEL); });
        EXPECT_TRUE(Succeeded(store.Call(L"Export", L"")));
        EXPECT_FALSE(std::filesystem::exists("Brake trials.ovx"));
    }
    const ExpectedDialog save(L"Save As", [&](HWND dialog) { ChooseFile(dialog, m_file); });
    host.UseMenu(L"Brake trials", L"Export...");
    EXPECT_TRUE(Contains(ReadUtf16(m_file), L"<storedefinition name=\"Brake trials\"><storetype>CSV<"));
}

} // namespace
