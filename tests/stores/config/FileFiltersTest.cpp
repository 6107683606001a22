/*
 * Checks how the file filters of a store type are read as one text, such as "*.dat; *.txt", and
 * how such texts are checked and stored. The fixture's configuration holds four filters, two of
 * which differ only in case, and Text reads them back by kind.
 */
#include "stores/config/FileFilters.h"

#include "base/hv/orv/ErrorCode.h"
#include "main/Text.h"
#include "support/PrivateConfiguration.h"

namespace
{

class FileFilters : public testing::Test
{
protected:
    ComPtr<IConfigurationNode> StoreType() const { return m_configuration.Root()->FindNode(L"/#store_type"); }
    std::wstring Text(bool unique, FileFilterKind which) const
    {
        return Exact(GetFileFilterText(*StoreType(), unique, which));
    }

    PrivateConfiguration m_configuration{L"[store_type]\nname = T\n"
                                         L"[file_filter]\nextension = dat\n"
                                         L"[file_filter]\nextension = txt\nuserdefined = 1\n"
                                         L"[file_filter]\nextension = DAT\n"
                                         L"[file_filter]\nextension = bin\n"};
};

TEST_F(FileFilters, ReadAsOneText)
{
    EXPECT_EQ(Text(false, FileFilterKind::All), L"*.dat; *.txt; *.DAT; *.bin");
    // "dat" and "DAT" count as one when unique filters are asked for, and the result is sorted:
    // dat, DAT and bin give "*.bin; *.dat".
    EXPECT_EQ(Text(true, FileFilterKind::Predefined), L"*.bin; *.dat");
    EXPECT_EQ(Text(true, FileFilterKind::UserDefined), L"*.txt");
}

TEST_F(FileFilters, AreStoredSortedAndPredefinedOnesWin)
{
    // "*.B" is already predefined as "*.b", so it doesn't become a user's filter. "*." stands for
    // an empty extension and sorts first.
    WriteFileFilters(StoreType().get(), L"*.b;*.a;", L"*.c; *.B;  *.", L"T Files");
    EXPECT_EQ(Text(false, FileFilterKind::All), L"*.; *.a; *.b; *.c");
    EXPECT_EQ(Text(false, FileFilterKind::UserDefined), L"*.; *.c");
    EXPECT_EQ(StoreType()->GetText(L"defaultFileFilter.description"), L"T Files");

    WriteFileFilters(StoreType().get(), L"", L"", L"");
    EXPECT_EQ(Text(false, FileFilterKind::All), L"");
}

TEST_F(FileFilters, AMalformedTextChangesNothing)
{
    const std::wstring before = m_configuration.ReadFile();
    // "*." is refused here as a predefined filter, though the test above stores it as a user's. A
    // space after the last semicolon is refused as well, while a bare semicolon at the end is not.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a", L""}, {L"*.", L""}, {L"*.a.b", L""}, {L"*.a", L"*.it's"}, {L"*.a", L"*.b;;*.c"}, {L"*.a", L"*.b; "},
    };
    for (const auto& [predefined, user] : cases)
    {
        SCOPED_TRACE(testing::Message() << predefined << " | " << user);
        EXPECT_THROW(WriteFileFilters(StoreType().get(), predefined, user, {}), hv::orv::com::cErrCode);
        // Without a node the texts are still checked, but nothing is stored.
        EXPECT_THROW(WriteFileFilters(nullptr, predefined, user, {}), hv::orv::com::cErrCode);
    }
    EXPECT_NO_THROW(WriteFileFilters(nullptr, L"*.a", L"*.b", {}));
    EXPECT_EQ(m_configuration.ReadFile(), before);
}

} // namespace
