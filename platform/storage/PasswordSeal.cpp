/*
 * Converts a node's attributes between memory and file so that a password is written in encrypted
 * form. Sealing encrypts the whole parameter text with the Windows data protection functions and
 * leaves the stripped text beside it; unsealing puts the whole text back if the seal opens and
 * still belongs to that stripped text.
 */
#include "PasswordSeal.h"

#include "Base64.h"
#include "base/UniqueHandle.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/PasswordTags.h"

#include <wincrypt.h>

#include <optional>
#include <string>

using namespace hv::orv;

namespace lyt
{

namespace
{

constexpr wchar_t kParameter[] = L"parameter";
constexpr wchar_t kSealed[] = L"sealed";

using LocalMemory = UniqueHandle<HLOCAL, &LocalFree>;

String Protect(String text)
{
    // The size is in bytes without a terminator: 8 characters make 16 bytes, and Unprotect divides
    // by the same size.
    DATA_BLOB clear{static_cast<DWORD>(text.length() * sizeof(wchar_t)), reinterpret_cast<BYTE*>(text.begin())};
    DATA_BLOB sealed{};
    // Without the local-machine flag the data is bound to the current user. Where a prompt would
    // be needed, the call fails instead.
    if (!CryptProtectData(&clear, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed))
        ThrowException(L"cannot protect the password", eStatusFailed);
    // Windows allocates the result and leaves it to the caller to free with LocalFree.
    const LocalMemory owner(sealed.pbData);
    return ToBase64({sealed.pbData, sealed.cbData});
}

std::optional<String> Unprotect(const String& text)
{
    std::vector<std::uint8_t> bytes = FromBase64(text);
    DATA_BLOB sealed{static_cast<DWORD>(bytes.size()), bytes.data()};
    DATA_BLOB clear{};
    if (bytes.empty() ||
        !CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &clear))
        return std::nullopt;
    const LocalMemory owner(clear.pbData);
    return String(reinterpret_cast<const wchar_t*>(clear.pbData), clear.cbData / sizeof(wchar_t));
}

} // namespace

void SealPasswords(std::map<String, String>& attributes)
{
    const auto parameter = attributes.find(kParameter);
    if (parameter == attributes.end())
        return;
    const String visible(StripPasswords(parameter->second));
    // Nothing was stripped, so there is no password to seal.
    if (visible.compare(parameter->second) == 0)
        return;
    // Done before the parameter is overwritten, so a failure to encrypt leaves the attributes
    // unchanged.
    attributes[kSealed] = Protect(parameter->second);
    parameter->second = visible;
}

void UnsealPasswords(std::map<String, String>& attributes)
{
    const auto sealed = attributes.find(kSealed);
    const std::optional<String> whole = sealed == attributes.end() ? std::nullopt : Unprotect(sealed->second);
    if (!whole)
        return;
    // A seal that opened is dropped even if it no longer fits; SealPasswords makes a new one when
    // the text holds a password.
    attributes.erase(sealed);

    // Parameters that someone else has changed may name another server, which must not be given the password.
    String& parameter = attributes[kParameter];
    if (parameter.compare(StripPasswords(*whole)) == 0)
        parameter = *whole;
}

} // namespace lyt
