#pragma once

#include "exchange/ViewImages.h"

/// The picture of a 2D component, at the size at which catalogues show it.
inline std::optional<Preview> CatalogPreviewOf(const VQTIDocumentPreview& component)
{
    return component.GetPreview(650.0F, 550.0F);
}
