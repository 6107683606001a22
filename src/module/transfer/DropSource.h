#pragma once

#include <winkit/OleDropSource.h>

/// The source of the module's drags.
class CDropSource final : public COleDropSource
{
};
