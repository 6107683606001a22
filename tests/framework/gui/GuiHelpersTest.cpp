/*
 * Checks the small helpers of the user interface one by one: colour arithmetic, display texts for
 * variants, fonts and icons as objects, the key state and the wait cursor. Local functions build
 * the input, such as dates and a complete icon file in memory. Where the result can be seen, a
 * test draws into a window and counts pixels or reads the current cursor. Settings that reach
 * beyond the test, such as the decimal separator, are put back by a guard.
 */
#include "base/ScopeExit.h"
#include "base/com/Variant.h"
#include "framework/gui/Color.h"
#include "framework/gui/DisplayText.h"
#include "framework/gui/FontDisp.h"
#include "framework/gui/Icons.h"
#include "framework/gui/KeyState.h"
#include "framework/gui/WaitCursorGuard.h"
#include "main/Text.h"
#include "support/Input.h"
#include "support/PrivateConfiguration.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <winkit/OleFont.h>
#include <winkit/Painting.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace
{

TEST(GuiHelpers, ColoursConvertToHslAndBack)
{
    // Hue is in degrees, the rest runs from 0 to 1. For (153, 102, 51) the largest and smallest
    // parts are 0.6 and 0.2, so lightness is 0.4, saturation 0.4 / 0.8 = 0.5 and hue 60 * 0.2 /
    // 0.4 = 30. Pure red has hue 360, not 0, and has to convert back from that.
    const std::pair<COLORREF, HslColor> cases[] = {
        {RGB(255, 255, 255), {0, 0, 1}},    {RGB(128, 128, 128), {0, 0, 128 / 255.0f}},
        {RGB(255, 0, 0), {360, 1, 0.5f}},   {RGB(255, 255, 0), {60, 1, 0.5f}},
        {RGB(0, 102, 0), {120, 1, 0.2f}},   {RGB(153, 153, 255), {240, 1, 0.8f}},
        {RGB(255, 0, 255), {300, 1, 0.5f}}, {RGB(153, 102, 51), {30, 0.5f, 0.4f}},
    };
    for (const auto& [color, expected] : cases)
    {
        const HslColor hsl = RGBToHSL(color);
        EXPECT_FLOAT_EQ(hsl.hue, expected.hue) << color;
        EXPECT_FLOAT_EQ(hsl.saturation, expected.saturation) << color;
        EXPECT_FLOAT_EQ(hsl.lightness, expected.lightness) << color;
        EXPECT_EQ(HSLToRGB(hsl), color);
    }
}

TEST(GuiHelpers, LighteningAndDarkeningChangeOnlyTheLightness)
{
    // The amount is the share of the way to white: lightness goes from 0.5 to 0.75, which makes
    // green and blue 127.5, cut to 127.
    EXPECT_EQ(LightenColor(RGB(255, 0, 0), 0.5), RGB(255, 127, 127));
    EXPECT_EQ(LightenColor(RGB(12, 200, 99), 1), RGB(255, 255, 255));
    EXPECT_EQ(DarkenColor(RGB(0, 0, 255), 0.5), RGB(0, 0, 127));
    EXPECT_EQ(DarkenColor(RGB(12, 200, 99), 1), RGB(0, 0, 0));
}

Variant Date(DATE date)
{
    Variant value(date);
    // DATE is a double, so the constructor marks the value as a plain number; the type has to be
    // set by hand.
    value.vt = VT_DATE;
    return value;
}

std::wstring Shown(const VARIANT& value, bool withTime = true)
{
    // Starts with a text so that a call which leaves it untouched is noticed, even when it fails.
    String text = L"stale";
    const HRESULT result = VariantToDisplayText(text, value, withTime);
    EXPECT_EQ(result, text == L"NOVALUE" ? E_FAIL : S_OK);
    return Exact(text);
}

TEST(GuiHelpers, ValuesAreShownAsText)
{
    Variant null;
    null.vt = VT_NULL;
    // Dates count days from 30 December 1899: 36558.75 is 2 February 2000 at 18:00, and negative
    // days lie before that. The largest date OLE knows is in the year 9999, far below 1e9.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {Variant(), L"NOVALUE"},
        {null, L"NOVALUE"},
        {Variant(static_cast<IDispatch*>(nullptr)), L"NOVALUE"},
        {Variant(L"a,b"), L"a,b"},
        {Variant(-12), L"-12"},
        {Date(36558.75), L"02/02/2000 18:00:00"},
        {Date(-36500), L"01/23/1800 00:00:00"},
        {Date(1e9), L"Invalid DateTime"},
    };
    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ(Shown(value), expected);
        // The same value behind a reference has to give the same text.
        VARIANT reference{};
        reference.vt = VT_BYREF | VT_VARIANT;
        reference.pvarVal = const_cast<Variant*>(&value);
        EXPECT_EQ(Shown(reference), expected);
    }
    EXPECT_EQ(Shown(Date(36559.75), false), L"02/03/2000");
}

