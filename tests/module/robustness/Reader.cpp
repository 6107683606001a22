#include "module/robustness/Reader.h"

#include "base/Guard.h"
#include "base/datacache/ValueType.h"
#include "base/hv/orv/ErrorCode.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/Exception.h"
#include "module/robustness/HeapCheck.h"
#include "module/robustness/Mutator.h"
#include "module/robustness/Witness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

constexpr std::size_t kFencedSize = 4 << 20;
constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kShownLength = 3000;
constexpr int kInputsPerHeapCheck = 250;

bool Accepts(const Reader& reader, std::wstring_view input)
{
    try
    {
        return reader.read(input);
    }
    catch (const hv::orv::Exception&)
    {
    }
    catch (const hv::qar::exception::Exception&)
    {
    }
    catch (const HResultError&)
    {
    }
    catch (hv::orv::com::cErrCode)
    {
    }
    catch (...)
    {
        ADD_FAILURE() << "Neither a result nor an error: " << CurrentFailure().message;
    }
    return false;
}

/// Far quicker than `testing::PrintToString`, which matters for every input.
std::string Describe(unsigned seed, std::wstring_view input)
{
    std::string text = "mutation " + std::to_string(seed) + " of " + std::to_string(input.size()) + " units: ";
    for (const wchar_t unit : input.substr(0, kShownLength))
    {
        if (unit == L'\n' || (unit >= L' ' && unit <= L'~'))
            text += static_cast<char>(unit);
        else
            text += "\\(" + std::to_string(unit) + ")";
    }
    return text;
}

} // namespace

void FeedMutations(const Reader& reader)
{
    Witness witness;
    FencedCopy fenced;
    for (const std::wstring& sample : reader.samples)
    {
        witness.Begin(Describe(0, sample));
        ASSERT_TRUE(Accepts(reader, fenced.Of(sample))) << "Not a valid sample: " << witness.Case();
    }

    int accepted = 0;
    const auto readStored = [&] { return reader.stored ? reader.stored() : std::wstring(); };
    std::wstring stored = readStored();
    for (int count = 1; count <= reader.mutations; ++count)
    {
        const unsigned seed = GTEST_FLAG_GET(random_seed) * reader.mutations + count;
        const std::wstring input = Mutator(reader.samples[seed % reader.samples.size()], seed).Mutate();
        witness.Begin(Describe(seed, input));

        if (Accepts(reader, fenced.Of(input)))
        {
            ++accepted;
            stored = readStored();
        }
        else
            EXPECT_EQ(readStored(), stored);

        if (count % kInputsPerHeapCheck == 0 || count == reader.mutations)
        {
            EXPECT_TRUE(AreHeapsIntact()) << "By this input or one of the " << kInputsPerHeapCheck << " before.";
        }
        ASSERT_FALSE(testing::Test::HasFailure()) << witness.Case();
    }
    EXPECT_GT(accepted, reader.mutations / 50) << "Hardly a mutation gets past the reader's first check.";
}

std::string ToBytes(std::wstring_view input)
{
    return {input.begin(), input.end()};
}

std::wstring FromBytes(std::string_view bytes)
{
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    return {first, first + bytes.size()};
}

void WriteBytes(const String& path, std::string_view bytes)
{
    const auto file = AdoptFileHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && SetEndOfFile(file.get()));
}

FencedCopy::FencedCopy()
    : m_memory(static_cast<char*>(VirtualAlloc(nullptr, kFencedSize + kPageSize, MEM_RESERVE, PAGE_NOACCESS)))
{
    VirtualAlloc(m_memory, kFencedSize, MEM_COMMIT, PAGE_READWRITE);
}

FencedCopy::~FencedCopy()
{
    VirtualFree(m_memory, 0, MEM_RELEASE);
}

const void* FencedCopy::Place(const void* data, std::size_t size)
{
    if (size > kFencedSize)
        throw std::length_error("The input is too long for its fence");
    return std::memcpy(m_memory + kFencedSize - size, data, size);
}
