/*
 * Declares the automation interfaces for a view's dimensions and for one dimension, whose value,
 * dimension line and extension lines each have an interface of their own. Each member list is a
 * macro that takes another macro, M, and applies it to a member's name, its parameters and the
 * matching arguments. The small macros at the top build the get and set members that recur in
 * these lists. A caller gets a dimension from the collection and goes on from it to the three
 * parts.
 */
#pragma once

#include "automation/Interface.h"

VQT_HANDLE(OVRINDrawingDimension);
VQT_HANDLE(OVRINDrawingDimensions);
VQT_HANDLE(OVRINDrawingDimExtLine);
VQT_HANDLE(OVRINDrawingDimLine);
VQT_HANDLE(OVRINDrawingDimValue);
VQT_HANDLE(OVRINParameters);

// clang-format off

// The members of a dimension refuse an output that is left out. `n` counts parts, lines or ends from 1.
#define VQT_DIM_GETTER(M, name, Type) M(get_##name, (vqt::Out<Type> value), (value))
// The getter is the one above, with its vqt::Out, while the setter is the common one of the
// automation interfaces. The one Type serves both.
#define VQT_DIM_PROPERTY(M, name, Type) VQT_DIM_GETTER(M, name, Type) VQT_SETTER(M, name, Type)
// The name gets a plain Get, not the get_ of the getters without an index, and the index precedes
// the output: LineCode with int gives GetLineCode(int n, vqt::Out<int> value).
#define VQT_DIM_INDEXED_GETTER(M, name, Type) M(Get##name, (int n, vqt::Out<Type> value), (n, value))
// The setter takes its value by copy, which suits numbers and flags: SymbolSize with double gives
// SetSymbolSize(int n, double value).
#define VQT_DIM_INDEXED(M, name, Type) \
    VQT_DIM_INDEXED_GETTER(M, name, Type) M(Set##name, (int n, Type value), (n, value))
// Text goes in as vqt::In<BSTR>, not as a bare BSTR, so it needs a macro of its own. FormatText
// gives SetFormatText(int n, vqt::In<BSTR> text).
#define VQT_DIM_INDEXED_TEXT(M, name) \
    VQT_DIM_INDEXED_GETTER(M, name, BSTR) M(Set##name, (int n, vqt::In<BSTR> text), (n, text))

// Parameters and arguments each stand in their own parentheses, as their commas would otherwise
// split them into further arguments of M. The two must agree in number and order. AddOriented
// takes a reference and an integer where Add takes a mode.
#define VQT_MEMBERS_OVRINDrawingDimensions(M) \
    M(Add, (int type, const SAFEARRAY& elements, const SAFEARRAY& points, int mode, \
            OVRINDrawingDimension_var& dimension), (type, elements, points, mode, dimension)) \
    M(AddOriented, (int type, const SAFEARRAY& elements, const SAFEARRAY& points, const VARIANT& reference, int value, \
                    OVRINDrawingDimension_var& dimension), (type, elements, points, reference, value, dimension)) \
    M(Remove, (const VARIANT& index), (index)) \
    M(Item, (const VARIANT& index, OVRINDrawingDimension_var& dimension), (index, dimension)) \
    VQT_MEMBERS_OVRINCollection(M)

// SetTolerances takes the seven values of GetTolerances in the same order, so what was read can be
// changed in part and passed back. GetBoxPoints, HasPoint and GetPoint give their results through
// plain references, not through vqt::Out.
#define VQT_MEMBERS_OVRINDrawingDimension(M) \
    VQT_DIM_GETTER(M, DimType, int) \
    VQT_GETTER(M, Parameters, OVRINParameters_var) \
    VQT_DIM_GETTER(M, SymbolCount, int) \
    VQT_DIM_GETTER(M, ExtLineCount, int) \
    M(IsCumulate, (vqt::Out<bool> isCumulate), (isCumulate)) \
    VQT_DIM_PROPERTY(M, DimFlag, bool) \
    VQT_DIM_GETTER(M, OrientationFlag, bool) \
    VQT_DIM_PROPERTY(M, ValueAttr1, int) \
    VQT_DIM_PROPERTY(M, LinearLineFlag, bool) \
    VQT_DIM_PROPERTY(M, ValueAttr2, int) \
    VQT_DIM_PROPERTY(M, ValueAttr3, int) \
    VQT_DIM_PROPERTY(M, ValueAttr4, double) \
    VQT_DIM_PROPERTY(M, ValueAttr5, int) \
    VQT_DIM_PROPERTY(M, TextBoxDisplay, int) \
    VQT_DIM_PROPERTY(M, DimAttr1, int) \
    VQT_DIM_PROPERTY(M, DimAttr2, int) \
    VQT_DIM_PROPERTY(M, DimLineAttr, int) \
    VQT_DIM_GETTER(M, AnalysisType, int) \
    M(GetValue, (vqt::Out<OVRINDrawingDimValue_var> value), (value)) \
    M(GetDimLine, (vqt::Out<OVRINDrawingDimLine_var> line), (line)) \
    M(GetDimExtLine, (vqt::Out<OVRINDrawingDimExtLine_var> line), (line)) \
    M(SetPosition, (double x, double y, int flag1, int flag2), (x, y, flag1, flag2)) \
    VQT_ACTION(M, RestorePosition) \
    M(GetTolerances, (vqt::Out<int> kind, vqt::Out<BSTR> name, vqt::Out<BSTR> upperText, vqt::Out<BSTR> lowerText, \
                      vqt::Out<double> upperValue, vqt::Out<double> lowerValue, vqt::Out<int> mode), \
      (kind, name, upperText, lowerText, upperValue, lowerValue, mode)) \
    M(SetTolerances, (int kind, const BSTR& name, const BSTR& upperText, const BSTR& lowerText, double upperValue, \
                      double lowerValue, int mode), (kind, name, upperText, lowerText, upperValue, lowerValue, mode)) \
    M(GetBoxPoints, (SAFEARRAY& points), (points)) \
    M(HasPoint, (bool& hasPoint), (hasPoint)) \
    M(SetPoint, (double x, double y, int side), (x, y, side)) \
    M(GetPoint, (double& x, double& y, int& side), (x, y, side)) \
    VQT_ACTION(M, RemovePoint) \
    VQT_MEMBERS_OVRINBase(M)

// Members without an index concern the value as a whole, the others the part numbered n. The
// prefix and suffix of a part are set in one call, as are its four texts before, after, upper and
// lower, so to change one of them the others must be read first. FormatAttr2 can only be read.
#define VQT_MEMBERS_OVRINDrawingDimValue(M) \
    VQT_DIM_GETTER(M, Value, double) \
    VQT_DIM_PROPERTY(M, FakeMode, int) \
    VQT_DIM_PROPERTY(M, PartAttr, int) \
    VQT_DIM_PROPERTY(M, TextAttr1, int) \
    VQT_DIM_PROPERTY(M, TextAttr2, int) \
    M(GetPSTexts, (int n, vqt::Out<BSTR> prefix, vqt::Out<BSTR> suffix), (n, prefix, suffix)) \
    M(SetPSTexts, (int n, const BSTR& prefix, const BSTR& suffix), (n, prefix, suffix)) \
    M(GetBAULTexts, (int n, vqt::Out<BSTR> before, vqt::Out<BSTR> after, vqt::Out<BSTR> upper, vqt::Out<BSTR> lower), \
      (n, before, after, upper, lower)) \
    M(SetBAULTexts, (int n, const BSTR& before, const BSTR& after, const BSTR& upper, const BSTR& lower), \
      (n, before, after, upper, lower)) \
    VQT_DIM_INDEXED_TEXT(M, FormatText) \
    VQT_DIM_INDEXED(M, FormatAttr1, int) \
    VQT_DIM_INDEXED_GETTER(M, FormatAttr2, int) \
    VQT_DIM_INDEXED(M, FormatAttr3, double) \
    VQT_DIM_INDEXED(M, FormatAttr4, int) \
    VQT_DIM_INDEXED(M, FormatCount, int) \
    VQT_DIM_INDEXED_TEXT(M, FakeText) \
    VQT_DIM_INDEXED(M, TextFlag, bool) \
    VQT_MEMBERS_OVRINBase(M)

// BlockState, OrientationCode, the line's points and the orientation vector can only be read. The
// members with an index start from n = 1, so 0 names nothing.
#define VQT_MEMBERS_OVRINDrawingDimLine(M) \
    VQT_DIM_GETTER(M, BlockState, int) \
    VQT_DIM_GETTER(M, OrientationCode, int) \
    VQT_DIM_PROPERTY(M, LineKind, int) \
    VQT_DIM_PROPERTY(M, LineAttr1, int) \
    VQT_DIM_PROPERTY(M, LineAttr2, int) \
    VQT_DIM_PROPERTY(M, PairCode, int) \
    VQT_DIM_PROPERTY(M, PairValue, double) \
    M(GetLinePoints, (vqt::Out<SAFEARRAY> points), (points)) \
    VQT_DIM_INDEXED(M, EndAttr, int) \
    VQT_DIM_INDEXED(M, SymbolType, int) \
    VQT_DIM_INDEXED(M, SymbolSize, double) \
    M(GetOrientationVector, (vqt::Out<double> x, vqt::Out<double> y), (x, y)) \
    VQT_MEMBERS_OVRINBase(M)

// SetPoints is written out because VQT_DIM_INDEXED would take the array by copy and
// VQT_DIM_INDEXED_TEXT is fixed to BSTR. Its getter still comes from the common macro, as
// GetPoints.
#define VQT_MEMBERS_OVRINDrawingDimExtLine(M) \
    VQT_DIM_GETTER(M, BlockState, int) \
    VQT_DIM_PROPERTY(M, LinearValue, double) \
    VQT_DIM_PROPERTY(M, PairCode, int) \
    VQT_DIM_PROPERTY(M, PairValue, double) \
    VQT_DIM_INDEXED_GETTER(M, Points, SAFEARRAY) \
    M(GetLineSetting, (int n, vqt::Out<int> mode, vqt::Out<double> first, vqt::Out<double> second, \
                       vqt::Out<double> third), (n, mode, first, second, third)) \
    M(SetLineSetting, (int n, int mode, double first, double second, double third), (n, mode, first, second, third)) \
    VQT_DIM_INDEXED(M, LineValue1, double) \
    VQT_DIM_INDEXED(M, LineValue2, double) \
    VQT_DIM_INDEXED(M, LineAttr, int) \
    M(SetPoints, (int n, vqt::In<SAFEARRAY> points), (n, points)) \
    M(ClearLine, (int n), (n)) \
    VQT_DIM_INDEXED_GETTER(M, LineCode, int) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// Answered by a view.
VQT_AUTOMATION_INTERFACE(OVRINDrawingDimensions, OVRINCollection);

// A dimension answers all four.
VQT_AUTOMATION_INTERFACE(OVRINDrawingDimension, OVRINBase);
VQT_AUTOMATION_INTERFACE(OVRINDrawingDimValue, OVRINBase);
// BlockState, PairCode and PairValue have the same names and types here and in the extension
// lines' interface, so the interface that a caller holds tells which is meant.
VQT_AUTOMATION_INTERFACE(OVRINDrawingDimLine, OVRINBase);
VQT_AUTOMATION_INTERFACE(OVRINDrawingDimExtLine, OVRINBase);
