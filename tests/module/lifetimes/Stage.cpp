/*
 * Provides what the roads need around a control: files, a window, a clipboard and a hook that
 * answers message boxes. The constructor writes the store and the browse file once, while `Reset`
 * renews only what a road changes, and so has to run before each one. The free functions turn
 * failed late-bound calls into exceptions, and ask the servers whether they can go.
 */
#include "Stage.h"

#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Progress.h"
#include "support/Exports.h"
#include "support/Pump.h"
#include "support/TestCache.h"

#include <fstream>

using namespace hv::qar::osdep;

namespace
{

constexpr CSize kWindowSize{480, 360};

bool g_hasShownMessage = false;

// Answers at once, so that no test waits for a user. The flag is global because the hook has no
// object, and it stays set until the next `Reset`.
int WINAPI NoteMessageBox(HWND, const wchar_t*, const wchar_t*, UINT) noexcept
{
    g_hasShownMessage = true;
    return IDOK;
}

CLSID ClassOf(const wchar_t* progId)
{
    CLSID classId{};
    ThrowIfFailed(CLSIDFromProgID(progId, &classId));
    return classId;
}

void WriteBytes(const String& path, std::string_view bytes)
{
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

bool CanUnload(const wchar_t* file)
{
    // The runtime gives up its own reference when it agrees.
    UniqueLibrary server;
    // With flags of 0 the call adds a reference, so the library cannot go away while it is being
    // asked; `server` gives the reference back. A library that is not loaded counts as one that
    // can be unloaded.
    return !GetModuleHandleExW(0, file, server.put()) ||
           FindExport<HRESULT WINAPI()>(server.get(), "DllCanUnloadNow")() == S_OK;
}

} // namespace

Stage::Stage() : m_window(kWindowSize), m_messageBoxes("MessageBoxW", &NoteMessageBox)
{
    ReplaceUtf8File(m_storeFile, L"schema Test " + std::wstring(kArchiveBody) + L"end");
    WriteBytes(m_browseFile, kArchiveBrowseFile);
    Reset();
}

Stage::~Stage()
{
    // The clipboard may still hold a data object of the product, which would keep its library in
    // use.
    OleSetClipboard(nullptr);
}

std::unique_ptr<CControlHost> Stage::Embed(const wchar_t* progId) const
{
    ReportProgress();
    auto host = std::make_unique<CControlHost>();
    if (!host->CreateControl(ClassOf(progId), m_window.Filling()))
        ThrowHResult(E_FAIL);
    host->SetFocus();
    PumpMessages();
    return host;
}

ComPtr<IUnknown> Stage::OpenStore() const
{
    ComPtr<IDispatch> runtime;
    ThrowIfFailed(
        CoCreateInstance(ClassOf(L"ORV.Runtime.1"), nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, runtime.put_void()));
    return Require(DispatchDriver(runtime).Call(L"OpenStore", m_storeFile)).ToObject();
}

void Stage::Reset() const
{
    OleSetClipboard(nullptr);
    WriteBytes(m_exportFile, kOldExport);
    g_hasShownMessage = false;
}

bool Stage::HasShownMessage() const noexcept
{
    return g_hasShownMessage;
}

std::string ReadBytes(const String& path)
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

std::string WithoutDigits(std::string bytes)
{
    // Dropping the zero bytes turns UTF-16 text in the ASCII range into plain ASCII, so `A1`
    // becomes `A` in either encoding.
    std::erase_if(bytes, [](char byte) { return byte == 0 || (byte >= '0' && byte <= '9'); });
    return bytes;
}

DispatchResult Require(DispatchResult result)
{
    ThrowIfFailed(result.status);
    return result;
}

DispatchDriver RequireObject(const DispatchResult& result)
{
    return DispatchDriver(Require(result).ToObject());
}

bool CanUnloadServers()
{
    return CanUnload(L"porvctl.ocx") && CanUnload(L"orvcore.dll");
}

void UnloadUnusedServers()
{
    // The first 0 is the delay: without it COM may keep an unused library for a while, and a test
    // would find it still loaded.
    CoFreeUnusedLibrariesEx(0, 0);
}
