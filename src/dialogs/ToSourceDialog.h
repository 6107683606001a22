#pragma once

#include "dialogs/HelpTarget.h"
#include "framework/gui/FlexDialog.h"

#include <winkit/ControlHost.h>

/// A data store by its name, or a nameless one by its store type and parameters.
struct DataStoreChoice
{
    String name;
    String storeType;
    String parameters;
};

/// The outside control that lists the store types and their data stores.
class CDatabaseTree final : public CControlHost
{
public:
    bool CreateInPlaceOf(HWND placeholder);
    /// Without parameters; all empty when nothing is chosen.
    DataStoreChoice GetChoice() const;
};

/// Lets the user choose a data store. It ends with IDABORT when its tree cannot be created.
class ToSourceDialog final : public CNSFlexDialog
{
public:
    ToSourceDialog();

    void SetHelpTarget(HelpTarget help) noexcept { m_help = help; }
    /// After IDOK.
    const DataStoreChoice& GetChoice() const noexcept { return m_choice; }

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCmdMsg(UINT id) override;
    void OnHelp(const HELPINFO*) override;

    void ListenToTree();
    void OpenByName(const String& name);
    void OpenNew(const String& storeType);

    CDatabaseTree m_tree;
    DataStoreChoice m_choice;
    HelpTarget m_help;
};
