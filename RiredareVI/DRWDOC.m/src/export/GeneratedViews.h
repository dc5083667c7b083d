#pragma once

#include "drafting/Generation.h"
#include "drafting/automation/View.h"

/// The links objects of a document's generated views, in the order of its sheets and their views.
vqt::List<VQTIDftGenViewLinks_var> ListViewLinks(const IUnknown* document);

/// The generated views of a document as a script finds them. A view that does not tell counts as `presumed`.
vqt::List<OVRINDrawingView_var> ListGenerativeViews(const IUnknown* document, bool presumed);
