#pragma once

#include <winkit/ControlHost.h>

#include <optional>
#include <vector>

/// The outside browse control, reached by the identifiers of its members. What cannot be read is empty or false.
class CIBrowseX final : public CControlHost
{
public:
    /// The four switches of the view.
    enum class Option
    {
        FilterActive,
        ShowMetaInfo,
        ShowTypeInfo,
        ShowValueInfo,
    };

    bool CreateBrowser(const WindowOptions& options);

    /// False when the control refuses the configuration.
    [[nodiscard]] bool Open(long dataSource, const String& configurationFile) const;
    void SetStoreText(const String& text) const;

    /// The ids of the instances among the selected items; nothing when the control cannot report its selection.
    std::optional<std::vector<long>> GetSelectedInstanceIds() const;
    /// Deselects and unmarks every item.
    void ClearSelection() const;

    bool GetOption(Option option) const;
    void SetOption(Option option, bool on) const;
    String GetProperties() const;
    void SetProperties(const String& properties) const;
    String GetFilterFileName() const;
    void SetFilterFileName(const String& file) const;
    String GetOpenBranches() const;
    void SetOpenBranches(const String& branches) const;
    String GetFirstVisible() const;
    void SetFirstVisible(const String& item) const;
};
