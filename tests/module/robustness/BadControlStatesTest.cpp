// What a host has stored for a control, and hands back.

#include "base/Guard.h"
#include "module/robustness/Reader.h"
#include "module/robustness/Scene.h"
#include "module/robustness/Workshop.h"
#include "support/TemporaryFile.h"

#include <gtest/gtest.h>
#include <orvcontrols.h>
#include <porvctl.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace
{

// The cast matches the format and keeps the bits of a negative result, so E_FAIL becomes
// 0x80004005. That is ten characters and a terminator, which fit into the 16.
std::string HexOf(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

/// Says which call failed: the result alone does not.
void Require(HRESULT result, const char* call)
{
    // An exception is used because the callers return values, which rules out the fatal test
    // assertions.
    if (FAILED(result))
        throw std::runtime_error(std::string(call) + " failed with " + HexOf(result));
}

ComPtr<IStream> StreamOf(std::string_view bytes)
{
    ComPtr<IStream> stream;
    // TRUE makes the stream free its memory with the last reference.
    Require(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()), "CreateStreamOnHGlobal");
    Require(stream->Write(bytes.data(), bytes.size(), nullptr), "IStream::Write");
    // Writing leaves the position at the end, so without this step a control would load nothing.
    Require(stream->Seek({}, STREAM_SEEK_SET, nullptr), "IStream::Seek");
    return stream;
}

std::wstring Saved(IPersistStreamInit& control)
{
    const ComPtr<IStream> stream = StreamOf("");
    ULARGE_INTEGER size{};
    Require(control.Save(stream.get(), TRUE), "IPersistStreamInit::Save");
    // A move by zero from the current position tells how many bytes Save has written. The memory
    // behind the stream may be larger than that.
    Require(stream->Seek({}, STREAM_SEEK_CUR, &size), "IStream::Seek");
    Require(stream->Seek({}, STREAM_SEEK_SET, nullptr), "IStream::Seek");

    // The low half of the size is enough for any state below 4 GB.
    std::string bytes(size.LowPart, '\0');
    Require(stream->Read(bytes.data(), bytes.size(), nullptr), "IStream::Read");
    return FromBytes(bytes);
}

TEST(BadControlStates, Stream)
{
    for (const wchar_t* progId : {kBrowserControl, kPropertyListControl, kImportletControl, kDataStoreControl})
    {
        SCOPED_TRACE(testing::PrintToString(progId));
        // Caught here, a failure outside the reader still names the control.
        try
        {
            // One control takes all inputs in turn, so it must still be able to load and save
            // after a Load that failed.
            const auto control = Query<IPersistStreamInit>(NewControl(progId));
            const auto read = [&](std::wstring_view input) {
                return SUCCEEDED(control->Load(StreamOf(ToBytes(input)).get()));
            };
            // The sample is the state that the new control saves for itself, which gives every
            // control one in its own format.
            FeedMutations({"Stream", {Saved(*control)}, read, [&] { return Saved(*control); }, 1000});
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << error.what();
        }
        catch (...)
        {
            // Reached by exceptions that do not derive from std::exception, whose result and
            // message have to be fetched separately.
            const Failure failure = CurrentFailure();
            ADD_FAILURE() << "The control could not be made: " << HexOf(failure.result) << ", " << failure.message;
        }
    }
}

TEST(BadControlStates, PropertyListSettings)
{
    Scene scene(L"");
    const AtlHost host(scene.PropertyListWithInstance());
    const auto read = [&](std::wstring_view input) {
        const HRESULT result = host.As<IORVPropertyList>()->put_UserSettings(Bstr(input).get());
        // The settings must stay readable after a refused input as well, hence the check before
        // the result is returned.
        EXPECT_FALSE(host.Dispatch().Get(L"UserSettings").ToText().empty());
        return SUCCEEDED(result);
    };
    FeedMutations({"PropertyListSettings", {host.Dispatch().Get(L"UserSettings").ToText().c_str()}, read, {}, 2000});
}

TEST(BadControlStates, ServerParameters)
{
    const AtlHost host(kServerParametersControl);
    const auto read = [&](std::wstring_view input) {
        host.Dispatch().Call(L"SetData", String(input));
        // What SetData returns is not looked at: an input counts as accepted if the control has
        // any text to give back afterwards.
        return !host.Dispatch().Call(L"GetData").ToText().empty();
    };
    const wchar_t* sample = LR"(<server>R&amp;D 2</server><port>80</port><user>me</user><pwd s="1" e="1">x</pwd>)";
    FeedMutations({"ServerParameters", {sample}, read, {}, 1000});
}

TEST(BadControlStates, BrowseDialogSettings)
{
    // Declared before the scene, which is given its path, so that the file is removed only after
    // the scene is gone.
    const TemporaryFile browseFile(ToBytes(kWorkshopBrowse));
    Scene scene(browseFile.Path());
    const auto control = Query<IORVBrowse>(scene.BrowseWithStore());
    Variant sample;
    long status = 0;
    ASSERT_EQ(control->GetProperties(sample.put(), &status), S_OK);

    const auto read = [&](std::wstring_view input) {
        Variant text;
        // Any text at all must be taken with S_OK, even if it makes no sense as settings.
        EXPECT_EQ(control->SetProperties(Bstr(input).get(), VARIANT_FALSE, &status), S_OK);
        return control->GetProperties(text.put(), &status) == S_OK;
    };
    FeedMutations({"BrowseDialogSettings", {sample.bstrVal}, read, {}, 400});
}

} // namespace
