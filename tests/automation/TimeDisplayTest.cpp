/*
 * Sets a time object from an automation date and checks its text with and without the time of day:
 * 36559.75 is 18:00 on 3 February 2000, month first.
 */
#include "automation/OrvTimeInt.h"
#include "base/com/Variant.h"
#include "framework/gui/DisplayText.h"
#include "main/Text.h"

TEST(TimeDisplay, ATimeObjectIsShownByItsFields)
{
    const ComPtr<IOrvTimeDisp> time = MakeObject<COrvTimeInt>(TimeStamp());
    ASSERT_EQ(time->put_VariantDate(36559.75), S_OK);
    const Variant value(static_cast<IDispatch*>(time.get()));

    String text;
    EXPECT_EQ(VariantToDisplayText(text, value, true), S_OK);
    EXPECT_EQ(text, L"02/03/2000 18:00:00");
    EXPECT_EQ(VariantToDisplayText(text, value, false), S_OK);
    EXPECT_EQ(text, L"02/03/2000");
}
