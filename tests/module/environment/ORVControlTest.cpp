#include "module/environment/ORVControl.h"
#include "support/AtlHost.h"
#include "support/LateBound.h"

#include <winkit/Font.h>
#include <winkit/OleFont.h>

struct IPlainControl : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE AboutBox() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Font(IFontDisp** font) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Font(IFontDisp* font) = 0;
};
__CRT_UUID_DECL(IPlainControl, 0x5d0c3f52, 0x91a7, 0x4c1e, 0x8b, 0x36, 0x27, 0xe4, 0x0a, 0xc9, 0x5f, 0x11)

namespace
{

std::string g_steps;

const ControlTraits kTraits{.events = IID_IDispatch};
const ComClass kClass{.control = &kTraits};

class CPlainControl final : public tORVControl<IPlainControl>
{
public:
    CPlainControl() : tORVControl(kClass, ControlFamily::ImportletManager, 0) { g_steps += "construct "; }
    ~CPlainControl() override { g_steps += "destruct "; }

    std::vector<LONG> fontHeights;

private:
    void OnApplyFont(HFONT font) override { fontHeights.push_back(GetLogFont(font).lfHeight); }
    void OnDestroy() override { g_steps += "window "; }
};

TEST(ORVControl, TheRuntimeIsThereForTheWholeLifeOfTheDerivedClass)
{
    g_steps.clear();
    const auto init = [] {
        g_steps += "init ";
        return 1;
    };
    SetImportletManagerInitHooks(init, [] { g_steps += "cleanup"; });
    AtlHost(CreateInstance<CPlainControl>()).CloseControl();
    SetImportletManagerInitHooks(nullptr, nullptr);
    EXPECT_EQ(g_steps, "init construct window destruct cleanup");
}

TEST(ORVControl, AFontSetBeforeOrAfterTheWindowExistsReachesTheChildren)
{
    const auto control = MakeObject<CPlainControl>();
    EXPECT_EQ(control->put_Font(CreateOleFont({.lfHeight = -20}).get()), S_OK);
    const AtlHost host(control);
    EXPECT_TRUE(Succeeded(host.Dispatch().Put(L"Font", CreateOleFont({.lfHeight = -28}))));
    EXPECT_EQ(control->fontHeights, (std::vector<LONG>{-20, -28}));
}

} // namespace
