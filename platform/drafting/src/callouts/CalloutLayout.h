#pragma once

#include "drafting/CalloutKinds.h"

namespace vqt {

/// The view that a callout lies in or, for a copy that lies in none, the one that its original does.
VQTIView_var ViewOfCallout(const VQTIDrwCallout& callout);

/// The make-up of the view that an annotation or an arrow is drawn for; empty if there is none.
VQTIDftViewMakeUp_var MakeUpOfMarkup(const IUnknown* element);

/// What the lengths of an arrow are multiplied by in its view.
double SizeFactorOf(const VQTIDrwMarkupArrow& arrow);

/// Puts the arrows and texts of a callout beside its profile.
void LayOut(const VQTIDrwProfileCallout& callout);
void LayOut(const VQTIDrwDetailCallout& callout);

} // namespace vqt
