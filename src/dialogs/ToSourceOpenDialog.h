#pragma once

#include <winkit/ControlHost.h>
#include <winkit/Dialog.h>

/// The parameter control of a store type, whose members are known only by name.
class cSourceOpenDialogOcx final : public CControlHost
{
public:
    void SetData(const String& data) const;
    /// Zero when the control does not say.
    CSize GetSize() const;
    /// Empty when the control has nothing to give.
    String GetData() const;
};

/// Frames a store type's parameter control. `DoModal` throws `hv::orv::Exception` when the control cannot be created.
class ToSourceOpenDialog final : public CDialog
{
public:
    ToSourceOpenDialog(const String& title, REFCLSID classId, long helpTopic, const String& helpFile,
                       HWND parent = nullptr);

    [[noreturn]] static void ThrowInvalidControl();

    void SetInitialData(const String& data);
    /// The parameters that the user has made, after IDOK.
    const String& GetData() const noexcept { return m_data; }

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCmdMsg(UINT id) override;
    void OnHelp(const HELPINFO*) override;

    void GrowToFit(CSize wanted);

    cSourceOpenDialogOcx m_control;
    CLSID m_classId;
    String m_data;
    String m_title;
    long m_helpTopic;
    String m_helpFile;
};
