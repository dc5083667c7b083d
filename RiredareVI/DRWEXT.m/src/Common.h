#pragma once

#include "Registration.h"
#include "automation/GenTrac.h"
#include "model/SpecObject.h"
#include "runtime/Log.h"

/// Logs that a 2D layout does not offer a member, and returns E_FAIL.
HRESULT RefuseInLayout(std::string_view member, std::string_view reason = " is PLQ deprecated",
                       std::source_location where = std::source_location::current());

/// Has `display`, if there is one, drawn anew after an isolation, or tells the user of its failure.
/// Returns the isolation's result.
HRESULT ConcludeIsolation(HRESULT result, const IUnknown* display);

/// Puts the sheets of a drawing, or the views of a sheet, into the order of the array.
HRESULT ApplyOrder(const IUnknown* owner, const SAFEARRAY& array);

/// An enumerator of its own over those of `elements` that answer `elementInterface`; E_FAIL if there are none.
HRESULT Enumerate(const VQTListValVQTBaseUnknown_var& elements, const IID& elementInterface,
                  VQTBaseUnknown_var& enumerator);

/// A property that hands out the children of one interface.
struct ChildProperty {
    std::string_view childInterface;
    const char* member;
};

/// The record of a script that reads `child` from `owner`; empty if none of the properties hands out its kind.
VQTICallTrac2_var TraceProperty(VQTBaseDispatch* owner, std::initializer_list<ChildProperty> properties,
                                VQTBaseDispatch* child);
