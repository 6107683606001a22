#pragma once

#include "base/Win32.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

/// A copy of a dialog template, plain or extended, that can be changed before a dialog is made from it.
class CDialogTemplate
{
public:
    CDialogTemplate() = default;
    explicit CDialogTemplate(std::span<const std::byte> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    /// Copies a dialog resource of this module; false when there is none.
    bool Load(const wchar_t* name);
    bool Load(UINT id) { return Load(MAKEINTRESOURCEW(id)); }

    /// Null while nothing is loaded. Any change makes the pointer invalid.
    const DLGTEMPLATE* Get() const noexcept;

    void SetFont(std::wstring_view face, WORD points);
    void ModifyStyle(DWORD remove, DWORD add);

private:
    std::vector<std::byte> m_bytes;
};
