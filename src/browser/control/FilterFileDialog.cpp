/*
 * Sets up one dialog for both loading and saving filter files, where `open` decides the kind, the
 * title and the button text.
 */
#include "browser/control/FilterFileDialog.h"

#include "resources/browsercontrol/Ids.h"

#include <winkit/Resources.h>

// The flags serve both kinds, as `OFN_OVERWRITEPROMPT` matters only when saving. `currentFile` is
// the name first proposed.
CFilterFileDialog::CFilterFileDialog(bool open, const String& currentFile, HWND parent)
    : CFileDialog(open ? Kind::Open : Kind::Save,
                  {
                      .parent = parent,
                      .title = LoadText(open ? IDS_TNB_LOAD_FILTER : IDS_TNB_NEW_FILTER),
                      .okText = LoadText(open ? IDS_TNB_LOAD_FILTER_OK : IDS_TNB_NEW_FILTER_OK),
                      .filter = LoadText(IDS_TNB_FILTER_FILES),
                      .defaultExtension = L"tsf",
                      .fileName = currentFile,
                      .flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                  })
{
}