TEST(GuiHelpers, NumbersShowAPointInEveryLocale)
{
    wchar_t separator[8]{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    // The separator is a setting of the user that outlasts the process, so the guard is in place
    // before it is changed.
    const ScopeExit restore([&] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator); });
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    EXPECT_EQ(Shown(Variant(1.5)), L"1.5");
}

TEST(GuiHelpers, AnOleFontKeepsHeightAndStyle)
{
    // A positive height means the cell and a negative one the characters; both come back as -16.
    for (const LONG height : {-16, 16})
    {
        const LOGFONTW font{.lfHeight = height, .lfWeight = FW_BOLD, .lfItalic = TRUE, .lfFaceName = L"Arial"};
        // Wine's `get_Size` answers the size of the face that it found, so the font is read back instead.
        const auto made = GetOleLogFont(LogFontToFontDisp(font, nullptr).get());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->lfHeight, -16);
        EXPECT_EQ(made->lfWeight, FW_BOLD);
        EXPECT_TRUE(made->lfItalic);
    }
}

/// An icon file with one red image of 16 by 16 pixels.
std::vector<BYTE> RedIconFile()
{
    struct
    {
        // The height of an icon's bitmap counts the image and its mask, hence twice 16.
        BITMAPINFOHEADER header{sizeof header, 16, 2 * 16, 1, 32};
        DWORD pixels[16 * 16];
        DWORD mask[16]{};
    } image;
    std::ranges::fill(image.pixels, 0xFFFF0000);

    // The sizes are stored as two words each, low word first. The image starts at 22, the size of
    // these 11 words, and has 40 + 1024 + 64 = 1128 bytes.
    const WORD directory[] = {0, 1, 1, MAKEWORD(16, 16), 0, 1, 32, sizeof image, 0, 22, 0};
    std::vector<BYTE> file(sizeof directory + sizeof image);
    std::memcpy(file.data(), directory, sizeof directory);
    std::memcpy(file.data() + sizeof directory, &image, sizeof image);
    return file;
}

TEST(GuiHelpers, IconsAreReadFromBytesAndLeaveNoFile)
{
    const auto countTemporaryFiles = [] {
        return std::distance(std::filesystem::directory_iterator(std::filesystem::temp_directory_path()), {});
    };
    // Compared at the very end, so that the refused icons must leave no file behind either.
    const auto filesBefore = countTemporaryFiles();
    const std::vector<BYTE> file = RedIconFile();

    const UniqueIcon icon = IconFromBytes(file.data(), file.size());
    ASSERT_TRUE(icon);
    const TestWindow canvas;
    // Width and height of 0 without DI_DEFAULTSIZE draw the icon in its own size, so 256 red
    // pixels are expected.
    DrawIconEx(CClientDC(canvas.Handle()), 0, 0, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(Picture(canvas.Handle()).Count(RGB(255, 0, 0)), 16 * 16);

    // The length leaves out the terminating zero: the text has 16 characters.
    EXPECT_FALSE(IconFromBytes("This is no icon.", 16));
    // One byte short of the size that the directory states.
    EXPECT_FALSE(IconFromBytes(file.data(), file.size() - 1));
    EXPECT_FALSE(IconFromBytes(nullptr, 16));
    EXPECT_EQ(countTemporaryFiles(), filesBefore);
}

TEST(GuiHelpers, OnlyANodeWithTheAttributeHasAnIcon)
{
    const PrivateConfiguration configuration;
    const auto root = configuration.Root();
    EXPECT_TRUE(ElementIcon(root->FindNode(L"/#data_store_manager.storetypes(name='MODEL')").get()));
    EXPECT_FALSE(ElementIcon(root->FindNode(L"/#data_store_manager").get()));
    // A font is an object too, but no configuration node, and gives no icon instead of failing.
    EXPECT_FALSE(ElementIcon(LogFontToFontDisp({}, nullptr).get()));
    EXPECT_FALSE(ElementIcon(nullptr));
}

TEST(GuiHelpers, TheKeyStateHoldsButtonsAndModifiers)
{
    const TestWindow window;
    const CPoint middle = CenterOf(window.Handle());
    DWORD held = 0;
    // The flags are read while the button and both keys are down; afterwards they have to be zero
    // again.
    Drag(middle, middle + CSize(20, 0), {VK_CONTROL, VK_MENU}, [&] { held = GetKeyStateFlags(); });
    EXPECT_EQ(held, DWORD{MK_LBUTTON | MK_CONTROL | MK_ALT});
    EXPECT_EQ(GetKeyStateFlags(), 0u);
}

TEST(GuiHelpers, TheWaitCursorLastsUntilTheOutermostGuardEnds)
{
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    SetCursor(arrow);
    const CWnd target;
    {
        // Without a window the guard leaves the cursor alone.
        const CWaitCursorGuard none(nullptr);
        EXPECT_EQ(GetCursor(), arrow);
        const CWaitCursorGuard outer(&target);
        {
            const CWaitCursorGuard inner(&target);
        }
        // The inner guard has ended, but the outer one still holds the wait cursor.
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), arrow);
}

} // namespace
