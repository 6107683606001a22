#pragma once

/// What the controls of one family call when they are constructed and destroyed; either may be null.
struct ControlHooks
{
    using Init = int (*)();
    using Cleanup = void (*)();

    Init init = nullptr;
    Cleanup cleanup = nullptr;
};

enum class ControlFamily
{
    /// The tree node browser and the property list.
    Browser,
    DataStoreBrowser,
    ImportletManager,
};

// The application object stores `porvInit` and `porvCleanup` in each while the module is loaded.
void SetControlInitHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept;
void SetDataStoreBrowserInitHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept;
void SetImportletManagerInitHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept;

void CallControlInitHook(ControlFamily family) noexcept;
void CallControlCleanupHook(ControlFamily family) noexcept;
