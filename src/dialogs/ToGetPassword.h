#pragma once

#include <winkit/Dialog.h>

/// Asks for a password.
class ToGetPassword final : public CDialog
{
public:
    ToGetPassword();

    /// Shown in the title bar; an empty one stands for the usual request.
    void SetPrompt(const String& prompt) { m_prompt = prompt; }
    const String& GetPassword() const noexcept { return m_password; }

private:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;

    String m_password;
    String m_prompt;
};
